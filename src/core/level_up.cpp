/*
 * Plays the level-up celebration in stages. The stamp sequence and the looping pulse are built
 * once and kept paused; each opening resets the widgets and unrolls the flag, whose completion
 * restarts the sequence through flagDidOpen. Closing then leads either to the waiting tutorial
 * step or to the rating prompt.
 */
#include "core/level_up.h"

#include "core/global.h"
#include "core/player_prefs_keys.h"
#include "core/state/player_data.h"
#include "platform/os/stores.h"
#include "ui/tutorial.h"
#include "ui/ui_manager.h"

COMPONENT(LevelUp);

namespace {

// The server's number for a function that opens, and its name.
constexpr std::pair<int, int> kFunctionNames[] = {{3, 1074}, {13, 1075}, {20, 1072}, {45, 1073}};

constexpr float kUnrollTime = 0.3f;
constexpr float kStampTime = 0.5f;
constexpr Vec3 kStampScale{5, 5, 0};
constexpr float kPulseTime = 0.8f;
constexpr Vec3 kPulseStart{0.8f, 0.8f, 0};
constexpr Vec3 kPulseGrowth{1.3f, 1.3f, 1};

// Takes the node's present scale as its target, so it must be called before OnInitedData changes
// that scale.
Tween GrowToLayoutScale(Ref<Node> node) { return Tween::Scale(node, node->Scale(), kStampTime).SetEase(Ease::OutBack); }

}  // namespace

void LevelUp::OnCreate() {
  UIType.UIFormType = UIFormType::PopUp;
  UIType.UIFormShowMode = UIFormShowMode::Auto;
  m_sq = Tween::Sequence(this).Keep().Pause();
  // Title, then level, then item, at 0.5 s each: 1.5 s in all.
  for (const Ref<Text>& label : {m_titile, m_level}) {
    m_sq.Append(GrowToLayoutScale(label->node())).Join(Tween::Fade(label, 1, kStampTime));
  }
  m_sq.Append(GrowToLayoutScale(m_ItemObj));
  m_newt = Tween::Scale(m_NewFunctionObj, m_NewFunctionObj->Scale() * kPulseGrowth, kPulseTime);
  m_newt.SetEase(Ease::Linear).SetLoops(Tween::kForever, Tween::Loop::Yoyo).Keep().Pause();
}

void LevelUp::OnInitedData(const Args& args) {
  // A sequence left running by an earlier opening would overwrite the start values set below.
  m_sq.Pause();
  UnrollFlag();
  for (const Ref<Text>& label : {m_titile, m_level}) {
    label->node()->SetScale(kStampScale);
    label->SetAlpha(0);
  }
  m_ItemObj->SetScale(0);
  m_level->SetText(fmt::format("LV {}", args.Int(0)));
  m_diamond->SetNumber(args.Int(1));
  ShowNewFunction(args.Int(2), args.Int(3));
}

void LevelUp::UnrollFlag() {
  // An unroll still under way would otherwise complete too, and restart the sequence a second
  // time.
  Tween::KillAll(m_flag.Get());
  m_flag->SetActive(true);
  m_flag->SetScale({1, 0, 1});
  Tween::Scale(m_flag, Vec3(1), kUnrollTime).SetEase(Ease::OutBack).OnComplete(this, &LevelUp::flagDidOpen);
}

void LevelUp::ShowNewFunction(int opentype, int picture) {
  m_NewFunctionObj->SetActive(opentype >= 1);
  if (opentype < 1) return;
  m_NewfunName->SetText(GetName(opentype));
  // An index outside the list leaves every picture hidden.
  for (int i = 0; i < std::ssize(m_NewfunIcon); ++i) m_NewfunIcon[i]->SetActive(i == picture);
  m_NewFunctionObj->SetScale(kPulseStart);
  m_newt.Restart();
}

std::string LevelUp::GetName(int opentype) {
  for (const auto& [function, name] : kFunctionNames) {
    if (function == opentype) return Global::GetString(name);
  }
  return "";
}

void LevelUp::OnClose() {
  m_flag->SetActive(false);
  m_newt.Pause();
  // While the tutorial step waits, showReview stays set, so the prompt is put off and not lost.
  if (Player().m_guideId != kStepAfterLevelUp) return OpenPlayerScore();
  Tutorial::Block(true);
  Tutorial::Trigger(kStepAfterLevelUp);
}

void LevelUp::OpenPlayerScore() {
  // The flag is cleared even when the stored key already rules the prompt out.
  if (!std::exchange(showReview, false) || SettingsStore::GetInt(PlayerPrefsKeys::review) != 0) return;
  SettingsStore::SetInt(PlayerPrefsKeys::review, 1);
  UIManager::ShowUIForms(UIFormConst::PlayerScorePanel);
}
