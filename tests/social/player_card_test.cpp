/*
 * Checks which buttons CardButtons::For offers for a person, depending on the form that asks. It
 * is given only the shown id and the form, so the test first sets the player's own id, friends,
 * team captain and guild post.
 */
#include "social/profile/player_card.h"

#include <gtest/gtest.h>

#include "core/state/arena_records.h"
#include "core/state/player_data.h"
#include "core/state/social_records.h"

namespace {

constexpr int64_t kSelf = 1, kFriend = 2, kStranger = 3;

TEST(PlayerCard, ButtonsSuitTheAskingForm) {
  using enum UIFormConst;
  struct Case {
    UIFormConst form;
    int64_t shown;
    CardButtons expected;
    // Zero is none of the three ids, so by default nobody in the table is captain.
    int64_t captain = 0;
    int post = 0;
  };
  const Case cases[] = {
      {FriendPanel, kFriend, {.remove = true}},
      {FriendPanel, kStranger, {.add = true, .block = true}},
      {CrystalArena, kStranger, {.add = true}},
      {GuildMainPanel, kFriend, {.remove = true}},
      {Team3v3MainWin, kSelf, {}},
      {Team3v3FriendInvite, kFriend, {.remove = true, .block = true}},
      {.form = GuildMemberManager, .shown = kFriend, .expected = {}, .post = 1},
      {.form = GuildMemberManager, .shown = kStranger, .expected = {.guild = true}, .post = 2},
      {Team3v3MyTeam, kStranger, {.add = true, .captain = true}, kSelf},
      {Team3v3MyTeam, kSelf, {}, kSelf},
      {Team3v3MyTeam, kSelf, {.quit = true}, kFriend},
      {Team3v3MyTeam, kFriend, {.remove = true}, kFriend},
  };
  PlayerData player;
  player.m_gid = kSelf;
  // Only kFriend is listed, which is what makes kStranger a stranger.
  player.m_FriendListInfo->m_FriendListData.emplace_back(std::make_shared<S_FriendListData>())->m_guid = kFriend;
  for (const Case& c : cases) {
    // Set for each case, also to the defaults, so that no captain or post carries over from the
    // case before.
    player.mArenaTeamBaseData->mCaptainGid = c.captain;
    player.m_CurSlectedGuildMemberType = c.post;
    EXPECT_EQ(CardButtons::For(c.shown, c.form), c.expected) << "case " << &c - cases;
  }
}

}  // namespace
