/*
 * Shows an item with its attributes, one action button and a panel of places. ItemDropTip is
 * filled through static calls that write into its live instance. ItemInfoWithGetType instead keeps
 * the request in statics, which OnInitedData reads at the next opening, and switches between a
 * folded and an unfolded state to hide or show its sources.
 */
#include "ui/dialogs/source_tips.h"

#include "ui/form.h"

COMPONENT(ItemDropTip);
COMPONENT(ItemInfoWithGetType);

namespace {

std::string MainAttribute(const EquipData& equipment) {
  return FormatText("+{0} {1}", equipment.Number, equipment.AttrType);
}

std::string EquipmentLines(const EquipData& equipment) {
  constexpr size_t kSuitBonuses = 3;
  std::string lines = MainAttribute(equipment) + "\r\n";
  if (equipment.IsSuit <= 0) return lines;
  lines += FormatText("<color=#FFFF00>{0}</color>\r\n", "wear name (4)");
  // A suit with fewer than three bonuses shows just those it has: two entries give two lines. Each
  // number is a fraction, so 0.5 reads as +50%.
  for (size_t i = 0; i < std::min(kSuitBonuses, equipment.Trigger.size()); ++i) {
    const auto& bonus = equipment.Trigger[i];
    lines += FormatText("<color=#838383FF>+{0}% {1}</color>\r\n", bonus.SuitAttrNum * 100, bonus.SuitAttr);
  }
  return lines;
}

}  // namespace

void ItemDropTip::ShowDetailsTips1(int itemId, int buttonTextId, DetailsTipsCallBack onPress) {
  if (!mInstance) return;
  mInstance->m_Onepress = std::move(onPress);
  mInstance->m_OneBtn->label->SetText(Global::FindString(buttonTextId));
  mInstance->ShowItem(TableWrapper<ItemData>::GetData(itemId));
}

// Call it after ShowDetailsTips1, which hides this panel again whenever it shows an item.
void ItemDropTip::OpenDropItemLevel() {
  if (mInstance) mInstance->m_SecondObj->SetActive(true);
}

void ItemDropTip::OnCreate() {
  if (!mInstance) mInstance = this;
  m_OneBtn->onClick.Add(this, [this] { m_Onepress(); });
  // A stage button does nothing here but close the tip.
  for (const Ref<Button>& stage : mLevelBtn) stage->onClick.Add(this, &ItemDropTip::CloseUIForm);
}

void ItemDropTip::ShowItem(const ItemData* item) {
  // The row is found by id alone, without a look at the item's type. A null item blanks the texts
  // and hides the button.
  const EquipData* equipment = item ? TableWrapper<EquipData>::GetData(item->ID) : nullptr;
  m_SecondObj->SetActive(false);
  m_ItemCell->SetItemUI(item, 0, false);
  m_ItemName->SetText(item ? Global::FindString(item->Name) : "");
  m_ItemType->SetText(item ? ToText(item->Type) : "");
  m_ItemDes->SetText(equipment ? MainAttribute(*equipment) : "");
  m_OneBtn->SetActive(item != nullptr);
}

// Does not open the form. A tip that is already open keeps its content, since these values are
// copied only in OnInitedData.
void ItemInfoWithGetType::ShowDetailsTips(int itemId, std::string sellText, bool showSell, Action onSell) {
  itemtabid = itemId;
  sellBtnDesc = std::move(sellText);
  showBtn = showSell;
  m_sellEvent = std::move(onSell);
}

void ItemInfoWithGetType::OnCreate() {
  m_SellBtn->onClick.Add(this, [this] { mSellCallback(); });
  m_GetTypeBtn->onClick.Add(this,
                            [this] { SetWinState(mCurWinState == WinState::One ? WinState::Two : WinState::One); });
}

void ItemInfoWithGetType::OnInitedData(const Args& args) {
  // The argument values are not used, but without at least one the tip is not filled.
  if (args.Empty()) return;
  SetWinState(WinState::One);
  m_SellBtn->label->SetText(sellBtnDesc);
  m_SellBtn->SetActive(showBtn);
  // The form works on its own copy, so OnClose clears that one and leaves the stored action in
  // place.
  mSellCallback = m_sellEvent;
  ShowItem(TableWrapper<ItemData>::GetData(itemtabid));
}

void ItemInfoWithGetType::ShowItem(const ItemData* item) {
  m_ItemHead->SetItemUI(item, 0, false);
  // Blanked before the null test, so an unknown item does not keep the texts of the last one.
  for (const Ref<Text>& label : {m_ItemName, m_ItemType, m_ItemDes}) label->SetText("");
  if (!item) return;
  const EquipData* equipment = TableWrapper<EquipData>::GetData(item->ID);
  std::string lines = equipment ? EquipmentLines(*equipment) : ToText(item->Explain1) + "\r\n";
  // The lines already end in a break, so the one in front here leaves an empty line above the
  // notice.
  if (item->Price < 1) lines += FormatText("\r\n<color=#FF0000>{0}</color>", "no sell");
  m_ItemName->SetNumber(item->ID);
  m_ItemType->SetNumber(equipment ? equipment->Pos : item->Explain2);
  m_ItemDes->SetText(std::move(lines));
  const int sources[] = {item->GetType1, item->GetType2, item->GetType3, item->GetType4};
  // Needs a label for each of the four sources.
  for (size_t i = 0; i < std::size(sources); ++i) mTypeBtnDesc.at(i)->SetNumber(sources[i]);
}

void ItemInfoWithGetType::SetWinState(WinState state) {
  constexpr float kFoldedScale = 0.1f;
  constexpr float kSlideSeconds = 0.2f;
  constexpr float kUnfoldSeconds = 0.1f;
  mCurWinState = state;
  // Stops a running slide first, as its callback could otherwise show the panel again after it was
  // folded.
  m_slide.Kill();
  if (state == WinState::One) {
    // Folding is immediate: an item panel 300 wide is put at x 150. Unfolding slides it to 0, and
    // only then shows the sources and grows them from the small scale set here.
    m_ItemInfo->SetLocalPosition({m_ItemInfo->Size().x / 2, 0, 0});
    mGetTypeObj->SetScale(kFoldedScale);
    mGetTypeObj->SetActive(false);
    return;
  }
  m_slide = Tween::Sequence(this)
                .Append(Tween::MoveAxis(m_ItemInfo, 0, 0, kSlideSeconds))
                .AppendCallback({this, [this] { mGetTypeObj->SetActive(true); }})
                .Append(Tween::Scale(mGetTypeObj, Vec3(1), kUnfoldSeconds));
}
