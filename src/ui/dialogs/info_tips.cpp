/*
 * Fills the pop-ups that show texts, an icon or rewards. Their content arrives in three ways: as
 * form arguments, as static strings that are stored before the form opens, or straight into a live
 * instance. The instructions panel is no form: it finds its own widgets by node path when created,
 * and SetInstructions then shows it until its mask is tapped.
 */
#include "ui/dialogs/info_tips.h"

#include "resources/load_manager.h"
#include "ui/cells/amounts.h"
#include "ui/form.h"

COMPONENT(TitleContentTip);
COMPONENT(TitleContentIconTip);
COMPONENT(FormationAttrTip);
COMPONENT(UI_InstructionsPanel);

namespace {

std::string TextAt(const Args& args, int index) { return args.IsText(index) ? args.String(index) : ""; }

// The rules of a feature, or any other long text.
class HelpTips final : public UIBaseForm {
  static constexpr int kHelpTitle = 5065;
  static constexpr int kGivenText = 1;

  WIDGET(Text, m_titleDesc);
  WIDGET(Text, m_TextDes);
  WIDGET(ScrollView, m_Scroll);

  // The number of arguments picks the shape, so at most one line runs. With two, the first must be
  // kGivenText; with three, the first is not looked at. Any other count leaves the labels as they
  // were.
  void OnInitedData(const Args& args) override {
    if (args.Count() == 1) ShowHelp(kHelpTitle, Global::GetString(args.Int(0)));
    if (args.Count() == 2 && args.Int(0) == kGivenText) ShowHelp(kHelpTitle, args.String(1));
    if (args.Count() == 3) ShowHelp(args.Int(1), args.String(2));
  }

  void ShowHelp(int titleId, std::string text) {
    m_titleDesc->SetText(Global::FindString(titleId));
    // The text may hold a backslash and an n as two characters, which become one real line break
    // here.
    m_TextDes->SetText(ReplaceAll(std::move(text), "\\n", "\n"));
    // Undoes the scrolling that was done in the text shown before.
    m_Scroll->ScrollTo(Vec2(0));
  }
};
COMPONENT(HelpTips);

// The rewards that were just received.
class TipForGetAwards final : public UIBaseForm {
  WIDGET(RewardStrip, m_ItemCellList);
  WIDGET(Button, mGetAwardBtn);

  void OnCreate() override { mGetAwardBtn->onClick.Add(this, &TipForGetAwards::CloseUIForm); }
  void OnInitedData(const Args& args) override {
    // The lists run in parallel, item ids first and their counts second.
    if (args.Count() >= 2) m_ItemCellList->Show(args.List<int>(0), args.List<int>(1));
  }
};
COMPONENT(TipForGetAwards);

}  // namespace

void TitleContentTip::ShowTip(std::string title, std::string content) {
  UIManager::ShowUIForms(UIFormConst::TitleContentTip, {std::move(title), std::move(content)});
}

void TitleContentTip::OnInitedData(const Args& args) {
  mTitle->SetText(TextAt(args, 0));
  mContent->SetText(TextAt(args, 1));
}

void TitleContentIconTip::ShowTip(std::string title, std::string content, const std::string& iconPath) {
  // This only fills the tip and does not open it. Before OnCreate has set mInstance, a call does
  // nothing.
  if (!mInstance) return;
  mInstance->mTitle->SetText(std::move(title));
  mInstance->mContent->SetText(std::move(content));
  LoadManager::SetImageSprite(mInstance->mIcon, iconPath);
}

// The newest tip takes over, whereas UI_InstructionsPanel keeps the first instance.
void TitleContentIconTip::OnCreate() { mInstance = this; }

void TitleContentIconTip::OnInitedData(const Args& args) {
  if (args.IsInt(0) && args.Int(0) == 0) ShowTip(TextAt(args, 1), TextAt(args, 2), TextAt(args, 3));
}

void TitleContentIconTip::OnRefreshData(const Args& args) {
  // A refresh without arguments is ignored, and so is one that comes while the tip is not active.
  if (!args.Empty() && IsActive()) CloseUIForm();
}

void FormationAttrTip::ShowTip(std::string title, std::string description, std::string content, std::string iconPath) {
  mInfoTitle = std::move(title);
  mInfoDesc = std::move(description);
  mInfoContent = std::move(content);
  mInfoIconPath = std::move(iconPath);
  // Opened last, because OnInitedData reads the four strings stored above.
  UIManager::ShowUIForms(UIFormConst::FormationAttrTip);
}

void FormationAttrTip::OnInitedData(const Args&) {
  mTitle->SetText(mInfoTitle);
  mDes->SetText(mInfoDesc);
  mContent->SetText(mInfoContent);
  LoadManager::SetImageSprite(mIcon, mInfoIconPath);
}

void UI_InstructionsPanel::OnCreate() {
  if (!mInstance) mInstance = this;
  m_window = node()->Find("DynamicInfosCanvas");
  // The paths must match the node names in the layout.
  const Ref<Node> mask = m_window->Find("Mask");
  m_title = mask->Find("Background/TitleDesc")->Get<Text>();
  m_content = mask->Find("Background/RectScroll/ViewPort/Content")->Get<Text>();
  mask->GetOrAdd<PointerTarget>()->onClick.Add(this, &UI_InstructionsPanel::Hide);
}

// Works only after OnCreate, which finds the window and both labels.
void UI_InstructionsPanel::SetInstructions(std::string title, std::string description) {
  node()->MoveToFront();
  m_window->SetActive(true);
  m_title->SetText(std::move(title));
  m_content->SetText(std::move(description));
}
