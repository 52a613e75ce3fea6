/*
 * Runs the form that fuses material into pieces of equipment. The list window chooses a piece and
 * reports it through onSelect; the item window then works out the largest number, the materials
 * and the price, and arms the stove. The stove's onFuse event sends the request. The reply returns
 * through OnRefreshData, which on success selects the piece again, so that the counts are fresh,
 * and ends the stove's run either way.
 */
#include "heroes/fusion/fusion_form.h"

#include "core/state/player_data.h"
#include "heroes/fusion/stove.h"
#include "net/net_game_manager.h"
#include "ui/cells/amounts.h"
#include "ui/cells/bag_cell.h"
#include "ui/dialogs/quantity.h"
#include "ui/form.h"

namespace {

constexpr int kNotEnoughGold = 51;
constexpr int kHelpText = 9509;

int64_t MaxFusionTargetNum(const EquipData& recipe) {
  // Counts against the bag as it is now, so each call sees materials gained or spent since the
  // last one.
  return MaxFusionTargetNum(recipe, Player().GetItemCount(recipe.NowID));
}

// A piece in the list, with a red point while the player can make one.
class UI_FusionItemCell final : public Component {
 public:
  void Show(int itemId, bool lit) {
    const EquipData* recipe = TableWrapper<EquipData>::GetData(itemId);
    mItemCell->ShowItem(itemId);
    mLight->SetLit(lit);
    // Asks for the gold and the material of a single piece; a larger number may still be too dear.
    mRedPoint->SetActive(recipe && Player().m_gold >= recipe->Cost2 && MaxFusionTargetNum(*recipe) > 0);
  }

  WIDGET(UI_ItemCell, mItemCell);

 private:
  WIDGET(UI_BagSelectedEffect, mLight);
  WIDGET(Node, mRedPoint);
};
COMPONENT(UI_FusionItemCell);

// The selected piece with its material, the number to make and the price; and the stove that sends the request.
class UI_FusionItemWin final : public Component {
 public:
  // Chooses as many as the materials allow.
  void SetFusionItemRes(const ItemData& piece) {
    // The piece must have a recipe row. The row is kept by address and read again at each change
    // of number and when the request is sent.
    mTargetData = &TableWrapper<EquipData>::At(piece.ID);
    mTargetCell->ShowItem(piece.ID);
    mTargetName->SetText(Global::FindString(piece.Name));
    mMaterialCell->ShowItem(mTargetData->NowID);
    SetTargetNum(MaxFusionTargetNum(*mTargetData));
  }

  WIDGET(UI_Stove, mStove);

 private:
  WIDGET(UI_ItemCell, mTargetCell);
  WIDGET(UI_ItemCell, mMaterialCell);
  WIDGET(Text, mTargetName);
  WIDGET(Slider, mMatSlider);
  WIDGET(Text, mMaterialNum);
  WIDGET(InputField, mInputNum);
  WIDGET(Button, m_AddBtn);
  WIDGET(Button, m_ReduceBtn);
  WIDGET(CostLabel, mNeedGoldNum);

  const EquipData* mTargetData = nullptr;
  int64_t mTargetNum = 0;
  bool HasEnoughGold = true;

  void OnCreate() override {
    // Typing and both buttons go through SetTargetNum, which writes the clamped number back into
    // the field: 99 typed when 12 are possible becomes 12.
    mInputNum->onChange.Add(this, [this](const std::string& text) { SetTargetNum(ParseLong(text)); });
    m_AddBtn->onClick.Add(this, [this] { SetTargetNum(mTargetNum + 1); });
    m_ReduceBtn->onClick.Add(this, [this] { SetTargetNum(mTargetNum - 1); });
    mStove->onFuse.Add(this, &UI_FusionItemWin::ClickFusionBtn);
    mStove->onBlocked.Add(this, [this] {
      // Only a lack of gold is explained; a stove blocked for want of material stays silent.
      if (!HasEnoughGold) TopTips::ShowTopTips(kNotEnoughGold);
    });
  }

  void SetTargetNum(int64_t wanted) {
    if (!mTargetData) return;
    const int64_t most = MaxFusionTargetNum(*mTargetData);
    // The limit is computed afresh each time, so a number chosen before the bag shrank is cut to
    // what is still possible. With no material both bounds are 0.
    mTargetNum = std::clamp<int64_t>(wanted, 0, most);
    mInputNum->SetText(ToText(mTargetNum));
    // What the chosen pieces take, plus the remainder that is too little for another.
    const int64_t materials = Player().GetItemCount(mTargetData->NowID) - (most - mTargetNum) * mTargetData->NeedNum2;
    mMaterialNum->SetText(FormatText("{0}/{1}", materials, mTargetData->NeedNum2));
    mMatSlider->SetValue(Ratio(materials, mTargetData->NeedNum2));
    HasEnoughGold = mNeedGoldNum->ShowPrice(kGoldItemId, TotalPrice(mTargetNum, mTargetData->Cost2));
    // The stove is armed only with at least one piece and enough gold, and this line is reached
    // only with a piece selected. ClickFusionBtn depends on that, as it uses mTargetData
    // unchecked.
    mStove->SetCompose(mTargetNum > 0 && HasEnoughGold);
  }

