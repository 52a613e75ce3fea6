/*
 * Fills the rows of the chat lists: common lines, friends' lines and guild recruitment. ChatRow
 * does the shared work of showing the sender, the content and a bubble that fits, and the two row
 * types add their buttons. The text has to be in the label before FitBubble measures it. A row can
 * be filled again for another line, so a fill must also reset what the earlier line left behind.
 */
#include "social/chat/chat_rows.h"

#include "core/game_config_data.h"
#include "core/game_manager.h"
#include "core/state/arena_records.h"
#include "core/state/player_data.h"
#include "net/net_game_manager.h"
#include "resources/load_manager.h"
#include "resources/rows/hero_rows.h"
#include "resources/table_wrapper.h"
#include "social/profile/player_card.h"
#include "ui/dialogs/hero_tip.h"
#include "ui/form.h"

COMPONENT(UI_ChatItem);
COMPONENT(UI_ChatRecuritItem);

namespace {

constexpr int kSharedHero = 1;  // ChatOne::m_textType
constexpr int kNotOpenTip = 5417;
constexpr int kOpenedFromChat = 1;  // the team hall's argument

// How much wider a bubble is than its text.
constexpr float kBubbleSides = 52;
// The narrowest bubble that holds a button.
constexpr float kButtonBubbleWidth = 238;

std::string Bracketed(const std::string& text) { return "[" + text + "]"; }

}  // namespace

Ref<ListRow> NewChatRow(ListView& list, int64_t sender) {
  return list.NewRow(sender == Player().m_gid ? "ChatItem_Self" : "ChatItem_Other");
}

void ChatRow::OnCreate() {
  m_HeadBtn->onClick.Add(this, &ChatRow::ClickHeadIcon);
  m_ChatMsgBK->onClick.Add(this, &ChatRow::LookHeroInfoClick);
}

// A template because ChatOne and FriendChatOne both come here; they need only share these field
// names.
template <class Line>
void ChatRow::ShowSender(const Line& line, std::string time) {
  m_RoleGuid = line.m_gid;
  m_RoleNameInfo->SetText(line.m_name);
  m_TimeInfo->SetText(std::move(time));
  m_LevelInfo->SetNumber(line.m_level);
  m_Vip->SetText(fmt::format("VIP{}", line.m_vip));
  m_Vip->SetActive(line.m_vip > 0);
  ShowHead(line.m_headId);
}

// An unknown head shows a stranger, never the row's earlier sender.
void ChatRow::ShowHead(int headId) {
  const HeroData* head = TableWrapper<HeroData>::GetData(headId);
  LoadManager::SetImageSprite(m_HeadIcon, head ? head->HeroCard : "Cells/stranger");
  if (m_HeadFrame) LoadManager::SetHeroHeadFrameByStarLvl(m_HeadFrame, head ? head->Star : 1);
  ShowCamp(m_Group, head ? head->Group : 0);
}

// A shared hero shows as its bracketed name. If the table does not know the hero, the line falls
// back to its own text. The result is what the label shows, which UI_ChatItem keeps as the text to
// translate.
std::string ChatRow::ShowContent(const std::shared_ptr<ChatOne>& line) {
  m_Currentinfo = line;
  const bool isShare = line->m_textType == kSharedHero;
  const HeroData* hero = isShare ? TableWrapper<HeroData>::GetData(line->m_heroinfo.m_tabId) : nullptr;
  m_ChatContentInfo->SetText(hero ? Bracketed(Global::GetString(hero->Name)) : line->m_chatText);
  m_ChatContentInfo->SetColor(hero ? heroColor : textColor);
  return m_ChatContentInfo->GetText();
}

// Sizes the label, the bubble and the row from the measured text. In an invitation, a text 120
// wide and 30 high, with textWidth above that, needs 120 + 52 = 172, which is raised to 238; the
// bubble is 130 high and the row 230. In a plain line the same text gives a row of 30 + 25 + 100 =
// 155, raised to 195.
void ChatRow::FitBubble(const Spacing& spacing) {
  const float width = std::min(m_ChatContentInfo->PreferredWidth(), textWidth);
  const float height = m_ChatContentInfo->Preferred(1, textWidth);
  const Vec2 bubble(std::max(width + kBubbleSides, spacing.leastBubbleWidth), height + spacing.bubblePad);
  // The label keeps its full width, so that it breaks where it was measured.
  m_ChatContentInfo->node()->SetSize({textWidth, height});
  m_ChatMsgBK->node()->SetSize(bubble);
  node()->SetHeight(std::max(bubble.y + spacing.rowPad, spacing.leastRowHeight));
}

