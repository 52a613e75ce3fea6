/*
 * Turns the light about its z axis by speed times frame time, only while it is shown.
 */
#include "ui/widgets/call_res_light.h"

COMPONENT(UI_CallResLight);

void UI_CallResLight::SetShow(bool show) {
  mShow = show;
  mLight->SetEnabled(show);
}

void UI_CallResLight::Update() {
  if (!mShow) return;
  const Ref<Node> light = mLight->node();
  light->SetRotation(EulerRotation({0, 0, _angleVal * Clock::Delta()}) * light->Rotation());
}
