// A demonstration of the form framework in a scene of its own: six forms that open, jump to, refresh and close one
// another. It uses no server and no player state.
#include "core/routine_host.h"
#include "core/text_format.h"
#include "devtools/test_bed.h"
#include "resources/rows/system_rows.h"
#include "resources/table_manager.h"
#include "ui/form.h"

namespace DemoProject {
namespace {

// The demo's form table gives these numbers forms of its own.
constexpr auto kLogon = UIFormConst{2}, kSelectHero = UIFormConst{3}, kMainCity = UIFormConst{4};
constexpr auto kPackage = UIFormConst{5}, kHeroInfo = UIFormConst{6}, kPropDetail = UIFormConst{7};

// Gives an empty string for an argument that is not text, so a form can print what it was opened
// with without first checking the type.
std::string TextAt(const Args& args, int index) { return args.IsText(index) ? args.String(index) : ""; }

// Binds buttons by name to what they open.
class DemoForm : public UIBaseForm {
 protected:
  void On(std::string_view button, std::function<void()> click) { RigisterButtonObjectEvent(button, {this, click}); }
  // The click holds its own copies of the form number and the arguments, so each click opens the
  // form with the same values that were bound in OnCreate.
  void Shows(std::string_view button, UIFormConst form, Args args = {}) {
    On(button, [=] { UIManager::ShowUIForms(form, args); });
  }
  // Takes a list because one jump can name several forms, each with its own arguments. The list is
  // copied into the click.
  void JumpsTo(std::string_view button, std::vector<UIJumpParams> forms) {
    On(button, [=] { UIManager::JumpUIForms(forms); });
  }
  void Closes(std::string_view button) { RigisterButtonObjectEvent(button, {this, &DemoForm::CloseUIForm}); }
};

class StartProject final : public Component {
  void OnStart() override { StartRoutine(Run()); }

  // The order matters: the bundles must be open before a table can be loaded from them, and the
  // form table must be in before a form is shown by its number. When either table fails to load,
  // the routine ends there and no form appears.
  static Task<> Run() {
    Utility::CreateRoutineHost();
    TestBed::OpenBundles();
    if (!co_await TableManager::LoadAs("Table/UIForm", "Table/DemoUI/UIForm")) co_return;
    if (!co_await TableManager::LoadAs("Table/Languages", "Table/Languages_zh_Hans")) co_return;
    UIManager::ShowMainUI(kMainCity);
  }
};
COMPONENT(StartProject);

class LogonUIForm final : public DemoForm {
  void OnCreate() override {
    // The vector is one argument, not three. SelectHeroUIForm reads it back as List<int>(0) and
    // logs 1, 2 and 3 on lines of their own.
    Shows("Btn_OK", kSelectHero, {std::vector{1, 2, 3}});
    On("Button", [] { UIManager::CloseUIForms(kLogon); });
  }
  void OnStart() override {
    // Both labels are optional in the layout, so each is tested before it is written.
    for (const Ref<Text>& label : {TxtLogonName, TxtLogonNameByBtn}) {
      if (label) label->SetText("登陆系统");
    }
  }
  void OnInitedData(const Args& args) override {
    if (!args.Empty()) Log::Info("2 : {}", TextAt(args, 0));
  }

