// The server tab of the settings.
#include "account/settings/server_order.h"
#include "account/settings/settings_form.h"
#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/state/player_data.h"
#include "ui/cells/list_cells.h"
#include "ui/form.h"

// Sorts by a key in descending order. With 5 as the current server, roles on 3 (time 200) and 9
// (time 100), and 7 and 12 without a role, the result is 5, 3, 9, 12, 7.
std::vector<int> SortServerList(const GameData& data) {
  std::map<int, int64_t> visits;
  // If a server id comes twice, the later entry sets the time.
  for (const RoleInfo& role : data.m_roleinfo) visits[role.sid] = role.time;
  std::vector<int> ids;
  for (const auto& [id, server] : data.m_serverinfo) ids.push_back(id);

  std::ranges::stable_sort(ids, std::greater(), [&](int id) {
    const auto visit = visits.find(id);
    const bool hasRole = visit != visits.end();
    // The last part is a time for servers with a role and an id for the others. The two are never
    // weighed against each other, because hasRole has already decided between such servers.
    return std::tuple(id == data.m_sid, hasRole, hasRole ? visit->second : id);
  });
  return ids;
}

namespace {

constexpr int kNewServer = 2;
constexpr int kChangeServerQuestion = 1082;

// One server, with the player's role on it.
class UI_ServerItem final : public Component {
 public:
  void SetItemUI(const ServerInfo& server) {
    m_serverId = server.id;
    node()->SetName(std::to_string(server.id));
    m_ServerName->SetText(server.name);
    m_ServerNewSign->SetActive(server.status == kNewServer);

    const bool current = server.id == GameManager::GameData().m_sid;
    const RoleInfo* role = PlayerData::GetRoleInfo(server.id);
    m_Light->SetActive(current);
    m_AccObj->SetActive(current || role);
    // The current server shows the live player data, even if a role record exists for it too.
    // Without either, the role widgets keep their contents but m_AccObj hides them.
    if (current) {
      ShowRole(Player().m_headTabId, Player().m_level, Player().m_name);
    } else if (role) {
      ShowRole(role->hid, role->level, role->name);
    }
  }

  Callback<int> OnSelectedItem;

 private:
  void OnCreate() override {
    // Reads m_serverId at the click, so the cell answers for the server it was last filled with.
    m_SelectedBtn->onClick.Add(this, [this] { OnSelectedItem(m_serverId); });
  }

  void ShowRole(int head, int level, const std::string& name) {
    m_AccountHead->Show(head, level);
    m_AccountName->SetText(name);
  }

  WIDGET(Button, m_SelectedBtn);
  WIDGET(Text, m_ServerName);
  WIDGET(Node, m_ServerNewSign);
  WIDGET(Node, m_Light);
  WIDGET(Node, m_AccObj);
  WIDGET(PlayerHead, m_AccountHead);
  WIDGET(Text, m_AccountName);
  int m_serverId = 0;
};
COMPONENT(UI_ServerItem);

// Lists the servers of the last login, and moves to the one that the player confirms.
class UI_ServerWin final : public Component {
  void OnCreate() override {
    UI_OptionHelpPanel::m_Instance->WhenOpened(SettingsPage::Servers, {this, &UI_ServerWin::InitServerWin});
  }

  void InitServerWin() {
    // Sorted only while the list is empty, so the order stays fixed for as long as this component
    // lives. The cells themselves read the server data anew.
    if (m_sortlist.empty()) m_sortlist = SortServerList(GameManager::GameData());
    m_ServerList->ShowGrid<UI_ServerItem>(this, m_sortlist.size(), [this](UI_ServerItem& cell, int index) {
      cell.OnSelectedItem = {this, &UI_ServerWin::ClickItem};
      // Every id in m_sortlist must still be in m_serverinfo, or at() throws.
      cell.SetItemUI(GameManager::GameData().m_serverinfo.at(m_sortlist.at(index)));
    });
  }

  void ClickItem(int id) {
    if (id == GameManager::GameData().m_sid) return;
    // The id is copied, because the answer comes after ClickItem has returned.
    MsgBox::Ask(Global::GetString(kChangeServerQuestion), {this, [id] { GameManager::ChangeServer(id); }});
  }

  WIDGET(ListView, m_ServerList);
  std::vector<int> m_sortlist;
};
COMPONENT(UI_ServerWin);

}  // namespace
