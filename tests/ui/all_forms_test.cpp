// Keeps every layout of the form table and its classes from drifting apart.
#include <algorithm>

#include "core/routine_host.h"
#include "resources/bundle_folder.h"
#include "resources/load_manager.h"
#include "resources/table_manager.h"
#include "ui/ui_base_form.h"

namespace {

using enum UIFormConst;
// Their owners instantiate these; the form manager never sees them.
constexpr UIFormConst kTemplates[] = {LoginPanel,    TopTip,   Tutorial,     GetTips,   NetWait, SysDialog,
                                      BattleUIPanel, ShopItem, HeroShopItem, DebugInfo, Sound};
constexpr UIFormConst kWithoutLayout[] = {Null, Arena, GuildMailPanel};

using AllForms = BundleFolder;

TEST_F(AllForms, LayoutsHaveTheWidgetsThatTheirClassesName) {
  ABManager::SetStreamingPath(std::nullopt);
  Start();
  const auto tables = Utility::StartRoutine(TableManager::LoadAs("Table/UIForm", "Table/UIForm"));
  // Half a second of frames lets the loading routine finish before its result is read.
  Pass(0.5f);
  ASSERT_TRUE(tables.Result());

  size_t built = 0;
  for (const UIFormConst form : AllFormNumbers()) {
    SCOPED_TRACE(FormName(form));
    const bool hasLayout = TableWrapper<UIFormData>::GetData(ToInt(form));
    // Works both ways: a form without a row must be listed in kWithoutLayout, and a listed one
    // must have no row.
    EXPECT_EQ(hasLayout, std::ranges::count(kWithoutLayout, form) == 0);
    if (!hasLayout) continue;
    const auto prefab = LoadManager::LoadUIPrefab(form);
    Pass(0.1f);
    Ref<Node> root;
    // If this throws, root stays null and the loop goes on, so one run reports each broken form.
    EXPECT_NO_THROW(root = InstantiateInactive(prefab.Result()));
    if (root && std::ranges::count(kTemplates, form) == 0) EXPECT_TRUE(root->Get<UIBaseForm>());
    ++built;
  }
  // Rows whose number is no form are not visited above: 80 rows with 79 known numbers would give
  // 79 against 80.
  EXPECT_EQ(built, TableWrapper<UIFormData>::GetDictionary().size()) << "a layout claims a number that is no form";
}

}  // namespace
