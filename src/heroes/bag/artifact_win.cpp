// The window of the artifact form: spare artifacts are put into slots, and fed to the one that the hero wears.
#include "heroes/artifact_form.h"
#include "heroes/bag/artifact_tip.h"
#include "net/net_game_manager.h"
#include "ui/cells/hero_picks.h"
#include "ui/form.h"

namespace {

// As a plain item, with a count even when that is 0.
void ShowArtifact(UI_ItemCellUnserval& cell, const ItemData& item, std::optional<int64_t> count = {}) {
  cell.SetItemUI(/*isChip=*/false, count.has_value(), /*showRoleLevel=*/false, item.ID, item.StarNum, count.value_or(0),
                 item.Quality, item.Icon, /*roleLv=*/0, /*isHeroFragment=*/false, item.Group);
}

// A slot for any number of one artifact.
class UI_ArtifactLevelUpMatCell final : public Component {
 public:
  // Counts add up over repeated calls, but the id is overwritten. The slot must therefore be empty
  // or already hold the same artifact, which PutIn sees to.
  void Add(int itemId, int64_t count) {
    mItemTabId = itemId;
    mMatNum += count;
    m_itemCell->SetActive(true);
    ShowArtifact(*m_itemCell, TableWrapper<ItemData>::At(itemId), mMatNum);
  }

  // An id of 0 marks the slot as free, and SlotOf(0) looks for exactly that.
  void Empty() {
    mItemTabId = 0;
    mMatNum = 0;
    m_itemCell->SetActive(false);
  }

  // Three artifacts with an Exp of 50 give 150. The check for 0 comes before the lookup because an
  // empty slot has no row to look up.
  int64_t Exp() const { return mItemTabId == 0 ? 0 : mMatNum * TableWrapper<EquipData>::At(mItemTabId).Exp; }

  WIDGET(UI_ItemCellUnserval, m_itemCell);
  int mItemTabId = 0;
  int64_t mMatNum = 0;
};
COMPONENT(UI_ArtifactLevelUpMatCell);

// The slots are a local choice: the request lists them all, and the server decides how far the artifact rises.
class UI_ArtifactLevelUpWin final : public Component {
  using Slot = Ref<UI_ArtifactLevelUpMatCell>;

  WIDGET(UI_ItemCellUnserval, mCurAritfact);
  WIDGET(UI_ItemCellUnserval, mNewArtifact);
  WIDGET(Node, mLevelObj);
  WIDGET(Slider, mExpSlider);
  WIDGET(Text, mExpNum);
  WIDGETS(UI_ArtifactLevelUpMatCell, mMaterialCells);
  WIDGET(ListView, mItemList);
  WIDGET(Node, mEmptyTip);
  WIDGET(Button, mUpBtn);

  Ref<UI_HeroArtifactPanel> mPanel;
  // The table row of the worn artifact, set by OpenWin. ShowChoice reads it unchecked, so it must
  // not run before OpenWin has.
  const EquipData* mCurArtifactItem = nullptr;

  void OnCreate() override {
    mPanel = node()->GetInParents<UI_HeroArtifactPanel>();
    mPanel->OnOpenWin.Add(this, &UI_ArtifactLevelUpWin::OpenWin);
    mUpBtn->onClick.Add(this, &UI_ArtifactLevelUpWin::QuestLevelUp);
    for (const Slot& slot : mMaterialCells) {
      // The callback keeps its own reference to the slot, as the loop variable is gone by the time
      // of the tap.
      slot->m_itemCell->OnSelectedItemFunc = {this, [this, slot] { TakeOut(slot); }};
    }
    for (const Ref<UI_ItemCellUnserval>& cell : {mCurAritfact, mNewArtifact}) {
      cell->OnSelectedItemFunc = {this, [cell] {
                                    if (cell->mSelectedItemTabId > 0) ShowItemDetails(cell->mSelectedItemTabId);
                                  }};
    }
  }

  // Starts over from the panel's members. The slots are emptied first because ShowChoice, at the
  // end, sums them up and subtracts them from the amounts in the bag.
  void OpenWin() {
    for (const Slot& slot : mMaterialCells) slot->Empty();
    mCurArtifactItem = &TableWrapper<EquipData>::At(mPanel->mSelectedItemTabId);
    ShowArtifact(*mCurAritfact, TableWrapper<ItemData>::At(mCurArtifactItem->ID));
    // No row for the next id means that the artifact cannot rise further, and its preview is then
    // hidden.
    const ItemData* next = TableWrapper<ItemData>::GetData(mCurArtifactItem->ArtNextId);
    mLevelObj->SetActive(next != nullptr);
    if (next) {
      ShowArtifact(*mNewArtifact, *next);
    } else {
      mNewArtifact->IsEmpty();
      // Cleared so that the tap handler from OnCreate finds no item to describe.
      mNewArtifact->mSelectedItemTabId = 0;
    }
    ShowChoice();
  }

