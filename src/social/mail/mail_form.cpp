// The mail form: two tabs of mails on the left, and the selected one on the right.
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "net/net_game_manager.h"
#include "platform/os/strings.h"
#include "resources/rows/hero_rows.h"
#include "resources/table_wrapper.h"
#include "social/mail/mailbox.h"
#include "ui/cells/item_cell.h"
#include "ui/form.h"

namespace {

using MailPtr = std::shared_ptr<MailInfo>;

constexpr int kSystemMailText = 5020;
constexpr int kPlayerMailText = 1020;
constexpr int kDeleteText = 1021;
constexpr int kClaimText = 1022;
constexpr int kDeleteAllQuestion = 1150;

// Used for the title of each row as well as for the heading of the tab; any type but the system's
// counts as a player's mail.
int TitleOf(int mailType) { return mailType == kSystemMail ? kSystemMailText : kPlayerMailText; }

// Only the system may write tags.
std::string BodyOf(const MailInfo& mail) {
  constexpr std::string_view kHeroMarker = "[heroid]";
  // Escaping must come before the marker is replaced, or the colour tag inserted below would be
  // shown as text.
  const std::string body = mail.mailType == kSystemMail ? mail.mailContex : EscapeTags(mail.mailContex);
  if (body.find(kHeroMarker) == std::string::npos) return body + "\n";
  const HeroData* hero = TableWrapper<HeroData>::GetData(mail.param);
  // When the table has no hero for mail.param, the text is returned with its marker still in it.
  if (!hero) return body;
  return ReplaceAll(body, kHeroMarker, fmt::format("<color=#FD0000>{}</color>", Global::GetString(hero->Name)));
}

// One row of either list.
class UI_MailItem final : public Component {
 public:
  // The row keeps the mail it shows, and both Highlight and Select rely on it, so Show has to come
  // first. The unread and read icons exclude each other: every state but unread shows the read
  // one, which turns grey once the mail is finished.
  void Show(const MailPtr& mail) {
    m_itemInfo = mail;
    const bool finished = mail->state == kMailFinished;
    m_MailTileInfo->SetTextId(TitleOf(mail->mailType));
    m_MailTileInfo->SetColor(finished ? finishedColor : titleColor);
    m_MailTimeInfo->SetText(mail->createTime);
    m_MailTimeInfo->SetColor(finished ? finishedColor : timeColor);
    ShowGrey({m_MailBk, m_MailRead}, finished);
    m_MailUnRead->SetActive(mail->state == kMailUnread);
    m_MailRead->SetActive(mail->state != kMailUnread);
  }

  void Highlight(const MailPtr& selected) {
    // Compared by id, not by pointer, because a changed mail arrives as a new object. With nothing
    // selected the light goes out.
    m_LightEffect->SetEnabled(selected && selected->mailId == m_itemInfo->mailId);
  }

  // Called by a click and also by ShowTab, which picks the first row in the same way.
  void Select() { OnSelectedItem(m_itemInfo); }

  Callback<MailPtr> OnSelectedItem;

 private:
  void OnCreate() override { m_SelectedBtn->onClick.Add(this, &UI_MailItem::Select); }

  WIDGET(Button, m_SelectedBtn);
  WIDGET(Text, m_MailTileInfo);
  WIDGET(Text, m_MailTimeInfo);
  WIDGET(Image, m_MailBk);
  WIDGET(Image, m_MailRead);
  WIDGET(Image, m_MailUnRead);
  WIDGET(Image, m_LightEffect);
  PROPERTY(Color, titleColor, 0.4f, 0.24f, 0.1f, 1);
  PROPERTY(Color, timeColor, 0.59f, 0.44f, 0.29f, 1);
  PROPERTY(Color, finishedColor, 0.5f, 0.5f, 0.5f, 1);
  MailPtr m_itemInfo;
};
COMPONENT(UI_MailItem);

// The tabs keep their order while mails change state; only a full redraw sorts them anew.
class UI_MailPanel final : public UIBaseForm {
  void OnCreate() override {
    m_Close->onClick.Add(this, &UIBaseForm::CloseUIForm);
    m_ReceivedBtn->onClick.Add(this, &UI_MailPanel::ClaimOrDelete);
    m_OneKeyReceivedBtn->onClick.Add(this, [this] { SendForTab(GAME_MSG_ID_MAILALLREC); });
    m_OneKeyDelBtn->onClick.Add(this, [this] {
      // Deletes the mails of a whole tab, so the player is asked first. The message goes out only
      // from the callback, and the mail type is read at that time.
      MsgBox::Ask(kDeleteAllQuestion, {this, [this] { SendForTab(GAME_MSG_ID_MAILALLDEL); }});
    });
    // One toggle serves both tabs: going off means that the player tab was chosen.
    m_SysMailTog->onChange.Add(this, [this](bool on) { ShowTab(on ? kSystemMail : kPlayerMail); });
  }

