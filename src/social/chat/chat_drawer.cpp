/*
 * Slides the drawer between the x it had at creation and that of m_root, with one tween at a time.
 */
#include "social/chat/chat_drawer.h"

namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

void ChatDrawer::OnCreate() {
  m_openX = m_Drawer->Position().x;
  m_SendBtn->onClick.Add(this, &ChatDrawer::ClickSendBtn);
}

void ChatDrawer::SlideIn() { Slide(m_root->Position().x, m_openX); }

// Starts from where the drawer is now, so closing it in mid-slide causes no jump.
void ChatDrawer::SlideOut() {
  Slide(m_Drawer->Position().x, m_root->Position().x).OnComplete(this, &UIBaseForm::CloseUIForm);
}

Tween ChatDrawer::Slide(float from, float to) {
  const float y = m_Drawer->Position().y;
  _tween.Kill();
  m_Drawer->SetPosition(from, y);
  _tween = Tween::MoveAnchored(m_Drawer, {to, y}, kSlideSeconds).SetEase(Ease::Linear);
  return _tween;
}

void ChatDrawer::ClickSendBtn() {
  if (!m_InputUI->GetText().empty()) Send(m_InputUI->GetText());
}
