// The form of a player without a guild: recommended guilds, founding one, and finding one by its id.
#include "core/game_config_data.h"
#include "core/state/guild_records.h"
#include "core/state/player_data.h"
#include "guild/guild_handlers.h"
#include "guild/guild_widgets.h"
#include "net/net_game_manager.h"
#include "ui/form.h"
#include "ui/text_entry.h"

namespace {

constexpr int kNotEnoughDiamonds = 52;
constexpr int kNothingTyped = 1077;
constexpr int kMembersPrefix = 5347;
constexpr int kBadGuildId = 5377;
constexpr int kNoGuildName = 5378;
constexpr int kDefaultFlag = 1;

// The values are also the indices of the tab buttons and of mWindows, so their order must match
// that of the form's widgets.
enum Tab { kRecommended, kCreate, kFind };

// One guild, with the button that applies to it.
class UI_GuildInfoShowItem final : public Component {
 public:
  void SetItemData(const GuildOneData& guild) {
    // The id is kept for the join request and for UpdateBtnState, which finds the applied guild's
    // row by it.
    mGuidGid = guild.mGuid;
    mName->SetText(guild.mName);
    mLevel->SetText(FormatText("Lv.{0}", guild.mGuildLevel));
    mMembers->SetText(
        FormatText("{0}{1}/{2}", Global::FindString(kMembersPrefix), guild.mGuildMemberNum, guild.mGuildMaxMemberNum));
    // The row may have shown a guild already applied to, whose button was disabled. Filling it
    // again makes the button usable.
    mApplyBtn->SetInteractable(true);
    ShowGuildFlag(mFlag, guild.mGuildIcon);
  }

  // The form passes the applied id to its rows; those with another guild stay as they are.
  void UpdateBtnState(int64_t appliedId) {
    if (appliedId == mGuidGid) mApplyBtn->SetInteractable(false);
  }

 private:
  void OnCreate() override { mApplyBtn->onClick.Add(this, &UI_GuildInfoShowItem::QuestAddGuild); }
  // The button is not disabled by the click itself but by the Applied refresh that brings the
  // guild's id.
  void QuestAddGuild() { NetGameManager::sendmsg(GAME_MSG_ID_GUILDJOIN, {{"guildgid", mGuidGid}}); }

  WIDGET(Image, mFlag);
  WIDGET(Text, mName);
  WIDGET(Text, mLevel);
  WIDGET(Text, mMembers);
  WIDGET(Button, mApplyBtn);
  int64_t mGuidGid = 0;
};
COMPONENT(UI_GuildInfoShowItem);

// The three tabs and the flag chooser.
class UI_GuildInitPanel final : public UIBaseForm {
  void OnCreate() override {
    mTagController->onSelect = {this, &UI_GuildInitPanel::ClickToggle};
    mRefreshBtn->onClick.Add(this, &UI_GuildInitPanel::QuestRefreshCommend);
    mChangeIconBtn->onClick.Add(this, &UI_GuildInitPanel::ClickChangeIcon);
    mBuildBtn->onClick.Add(this, &UI_GuildInitPanel::ClickBuildGuild);
    mFindBtn->onClick.Add(this, &UI_GuildInitPanel::QuestFindGuild);
  }

  // Selecting the tab runs ClickToggle through onSelect, so opening the form also sends the
  // request for recommended guilds. OnCreate must have set onSelect by then.
  void OnInitedData(const Args&) override { mTagController->Select(kRecommended); }

  void OnRefreshData(const Args& args) override {
    if (args.Empty()) return;
    switch (args.Enum<RefreshGuildInit>(0)) {
      case RefreshGuildInit::Recommended: return ShowGuilds(mCommendList, Player().mGuildItems);
      // The single record is wrapped in a list, so that ShowGuilds serves both the search and the
      // recommendations.
      case RefreshGuildInit::Found: mFindInput->Clear(); return ShowGuilds(mFindList, {args.Record<GuildOneData>(1)});
      case RefreshGuildInit::Applied:
        // The search goes through the whole form, so a guild that is both recommended and found is
        // disabled in both places.
        for (const auto& row : node()->GetAllInChildren<UI_GuildInfoShowItem>()) row->UpdateBtnState(args.Long(1));
    }
  }