  OPTIONAL_WIDGET(Text, TxtLogonName);
  OPTIONAL_WIDGET(Text, TxtLogonNameByBtn);
};
COMPONENT(LogonUIForm);

// Its button "BtnConfirm" does nothing.
class SelectHeroUIForm final : public DemoForm {
  void OnCreate() override { Closes("BtnClose"); }
  // Expects a list of integers as the first argument and reads nothing when there are no
  // arguments. The jump from HeroInfoUIForm makes it log 101, 102 and 103.
  void OnInitedData(const Args& args) override {
    if (args.Empty()) return;
    Log::Info("3 OnInitedData : ");
    for (const int element : args.List<int>(0)) Log::Info("{}", element);
  }
};
COMPONENT(SelectHeroUIForm);

class MainCityUIForm final : public DemoForm {
  void OnCreate() override {
    // LogonUIForm logs this text as its first argument.
    Shows("BtnMarket", kLogon, {"qzv"});
    Shows("BtnPackage", kPackage);
    Shows("BtnEmall", kHeroInfo);
    // Opens the detail form without arguments, which leaves its texts as they are.
    Shows("BtnTask", kPropDetail);
  }
  void OnInitedData(const Args&) override { Log::Info("open maincity"); }
};
COMPONENT(MainCityUIForm);

class PackageUIFrom final : public DemoForm {
  void OnCreate() override {
    UIType.UIFormType = UIFormType::PopUp;
    Closes("Btn_Close");
    JumpsTo("BtnTicket", {{kLogon, {"神杖详细介绍。。。"}}});
    Shows("BtnShoe", kPropDetail, {"战靴详情", "战靴详细介绍。。。"});
    On("BtnCloth", OpenCloth);
  }
  // The value of the third argument is not read: PropDetailUIForm only counts the arguments, and
  // three of them set its jump flag. "BtnShoe" passes two, so there the close button simply
  // closes.
  static void OpenCloth() { UIManager::ShowUIForms(kPropDetail, {"盔甲详情", "盔甲详细介绍。。。", 1}); }
};
COMPONENT(PackageUIFrom);

class HeroInfoUIForm final : public DemoForm {
  void OnCreate() override {
    UIType = {UIFormType::PopUp, UIFormShowMode::Auto};
    m_needAnimation = false;
    // One click names two forms, and each gets its own arguments: a text for the first and a list
    // for the second.
    JumpsTo("BtnItem", {{kLogon, {"jump qzv"}}, {kSelectHero, {std::vector{101, 102, 103}}}});
    On("BtnItem2", [] { UIManager::JumpUIFormsNotHide({{kPropDetail}}); });
    JumpsTo("BtnItem3", {{kHeroInfo}});
  }
};
COMPONENT(HeroInfoUIForm);

// Refreshes itself every two seconds. A third argument makes its close button jump instead.
class PropDetailUIForm final : public DemoForm {
  static constexpr int kDefaultName = 410167;
  static constexpr float kRefreshSeconds = 2;

  void OnCreate() override {
    UIType.UIFormType = UIFormType::PopUp;
    RigisterButtonObjectEvent("BtnClose", {this, &PropDetailUIForm::close});
  }
  // The first opening comes before the start, and the name that it gave is kept.
  void OnStart() override {
    if (!m_named) TxtName->SetText(Show(kDefaultName));
  }
  // The jump flag is set here and not in OnRefreshData, because the timed refresh carries two
  // arguments and would otherwise clear the flag after two seconds.
  void OnInitedData(const Args& args) override {
    OnRefreshData(args);
    jump = args.Count() > 2;
  }
  void OnRefreshData(const Args& args) override {
    // The name and the detail come as a pair, so with fewer than two arguments both keep their
    // present text.
    if (args.Count() < 2) return;
    TxtName->SetText(TextAt(args, 0));
    TxtDetail->SetText(TextAt(args, 1));
    m_named = true;
  }
  void OnUpdate() override {
    // Unscaled time keeps the refresh going when the game's time is slowed or stopped.
    t += Clock::UnscaledDelta();
    // The exchange hands over the seconds that have passed and sets the count back to 0 in one
    // step. At 2.01 the detail text becomes that number, and the extra 0.01 is not carried into
    // the next round.
    if (t > kRefreshSeconds) UIManager::RefreshUIForms(Id(), {"刷新", ToText(std::exchange(t, 0))});
  }
  void close() {
    // Clears the flag as it reads it, so one opening with three arguments gives one jump. The next
    // press closes the form, unless a new opening has set the flag again.
    std::exchange(jump, false) ? UIManager::JumpUIForms(kLogon, {"PropDetailUIForm。。。"}) : CloseUIForm();
  }

  WIDGET(Text, TxtName);
  WIDGET(Text, TxtDetail);
  bool jump = false;
  float t = 0;
  bool m_named = false;
};
COMPONENT(PropDetailUIForm);

}  // namespace
}  // namespace DemoProject
