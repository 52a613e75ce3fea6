/*
 * Fetches a player from the server and shows the reply as a card. InquirePlayerCard sends the
 * player's id and the asking form; the reply reaches InquirePlayer::Execute, which rebuilds the
 * heroes, keeps them in PlayerData and opens PlayerFormationTip. The form holds the id in
 * m_CurrentGuid, and its requests name that id, except the one to quit a team. CardButtons::For
 * picks the buttons from the asking form, which comes back in the reply, and from the player's own
 * friends, team and selected guild member.
 */
#include "social/profile/player_card.h"

#include "core/object_pool.h"
#include "core/state/arena_records.h"
#include "core/state/guild_records.h"
#include "core/state/player_data.h"
#include "core/state/social_records.h"
#include "net/handlers.h"
#include "net/net_game_manager.h"
#include "resources/load_manager.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/pet_rows.h"
#include "resources/table_wrapper.h"
#include "ui/cells/cell_parts.h"
#include "ui/form.h"
#include "ui/ui_mask_manager.h"

namespace {

using namespace GuildIdentity;

constexpr int kDeleteQuestion = 1076;
constexpr int kBlockQuestion = 1170;
constexpr int kGuildPrefix = 5320;
constexpr int kPromoteText = 5383;
constexpr int kDemoteText = 5384;

// What GUILDMANAGER does to a member's post.
enum PostChange { kNoChange, kPromote, kDemote };

// The places of the card's arguments.
enum CardArg { kName, kHeadId, kLevel, kGid, kPower, kGuildName, kAskingForm, kFormation, kPetId };

using Formation = RecordList<PlayerFormationInfoData>;

// Stores the formation and opens the card.
struct InquirePlayer {
  static void Execute(const JsonData& msg) {
    // A refused inquiry opens no card and leaves the stored formation as it was.
    if (Refused(msg)) return;
    const JsonData info = msg["info"];
    Formation formation;
    for (const JsonData& entry : info["formation"]) formation.push_back(ReadPlace(entry));
    Player().mPlayerFormationInfos = formation;
    // The order has to match CardArg, because SetItem reads by place: the id is fourth here and
    // kGid is 3. A value put in between would shift all those after it.
    UIManager::ShowUIForms(
        UIFormConst::PlayerFormationTip,
        {info["name"].String(), info["headId"].Int(), info["level"].Int(), info["gid"].Long(), info["power"].Int(),
         info["guildname"].String(), info["type"].Int(), formation, info["petTabId"].Int()});
  }

  static std::shared_ptr<PlayerFormationInfoData> ReadPlace(const JsonData& entry) {
    const RolePtr role =
        PlayerData::CreateRole(entry["tabId"].Int(), entry["level"].Int(), entry["gradeLevel"].Int(), false);
    // Power and id are the server's values, set over whatever CreateRole gave the new role.
    role->m_power = entry["power"].Int();
    role->m_guid = entry["heroId"].Long();
    // The attributes come as a bare list, and the position in it is the HeroAttrType: the first
    // value goes to type 0, the second to type 1. The sender's order and the enum must therefore
    // agree.
    int type = 0;
    for (const JsonData& value : entry["attr"]) role->m_attrVals[static_cast<HeroAttrType>(type++)] = value.Float();

    const auto place = NewRecord<PlayerFormationInfoData>();
    *place = {role, entry["pos"].Int()};
    return place;
  }
};

// One hero, or the pet, of the formation. It hides for an id that its table lacks.
class UI_PlayerFormationCell final : public Component {
 public:
  void SetHead(int heroTabId, int level) {
    const HeroData* hero = TableWrapper<HeroData>::GetData(heroTabId);
    mSelfObj->SetActive(hero != nullptr);
    if (!hero) return;
    mLevel->SetNumber(level);
    // Frame and stars are drawn for the MaxStar of the hero's table row. The caller passes only id
    // and level, so no star count of the player's own hero comes in.
    HeroFace{mHeadIcon, mFrameBk, mCampyIcon}.Show(*hero, hero->MaxStar);
    ShowHeroStars(mStars, hero->MaxStar);
  }

  void SetPetHead(int petTabId) {
    const PetBaseData* pet = TableWrapper<PetBaseData>::GetData(petTabId);
    mSelfObj->SetActive(pet != nullptr);
    if (pet) LoadManager::SetImageSprite(mHeadIcon, pet->PetCard2);
  }

  void SetHide() { mSelfObj->SetActive(false); }

