/*
 * Opens and fills the pop-up for one artifact. ShowDetailsTips packs its parameters in the order
 * of Place and OnInitedData takes them out by the same places, so the two must change together, as
 * must other callers that build the list themselves. The buttons are bound once and run whichever
 * action is stored when they are pressed.
 */
#include "heroes/bag/artifact_tip.h"

#include "ui/dialogs/details_tips.h"
#include "ui/form.h"

COMPONENT(ArtifactLevelUpTip);

namespace {

// The places of the form's arguments.
enum Place { kLabels, kItem, kEquip, kLeftLabel, kRightLabel, kHero, kLeft, kRight, kLevelUp, kCount };

// An id without a text leaves the label as it was.
void ShowLabel(Button& button, const Args& args, Place place) {
  // The first argument decides how both labels are read. A text is shown even when it is empty,
  // while an id has to lead to a text.
  if (args.Enum<ArtifactLevelUpTip::Labels>(kLabels) == ArtifactLevelUpTip::Labels::ByText) {
    button.label->SetText(args.String(place, ""));
  } else if (const std::string text = Global::FindString(args.Int(place, -1)); !text.empty()) {
    button.label->SetText(text);
  }
}

}  // namespace

void ArtifactLevelUpTip::ShowDetailsTips(const ItemData* item, const EquipData* equip, bool showNum, int64_t count,
                                         std::string leftText, std::string rightText, Action left, Action right,
                                         Action levelUp) {
  // The hero's place is filled with null to keep the later places in step, and a number that
  // should not show travels as 0.
  UIManager::ShowUIForms(UIFormConst::ArtifactLevelUpTip,
                         {Labels::ByText, Arg::Of(item), Arg::Of(equip), std::move(leftText), std::move(rightText),
                          nullptr, std::move(left), std::move(right), std::move(levelUp), showNum ? count : 0});
}

void ArtifactLevelUpTip::OnCreate() {
  m_LeftBtn->onClick.Add(this, [this] { m_1press(); });
  m_RightBtn->onClick.Add(this, [this] { m_2press(); });
  m_LevelUpBtn->onClick.Add(this, [this] { m_3press(); });
}

void ArtifactLevelUpTip::OnInitedData(const Args& args) {
  const ItemData* item = args.Has(kItem) ? args.As<const ItemData*>(kItem) : nullptr;
  const EquipData* equip = args.Has(kEquip) ? args.As<const EquipData*>(kEquip) : nullptr;
  if (!item) return;
  ShowLabel(*m_LeftBtn, args, kLeftLabel);
  ShowLabel(*m_RightBtn, args, kRightLabel);
  m_1press = args.Call(kLeft);
  m_2press = args.Call(kRight);
  m_3press = args.Call(kLevelUp);
  // An opener that leaves the last action out gets a tip without this button, as the artifact
  // window does.
  m_LevelUpBtn->SetActive(bool(m_3press));

  m_CellItem->SetItemUI(item, args.Long(kCount, 0), true);
  mItemName->SetText(QualityName(item->Name, item->Quality));
  m_ItemType->SetText(equip ? Global::GetEquipTypeDesc(equip->Pos) : "");
  // The hero may be null here, when nobody wears the artifact.
  ShowLines(m_ItemAttr, Global::GetArtifactAttrInfo(equip, args.Record<S_Role>(kHero).get()));
}
