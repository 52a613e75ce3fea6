// The steps that check which form, tip or dialog is on the screen.
#include "journey/form_steps.h"

#include "journey/steps.h"
#include "resources/rows/system_rows.h"
#include "resources/table_wrapper.h"
#include "ui/form.h"
#include "ui/sys_dialog.h"

namespace journey {

// Compares the name exactly, case included, and returns the first number whose name matches.
UIFormConst FormNamed(const std::string& name) {
  for (const UIFormConst form : AllFormNumbers()) {
    if (FormName(form) == name) return form;
  }
  throw StepFailure("there is no form " + name);
}

namespace {

// The last of the shown forms counts as the top one; null when no form is shown.
Ref<UIBaseForm> TopForm() {
  const std::vector<Ref<UIBaseForm>> shown = UIManager::ShownForms();
  return shown.empty() ? nullptr : shown.back();
}

// The login form and the battle screen have numbers, but their owners show them without the form manager.
bool IsShownByItsOwner(UIFormConst form) {
  // A number without a row in the form table gives a null row, and the null is passed on down to
  // the final answer, false.
  const UIFormData* row = TableWrapper<UIFormData>::GetData(static_cast<int>(form));
  const Ref<Node> root = row ? Scenes::Find(row->Name) : nullptr;
  const Ref<UIBaseForm> component = root ? root->Get<UIBaseForm>() : nullptr;
  // A root without a form component counts, and so does one whose component still has the Null id.
  // A component with a real id does not.
  return root && (!component || component->Id() == UIFormConst::Null);
}

// Returns what keeps the form from being ready, or an empty text once nothing does; the steps hand
// this to Await as it is.
std::string FormObstacle(UIFormConst form) {
  const Ref<UIBaseForm> top = TopForm();
  if (!top || top->Id() != form) {
    if (IsShownByItsOwner(form)) return "";
    return top ? "the top form is " + FormName(top->Id()) : "no form is open";
  }
  if (!top->IsActive() || !top->IsLive()) return "the form is hidden";
  return top->IsOpening() || EventSystem::IsLocked() ? "the form is still opening" : "";
}

// Whether a text is the pattern with anything in the place of its "{0}", "{1}"...
bool Matches(std::string_view text, std::string_view pattern) {
  // For the text "Lv 12 up" and the pattern "Lv {0} up", open is 3 and close is 5. The prefix "Lv
  // " fits, and the loop tries the tails of the text until " up" equals what follows the brace.
  // Without a brace pair the texts must be equal.
  const size_t open = pattern.find('{'), close = pattern.find('}', open);
  if (close == pattern.npos) return text == pattern;
  if (!text.starts_with(pattern.substr(0, open))) return false;
  // The end of the text is tried too, as a pattern that ends in a placeholder leaves an empty
  // rest, which only an empty tail matches.
  for (size_t rest = open; rest <= text.size(); ++rest) {
    if (Matches(text.substr(rest), pattern.substr(close + 1))) return true;
  }
  return false;
}

// One matching live label in any holder is enough. Otherwise the texts of all live labels are
// collected for the message.
std::string TextObstacle(const std::vector<Ref<Node>>& holders, int textId) {
  std::string seen;
  for (const Ref<Node>& holder : holders) {
    for (const Ref<Text>& label : holder->GetAllInChildren<Text>()) {
      if (!label->IsLive()) continue;
      if (Matches(label->GetText(), Global::GetString(textId))) return "";
      seen += fmt::format(" \"{}\"", label->GetText());
    }
  }
  return seen.empty() ? "there is none"
                      : fmt::format("it should say \"{}\" but says{}", Global::GetString(textId), seen);
}

template <class T>
std::vector<Ref<Node>> NodesWith() {
  std::vector<Ref<Node>> nodes;
  for (const Ref<T>& component : Scenes::Root()->GetAllInChildren<T>()) nodes.push_back(component->node());
  return nodes;
}

std::vector<Ref<Node>> Dialogs() {
  std::vector<Ref<Node>> dialogs = NodesWith<SysDialog>();
  if (FormObstacle(UIFormConst::MsgBox).empty()) dialogs.push_back(TopForm()->node());
  return dialogs;
}

const StepKind kForm("form", [](Driver& driver, const Words& words) {
  // The name is looked up once, before the wait, so an unknown one fails at once.
  driver.Await([form = FormNamed(words.Text(0))] { return FormObstacle(form); });
});

const StepKind kTip("tip", [](Driver& driver, const Words& words) {
  // The nodes are collected anew at each check, so a tip that appears during the wait is found.
  driver.Await([&] { return TextObstacle(NodesWith<TopTips>(), words.Int(0)); });
});

// The system dialog or the message box.
const StepKind kDialog("dialog", [](Driver& driver, const Words& words) {
  driver.Await([&] { return TextObstacle(Dialogs(), words.Int(0)); });
});

}  // namespace
}  // namespace journey