 private:
  WIDGET(Node, mSelfObj);
  WIDGET(Image, mHeadIcon);
  WIDGET(Image, mFrameBk);
  WIDGET(Image, mCampyIcon);
  WIDGET(Text, mLevel);
  WIDGETS(Image, mStars);
};
COMPONENT(UI_PlayerFormationCell);

// Shows a player, with the buttons that suit the form that asked.
class PlayerFormationTip final : public UIBaseForm {
  // Only deleting and blocking ask a question first. The guild and team buttons act at once and
  // close the card, while a friend request leaves it open.
  void OnCreate() override {
    m_CloseBtn->onClick.Add(this, &UIBaseForm::CloseUIForm);
    m_AddBtn->onClick.Add(this, [this] { NetGameManager::sendmsg(GAME_MSG_ID_FRIENDAPPLY, Subject()); });
    m_DelBtn->onClick.Add(this, [this] { MsgBox::Ask(kDeleteQuestion, {this, &PlayerFormationTip::DeleteFriend}); });
    m_ShieldBtn->onClick.Add(this, [this] { MsgBox::Ask(kBlockQuestion, {this, &PlayerFormationTip::Block}); });
    mSetMemberBtn->onClick.Add(this, &PlayerFormationTip::ChangePost);
    mSetChairBtn->onClick.Add(this, [this] { SendAndClose(GAME_MSG_ID_GUILDABDICATION, Subject()); });
    mLetItGoBtn->onClick.Add(this, [this] { SendAndClose(GAME_MSG_ID_GUILDEXPEL, Subject()); });
    mTickOutBtn->onClick.Add(this, [this] { SendAndClose(GAME_MSG_ID_ARENATEAMKICKOUT, Subject()); });
    mSetTeamLeaderBtn->onClick.Add(this, [this] { SendAndClose(GAME_MSG_ID_ARENATEAMCAPTAIN, Subject()); });
    mQuitTeamBtn->onClick.Add(this, [this] { SendAndClose(GAME_MSG_ID_ARENATEAMOUT, JsonData::Object()); });
  }

  void OnInitedData(const Args& args) override {
    if (!args.Empty()) SetItem(args);
  }

  void SetItem(const Args& args) {
    m_CurrentGuid = args.Long(kGid, 0);
    mName->SetText(args.String(kName, ""));
    const std::string guild = args.String(kGuildName, "");
    // Without a guild the text is switched off, as it would otherwise show the bare prefix.
    mGuildName->SetEnabled(!guild.empty());
    mGuildName->SetText(Global::GetString(kGuildPrefix) + guild);
    mId->SetText(fmt::format("ID {}", m_CurrentGuid));
    mPower->SetNumber(args.Int(kPower, 0));
    mLevel->SetNumber(args.Int(kLevel, 0));
    // A head id without a table row leaves the three images as they are.
    if (const HeroData* head = TableWrapper<HeroData>::GetData(args.Int(kHeadId, 0))) {
      HeroFace{mHedIcon, mHeadFrame, mCampyIcon}.Show(*head, head->MaxStar);
    }
    // Args compares the exact type of the stored list, so the element type has to be the one that
    // Execute passed. Another one throws.
    ShowFormation(args.List<Formation::value_type>(kFormation));
    mPetHead->SetPetHead(args.Int(kPetId, 0));
    ShowButtons(CardButtons::For(m_CurrentGuid, static_cast<UIFormConst>(args.Int(kAskingForm, 0))));
  }

  // Goes by cell and not by entry, so that places without a hero are hidden. An entry with mPos 2
  // is drawn in mHeads[2]; an entry whose place has no cell is not drawn, and of two entries with
  // the same place the first wins.
  void ShowFormation(const Formation& formation) {
    for (int place = 0; place < std::ssize(mHeads); ++place) {
      const auto entry = std::ranges::find(formation, place, &PlayerFormationInfoData::mPos);
      if (entry == formation.end()) {
        mHeads[place]->SetHide();
      } else {
        mHeads[place]->SetHead((*entry)->mRole->m_tabId, (*entry)->mRole->m_roleLevel);
      }
    }
  }

  void ShowButtons(const CardButtons& buttons) {
    m_AddBtn->SetActive(buttons.add);
    m_DelBtn->SetActive(buttons.remove);
    m_ShieldBtn->SetActive(buttons.block);
    mBtnsObj->SetActive(buttons.guild);
    // The label reads the same selected post as ChangePost, so that a manager's button says demote
    // and sends kDemote. Change the two together.
    mBtnDesc1->SetTextId(Player().m_CurSlectedGuildMemberType == kManager ? kDemoteText : kPromoteText);
    // The parent node has to be on for either group inside it to be seen.
    mTeam3v3Btns->SetActive(buttons.captain || buttons.quit);
    mTeamLeaderObj->SetActive(buttons.captain);
    mTeamMemberObj->SetActive(buttons.quit);
  }

  void DeleteFriend() {
    NetGameManager::sendmsg(GAME_MSG_ID_FRIENDDELETE, Subject());
    UIMaskManager::GetInstance()->CancelMaskWindow();
  }

