// The loading screen, and the one gate to the main scene and the battle scene.
#pragma once

#include <string>

#include "platform/ui/controls.h"

// Born in the entry scene, where only its bar and label show; ChangeParent lets it outlive that scene. It lets one
// change run at a time, and hides itself when the destination calls Finish. A newer one replaces it.
class LoadScene final : public Component {
 public:
  static constexpr char kEntryScene[] = "Update";
  static constexpr char kMainScene[] = "Main";
  static constexpr char kBattleScene[] = "BattleFeild";
  static inline Ref<LoadScene> Active;

  // With `progress` the destination moves the bar; without, the bar fills by itself.
  static void ChangeScene(const std::string& name, bool progress);
  // Opens the shipped entry scene alone, at the end of the frame, and gives up any change that is under way.
  static void OpenEntryScene();

  void Finish();
  void SetProgress(float value);
  // Showing it sets it to 0.
  void ShowProgressBar(bool show);
  void ShowProgressText(bool show);
  void SetProgressText(int textId);
  void ChangeParent();

 private:
  void OnCreate() override;
  void Update() override;
  void Begin(bool selfDriven);
  void ShowRandomTip();
  Task<> HideSoon();

  WIDGET(Slider, m_Slider);
  WIDGET(Text, m_SliderValue);
  WIDGET(Text, m_ProgressLabel);
  // Covers the scenes while they change.
  WIDGET(Node, m_Cover);

  Routine<> m_hiding;
  bool m_finish = false;   // the final fill runs
  bool m_refresh = false;  // the screen moves the bar itself
  float m_time = 0;        // real seconds into the fill
  float m_finishpg = 0;    // where the final fill started
};
