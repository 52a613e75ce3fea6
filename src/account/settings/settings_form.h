// The settings pop-up: options, help, servers and the notice, with the language and account windows over them.
//
// The form owns only the tabs and three events. Each page is a component of its own, which sits on a node that stays
// active and subscribes when it is created.
#pragma once

#include "ui/ui_base_form.h"

// What OnClickTag asks for: one of the four tabs, or a window over the options.
enum class SettingsPage { Options, Help, Servers, Notice, Language, Password, SwitchAccount, Register };

// Every opening shows the options, with all windows closed.
class UI_OptionHelpPanel final : public UIBaseForm {
 public:
  // The one refresh code.
  static constexpr int kAccountChanged = 1;
  static inline Ref<UI_OptionHelpPanel> m_Instance;

  Event<SettingsPage> OnClickTag;
  // At every opening, and after a change of the account.
  Event<> OnInitChildWin;
  Event<> Refresh;

  // Subscribes to OnClickTag for one page.
  void WhenOpened(SettingsPage page, Action open);
  void OpenLanguageWin();

 private:
  // A tab, and what it shows.
  struct Tab {
    Ref<Toggle> toggle;
    Ref<Node> window;
    SettingsPage page;
    int title;
  };

  void OnCreate() override;
  void OnInitedData(const Args&) override { OpenPanel(); }
  void OnRefreshData(const Args& args) override;
  void OpenPanel();
  void ClickTogEvent(const Tab& tab, bool on);

  WIDGET(Text, mTitleDesc);
  WIDGET(Button, m_CloseBtn);
  WIDGET(Toggle, mOptionTag);
  WIDGET(Toggle, mHelpTag);
  WIDGET(Toggle, mServerTag);
  WIDGET(Toggle, mFeedbackTag);
  WIDGET(Node, m_OptionWin);
  WIDGET(Node, m_HelpWin);
  WIDGET(Node, m_ServerWin);
  WIDGET(Node, m_FeedbackWin);
  WIDGET(Node, m_LanguageMaskWin);
  WIDGET(Button, m_CloseLanguageWinBtn);
  WIDGET(Node, m_FeedbackMaskWin);
  WIDGET(Button, m_SubmitBtn);
  WIDGET(Button, m_FeedbackMaskCloseBtn);

  std::vector<Tab> m_tabs;
};
