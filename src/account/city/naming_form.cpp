// The pop-up in which a new player chooses a name.
#include "core/state/player_data.h"
#include "core/uwp_input.h"
#include "net/net_game_manager.h"
#include "resources/rows/system_rows.h"
#include "ui/form.h"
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
    if (Global::NeedSpecInput()) UseHostEntry();
  }

  void OnStart() override { Tutorial::Block(false); }
  void OnRefreshData(const Args&) override { Finish(); }

  void OnReconnect() override {
    if (Player().m_guideId > 0) Finish();
  }

  void Propose() { m_PlayerNameInput->SetText(RandomName()); }

  void Send() {
    const std::string name = mWin10Label ? mWin10Label->GetText() : m_PlayerNameInput->GetText();
    if (name.empty()) return TopTips::ShowTopTips(kEmptyNameText);
    NetGameManager::sendmsg(GAME_MSG_ID_CHANGE_NAME, {{"name", name}});
  }

  void Finish() {
    CloseUIForm();
    Tutorial::Block(true);
  }

  // The host's entry writes straight into the field's label, and a plain target takes the taps in the field's place.
  void UseHostEntry() {
    mWin10Label = m_PlayerNameInput->node()->FindDescendant("content")->Get<Text>();
    m_PlayerNameInput->SetEnabled(false);
    m_PlayerNameInput->node()->Add<PointerTarget>()->onClick.Add(this, &UI_RandomPlayerName::OpenHostEntry);
  }

  void OpenHostEntry() {
    if (std::exchange(mFirstTag, false)) {
      m_PlayerNameInput->placeholder->SetActive(false);
      mWin10Label->SetText({});
    }
    UWPInput::OpenInput(mWin10Label, m_PlayerNameInput->Limit());
  }

  WIDGET(InputField, m_PlayerNameInput);
  WIDGET(Button, m_RandomBtn);
  WIDGET(Button, m_OkBtn);

  // Set only where the host has a text entry of its own.
  Ref<Text> mWin10Label;
  bool mFirstTag = true;
};
COMPONENT(UI_RandomPlayerName);

}  // namespace