  // Redraws all that depends on the slots, so it has to follow each change to them. Slots worth
  // 150 and 200 against a LevelUpExp of 500 read 350/500. The text is not capped, so too much
  // material shows as such.
  void ShowChoice() {
    int64_t exp = 0;
    for (const Slot& slot : mMaterialCells) exp += slot->Exp();
    mExpSlider->SetValue(Ratio(exp, mCurArtifactItem->LevelUpExp));
    mExpNum->SetText(FormatText("{0}/{1}", exp, mCurArtifactItem->LevelUpExp));
    mEmptyTip->SetActive(mPanel->mItems.empty());
    mItemList->ShowGrid<UI_ItemCellUnserval>(this, mPanel->mItems.size(), [this](UI_ItemCellUnserval& cell, int index) {
      const ItemPtr item = mPanel->mItems.at(index);
      ShowArtifact(cell, *item->m_data, GetItemRemainNum(*item));
      cell.OnSelectedItemFunc = {this, [this, item] { OpenTip(item); }};
    });
  }

  // With 0, the first empty slot.
  Slot SlotOf(int itemId) const {
    for (const Slot& slot : mMaterialCells) {
      if (slot->mItemTabId == itemId) return slot;
    }
    return nullptr;
  }

  // What the bag still offers beyond what lies in the slot: with 10 owned and 4 put in, 6. The bag
  // itself does not change until the server answers.
  int64_t GetItemRemainNum(const S_Item& item) const {
    const Slot slot = SlotOf(item.m_tableId);
    return item.m_num - (slot ? slot->mMatNum : 0);
  }

  void OpenTip(const ItemPtr& item) {
    constexpr int kPutInText = 5134;
    constexpr int kFew = 1;
    constexpr int kMany = 10;
    const auto label = [](int count) { return FormatText(Global::FindString(kPutInText), count); };
    // The actions run after this call has returned, so each holds its own copy of the item pointer
    // and of the count.
    const auto putIn = [&](int count) { return Action{this, [=, this] { PutIn(*item, count); }}; };
    const RolePtr hero = HeroOnShow::Live() ? HeroOnShow::Live()->ShownHero() : nullptr;
    UIManager::ShowUIForms(UIFormConst::ArtifactLevelUpTip,
                           {ArtifactLevelUpTip::Labels::ByText, Arg::Of(item->m_data), Arg::Of(item->m_equipData),
                            label(kFew), label(kMany), hero, putIn(kFew), putIn(kMany)});
  }

  // The tip stays open while there is more to put in, and when no slot is free.
  void PutIn(const S_Item& item, int64_t wanted) {
    // The slot that already holds this artifact comes first, then a free one. One artifact thus
    // never takes two slots, which SlotOf and GetItemRemainNum rely on.
    const Slot slot = SlotOf(item.m_tableId) ? SlotOf(item.m_tableId) : SlotOf(0);
    if (!slot) return;
    // Takes what is left when that is less than wanted: with 12 owned and 10 already in, asking
    // for 10 more adds 2.
    if (const int64_t count = std::min(GetItemRemainNum(item), wanted); count > 0) {
      slot->Add(item.m_tableId, count);
      ShowChoice();
    }
    // Worked out again, since the amount above was taken before the slot grew.
    if (GetItemRemainNum(item) <= 0) UIManager::CloseUIForms(UIFormConst::ArtifactLevelUpTip);
  }

  // Gives back the whole stack at once, and its artifacts count as remaining again.
  void TakeOut(const Slot& slot) {
    slot->Empty();
    ShowChoice();
  }

  void QuestLevelUp() {
    std::vector<int> ids;
    std::vector<int64_t> counts;
    // Both lists get one entry per slot, so they stay matched by index. An empty slot goes along
    // as id 0 with count 0. The slots stay filled after sending, until OpenWin runs again.
    for (const Slot& slot : mMaterialCells) {
      ids.push_back(slot->mItemTabId);
      counts.push_back(slot->mMatNum);
    }
    NetGameManager::sendmsg(GAME_MSG_ID_ARTIFACT_LEVELUP, {{"heroId", mPanel->mRoleGuid},
                                                           {"tabId", mPanel->mSelectedItemTabId},
                                                           {"itemIdList", ids},
                                                           {"itemNumList", counts}});
  }
};
COMPONENT(UI_ArtifactLevelUpWin);

}  // namespace
