// The form that celebrates a new player level, and may then ask for a rating.
#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "ui/ui_base_form.h"

// Opened with [level, diamonds, the level of the function that opens or 0, the index of that function's picture].
class LevelUp final : public UIBaseForm {
 public:
  // The player has passed the review level, and the rating prompt is due when this form next closes.
  static inline bool showReview = false;
  // This tutorial step waits, hidden, for the form to close.
  static constexpr int kStepAfterLevelUp = 40;

  static std::string GetName(int opentype);
  static void OpenPlayerScore();

 private:
  void OnCreate() override;
  void OnInitedData(const Args& args) override;
  void OnClose() override;
  void UnrollFlag();
  void flagDidOpen() { m_sq.Restart(); }
  void ShowNewFunction(int opentype, int picture);

  WIDGET(Node, m_flag);
  WIDGET(Node, m_ItemObj);
  WIDGET(Node, m_NewFunctionObj);
  WIDGET(Text, m_level);
  WIDGET(Text, m_diamond);
  WIDGET(Text, m_titile);
  WIDGET(Text, m_NewfunName);
  WIDGETS(Image, m_NewfunIcon);

  Tween m_sq;
  Tween m_newt;
};
