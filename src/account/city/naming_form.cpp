// The pop-up in which a new player chooses a name.
#include "core/state/player_data.h"
#include "net/net_game_manager.h"
#include "resources/rows/system_rows.h"
#include "ui/form.h"
#include "ui/text_entry.h"
#include "ui/tutorial.h"

namespace {

constexpr int kEmptyNameText = 1077;

// Values of the name table's Type.
constexpr int kLongName = 1;
constexpr int kShortName = 2;

// Joins pieces of any rows of one type; the tables hold the blanks that a language needs between them.
std::string RandomName() {
  const int type = Random::Range(0, 2) == 1 ? kLongName : kShortName;
  std::vector<const RandomNameData*> rows;
  for (const RandomNameData& row : TableWrapper<RandomNameData>::GetDictionary()) {
    if (row.Type == type) rows.push_back(&row);
  }
  if (rows.empty()) return {};

  const auto draw = [&rows] { return rows[Random::Range(0, static_cast<int>(rows.size()))]; };
  std::string name = draw()->FirstName;
  name += draw()->MiddleName;
  if (type == kLongName) name += draw()->LastName;
  return name;
}

// It stays, with the tutorial hidden, until the server has accepted a name.
class UI_RandomPlayerName final : public UIBaseForm {
  void OnCreate() override {
    m_RandomBtn->onClick.Add(this, &UI_RandomPlayerName::Propose);
    m_OkBtn->onClick.Add(this, &UI_RandomPlayerName::Send);
    Propose();
  }

  void OnStart() override { Tutorial::Block(false); }
  void OnRefreshData(const Args&) override { Finish(); }

  void OnReconnect() override {
    if (Player().m_guideId > 0) Finish();
  }

  void Propose() { m_PlayerNameInput->SetText(RandomName()); }

  void Send() {
    const std::string name = m_PlayerNameInput->node()->Get<TextEntry>()->GetText();
    if (name.empty()) return TopTips::ShowTopTips(kEmptyNameText);
    NetGameManager::sendmsg(GAME_MSG_ID_CHANGE_NAME, {{"name", name}});
  }

  void Finish() {
    CloseUIForm();
    Tutorial::Block(true);
  }

  WIDGET(InputField, m_PlayerNameInput);
  WIDGET(Button, m_RandomBtn);
  WIDGET(Button, m_OkBtn);
};
COMPONENT(UI_RandomPlayerName);

}  // namespace
