// The pop-ups that only inform. Two of them are opened by number alone:
//   UIFormConst::HelpPanel        {text id}, {1, text} or {2, title id, text}; use EscapeTags on names in the text
//   UIFormConst::GetAwardItemTip  {item ids, counts}, both std::vector<int>
#pragma once

#include "ui/ui_base_form.h"

// A title and a text.
class TitleContentTip final : public UIBaseForm {
 public:
  static void ShowTip(std::string title, std::string content);

 private:
  void OnInitedData(const Args& args) override;

  WIDGET(Text, mTitle);
  WIDGET(Text, mContent);
};

// The same with an icon. It is opened with {0, title, content, icon path}, and any refresh closes it.
class TitleContentIconTip final : public UIBaseForm {
 public:
  // Fills the live tip, if there is one.
  static void ShowTip(std::string title, std::string content, const std::string& iconPath);

 private:
  void OnCreate() override;
  void OnInitedData(const Args& args) override;
  void OnRefreshData(const Args& args) override;

  static inline Ref<TitleContentIconTip> mInstance;
  WIDGET(Text, mTitle);
  WIDGET(Text, mContent);
  WIDGET(Image, mIcon);
};

// A formation's camp bonus.
class FormationAttrTip final : public UIBaseForm {
 public:
  static void ShowTip(std::string title, std::string description, std::string content, std::string iconPath);

 private:
  void OnInitedData(const Args&) override;

  static inline std::string mInfoTitle, mInfoDesc, mInfoContent, mInfoIconPath;
  WIDGET(Text, mTitle);
  WIDGET(Text, mDes);
  WIDGET(Text, mContent);
  WIDGET(Image, mIcon);
};

// A window of instructions that is not a form (layout InstructionsPanel). A tap anywhere hides it.
class UI_InstructionsPanel final : public Component {
 public:
  void SetInstructions(std::string title, std::string description);
  void Hide() { m_window->SetActive(false); }

  static inline Ref<UI_InstructionsPanel> mInstance;

 private:
  void OnCreate() override;

  Ref<Node> m_window;
  Ref<Text> m_title;
  Ref<Text> m_content;
};
