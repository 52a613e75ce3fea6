/*
 * Runs the screen over a battle and, through its speed and pause buttons, the time scale of the
 * game. OnCreate applies the stored speed level, then OnStart wires the buttons and ShowUI takes
 * the pet's bar and the camp bonuses from the battle report. A change of level goes through SetLv
 * to SetSpeed, and closing the pause window calls SetSpeed again to undo the zero scale.
 * RefreshPetMp only sets up the movement of the pet's bar, which Update then plays frame by frame.
 */
#include "battle/screen/battle_panel.h"

#include "battle/battle_controller.h"
#include "core/game_config_data.h"
#include "core/global.h"
#include "core/state/battle_state.h"
#include "core/state/player_data.h"
#include "core/ui_sound.h"
#include "core/utility.h"
#include "platform/os/stores.h"
#include "resources/load_manager.h"
#include "resources/rows/hero_rows.h"
#include "ui/floating_tips.h"
#include "ui/input_helpers.h"
#include "ui/sys_dialog.h"

COMPONENT(UI_GroupAdd);
COMPONENT(UI_BattleUIPanel);

namespace {

constexpr int kSkipQuestion = 1067;
constexpr int kNoCampBonusTip = 1070;
constexpr int kSpeedLocked = 1084;
constexpr int kNoCampBonus = -1;

constexpr int kNormalLevel = 1;
constexpr int kFastLevel = 2;
// The labels show the level and not the factor: X1 plays at 1.3 and X2 at 3.
constexpr float baseSpeed1 = 1.3f;
constexpr float baseSpeed2 = 3;

constexpr int maxPetMP = 100;
constexpr float maxtime = 0.3f;

void AskToSkip() { SysDialog::ShowMsgBox2(kSkipQuestion, {&*BattleController::Active, &BattleController::SkipBattle}); }

}  // namespace

void UI_GroupAdd::SetItem(int id) {
  const GroupAddData* bonus = TableWrapper<GroupAddData>::GetData(id);
  if (!bonus) return;
  std::string content = Global::GetString(bonus->Dec2);
  for (const GroupAddData::AttrInfo& add : bonus->Add) {
    // An attribute without a type or a name is left out of the text. The value is a fraction, so
    // 0.5 is shown as 50 percent.
    const std::string name = add.AttrType > 0 ? Global::FindString(add.AttrType) : "";
    if (!name.empty()) content += fmt::format("\r<color=#FFE700FF>{}: </color>{}%", name, ToText(add.AttrVal * 100));
  }
  mTitle->SetTextId(bonus->Name);
  mDes->SetTextId(bonus->Dec1);
  mContent->SetText(content);
  LoadManager::SetImageSprite(mIcon, bonus->Icon);
}

void UI_BattleUIPanel::OnCreate() {
  // The key has to be made before SetLv runs, because SetLv writes the level back under it.
  _key = Utility::PlayerKey("speed");
  SetLv(SettingsStore::GetInt(_key, kNormalLevel));
}

void UI_BattleUIPanel::OnStart() {
  m_CampBtn->onClick.Add(this, [this] { SetPause(true); });
  m_CloseCampBtn->onClick.Add(this, [this] { SetPause(false); });
  m_SkipBtn->onClick.Add(this, AskToSkip);
  // Each of the two button groups has its own speed button and label, so both buttons are wired
  // here and SetLv writes both labels.
  m_SpeedBtn->onClick.Add(this, &UI_BattleUIPanel::SwitchSpeed);
  m_SpeedBtn1->onClick.Add(this, &UI_BattleUIPanel::SwitchSpeed);
  BattleController::Active->ScriptParser.NumberOfRoundsChangedHander.Add(
      this, [this](int round) { m_Round->SetText(std::to_string(round)); });
  ShowUI();
  if (const Ref<UISound> sound = node()->Get<UISound>()) sound->PlaySound();
}

