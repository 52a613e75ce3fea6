// The statistics overlay: the frame rate and the size of the screen. A scene or a layout places it.
#pragma once

#include "platform/platform.h"

class DebugInfo final : public Component {
 public:
  static inline Ref<DebugInfo> Active;

  void SetVisible(bool visible) { SetActive(visible); }
  // Shows the scenes' triangles and vertices until the next span ends. A mesh counts once for each active node above
  // it.
  void RenderStat();

 private:
  void OnCreate() override;
  void Update() override;

  WIDGET(Text, m_fps);
  WIDGET(Text, Tris);
  WIDGET(Text, Verts);
  OPTIONAL_WIDGET(Button, m_RenderStat);
  PROPERTY(float, fpsMeasuringDelta, 1);
  float timePassed = 0;
  int m_FrameCount = 0;
};
