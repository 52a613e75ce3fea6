// The mask behind the top pop-up: it swallows clicks and tints what lies below. Over the city, and everywhere without
// high definition, it shows a frozen picture instead and switches the form cameras off; pop-ups are on a canvas that
// needs no camera.
#pragma once

#include <functional>
#include <memory>

#include "ui/ui_base_form.h"

class UIMaskManager final : public Component {
 public:
  // Set by the rig that shows models in forms: switches its bloom and answers whether it was on.
  static inline std::function<bool(bool enable)> SetPostEffect;
  // Raised for each camera just before it draws the frozen picture.
  static inline Event<Camera&> beforeSnapshot;

  // Logs an error when there is none.
  static Ref<UIMaskManager> GetInstance();

  // Over another pop-up it keeps the tint and the picture that it has. A pop-up that is `growing` to its size leaves
  // room around it, where the picture shows, however much it covers at its full size.
  void SetMaskWindow(UIBaseForm& popUp, UIFormLucenyType kind, bool growing);
  void CancelMaskWindow();

 private:
  void OnCreate() override;
  void LateUpdate() override;
  void OnClick();
  Color Tint(UIFormLucenyType kind, bool frozen) const;
  void Freeze();
  // Whether a pop-up that is shown, or `opening` as it will be shown, draws an opaque picture over the whole screen, so
  // that nothing behind it could be seen.
  bool PopUpsHideScreen(UIBaseForm* opening) const;
  void TakeSnapshot();
  void ReadyWhenIdle();
  void ReadyPicture();

  static inline Ref<UIMaskManager> _instance;

  WIDGET(RawImage, _maskBG);
  WIDGET(PointerTarget, _goMaskPanel);
  // On the panel. Behind a dark pop-up it also dims the fixed layer and the pop-ups below, which the picture does not
  // cover; the layout gives it all of the dark kind's dimming.
  WIDGET(Node, m_veil);
  WIDGET(Camera, _normal3d);
  WIDGET(Camera, _normal);
  // From clear to dark: what the frozen picture is multiplied by, and what is laid over the live view.
  PROPERTY(Color, newColor1, 1, 1, 1, 1);
  PROPERTY(Color, newColor2, 0.8f, 0.8f, 0.8f, 1);
  PROPERTY(Color, newColor3, 0.5f, 0.5f, 0.5f, 1);
  PROPERTY(Color, _newColor1, 1, 1, 1, 0);
  PROPERTY(Color, _newColor2, 0.8f, 0.8f, 0.8f, 0.2f);
  PROPERTY(Color, _newColor3, 0.2f, 0.2f, 0.2f, 0.8f);

  Ref<UIBaseForm> _current;
  std::shared_ptr<RenderTexture> _maskBG_tex;
  bool _old_effect = false;
  Vec2 m_screen = Screen::Size();
  int m_refitFramesLeft = 0;
  // Left unfrozen while pop-ups hide the whole screen, since no picture would be seen: the views then go on, and the
  // frame leaves them undrawn. They are frozen should the pop-ups no longer hide them.
  bool m_freezeLeft = false;
  // The city's frames in a row with nothing over it, counted up to one past those before the picture is readied.
  int m_idleFrames = 0;
  bool m_pictureReadied = false;
};