// What a broken report lacks is left off the screen; the controller reports it.
void UI_BattleUIPanel::ShowUI() {
  const bool canSkip = BattleState::FightType != FightType::INSTANCE && BattleState::FightType != FightType::TOWER;
  m_SpeedSkipObj->SetActive(canSkip);
  m_SpeedObj->SetActive(!canSkip);

  const JsonData& report = BattleState::BattleReportJsonData;
  // Empty defaults stand in for missing sections, so the lookups below find nothing instead of
  // failing.
  const JsonData result = report.Get("result", JsonData());
  m_PetSlider->SetActive(report.Get("formations", JsonData()).Contains("apet"));
  SetUpCampBonus(m_LeftBtn, m_LeftGroupAdd, result.Get("agid", kNoCampBonus));
  SetUpCampBonus(m_RightBtn, m_RightGroupAdd, result.Get("dgid", kNoCampBonus));
}

// The explanation shows for as long as the button is held.
void UI_BattleUIPanel::SetUpCampBonus(Ref<Button> button, Ref<Image> icon, int id) {
  const GroupAddData* bonus = TableWrapper<GroupAddData>::GetData(id);
  if (bonus) LoadManager::SetImageSprite(icon, bonus->Icon);
  icon->SetActive(bonus != nullptr);

  const Ref<EventTriggerListener> listener = EventTriggerListener::Get(button->node());
  listener->onDown = {this, [this, id] {
                        // The button still works without a bonus: a press then gives a tip and
                        // leaves the window closed.
                        if (id == kNoCampBonus) return TopTips::ShowTopTips(kNoCampBonusTip);
                        m_GroupAddObj->SetActive(true);
                        m_GroupAddObj->SetItem(id);
                      }};
  listener->onUp = {this, [this] { m_GroupAddObj->SetActive(false); }};
}

void UI_BattleUIPanel::SetPause(bool pause) {
  _pause = pause;
  m_CampRestraintObj->SetActive(pause);
  if (pause) {
    Clock::SetScale(0);
  } else {
    // The scale is worked out again from the level, so the battle goes on at the speed it had
    // before the pause.
    SetSpeed();
  }
}

void UI_BattleUIPanel::SwitchSpeed() {
  if (lv != kNormalLevel) return SetLv(kNormalLevel);
  // Either condition is enough, since the switch is refused only when both fall short. If level 30
  // or VIP 2 were asked for, a level 10 player with VIP 2 would get it. Going back to normal speed
  // is never refused.
  if (Player().m_vip < GameConfigData::speedvip && Player().m_level < GameConfigData::speedlevel) {
    return TopTips::ShowTopTips(Global::GetString(kSpeedLocked, GameConfigData::speedlevel, GameConfigData::speedvip));
  }
  SetLv(kFastLevel);
}

void UI_BattleUIPanel::SetLv(int level) {
  lv = level;
  SetSpeed();
  SettingsStore::SetInt(_key, lv);
  for (const Ref<Text>& label : {m_Speed, m_Speed1}) label->SetText(fmt::format("X{}", lv));
}

void UI_BattleUIPanel::SetSpeed() const {
  BattleController::PlaySpeed = lv == kNormalLevel ? baseSpeed1 : baseSpeed2;
  Clock::SetScale(BattleController::PlaySpeed);
}

// Less than before means that the pet has spent its energy, so the bar starts again from empty.
void UI_BattleUIPanel::RefreshPetMp(int mp) {
  // The cap keeps the bar from passing full: 130 gives 1.0, the same as 100.
  const float target = static_cast<float>(std::min(mp, maxPetMP)) / maxPetMP;
  if (target < m_PetSlider->Value()) m_PetSlider->SetValue(0);
  // The run starts from what the bar shows now, so a refresh in the middle of a run causes no
  // jump. From 0.4, an energy of 70 adds 0.3 and the bar stands at 0.55 after 0.15 seconds. An
  // energy of 20 would first empty it and then fill it to 0.2.
  m_basepg = m_PetSlider->Value();
  m_deltaprogress = target - m_basepg;
  m_time = 0;
  m_finish = false;
}

void UI_BattleUIPanel::Update() {
  if (m_finish) return;
  m_time += Clock::Delta();
  m_finish = m_time >= maxtime;
  // The share of time is capped at 1, so a long last frame still ends exactly on the target.
  m_PetSlider->SetValue(m_basepg + std::min(m_time / maxtime, 1.0f) * m_deltaprogress);
}