  void OnInitedData(const Args&) override { OpenWin(); }
  void OnReconnect() override { OpenWin(); }

  // MailUI rebuilds both lists from the mailbox, while OneMailUI brings the changed mail as
  // argument 1. The red point on the main panel is refreshed in either case, since both can change
  // what is unread.
  void OnRefreshData(const Args& args) override {
    if (args.Empty()) return;
    const auto part = args.Enum<RefreshMail>(0);
    if (part == RefreshMail::MailUI) RedrawAll();
    if (part == RefreshMail::OneMailUI) RedrawOne(args.As<MailPtr>(1));
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::MailRedPoint});
  }

  void OpenWin() {
    Gather();
    // Lit silently and followed by an explicit ShowTab: a toggle that is already on would report
    // no change, and one that does change would draw the tab twice.
    m_SysMailTog->SetOnSilently(true);
    ShowTab(kSystemMail);
  }

  // These lists are sorted copies that share the mail objects with the mailbox. A record replaced
  // there does not change here by itself, which is why RedrawOne swaps it in as well.
  void Gather() {
    mSystemMailList = GatherMails(Player().m_MailList, kSystemMail);
    mPlayerMailList = GatherMails(Player().m_MailList, kPlayerMail);
  }

  void ShowTab(MailType type) {
    // Must be set before anything is drawn, because Mails() and View() choose by it.
    mIsCurrentMailType = type;
    m_SysObj->SetActive(type == kSystemMail);
    m_PlayerObj->SetActive(type == kPlayerMail);
    m_MailTitle->SetTextId(TitleOf(type));
    ShowList();
    // An empty tab has no rows, and then nothing new is selected.
    if (const auto rows = View()->ShownRows(); !rows.empty()) rows.front()->Get<UI_MailItem>()->Select();
  }

  void ShowList() {
    const RecordList<MailInfo>& mails = Mails();
    m_NoItemTipObj->SetActive(mails.empty());
    m_HasItemRootObj->SetActive(!mails.empty());
    // The reference points to a member of the form, so it outlives this call. The number of rows
    // is fixed here, however; when the list gets shorter, Show must run again, because `at` throws
    // past the end.
    View()->Show<UI_MailItem>(this, mails.size(), [this, &mails](UI_MailItem& row, int index) {
      row.OnSelectedItem = {this, &UI_MailPanel::SelectMail};
      row.Show(mails.at(index));
      // Comes after Show, since it compares with the mail the row has just been given.
      row.Highlight(m_CurSelectedMail);
    });
  }

  // The selected mail may be the one that was removed, so the selection goes to the first mail. If
  // that one is unread, selecting it reports it as read, and the changed mail then comes back
  // through RedrawOne, which sends nothing more.
  void RedrawAll() {
    Gather();
    ShowList();
    if (!Mails().empty()) SelectMail(Mails().front());
  }

  // Puts the changed mail in the place of the old one without sorting. A mail in third place thus
  // stays third when it is read, instead of jumping away under the player's finger.
  void RedrawOne(const MailPtr& mail) {
    // The null test matters for the check of m_CurSelectedMail below, which is empty until a mail
    // has been selected.
    const auto isSame = [&mail](const MailPtr& other) { return other && other->mailId == mail->mailId; };
    std::ranges::replace_if(mSystemMailList, isSame, mail);
    std::ranges::replace_if(mPlayerMailList, isSame, mail);
    ShowList();
    if (!isSame(m_CurSelectedMail)) return;
    m_CurSelectedMail = mail;
    // Redraws the content directly and not through SelectMail, which would scroll the text back to
    // its start.
    ShowContent(*mail);
  }

  // Taken by value, so the mail stays alive during the call even if the row or list it came from
  // lets go of it.
  void SelectMail(MailPtr mail) {
    m_CurSelectedMail = mail;
    for (const auto& row : View()->ShownRows()) row->Get<UI_MailItem>()->Highlight(mail);
    ShowContent(*mail);
    m_MailScroll->ScrollTo({0, 0});
    // The state is not changed here. The server sends the mail again with its new state, and
    // RedrawOne shows it.
    if (mail->state == kMailUnread) SendForMail(GAME_MSG_ID_MAILREAD);
  }

  void ShowContent(const MailInfo& mail) {
    const bool finished = mail.state == kMailFinished;
    m_ReceivedIcon->SetActive(finished);
    // Every mail that is not finished offers to claim, even an unread one; a finished one offers
    // to delete.
    m_ReceiveBtnDesc->SetTextId(finished ? kDeleteText : kClaimText);
    m_MailContentTitle->SetText(mail.mailTitle);
    m_MailContentDesc->SetText(BodyOf(mail));
    m_MailContentEndDesc->SetText(mail.mailFrom);

    // Ids and numbers belong together by position. With 3 ids and 2 numbers, two cells are shown,
    // and neither array is read past its end.
    const size_t attachments = std::min(mail.itemId.size(), mail.itemNum.size());
    m_AwardItemsRoot->SetActive(attachments > 0);
    // Runs over the cells and not the attachments, so that cells left over from a mail with more
    // items are hidden. Attachments beyond the number of cells are not shown.
    for (size_t i = 0; i < m_AwardItemsArray.size(); ++i) {
      const Ref<UI_ItemCell>& cell = m_AwardItemsArray[i];
      cell->SetActive(i < attachments);
      if (i >= attachments) continue;
      cell->ShowItem(mail.itemId[i], mail.itemNum[i]);
      cell->SetGrey(finished);
    }
  }

  // The button's action follows the state of the mail. An unread mail matches neither case, so
  // nothing is sent until its new state has arrived.
  void ClaimOrDelete() {
    if (!m_CurSelectedMail) return;
    if (m_CurSelectedMail->state == kMailUnclaimed) SendForMail(GAME_MSG_ID_MAILRECEIVE);
    if (m_CurSelectedMail->state == kMailFinished) SendForMail(GAME_MSG_ID_MAILDEL);
  }

  // Needs a selected mail, as it reads the id without a test: SelectMail has just set one, and
  // ClaimOrDelete checks for it.
  void SendForMail(GAME_MSG_ID id) { NetGameManager::sendmsg(id, {{"mailId", m_CurSelectedMail->mailId}}); }
  void SendForTab(GAME_MSG_ID id) { NetGameManager::sendmsg(id, {{"mailType", mIsCurrentMailType}}); }

  const RecordList<MailInfo>& Mails() const {
    return mIsCurrentMailType == kSystemMail ? mSystemMailList : mPlayerMailList;
  }
  // Chooses by the same field as Mails(), so the list and the view it is drawn in belong to the
  // same tab.
  Ref<ListView> View() const { return mIsCurrentMailType == kSystemMail ? m_SysObj : m_PlayerObj; }

  WIDGET(Text, m_MailTitle);
  WIDGET(Button, m_Close);
  // The player tab is the only other toggle of its group.
  WIDGET(Toggle, m_SysMailTog);
  WIDGET(ListView, m_SysObj);
  WIDGET(ListView, m_PlayerObj);
  WIDGET(Button, m_OneKeyReceivedBtn);
  WIDGET(Button, m_OneKeyDelBtn);
  WIDGET(Node, m_NoItemTipObj);

  WIDGET(Node, m_HasItemRootObj);
  WIDGET(ScrollView, m_MailScroll);
  WIDGET(Text, m_MailContentTitle);
  WIDGET(Text, m_MailContentDesc);
  WIDGET(Text, m_MailContentEndDesc);
  WIDGET(Node, m_AwardItemsRoot);
  WIDGETS(UI_ItemCell, m_AwardItemsArray);
  WIDGET(Image, m_ReceivedIcon);
  WIDGET(Button, m_ReceivedBtn);
  WIDGET(Text, m_ReceiveBtnDesc);

  MailType mIsCurrentMailType = kSystemMail;
  RecordList<MailInfo> mSystemMailList;
  RecordList<MailInfo> mPlayerMailList;
  // Null until the first selection. It may be an older object than the one in the lists, so
  // compare mails by mailId.
  MailPtr m_CurSelectedMail;
};
COMPONENT(UI_MailPanel);

}  // namespace
