// The showroom: the tables, an empty player and the form manager, without servers. Journeys open shared forms there
// with arguments of their own choice, also those that nothing in the game opens.
#include "core/game_manager.h"
#include "core/global_ui.h"
#include "core/state/player_data.h"
#include "journey/form_steps.h"
#include "journey/steps.h"
#include "net/json_ext.h"
#include "resources/ab_version_helper.h"
#include "resources/rows/system_rows.h"
#include "resources/table_manager.h"
#include "ui/form.h"
#include "ui/sys_dialog.h"
#include "ui/tutorial.h"

COMPONENT(UIBaseForm);

namespace journey {
namespace {

constexpr int kCachedBundles = 20;
constexpr int kBundlesReleasedAtOnce = 10;
constexpr int kCity = static_cast<int>(UIFormConst::MainUIPanel);

struct ShowroomPlayer final : Component {
  PlayerData data;
};

void PutInPlaceOfCity(const std::string& layout) {
  std::vector<UIFormData> rows = TableWrapper<UIFormData>::GetDictionary();
  std::erase_if(rows, [](const UIFormData& row) { return row.ID == kCity; });
  UIFormData& floor = rows.emplace_back();
  floor._id = floor.ID = kCity;
  floor.Name = layout;
  floor.Path = "Prefabs/UI/" + layout;
  TableWrapper<UIFormData>::Install(std::move(rows));
}

Task<> OpenShowroom(std::string floor) {
  GameManager::LoadSettings();
  GlobalUI::Active->node()->Add<ShowroomPlayer>();
  ABManager::Init(ABVersionHelper::CheckNewPackage(), kCachedBundles, kBundlesReleasedAtOnce);
  ABVersionHelper::Init();
  if (!co_await TableManager::FirstLoadTables() || !co_await TableManager::LoadTables()) co_return;
  Text::SetTranslator([](int id) { return Global::GetString(id); });
  PutInPlaceOfCity(floor);
  co_await GlobalUI::Active->Preload();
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
