// The overlay that guides a new player: a hole over one control, a finger and a guide who speaks. The server decides
// which step is due; the forms' layouts say what each step looks like, on their root or on the control itself:
//   <Add component="TutorialManager" m_step="10" m_button="m_CallHero" m_next="11" m_needblack="true"
//        m_lang="11601" m_girlpos="-560 -300" m_flip="false"/>
// The guide's position is measured from the middle of the screen. Her speech is on her right, or flipped on her left.
// The hole is a square on the control's longer side, so a control that is not square needs pivot="center".
// Without an overlay, as once the tutorial is over, every operation does nothing.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "ui/ui_base_form.h"

class UI_AutoAspect;

// One step on one form.
struct TutorialInfo {
  Ref<UIBaseForm> m_form;
  Ref<Node> m_button;
  Vec3 m_girlpos{0};
  bool m_needblack = false;
  bool m_flip = false;
  // The guide's text; below 0 she stays away.
  int m_lang = -1;
  // The step that a tap on the control leads to; without one the overlay waits for the server.
  int m_next = -1;
};

class Tutorial final : public Component {
 public:
  // Shows the step on the first visible form that has it. One that no form has registered yet waits for that.
  // GameConfigData::MaxGuideId ends the tutorial.
  static void Trigger(int step);
  // False hides the overlay and true brings it back, as it is by then.
  static void Block(bool show);
  static void Register(int step, const TutorialInfo& info);
  // Moves on from the step on show.
  static void DoNext();

 private:
  static Ref<Tutorial> Live();
  void OnCreate() override;
  void Update() override;
  void Begin(int step);
  void ShowSoon(const TutorialInfo& info);
  void Show(const TutorialInfo& info);
  void PlaceHole(const TutorialInfo& info);
  void FingerAnimation(Vec3 hole);
  void ShowGuide(const TutorialInfo& info);

  static inline Ref<Tutorial> Active;

  WIDGET(Node, m_show);
  WIDGET(Node, m_mask);
  WIDGET(Node, m_mask1);
  WIDGET(Node, m_black);
  WIDGET(Node, m_finger);
  WIDGET(Node, m_girl);
  WIDGET(Text, m_tips);

  std::map<int, std::vector<TutorialInfo>> m_dic;
  TutorialInfo m_curinfo;
  std::optional<int> m_waiting;
  Ref<UI_AutoAspect> m_auto;
  unsigned m_refreshTimes = 0;
  Tween tweener;
};
