// The player's own profile, where the name and the head are changed.
#include "core/game_config_data.h"
#include "core/numbers.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "net/net_game_manager.h"
#include "resources/load_manager.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/player_rows.h"
#include "resources/table_wrapper.h"
#include "ui/cells/hero_cells.h"
#include "ui/form.h"
#include "ui/text_entry.h"

namespace {

constexpr int kEmptyNameText = 1077;

// Three windows take turns: the information, the new name and the list of heads.
class UI_PlayerInfoPanel final : public UIBaseForm {
  void OnCreate() override {
    m_CloseBtn->onClick.Add(this, &UIBaseForm::CloseUIForm);
    m_ChangeBtn->onClick.Add(this, [this] { ShowWindow(m_ModificationName); });
    m_ChangeCloseBtn->onClick.Add(this, [this] { ShowWindow(m_PlayerInfo); });
    m_ChangeNameBtn->onClick.Add(this, &UI_PlayerInfoPanel::SendName);
    m_ChangeHeadBtn->onClick.Add(this, &UI_PlayerInfoPanel::OpenHeadList);
    m_ChangeHeadCloseBtn->onClick.Add(this, [this] { ShowWindow(m_PlayerInfo); });
    // The price comes from the configuration and not from the player, so it is set at creation and
    // left out of the refreshes.
    m_NeedDiamondNum->SetNumber(GameConfigData::namecost);
  }

  void OnInitedData(const Args&) override {
    ShowName();
    m_PlayerID->SetText(fmt::format("ID:{}", Player().m_gid));
    m_PlayerLv->SetNumber(Player().m_level);
    ShowExperience();
    ShowHeadRedPoint();
  }

  // A change of name or head ends here: the new values are drawn and the information window comes
  // back, which closes the window where the change was made. Other refresh codes are ignored, so
  // that they don't throw the player out of a window in use.
  void OnRefreshData(const Args& args) override {
    if (args.Empty()) return;
    const auto part = args.Enum<RefreshPlayerInfo>(0);
    if (part != RefreshPlayerInfo::Head && part != RefreshPlayerInfo::UI) return;
    ShowName();
    ShowWindow(m_PlayerInfo);
  }

  // Switches on the given window and the other two off, so one is seen at a time. A node that
  // isn't in the list would hide all three.
  void ShowWindow(const Ref<Node>& shown) {
    for (const Ref<Node>& window : {m_PlayerInfo, m_ModificationName, m_ChangeHeadObj}) {
      window->SetActive(window == shown);
    }
  }

  void ShowName() {
    const PlayerData& player = Player();
    m_PlayerName->SetText(player.m_name);
    LoadManager::SetHeroHeadIcon(m_PlayerIcon, player.m_headTabId);
    // The frame and the camp need the hero's row. Without one they keep their last look, while the
    // name and the VIP icon are still updated.
    if (const HeroData* head = TableWrapper<HeroData>::GetData(player.m_headTabId)) {
      LoadManager::SetHeroHeadFrameByStarLvl(m_PlayerHeadFrame, head->Star);
      ShowCamp(m_CampType, head->Group);
    }
    LoadManager::SetVIPIcon(m_VIPIcon, player.m_vip);
    m_VIPIcon->SetActive(player.m_vip > 0);
  }

  void ShowExperience() {
    const PlayerData& player = Player();
    // The experience needed is in the row of the next level. With 50 experience at level 9, and
    // Exp 200 in the row of level 10, the text is "50/200". The saturated sum keeps the level from
    // overflowing.
    if (const TeamExpData* next = TableWrapper<TeamExpData>::GetData(SaturatedAdd(player.m_level, 1))) {
      m_PlayerExp->SetText(fmt::format("{}/{}", player.m_exp, next->Exp));
      m_ExpBar->SetValue(Ratio(player.m_exp, next->Exp));
    } else if (player.m_level == GameConfigData::playerMaxLevel) {
      m_PlayerExp->SetNumber(player.m_exp);
      m_ExpBar->SetValue(1);
    }
  }

  void ShowHeadRedPoint() { m_HeadRedPoint->SetActive(!Player().mNewHeroTempData.empty()); }

  // The heads in sight are drawn first, so that they still show which are new.
  void OpenHeadList() {
    ShowWindow(m_ChangeHeadObj);
    // The grid gets its size now but asks for cells by index through the callback. The copy keeps
    // size and indexes in agreement if the player's list changes meanwhile.
    m_HistroyRoleTabIds = Player().m_HistroyRoleTabIds;
    m_HeroHeadListView->ShowGrid<UI_HeroTeamHeadItem>(
        this, m_HistroyRoleTabIds.size(),
        [this](UI_HeroTeamHeadItem& cell, int index) { ShowHead(cell, m_HistroyRoleTabIds.at(index)); });
    // Opening the list counts as having seen the new heads. This has to come before the two lines
    // below, because ShowHeadRedPoint looks at whether the set is empty.
    Player().mNewHeroTempData.clear();
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::HeadRedPoint});
    ShowHeadRedPoint();
  }

  void ShowHead(UI_HeroTeamHeadItem& cell, int heroTabId) {
    cell.Init(heroTabId);
    cell.m_Select->SetActive(heroTabId == Player().m_headTabId);
    // A tap only sends the request. The mark above follows m_headTabId, which isn't changed here,
    // and the window stays until OnRefreshData closes it. The id is captured by value, since the
    // callback runs after this method has returned.
    cell.OnSelectedHeroObj = {this, [heroTabId] {
                                NetGameManager::sendmsg(GAME_MSG_ID_CHAGNEHEAD, {{"headid", heroTabId}});
                              }};
  }

  void SendName() {
    const std::string& name = m_PlayerNameInput->GetText();
    // An empty name is the only one refused here; any other text goes to the server as typed.
    if (name.empty()) return TopTips::ShowTopTips(kEmptyNameText);
    NetGameManager::sendmsg(GAME_MSG_ID_CHANGENAMEAGAIN, {{"name", name}});
  }

  WIDGET(Node, m_PlayerInfo);
  WIDGET(Text, m_PlayerName);
  WIDGET(Text, m_PlayerID);
  WIDGET(Text, m_PlayerLv);
  WIDGET(Text, m_PlayerExp);
  WIDGET(Slider, m_ExpBar);
  WIDGET(Image, m_PlayerIcon);
  WIDGET(Image, m_PlayerHeadFrame);
  WIDGET(Image, m_CampType);
  WIDGET(Image, m_VIPIcon);
  WIDGET(Image, m_HeadRedPoint);
  WIDGET(Button, m_ChangeBtn);
  WIDGET(Button, m_ChangeHeadBtn);
  WIDGET(Button, m_CloseBtn);

  WIDGET(Node, m_ModificationName);
  WIDGET(TextEntry, m_PlayerNameInput);
  WIDGET(Text, m_NeedDiamondNum);
  WIDGET(Button, m_ChangeNameBtn);
  WIDGET(Button, m_ChangeCloseBtn);

  WIDGET(Node, m_ChangeHeadObj);
  WIDGET(ListView, m_HeroHeadListView);
  WIDGET(Button, m_ChangeHeadCloseBtn);
  std::vector<int> m_HistroyRoleTabIds;
};
COMPONENT(UI_PlayerInfoPanel);

}  // namespace
