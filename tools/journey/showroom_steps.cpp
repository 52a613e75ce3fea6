// The showroom: the tables, an empty player and the form manager, without servers. Journeys open shared forms there
// with arguments of their own choice, also those that nothing in the game opens.
#include "core/global_ui.h"
#include "devtools/test_bed.h"
#include "journey/form_steps.h"
#include "journey/steps.h"
#include "net/json_ext.h"
#include "ui/form.h"
#include "ui/sys_dialog.h"
#include "ui/tutorial.h"

namespace journey {
namespace {

Task<> OpenShowroom(std::string floor) {
  if (!co_await TestBed::Open(floor)) co_return;
  co_await GlobalUI::Active->PreloadTutorial();
  UIManager::ShowMainUI(UIFormConst::MainUIPanel);
}

// "@name" stands for an action, which shows its name as a top tip.
Action NamedAction(const std::string& name) {
  return {Forever(), [name] { TopTips::ShowTopTips(name); }};
}

Arg ToArg(const JsonData& value) {
  if (value.IsArray()) return value.List<int>();
  if (value.IsObject()) return value["guids"].List<int64_t>();
  if (value.IsBoolean()) return value.Bool();
  if (value.IsNone()) return nullptr;
  if (!value.IsString()) return value.Long();
  const std::string text = value.String();
  return text.starts_with('@') ? Arg(NamedAction(text.substr(1))) : Arg(text);
}

const StepKind kShowroom("showroom", [](Driver& driver, const Words& words) {
  driver.options.scene = "Showroom";
  driver.Await([] { return GlobalUI::Active ? "" : "the scene did not open"; });
  GlobalUI::Active->StartRoutine(OpenShowroom(words.Count() > 0 ? words.Text(0) : "ShowroomFloor"));
  driver.Run("form MainUIPanel");
});

const StepKind kOpen("open", [](Driver& driver, const Words& words) {
  Args args;
  if (words.Count() > 1) {
    const JsonData given = JsonExt::Parse(words.Text(1));
    for (const JsonData& value : given["args"]) args.Add(ToArg(value));
  }
  UIManager::ShowUIForms(FormNamed(words.Text(0)), args);
  driver.Run("form " + words.Text(0));
});

const StepKind kAlert("alert",
                      [](Driver&, const Words& words) { SysDialog::ShowMsgBox1(words.Int(0), NamedAction("ok")); });

const StepKind kGain("gain", [](Driver&, const Words& words) { GetTips::ShowGetTips(words.Int(0), words.Int(1)); });

const StepKind kGuide("guide", [](Driver&, const Words& words) { Tutorial::Trigger(words.Int(0)); });

}  // namespace
}  // namespace journey
