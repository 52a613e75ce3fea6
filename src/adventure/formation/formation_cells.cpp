/*
 * Draws the slots of the formation form and turns presses, drags and drops into changes of the
 * line-up. A press records its slot, a drop records the target, and the end of the drag raises
 * OnSwapItem, whose handler reads both from static fields. A release without a drag takes the hero
 * out instead. Because those fields are shared by all handles, they describe one gesture at a time
 * and are reset around it.
 */
#include "adventure/formation/formation_cells.h"

#include "core/state/adventure_records.h"
#include "core/state/player_data.h"
#include "resources/load_manager.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/pet_rows.h"

COMPONENT(UI_FormationCell);
COMPONENT(UI_DragFormationItem);
COMPONENT(UI_DropFormationCell);
COMPONENT(UI_FormationPetCell);

float ExpeditionHealth(int64_t guid) {
  const auto& percents = Player().mExpeditionInfo->mExpeditonHpPresentInfos;
  const auto found = percents.find(guid);
  // Records hold whole percents, so 45 gives 0.45. A hero without an entry counts as unhurt.
  return found == percents.end() ? 1 : static_cast<float>(found->second) / 100;
}

void UI_FormationCell::InitCell(FormationWindow window) {
  if (window != mWinType) return;
  const GuidList& lineUp = mPanel()->CurFormationList;
  // Only slots outside the battle window can be locked: with 3 opened, indexes 0 to 2 are usable
  // and 3 onwards are locked and drawn empty.
  const bool locked = window != FormationWindow::Battle && mCellIndex >= Player().mOpenedHookCellsNum;
  if (mLock) mLock->SetActive(locked);
  SetHeroGuid(!locked && mCellIndex < std::ssize(lineUp) ? lineUp.at(mCellIndex) : 0);
}

void UI_FormationCell::SetHeroGuid(int64_t guid) {
  m_guid = guid;
  const RolePtr role = Player().GetRole(guid);
  mHeroHead->SetActive(role != nullptr);
  mHeroHead->SetItemUI(role);
  if (mPanel()->showHp) mHpSlider->SetValue(role ? ExpeditionHealth(guid) : 0);
  // Empty slots report too, so that zeros replace the numbers of the hero who was there.
  PowerCalc(mCellIndex, role ? role->m_power : 0, mWinType, role ? role->m_heroData->Group : 0);
}

// Changes the look only. The guid and the line-up stay, so a later InitCell can bring the hero
// back after a drag that missed.
void UI_FormationCell::SetHide() {
  mHeroHead->SetItemUI(nullptr);
  mHeroHead->SetActive(false);
}

void UI_DragFormationItem::OnCreate() {
  const Ref<PointerTarget> handle = node()->Get<PointerTarget>();
  handle->onDown.Add(this, &UI_DragFormationItem::Pressed);
  handle->onUp.Add(this, &UI_DragFormationItem::Released);
  handle->onBeginDrag.Add(this, &UI_DragFormationItem::BeginDrag);
  handle->onDrag.Add(this, [this](const PointerEvent& event) { mEventData(event); });
  handle->onEndDrag.Add(this, &UI_DragFormationItem::EndDrag);
}

void UI_DragFormationItem::Pressed() {
  // Clears the target of an earlier gesture, so a drag that ends outside the slots can't reuse it.
  UI_DropFormationCell::mTargetIndex = UI_DropFormationCell::kNone;
  isDragging = false;
  mOriginalIndx = mIndex;
}

void UI_DragFormationItem::Released() {
  // After a drag, EndDrag does the work; without this test the hero would also leave the line-up.
  if (!isDragging) mPanel()->OnClickItemToLeaveFormation(FormationWindow::Battle);
}

void UI_DragFormationItem::BeginDrag(const PointerEvent& event) {
  isDragging = true;
  const Ref<UI_FormationCell> cell = node()->GetInParents<UI_FormationCell>();
  // The head has to be read before SetHide empties it.
  mPanel()->SetRole(SHeadItem::Of(*cell->mHeroHead), node());
  cell->SetHide();
  // Passes on the first event as well, so the moving head starts under the pointer.
  mEventData(event);
}

void UI_DragFormationItem::EndDrag() {
  mPanel()->SetRole({}, nullptr);
  // Any drop must have set mTargetIndex by now. It is cleared only after the event, because the
  // swap reads it.
  mPanel()->OnSwapItem();
  UI_DropFormationCell::mTargetIndex = UI_DropFormationCell::kNone;
}

void UI_DropFormationCell::OnCreate() {
  node()->Get<PointerTarget>()->onDrop.Add(this, [this] { mTargetIndex = mIndex; });
}

void UI_FormationPetCell::SetPetHead(int petId) {
  const PetBaseData* pet = TableWrapper<PetBaseData>::GetData(petId);
  if (!pet) return SetHide();
  mSelfObj->SetActive(true);
  LoadManager::SetImageSprite(mHeadIcon, pet->PetCard2);
}

namespace {

// The handle over a cell of the hook team's window, which can only be tapped.
class UI_ClickDragFormationItem final : public FormationPart {
  void OnCreate() override {
    const Ref<PointerTarget> handle = node()->Get<PointerTarget>();
    // Shares the drag handle's static field, so a listener finds the tapped slot in the same place
    // for both windows.
    handle->onDown.Add(this, [this] { UI_DragFormationItem::mOriginalIndx = mIndex; });
    handle->onUp.Add(this, [this] { mPanel()->OnClickItemToLeaveFormation(FormationWindow::Hook); });
  }

  PROPERTY(int, mIndex);
};
COMPONENT(UI_ClickDragFormationItem);

// Keeps the moving head under the pointer during a drag. The layout lets the pointer through it.
class UI_MoveItemFollowMouse final : public FormationPart {
  void OnCreate() override {
    // The handles are collected once, at creation, so one added later would not move the head.
    for (const auto& handle : mPanel()->node()->GetAllInChildren<UI_DragFormationItem>()) {
      handle->mEventData.Add(this, &UI_MoveItemFollowMouse::WithMouse);
    }
  }

  void WithMouse(const PointerEvent& event) {
    if (!mPanel()->mIsMoving) node()->SetWorldPosition({event.position, 0});
  }
};
COMPONENT(UI_MoveItemFollowMouse);

}  // namespace
