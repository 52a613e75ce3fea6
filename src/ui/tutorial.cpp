#include "ui/tutorial.h"

#include <algorithm>

#include "core/game_config_data.h"
#include "core/state/refresh_codes.h"
#include "ui/screen_fit.h"
#include "ui/ui_manager.h"

namespace {

// This step is on a part of the city that has to be scrolled into view.
constexpr int kCityScrollStep = 30;
// A form has opened by then, and after a refit it has settled.
constexpr float kStepDelay = 0.3f;
constexpr float kRefitDelay = 0.2f;
constexpr Vec3 kFingerNear{20, -20, 0};
constexpr Vec3 kFingerFar{40, -40, 0};
constexpr float kFingerSeconds = 0.7f;

// Registers one step of the form that it is on or in.
class TutorialManager final : public Component {
  PROPERTY(int, m_step, 0);
  PROPERTY(int, m_next, -1);
  // Its own node when not given.
  OPTIONAL_WIDGET(Node, m_button);
  PROPERTY(bool, m_needblack, false);
  PROPERTY(Vec3, m_girlpos, 0);
  PROPERTY(bool, m_flip, false);
  PROPERTY(int, m_lang, -1);

  void OnCreate() override {
    Tutorial::Register(m_step, {node()->GetInParents<UIBaseForm>(), m_button ? m_button : node(), m_girlpos,
                                m_needblack, m_flip, m_lang, m_next});
  }
};

// Hands the taps on the hole to the control beneath. Five in a row that nothing takes end the tutorial, so that a step
// that points at nothing cannot trap the player. So do many that lead nowhere: a quick finger can open a window between
// two steps, and that window then takes every tap.
class FingerEvent final : public Component {
  static constexpr int kUntakenTapsAllowed = 4;
  static constexpr int kTapsPerStepAllowed = 10;
  WIDGET(Node, m_bgmask);
  int m_times = 0;
  int m_tapsOnStep = 0;

  void OnCreate() override { node()->GetOrAdd<PointerTarget>()->onClick.Add(this, &FingerEvent::Tapped); }

  // The overlay is hidden between two steps.
  void OnEnable() override { m_tapsOnStep = 0; }

  void Tapped(const PointerEvent& event) {
    if (++m_tapsOnStep > kTapsPerStepAllowed) return Tutorial::Trigger(GameConfigData::MaxGuideId);
    if (PassEvent(event)) {
      m_times = 0;
      Tutorial::DoNext();
    } else if (++m_times > kUntakenTapsAllowed) {
      Tutorial::Trigger(GameConfigData::MaxGuideId);
    }
  }

  bool PassEvent(const PointerEvent& event) {
    for (const Ref<Node>& hit : EventSystem::HitTest(event.position)) {
      if (hit != node() && hit != m_bgmask && EventSystem::Click(hit, event)) return true;
    }
    return false;
  }
};

// From a pivot on an edge to the middle, as a fraction of the length. Any other pivot counts as the middle.
float ToMiddle(float pivot) { return pivot == 0 || pivot == 1 ? 0.5f - pivot : 0; }

}  // namespace

COMPONENT(Tutorial);
COMPONENT(TutorialManager);
COMPONENT(FingerEvent);

void Tutorial::OnCreate() {
  Active = this;
  m_show->SetActive(false);
}

Ref<Tutorial> Tutorial::Live() { return Active && !Active->node()->IsDoomed() ? Active : nullptr; }

void Tutorial::Block(bool show) {
  if (Live()) Active->SetActive(show);
}

void Tutorial::Register(int step, const TutorialInfo& info) {
  if (!Live()) return;
  Active->m_dic[step].push_back(info);
  if (Active->m_waiting != step) return;
  Active->m_waiting.reset();
  Active->ShowSoon(info);
}

void Tutorial::Trigger(int step) {
  if (!Live()) return;
  if (step >= GameConfigData::MaxGuideId) return Active->node()->Destroy();
  Active->Begin(step);
  if (step == kCityScrollStep) UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::Tutorial});
}

void Tutorial::DoNext() {
  if (Live() && Active->m_curinfo.m_next > 0) Trigger(Active->m_curinfo.m_next);
}

void Tutorial::Begin(int step) {
  const auto entries = m_dic.find(step);
  if (entries == m_dic.end()) {
    m_waiting = step;
    return;
  }
  m_waiting.reset();
  for (const TutorialInfo& info : entries->second) {
    if (info.m_form && info.m_form->IsActive()) return ShowSoon(info);
  }
}

void Tutorial::ShowSoon(const TutorialInfo& info) {
  m_show->SetActive(false);
  After(kStepDelay, [this, info] { Show(info); });
}

void Tutorial::Update() {
  if (!m_auto) m_auto = node()->GetInParents<UI_AutoAspect>();
  if (!m_auto || m_refreshTimes >= m_auto->RefreshTimes()) return;
  ++m_refreshTimes;
  After(kRefitDelay, [this] {
    if (m_show->IsActive()) Show(m_curinfo);
  });
}

void Tutorial::Show(const TutorialInfo& info) {
  const bool formIsThere = info.m_form && info.m_form->IsShown() && info.m_button;
  m_show->SetActive(formIsThere);
  if (!formIsThere) return;
  m_curinfo = info;
  PlaceHole(info);
  FingerAnimation(m_mask->LocalPosition());
  ShowGuide(info);
}

void Tutorial::PlaceHole(const TutorialInfo& info) {
  Node& target = *info.m_button;
  UpdateLayout(target);
  const float side = std::max(target.Size().x, target.Size().y);
  const Vec2 pivot = target.frame().pivot;
  const Vec2 toMiddle = Vec2(ToMiddle(pivot.x), ToMiddle(pivot.y)) * side;
  const Vec3 place(Vec2(m_mask->Parent()->ToLocal(target.WorldPosition())) + toMiddle, 0);
  for (const Ref<Node>& hole : {m_mask, m_mask1}) {
    hole->SetSize(Vec2(side));
    hole->SetLocalPosition(place);
  }
  m_black->SetActive(info.m_needblack);
  m_mask1->SetActive(info.m_needblack);
}

void Tutorial::FingerAnimation(Vec3 hole) {
  tweener.Kill();
  m_finger->SetLocalPosition(hole + kFingerNear);
  tweener = Tween::Move(m_finger, hole + kFingerFar, kFingerSeconds);
  tweener.SetEase(Ease::InOutQuad).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
}

void Tutorial::ShowGuide(const TutorialInfo& info) {
  m_girl->SetActive(info.m_lang >= 0);
  if (info.m_lang < 0) return;
  // The text is inside the guide, so mirroring both leaves it readable.
  const Vec3 scale(info.m_flip ? -1 : 1, 1, 1);
  m_girl->SetLocalPosition(info.m_girlpos);
  m_girl->SetScale(scale);
  m_tips->node()->SetScale(scale);
  m_tips->SetTextId(info.m_lang);
}
