/*
 * Draws the drug cells from the player's drugList and tells a tap from a long press. A press
 * starts a short timer: if it runs out first, the tip opens and the click that follows is ignored,
 * while an earlier release cancels it and lets the click ask its question. A confirmed use only
 * sends a message, so the counts stay as they are until Show is called again.
 */
#include "adventure/dungeon/dungeon_drugs.h"

#include "core/state/adventure_records.h"
#include "core/state/player_data.h"
#include "net/net_game_manager.h"
#include "resources/load_manager.h"
#include "resources/rows/adventure_rows.h"
#include "resources/rows/item_rows.h"
#include "ui/form.h"

COMPONENT(UI_DrugTips);
COMPONENT(DungeonDrugs);

namespace {

constexpr int kUsableDrugs = 3;
constexpr int kDrugClass = 2;
constexpr int kFirstBoostRow = 4;
constexpr int kLastBoostRow = 6;
constexpr int kMaxBoost = 20;

}  // namespace

void UI_DrugTips::SetTipsUI(const Druglist& drug) {
  const ItemData* item = TableWrapper<ItemData>::GetData(drug.itemId);
  // An unknown item leaves the tip with its earlier contents.
  if (!item) return;
  LoadManager::SetImageSprite(m_DrugIcon, item->Icon);
  m_Title->SetText(Global::GetString(item->Name));
  if (drug.tabId < kFirstBoostRow || drug.tabId > kLastBoostRow) {
    m_Des->SetText(Global::GetString(item->Explain1));
  } else if (const DungeonShopData* boost = TableWrapper<DungeonShopData>::GetData(drug.tabId)) {
    // The strength grows with the number owned and is shown as a percentage: a Num1 of 0.25 with 2
    // owned gives 50.
    m_Des->SetText(Global::GetString(item->Explain2, ToText(boost->Num1 * static_cast<float>(drug.itemNum) * 100)));
  }
}

void DungeonDrugs::OnCreate() {
  constexpr float kPulseScale = 1.3f;
  constexpr float kPulseSeconds = 0.4f;
  for (int slot = 1; HasSlot(slot); ++slot) {
    const Ref<Button> cell = m_DrugObj[slot - 1];
    cell->onDown.Add(this, [this, slot] { Pressed(slot); });
    cell->onUp.Add(this, &DungeonDrugs::Released);
    // The cells after the third get no click handler, so they can be explained but not used.
    if (slot <= kUsableDrugs) cell->onClick.Add(this, [this, slot] { AskToUse(slot); });
    const Tween pulse = Tween::Scale(cell->node(), Vec3(kPulseScale), kPulseSeconds);
    // Two yoyo loops make one pulse, out to 1.3 and back, in 0.8 seconds. The tween is kept and
    // paused so that Pulse can restart it each time.
    tweener.push_back(pulse.SetEase(Ease::InOutQuad).SetLoops(2, Tween::Loop::Yoyo).Keep().Pause());
  }
}

void DungeonDrugs::Show(bool usable) {
  m_usable = usable;
  for (int i = 0; i < kUsableDrugs; ++i) m_DrugObj.at(i)->node()->SetGrey(!usable);
  const std::vector<Druglist>& drugs = Player().mDungeoninfo->drugList;
  // Stops at the shorter of the two lists; cells beyond the drugs keep what they showed before.
  for (int i = 0; i < std::ssize(drugs) && HasSlot(i + 1); ++i) {
    const DungeonShopData* row = TableWrapper<DungeonShopData>::GetData(drugs[i].tabId);
    if (!row || row->Class != kDrugClass) continue;
    const int count = drugs[i].itemNum;
    const bool isBoost = i >= kUsableDrugs;
    LoadManager::SetImageSprite(itemIcon.at(i), row->Icon);
    itemnum.at(i)->SetText(isBoost ? FormatText("{0}/{1}", count, kMaxBoost) : std::to_string(count));
    // Sliders exist for the boosts alone, so slot 4 has slider 0. With 5 owned it stands at 0.25,
    // next to the text "5/20".
    if (isBoost) DrugSlider.at(i - kUsableDrugs)->SetValue(static_cast<float>(count) / kMaxBoost);
  }
}

std::shared_ptr<Sprite> DungeonDrugs::IconOf(int slot) const {
  return HasSlot(slot) ? itemIcon.at(slot - 1)->GetSprite() : nullptr;
}

void DungeonDrugs::Pulse(int slot) {
  if (HasSlot(slot)) tweener.at(slot - 1).Restart();
}

void DungeonDrugs::Pressed(int slot) {
  constexpr float kLongPressSeconds = 0.2f;
  isLongpress = false;
  // Drops the call of an earlier press, so that at most one is waiting.
  m_longPress.Cancel();
  m_longPress = After(kLongPressSeconds, [this, slot] { ShowTips(slot); });
}

void DungeonDrugs::Released() {
  m_longPress.Cancel();
  m_TipsObj->SetActive(false);
}

void DungeonDrugs::ShowTips(int slot) {
  // Set before the check for an empty slot, so that a long press there does not end in a question
  // either.
  isLongpress = true;
  const std::vector<Druglist>& drugs = Player().mDungeoninfo->drugList;
  if (slot > std::ssize(drugs)) return;
  m_TipsObj->SetActive(true);
  m_TipsObj->SetTipsUI(drugs.at(slot - 1));
}

void DungeonDrugs::AskToUse(int slot) {
  constexpr int kUseQuestion = 1165;
  if (isLongpress || !m_usable) return;
  // The message carries the slot number, 1 to 3, not the id of the item.
  MsgBox::Ask(Global::GetString(kUseQuestion), {this, [slot] {
                                                  NetGameManager::sendmsg(GAME_MSG_ID_DUNGEONDRUG, {{"type", slot}});
                                                }});
}