  void ShowGuilds(Ref<ListView> list, const RecordList<GuildOneData>& guilds) {
    // With no guilds the list stays as it is: hidden if the tab has just been opened, or with its
    // former rows after the refresh button.
    if (guilds.empty()) return;
    list->SetActive(true);
    list->Show<UI_GuildInfoShowItem>(this, guilds.size(),
                                     [guilds](auto& row, int index) { row.SetItemData(*guilds.at(index)); });
  }

  void ClickToggle(int tab) {
    // A chooser left open on the founding tab would otherwise stay up over the next one.
    mFlagChooser->SetActive(false);
    for (int index = 0; index < std::ssize(mWindows); ++index) mWindows[index]->SetActive(index == tab);
    if (tab == kRecommended) {
      // The list is hidden until the answer comes, when ShowGuilds brings it up again.
      mCommendList->SetActive(false);
      QuestRefreshCommend();
    } else if (tab == kCreate) {
      mNameInput->Clear();
      mNoticeInput->Clear();
      SetFlag(kDefaultFlag);
      mBuildCost->SetNumber(GameConfigData::GuildBuildNeedDiamond);
    } else {
      mFindInput->Clear();
      mFindList->SetActive(false);
    }
  }

  // The id and the picture are changed together here, so the flag that is sent with the founding
  // request is the one on show.
  void SetFlag(int flagId) {
    mGuildFlagId = flagId;
    ShowGuildFlag(mBuildFlag, flagId);
  }

  void ClickChangeIcon() { mFlagChooser->Open(mGuildFlagId, {this, &UI_GuildInitPanel::SetFlag}); }
  void QuestRefreshCommend() { NetGameManager::sendmsg(GAME_MSG_ID_GUILDLIST); }

  void ClickBuildGuild() {
    // Having exactly the price is enough. The price is checked before the name, so a player
    // lacking both sees the tip about diamonds. The notice may stay empty.
    if (Player().m_diamond < GameConfigData::GuildBuildNeedDiamond) return TopTips::ShowTopTips(kNotEnoughDiamonds);
    if (mNameInput->GetText().empty()) return TopTips::ShowTopTips(kNoGuildName);
    NetGameManager::sendmsg(
        GAME_MSG_ID_GUILDCREATE,
        {{"name", mNameInput->GetText()}, {"head", mGuildFlagId}, {"notice", mNoticeInput->GetText()}});
  }

  void QuestFindGuild() {
    const std::string typed = mFindInput->GetText();
    if (typed.empty()) return TopTips::ShowTopTips(kNothingTyped);
    const int64_t guildId = ParseLong(typed);
    // Ids are positive, so "0" or "-5" clears the entry, shows a tip and sends nothing.
    if (guildId <= 0) {
      mFindInput->Clear();
      return TopTips::ShowTopTips(kBadGuildId);
    }
    // The server takes the id as it was typed, and as a number from a host's own text entry.
    NetGameManager::sendmsg(GAME_MSG_ID_GUILDFIND,
                            {{"guildgid", Global::NeedSpecInput() ? JsonData(guildId) : JsonData(typed)}});
  }

  WIDGET(GuildTagController, mTagController);
  WIDGETS(Node, mWindows);
  WIDGET(ListView, mCommendList);
  WIDGET(Button, mRefreshBtn);
  WIDGET(TextEntry, mNameInput);
  WIDGET(TextEntry, mNoticeInput);
  WIDGET(Image, mBuildFlag);
  WIDGET(Button, mChangeIconBtn);
  WIDGET(Text, mBuildCost);
  WIDGET(Button, mBuildBtn);
  WIDGET(TextEntry, mFindInput);
  WIDGET(Button, mFindBtn);
  WIDGET(ListView, mFindList);
  WIDGET(GuildFlagChooser, mFlagChooser);
  int mGuildFlagId = kDefaultFlag;
};
COMPONENT(UI_GuildInitPanel);

}  // namespace