void ChatRow::ClickHeadIcon() {
  if (m_RoleGuid != Player().m_gid) InquirePlayerCard(m_RoleGuid, UIFormConst::FriendPanel);
}

void ChatRow::LookHeroInfoClick() {
  // Friends' lines never set m_Currentinfo, so a tap on a row that has shown nothing else ends
  // here.
  if (!m_Currentinfo || m_Currentinfo->m_heroinfo.m_tabId <= 0) return;
  Role1LevelInfoTip::SetTip(0, 0, false, m_Currentinfo->m_heroinfo);
}

void UI_ChatItem::OnCreate() {
  ChatRow::OnCreate();
  if (m_TranslateBtn) m_TranslateBtn->onClick.Add(this, &UI_ChatItem::TranslateBtn);
  if (m_TeamBtn) m_TeamBtn->onClick.Add(this, &UI_ChatItem::TeamClick);
}

void UI_ChatItem::SetItemUI(const std::shared_ptr<ChatOne>& line, int index) {
  ShowSender(*line, Bracketed(line->m_time));
  Bind(ShowContent(line), index, line->m_textType != kSharedHero);
}

void UI_ChatItem::SetFriendChatItemUI(const FriendChatOne& line, int index) {
  const bool invites = m_TeamBtn && line.m_teamgid > 0;
  ShowSender(line, Bracketed(line.m_time));
  // The button must be switched before Bind, which ends in ShowText, where its active state picks
  // the spacing.
  if (m_TeamBtn) m_TeamBtn->SetActive(invites);
  Bind(line.m_chatText, index, !invites);
}

// Starts the row afresh for a line. Clearing m_asked and the old translation keeps the earlier
// line's answer off this one.
void UI_ChatItem::Bind(std::string text, int index, bool translatable) {
  Index = index;
  m_CurrentText = std::move(text);
  m_tran_str.clear();
  m_asked = false;
  if (m_TranslateBtn) m_TranslateBtn->SetActive(translatable && GameManager::OpenLanguage());
  ShowText(m_CurrentText);
}

void UI_ChatItem::ShowText(const std::string& text) {
  constexpr Spacing kPlain = {.bubblePad = 25, .rowPad = 100, .leastRowHeight = 195};
  constexpr Spacing kInvitation = {
      .bubblePad = 100, .rowPad = 100, .leastRowHeight = 195, .leastBubbleWidth = kButtonBubbleWidth};
  m_ChatContentInfo->SetText(text);
  FitBubble(m_TeamBtn && m_TeamBtn->node()->IsActive() ? kInvitation : kPlain);
}

void UI_ChatItem::TranslateBtn() {
  // Once a translation is there, taps swap between it and the original without asking again.
  if (!m_tran_str.empty()) return ShowText(m_ChatContentInfo->GetText() == m_tran_str ? m_CurrentText : m_tran_str);
  m_asked = true;
  GameManager::SendTranslate(Index, m_CurrentText, {this, &UI_ChatItem::Translate});
}

void UI_ChatItem::Translate(int id, const std::string& text) {
  if (!m_asked || id != Index) return;
  m_tran_str = text;
  ShowText(text);
}

void UI_ChatItem::TeamClick() {
  if (!Global::RequireLevel(GameConfigData::Team3v3OpenLevel)) return;
  if (Player().mArenaTeamBaseData->mCurState < 1) return TopTips::ShowTopTips(kNotOpenTip);
  Player().mTeam3v3WinState = Team3v3_State::None;
  UIManager::CloseUIForms(UIFormConst::FriendChatPanel);
  UIManager::CloseUIForms(UIFormConst::FriendPanel);
  UIManager::ShowUIForms(UIFormConst::Team3v3MainWin, {kOpenedFromChat});
}

void UI_ChatRecuritItem::OnCreate() {
  ChatRow::OnCreate();
  m_AddGuildBtn->onClick.Add(this, &UI_ChatRecuritItem::QuestAddGuild);
}

void UI_ChatRecuritItem::SetItemUI(const std::shared_ptr<ChatOne>& line, int) {
  m_CurGuidId = line->m_guildid;
  ShowSender(*line, line->m_time);
  ShowContent(line);
  // The spacing leaves room for the join button in every recruitment row, however short the text.
  FitBubble({.bubblePad = 100, .rowPad = 80, .leastRowHeight = 223, .leastBubbleWidth = kButtonBubbleWidth});
}

void UI_ChatRecuritItem::QuestAddGuild() {
  NetGameManager::sendmsg(GAME_MSG_ID_GUILDJOIN, {{"guildgid", m_CurGuidId}});
}
