#include "net/net_wait.h"

#include <algorithm>

#include "platform/os/clock.h"

namespace {

constexpr float showtime = 1.5f;
constexpr float kSecondsPerTurn = 2;

}  // namespace

COMPONENT(NetWait);

void NetWait::ShowNetWait(bool show, float maxSeconds) {
  if (!mInstance) return;
  show ? mInstance->Show(maxSeconds) : mInstance->Hide();
}

void NetWait::OnCreate() {
  if (!mInstance) mInstance = this;
  _tween = Tween::Rotate(QiPao, {0, 0, 360}, kSecondsPerTurn).SetEase(Ease::Linear).SetLoops(Tween::kForever);
  _tween.IgnoreTimeScale();
  Hide();
}

void NetWait::Update() {
  if (!m_show) return;
  TimeWait += Clock::UnscaledDelta();
  if (TimeWait >= showtime && !QiPao->IsActive()) {
    BG->SetActive(true);
    QiPao->SetActive(true);
    _tween.Restart();
  }
  if (TimeWait >= TimeMax) Hide();
}

void NetWait::Show(float maxSeconds) {
  TimeMax = m_show ? std::max(TimeMax, maxSeconds) : maxSeconds;
  if (m_show) return;
  m_show = true;
  TimeWait = 0;
  MainObj->SetActive(true);
}

void NetWait::Hide() {
  m_show = false;
  _tween.Pause();
  for (const Ref<Node>& part : {BG, QiPao, MainObj}) part->SetActive(false);
}