  // Works through PlayerData and, unlike the other buttons, sends no message from here.
  void Block() { Player().addShieldGid(m_CurrentGuid); }

  void ChangePost() {
    const int post = Player().m_CurSlectedGuildMemberType;
    // The enum's value is what goes out as "type": 2 for a manager, 1 for a plain member, and 0
    // for any other post. Reordering PostChange would change the message.
    const PostChange change = post == kManager ? kDemote : post == kMember ? kPromote : kNoChange;
    SendAndClose(GAME_MSG_ID_GUILDMANAGER, {{"type", change}, {"gid", m_CurrentGuid}});
  }

  // Closes without waiting for the server's answer, so a refusal can't be shown on the card.
  void SendAndClose(GAME_MSG_ID id, const JsonData& request) {
    NetGameManager::sendmsg(id, request);
    CloseUIForm();
  }

  JsonData Subject() const { return {{"gid", m_CurrentGuid}}; }

  WIDGET(Text, mName);
  WIDGET(Text, mId);
  WIDGET(Text, mPower);
  WIDGET(Text, mLevel);
  WIDGET(Text, mGuildName);
  WIDGET(Image, mHedIcon);
  WIDGET(Image, mHeadFrame);
  WIDGET(Image, mCampyIcon);
  WIDGETS(UI_PlayerFormationCell, mHeads);
  WIDGET(UI_PlayerFormationCell, mPetHead);
  WIDGET(Button, m_CloseBtn);
  WIDGET(Button, m_AddBtn);
  WIDGET(Button, m_DelBtn);
  WIDGET(Button, m_ShieldBtn);

  WIDGET(Node, mBtnsObj);
  WIDGET(Button, mSetMemberBtn);
  WIDGET(Text, mBtnDesc1);
  WIDGET(Button, mSetChairBtn);
  WIDGET(Button, mLetItGoBtn);

  WIDGET(Node, mTeam3v3Btns);
  WIDGET(Node, mTeamLeaderObj);
  WIDGET(Node, mTeamMemberObj);
  WIDGET(Button, mTickOutBtn);
  WIDGET(Button, mSetTeamLeaderBtn);
  WIDGET(Button, mQuitTeamBtn);

  int64_t m_CurrentGuid = 0;
};
COMPONENT(PlayerFormationTip);

}  // namespace

// Works only from its arguments and PlayerData and touches no widgets. For the guild's member list
// it returns early, so such a card has the guild buttons or none, whether or not the member is a
// friend.
CardButtons CardButtons::For(int64_t gid, UIFormConst askingForm) {
  using enum UIFormConst;
  const PlayerData& player = Player();
  if (askingForm == GuildMemberManager) return {.guild = player.m_CurSlectedGuildMemberType > kLeader};

  const bool isSelf = gid == player.m_gid;
  const bool isFriend = player.GetFriendData(gid) != nullptr;
  // These two are never both on, since one needs isFriend false and the other needs it true. On
  // the player's own card add is off.
  CardButtons buttons = {.add = !isFriend && !isSelf, .remove = isFriend};
  if (askingForm == Team3v3MyTeam) {
    // A captain gets the captain's buttons on the cards of others and none of the team buttons on
    // their own. Anyone else can quit, but only from their own card.
    const bool isCaptain = player.mArenaTeamBaseData->mCaptainGid == player.m_gid;
    buttons.captain = isCaptain && !isSelf;
    buttons.quit = !isCaptain && isSelf;
  } else if (askingForm == FriendPanel) {
    // Here a friend can't be blocked, only removed; a stranger gets both add and block.
    buttons.block = buttons.add;
  } else {
    // Unlike FriendPanel, the remaining forms offer to block friends too. The three listed forms
    // never offer it.
    buttons.block = !isSelf && !Contains<UIFormConst>({CrystalArena, GuildMainPanel, Team3v3MainWin}, askingForm);
  }
  return buttons;
}

void InquirePlayerCard(int64_t gid, UIFormConst askingForm) {
  using enum UIFormConst;
  // The four listed forms send "fcttype" 1 and all others 0. This is separate from "type", which
  // carries the asking form itself and later decides the buttons.
  const bool fromTeam =
      Contains<UIFormConst>({Team3v3MainWin, Team3v3MyTeam, Team3v3FriendInvite, Team3v3ReceiveQuestList}, askingForm);
  NetGameManager::sendmsg(GAME_MSG_ID_InquirePlayer,
                          {{"gid", gid}, {"fcttype", fromTeam ? 1 : 0}, {"type", askingForm}});
}

// The reply has the same message id as the request.
void AddPlayerCardHandlers() { AddHandler(GAME_MSG_ID_InquirePlayer, InquirePlayer::Execute); }
