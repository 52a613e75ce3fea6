/*
 * Fills the rows for guild members and applicants. ShowPerson sets what both kinds share, and
 * SetItemData adds a member's last login and tap action.
 */
#include "guild/hall/member_row.h"

#include "core/global.h"
#include "core/utility.h"
#include "guild/guild_widgets.h"

namespace {

constexpr int64_t kOnline = -1;
constexpr int kOnlineText = 5382;
const Color kOnlineColor = Color::Rgb(0x7fe0ab);
const Color kAwayColor = Color::Rgb(0xb9aedb);

}  // namespace

void GuildPersonRow::ShowPerson(int headId, int level, const std::string& name, int identity) {
  ShowMemberHead(mHead, headId, level);
  mName->SetText(name);
  mType->SetText(IdentityName(identity));
  for (int mark = 0; mark < std::ssize(mPostMarks); ++mark) {
    // Mark 0 belongs to kLeader and mark 1 to the identity after it, so the marks must be laid out
    // in the order of the identity values.
    mPostMarks[mark]->SetActive(identity == GuildIdentity::kLeader + mark);
  }
}

void UI_GuildMemberItem::SetItemData(const GuildPlayerListData& member, Action onTap) {
  ShowPerson(member.mHeadTabId, member.mPlayerLevel, member.mPlayerName, member.mPlayerType);
  const bool online = member.mLastLoginSecond == kOnline;
  mLastLogin->SetText(online ? Global::FindString(kOnlineText) : Utility::CaculateTimeDelay(member.mLastLoginSecond));
  mLastLogin->SetColor(online ? kOnlineColor : kAwayColor);
  // The head has a button of its own, so the action is bound to both.
  for (const Ref<Button>& button : {mMemberBtn, mHead->m_SelectedBtn}) button->onClick.Set(this, [onTap] { onTap(); });
}
COMPONENT(UI_GuildMemberItem);
