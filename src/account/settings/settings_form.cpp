/*
 * Turns tab toggles into page announcements. A toggle that goes on shows its window, sets the
 * title and raises OnClickTag, and the subscriptions made through WhenOpened pass that on to the
 * page concerned. Pages reach the form through m_Instance, so OnCreate must have run before they
 * subscribe.
 */
#include "account/settings/settings_form.h"

#include "core/game_data.h"
#include "core/game_manager.h"

namespace {

constexpr int kOptionsTitle = 5041;
constexpr int kHelpTitle = 5032;
constexpr int kServersTitle = 5066;
constexpr int kNoticeTitle = 5002;

// The notice tab.
class UI_FeedbackWin final : public Component {
  void OnCreate() override { m_FeedbackContent->SetText(GameManager::GameData().m_loginnotice); }

  WIDGET(Text, m_FeedbackContent);
};
COMPONENT(UI_FeedbackWin);

}  // namespace

COMPONENT(UI_OptionHelpPanel);

void UI_OptionHelpPanel::WhenOpened(SettingsPage page, Action open) {
  OnClickTag.Add(this, [page, open](SettingsPage opened) {
    if (opened == page) open();
  });
}

void UI_OptionHelpPanel::OpenLanguageWin() {
  m_LanguageMaskWin->SetActive(true);
  OnClickTag(SettingsPage::Language);
}

void UI_OptionHelpPanel::OnCreate() {
  // Always the newest: a form that the cache has just dropped lives until the end of the frame.
  m_Instance = this;
  m_tabs = {{mOptionTag, m_OptionWin, SettingsPage::Options, kOptionsTitle},
            {mHelpTag, m_HelpWin, SettingsPage::Help, kHelpTitle},
            {mServerTag, m_ServerWin, SettingsPage::Servers, kServersTitle},
            {mFeedbackTag, m_FeedbackWin, SettingsPage::Notice, kNoticeTitle}};
  // The handler keeps its own copy of the tab and does not depend on the storage of m_tabs.
  for (const Tab& tab : m_tabs) tab.toggle->onChange.Add(this, [this, tab](bool on) { ClickTogEvent(tab, on); });

  m_CloseBtn->onClick.Add(this, [this] { CloseUIForm(); });
  m_CloseLanguageWinBtn->onClick.Add(this, [this] { m_LanguageMaskWin->SetActive(false); });
  for (const auto& button : {m_SubmitBtn, m_FeedbackMaskCloseBtn}) {
    button->onClick.Add(this, [this] { m_FeedbackMaskWin->SetActive(false); });
  }
}

void UI_OptionHelpPanel::OnRefreshData(const Args& args) {
  // Any other refresh is ignored, including one whose first argument is not an integer.
  if (args.IsInt(0) && args.Int(0) == kAccountChanged) Refresh();
}

void UI_OptionHelpPanel::OpenPanel() {
  m_FeedbackMaskWin->SetActive(false);
  m_LanguageMaskWin->SetActive(false);
  OnInitChildWin();
  for (const Tab& tab : m_tabs) {
    const bool on = tab.page == SettingsPage::Options;
    // The toggle is set silently and ClickTogEvent is called by hand, so that the options are
    // announced even if their toggle was already on.
    tab.toggle->SetOnSilently(on);
    ClickTogEvent(tab, on);
  }
}

// A change of tab brings two calls, one for the toggle going off and one for the toggle going on.
// Only the second touches the title and the pages.
void UI_OptionHelpPanel::ClickTogEvent(const Tab& tab, bool on) {
  tab.window->SetActive(on);
  if (!on) return;
  mTitleDesc->SetTextId(tab.title);
  OnClickTag(tab.page);
}
