/*
 * Carries out a form's side of what UIManager starts: it reads the layout's settings, switches the
 * form on and off through its canvas group and grows a pop-up to its size. Adopt must come first,
 * since it sets the canvas group that the later calls use. Visibility then goes through
 * SetActiveByCanvasGroup, whose result tells Display and Hiding whether anything changed, and so
 * whether to run their hook and event.
 */
#include "ui/ui_base_form.h"

#include "core/global.h"
#include "ui/input_helpers.h"
#include "ui/screen_fit.h"
#include "ui/ui_manager.h"

namespace {
constexpr float kOpenSeconds = 0.3f;
}  // namespace

void UIBaseForm::Read(Attributes& attributes) {
  attributes.Read("formType", UIType.UIFormType, {"Normal", "PopUp"});
  attributes.Read("showMode", UIType.UIFormShowMode, {"Normal", "Auto"});
  attributes.Read("lucency", UIType.UIFormLucencyType, {"Lucency", "Translucence", "ImPenetrable", "Pentrate"});
  attributes.Read("fixed", m_needFixed, {"Hide", "Show", "Keep"});
  attributes.Read("animation", m_needAnimation);
}

void UIBaseForm::CloseUIForm() { UIManager::CloseUIForms(*this); }

std::string UIBaseForm::Show(int textId) { return Global::GetString(textId); }

void UIBaseForm::RigisterButtonObjectEvent(std::string_view childName, Action onClick) {
  if (const Ref<Node> child = node()->FindDescendant(childName)) UIEventTrigger::Get(child)->onClick = onClick;
}

void UIBaseForm::Update() {
  if (_isActive) OnUpdate();
}

void UIBaseForm::Adopt(UIFormConst id) {
  m_id = id;
  _canvasGroup = node()->GetOrAdd<CanvasGroup>();
  _isActive = true;
  if (m_CloseForm) m_CloseForm->onClick.Add(this, &UIBaseForm::CloseUIForm);
  node()->GetOrAdd<UI_AutoAspect>()->Resize();
  CreateAnimation();
}

void UIBaseForm::CreateAnimation() {
  if (!IsPopUp() || !m_needAnimation) return;
  _tween = Tween::Value(this, 0, 1, kOpenSeconds, [this](float fraction) { SetGrowth(fraction); });
  _tween.SetEase(Ease::OutBack).Keep().Pause();
}

// Measured against the fitted scale, not the present one, which is smaller when it reopens while still growing.
void UIBaseForm::SetGrowth(float fraction) { node()->SetScale(node()->Get<UI_AutoAspect>()->FittedScale() * fraction); }

void UIBaseForm::HideWhenPreload() {
  // Open switches the canvas group on only when this is false. SetActiveByCanvasGroup is not used
  // here, as it would also change the fixed layer.
  _isActive = false;
  _canvasGroup->SetShown(false);
}

void UIBaseForm::Open(int showIndex, bool animation) {
  m_inShowIndex = showIndex;
  SetActiveByCanvasGroup(true);
  if (!animation || !_tween) return;
  _tween.Restart();
  SetGrowth(0);
}

void UIBaseForm::Display() {
  if (!SetActiveByCanvasGroup(true)) return;
  Guarded([this] { OnDisplay(); });
  showEvent();
}

void UIBaseForm::Hiding() {
  if (!SetActiveByCanvasGroup(false)) return;
  Guarded([this] { OnHiding(); });
  hideEvent();
}

void UIBaseForm::Close() {
  // Cleared before the hook, so that IsShown is already false in OnClose.
  m_inShowIndex = kNotShown;
  SetActiveByCanvasGroup(false);
  Guarded([this] { OnClose(); });
  closeEvent();
}

void UIBaseForm::ApplyFixed() const {
  if (m_needFixed != UIFixedType::Keep) UIManager::ShowFixed(m_needFixed == UIFixedType::Show);
}

bool UIBaseForm::SetActiveByCanvasGroup(bool visible) {
  // Comes before the early return, so a form whose visibility stays the same still applies its
  // wish. So does a form being hidden, which is why UIManager lets the top form apply its own
  // after a close.
  ApplyFixed();
  if (visible == _isActive) return false;
  _canvasGroup->SetShown(visible);
  _isActive = visible;
  return true;
}
