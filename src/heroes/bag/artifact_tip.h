// The pop-up that describes an artifact and offers what its opener can do with it.
#pragma once

#include "core/state/hero_records.h"
#include "ui/cells/item_cell.h"
#include "ui/ui_base_form.h"

// Opened with {Labels, Arg::Of(const ItemData*), Arg::Of(const EquipData*), left label, right label, hero, left action,
// right action, level-up action}, which may be left out from the end. A button leaves the tip open.
class ArtifactLevelUpTip final : public UIBaseForm {
 public:
  enum class Labels { ById, ByText };

  // For an artifact that nobody wears, with the number owned.
  static void ShowDetailsTips(const ItemData* item, const EquipData* equip, bool showNum, int64_t count,
                              std::string leftText, std::string rightText, Action left, Action right, Action levelUp);

 private:
  void OnCreate() override;
  void OnInitedData(const Args& args) override;
  void OnClose() override { m_1press = m_2press = m_3press = nullptr; }

  WIDGET(UI_ItemCell, m_CellItem);
  WIDGET(Text, mItemName);
  WIDGET(Text, m_ItemType);
  WIDGET(Text, m_ItemAttr);
  WIDGET(Button, m_LeftBtn);
  WIDGET(Button, m_RightBtn);
  WIDGET(Button, m_LevelUpBtn);
  Action m_1press, m_2press, m_3press;
};
