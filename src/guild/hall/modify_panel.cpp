// Changes the guild's name, flag and notice, and dismisses the guild. Rights, costs and texts are the server's to
// check.
#include "core/game_config_data.h"
#include "core/state/guild_records.h"
#include "core/state/player_data.h"
#include "guild/guild_widgets.h"
#include "net/net_game_manager.h"
#include "ui/form.h"
#include "ui/text_entry.h"

namespace {

constexpr int kDismissQuestion = 5409;

// The "type" of GUILDREVISE.
enum class Revision { Name = 1, Flag, Notice };

// The three kinds of change share one message. The type, 1 to 3, tells them apart, and the value
// goes under a key of its own for each kind: name, head or notice. A new kind needs both a type
// and a key that the server knows.
void Revise(Revision type, const std::string& key, const JsonData& value) {
  NetGameManager::sendmsg(GAME_MSG_ID_GUILDREVISE, {{"type", type}, {key, value}});
}

// The present values, with a window for changing each.
class UI_GuildModifyInfoPanel final : public UIBaseForm {
  void OnCreate() override {
    mChangeNameNeedDiamond->SetNumber(GameConfigData::GuildChangeNameDiamond);
    mModifyNameBtn->onClick.Add(this, &UI_GuildModifyInfoPanel::OpenName);
    mQuestModNameBtn->onClick.Add(this, &UI_GuildModifyInfoPanel::SendName);
    mCloseNameBtn->onClick.Add(this, [this] { mModifyNameObj->SetActive(false); });
    mOpenModNoticeBtn->onClick.Add(this, &UI_GuildModifyInfoPanel::OpenNotice);
    mModifyNoticeBtn->onClick.Add(this, &UI_GuildModifyInfoPanel::SendNotice);
    mCloseNewNoticeBtn->onClick.Add(this, [this] { mModifyNoticeObj->SetActive(false); });
    mChangeIconBtn->onClick.Add(this, &UI_GuildModifyInfoPanel::OpenFlags);
    mDismissBtn->onClick.Add(this, &UI_GuildModifyInfoPanel::Dismiss);
  }

  // The windows start hidden, so the form shows just the present values until a button opens one
  // of them.
  void OnInitedData(const Args&) override {
    mModifyIconObj->SetActive(false);
    mModifyNameObj->SetActive(false);
    mModifyNoticeObj->SetActive(false);
    Draw();
  }

  // GuildInfoModify refreshes this form after a refusal as well as after a success, so Draw must
  // rebuild everything from the guild's record and not rely on what the form shows.
  void OnRefreshData(const Args&) override { Draw(); }

  void Draw() {
    const GuildBaseData& guild = *Player().mBaseGuildData;
    mCurNameDesc->SetText(guild.mGuildName);
    mCurNoticeDesc->SetText(guild.mNoticeInfo);
    // A refresh replaces a notice that was typed and sent with the recorded one, so after a
    // refusal the editor opens with the text that still holds.
    GuildNotice = guild.mNoticeInfo;
    SetFlag(guild.mGuildIconId);
  }

  // The id is kept beside the picture because OpenFlags hands it to the chooser as the present
  // choice.
  void SetFlag(int flagId) {
    mGuildFlagId = flagId;
    ShowGuildFlag(mGuildFlagIcon, flagId);
  }

  void OpenName() {
    mModifyNameObj->SetActive(true);
    mInputGuildName->Clear();
  }

  void SendName() {
    Revise(Revision::Name, "name", mInputGuildName->GetText());
    mModifyNameObj->SetActive(false);
  }

  void OpenNotice() {
    mModifyNoticeObj->SetActive(true);
    mInputGuildNotice->SetText(GuildNotice);
  }

  // The typed text is stored before it is sent, so reopening the window ahead of the reply shows
  // it again. The notice label itself waits for Draw.
  void SendNotice() {
    GuildNotice = mInputGuildNotice->GetText();
    Revise(Revision::Notice, "notice", GuildNotice);
    mModifyNoticeObj->SetActive(false);
  }

  void OpenFlags() { mModifyIconObj->Open(mGuildFlagId, {this, &UI_GuildModifyInfoPanel::SendFlag}); }

  // The new flag shows at once, without waiting for the reply. If the server refuses, the refresh
  // runs Draw, which puts the recorded flag back.
  void SendFlag(int flagId) {
    SetFlag(flagId);
    Revise(Revision::Flag, "head", flagId);
  }

  // Nothing is sent until the player confirms. The form stays open meanwhile: GuildGameOver closes
  // it, with the main panel, once the server has agreed.
  void Dismiss() {
    MsgBox::Ask(Global::GetString(kDismissQuestion), {this, [] { NetGameManager::sendmsg(GAME_MSG_ID_GUILDDISMISS); }});
  }

  WIDGET(Image, mGuildFlagIcon);
  WIDGET(Text, mCurNameDesc);
  WIDGET(Text, mCurNoticeDesc);
  WIDGET(Button, mChangeIconBtn);
  WIDGET(Button, mDismissBtn);
  WIDGET(Button, mModifyNameBtn);
  WIDGET(Button, mOpenModNoticeBtn);
  WIDGET(GuildFlagChooser, mModifyIconObj);
  WIDGET(Node, mModifyNameObj);
  WIDGET(TextEntry, mInputGuildName);
  WIDGET(Text, mChangeNameNeedDiamond);
  WIDGET(Button, mQuestModNameBtn);
  WIDGET(Button, mCloseNameBtn);
  WIDGET(Node, mModifyNoticeObj);
  WIDGET(TextEntry, mInputGuildNotice);
  WIDGET(Button, mModifyNoticeBtn);
  WIDGET(Button, mCloseNewNoticeBtn);
  // Holds only until the first Draw, which takes the id from the guild's record.
  int mGuildFlagId = 1;
  std::string GuildNotice;  // as last shown or typed
};
COMPONENT(UI_GuildModifyInfoPanel);

}  // namespace