  void ClickFusionBtn() {
    NetGameManager::sendmsg(GAME_MSG_ID_COMPOSE_EQUIP, {{"tabId", mTargetData->ID}, {"num", mTargetNum}});
  }
};
COMPONENT(UI_FusionItemWin);

// A tab for each wear slot, and the pieces of that slot that can be made.
class UI_FusionItemListWin final : public Component {
 public:
  Event<const ItemData&> onSelect;

  void OpenWindow() {
    // ChooseTab ignores the tab already chosen. Without this reset, reopening on the first tab
    // would keep the old list and selection.
    mCurEquipType = enumWearEquipPosType::None;
    ChooseTab(0);
  }

  // Only this reports a piece, so that scrolling leaves the chosen number alone.
  void Select(int itemId) {
    // Set before the grid is drawn, because each cell compares its own id with it to decide
    // whether to light up.
    mTargetTabId = itemId;
    mItemList->ShowGrid<UI_FusionItemCell>(this, mCurItemTabIds.size(), [this](UI_FusionItemCell& cell, int index) {
      const int id = mCurItemTabIds.at(index);
      cell.SetActive(TableWrapper<ItemData>::GetData(id) != nullptr);
      // The tap captures the id and not the cell, so it still means the same piece after the grid
      // reuses the cell for another row.
      cell.mItemCell->OnSelectedItem = {this, [this, id] { Select(id); }};
      cell.Show(id, id == mTargetTabId);
    });
    const ItemData* piece = TableWrapper<ItemData>::GetData(itemId);
    // A reply can name a piece of a tab that the player has since left. It is then not reported,
    // and the item window keeps its present piece and number.
    if (piece && Contains(mCurItemTabIds, itemId)) onSelect(*piece);
  }

 private:
  static constexpr enumWearEquipPosType kTabSlots[] = {enumWearEquipPosType::Weapon, enumWearEquipPosType::Armor,
                                                       enumWearEquipPosType::Shoes, enumWearEquipPosType::Beautify};

  WIDGETS(Button, mBtns);
  WIDGETS(Node, mSelectedIcons);
  WIDGET(Text, mSlotName);
  WIDGET(ListView, mItemList);

  enumWearEquipPosType mCurEquipType = enumWearEquipPosType::None;
  std::vector<int> mCurItemTabIds;
  int mTargetTabId = 0;

  void OnCreate() override {
    // Each slot needs its button: with fewer buttons than slots, at() throws here.
    for (int i = 0; i < std::ssize(kTabSlots); ++i) mBtns.at(i)->onClick.Add(this, [this, i] { ChooseTab(i); });
  }

  void ChooseTab(int index) {
    // Tapping the open tab again keeps the selected piece and the chosen number.
    if (mCurEquipType == kTabSlots[index]) return;
    mCurEquipType = kTabSlots[index];
    for (int i = 0; i < std::ssize(mSelectedIcons); ++i) mSelectedIcons[i]->SetActive(i == index);
    mSlotName->SetText(Global::GetEquipTypeDesc(ToInt(mCurEquipType)));
    mCurItemTabIds = Player().m_MixEquipTabIdByType[mCurEquipType];
    // The first piece is selected at once; 0 stands for no piece when the slot has none.
    Select(mCurItemTabIds.empty() ? 0 : mCurItemTabIds.front());
  }
};
COMPONENT(UI_FusionItemListWin);

// Joins the two windows, and hands them the reply.
class UI_FusionEquipmentPanel final : public UIBaseForm {
  WIDGET(UI_FusionItemListWin, mListWin);
  WIDGET(UI_FusionItemWin, mItemWin);
  WIDGET(Button, mHelpBtn);

  void OnCreate() override {
    mListWin->onSelect.Add(&*mItemWin, &UI_FusionItemWin::SetFusionItemRes);
    mHelpBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kHelpText}); });
  }

  void OnInitedData(const Args&) override { Begin(); }
  void OnReconnect() override { Begin(); }
  void OnClose() override { mItemWin->mStove->OnClose(); }

  void OnRefreshData(const Args& args) override {
    if (args.Empty()) return;
    switch (args.Enum<RefreshFusion>(0)) {
      // The selection comes first: it resets the number to the most that the remaining material
      // allows, before the stove finishes. A refusal leaves the choice as it was.
      case RefreshFusion::Fused: mListWin->Select(args.Int(1)); return mItemWin->mStove->ComposeFinish(true);
      case RefreshFusion::Refused: return mItemWin->mStove->ComposeFinish(false);
    }
  }

  // The stove is put out first: a reply that a lost connection swallowed would leave it burning.
  void Begin() {
    mListWin->OpenWindow();
    mItemWin->mStove->OnClose();
    mItemWin->mStove->PlayEntry();
  }
};
COMPONENT(UI_FusionEquipmentPanel);

}  // namespace

int64_t MaxFusionTargetNum(const EquipData& recipe, int64_t owned) {
  // Whole pieces only: 23 owned at 5 each give 4. A recipe that needs nothing yields 0 instead of
  // dividing by zero, and a negative count is taken as none.
  return recipe.NeedNum2 > 0 ? std::max<int64_t>(owned, 0) / recipe.NeedNum2 : 0;
}
