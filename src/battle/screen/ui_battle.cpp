/*
 * Loads the battle screen and the result form under this node and passes the scene's calls on to
 * them. The two load one after the other, and a failure of one does not stop the other: its
 * reference stays null and calls meant for it do nothing.
 */
#include "battle/screen/ui_battle.h"

#include "battle/screen/battle_panel.h"
#include "resources/load_manager.h"
#include "resources/rows/system_rows.h"

COMPONENT(UIBattle);

Task<> UIBattle::Preload() {
  if (!TableWrapper<UIFormData>::IsLoaded()) co_return;
  if (const auto screen = co_await LoadManager::LoadUIPrefab(UIFormConst::BattleUIPanel)) {
    m_bui = Instantiate(screen, node())->Get<UI_BattleUIPanel>();
  }
  if (const auto result = co_await LoadManager::LoadUIPrefab(UIFormConst::BattleResultPanel)) {
    m_result = InstantiateInactive(result, node());
  }
}

void UIBattle::ShowResult() {
  if (m_result) m_result->SetActive(true);
}

void UIBattle::HideResult() {
  if (m_result) m_result->SetActive(false);
}

void UIBattle::RefreshPetMp(int mp) {
  if (m_bui) m_bui->RefreshPetMp(mp);
}

bool UIBattle::isPause() const { return m_bui && m_bui->IsPaused(); }
