// The equipment tab of the hero detail form, with its six slots, and the list that a piece is picked from.
#include "core/game_config_data.h"
#include "heroes/bag/artifact_tip.h"
#include "heroes/crystal_form.h"
#include "heroes/detail/role_panel.h"
#include "heroes/wearables.h"
#include "net/net_game_manager.h"
#include "ui/cells/item_cell.h"
#include "ui/dialogs/details_tips.h"

namespace {

constexpr int kPutOnText = 5001;
constexpr int kLevelUpText = 5121;
constexpr int kTakeOffText = 5127;
constexpr int kReplaceText = 5128;
constexpr int kConvertText = 5131;

// One slot for equipment or the artifact. It blinks while it could be filled, and has a red point while it could be
// bettered.
class UI_RoleWearCell final : public Component {
 public:
  void SetCellState(const S_Role& role) {
    mCurEquipTabId = role.WornItem(mCellType);
    const ItemData* worn = TableWrapper<ItemData>::GetData(mCurEquipTabId);
    mWornCell->SetActive(worn != nullptr);
    mCellBtn->SetActive(!worn);
    // Blinking needs an empty slot and a fitting piece in the bag, while the red point needs a
    // worn piece to compare with, so the two never show together.
    mblingbling->SetActive(mCurEquipTabId < 1 && !GetItemsByEquipPos(mCellType).empty());
    mRedPoint->SetActive(worn && HasBetterPiece(mCellType, *worn));
    if (worn) mWornCell->SetItemUI(worn, 0, false);
  }

 private:
  PROPERTY(enumWearEquipPosType, mCellType);
  WIDGET(UI_ItemCell, mWornCell);
  WIDGET(Button, mCellBtn);
  WIDGET(Node, mblingbling);
  WIDGET(Node, mRedPoint);
  // The table id seen by the last SetCellState. Taps act on this copy, so the cell must be
  // refreshed whenever the worn piece changes.
  int mCurEquipTabId = 0;

  UI_RolePanel& Panel() const { return *node()->GetInParents<UI_RolePanel>(); }

  void OnCreate() override {
    // SetCellState shows either the bare button or the worn cell, so both lead to the same
    // handler, which tells the cases apart by the id.
    mCellBtn->onClick.Add(this, &UI_RoleWearCell::ClickCell);
    mWornCell->OnSelectedItem = {this, &UI_RoleWearCell::ClickCell};
  }

  void ClickCell() {
    UI_RolePanel& panel = Panel();
    // These two fields are how the picker learns what was tapped: UI_FliterEquipWin reads them to
    // choose between a plain tip and a comparison. They are set before any window opens, and an id
    // below zero is stored as 0.
    panel.mIsEmpty = mCurEquipTabId < 1;
    panel.mSelectedItemTabId = std::max(mCurEquipTabId, 0);
    if (panel.mIsEmpty) return panel.OpenAllAbleEquips(mCellType);
    const ItemData* item = TableWrapper<ItemData>::GetData(mCurEquipTabId);
    const EquipData* equip = TableWrapper<EquipData>::GetData(mCurEquipTabId);
    mCellType == enumWearEquipPosType::Artifact ? OpenArtifactTip(item, equip) : OpenEquipmentTip(item, equip);
  }

  void OpenEquipmentTip(const ItemData* item, const EquipData* equip) {
    UIManager::ShowUIForms(
        UIFormConst::DetailsTips,
        {DetailsKind::kWornEquipment, Arg::Of(item), Arg::Of(equip), Panel().mSelectedRole, kTakeOffText, kReplaceText,
         TakeOffFrom(UIFormConst::DetailsTips), Action{this, &UI_RoleWearCell::LookotherEquip}});
  }

  void OpenArtifactTip(const ItemData* item, const EquipData* equip) {
    // The level-up action is passed only if the artifact's next id has an item row; at the end of
    // the chain an empty Action goes in its place.
    const bool canLevelUp = equip && TableWrapper<ItemData>::GetData(equip->ArtNextId);
    UIManager::ShowUIForms(UIFormConst::ArtifactLevelUpTip,
                           {ArtifactLevelUpTip::Labels::ById, Arg::Of(item), Arg::Of(equip), kTakeOffText, kReplaceText,
                            Panel().mSelectedRole, TakeOffFrom(UIFormConst::ArtifactLevelUpTip),
                            Action{this, &UI_RoleWearCell::LookotherEquip},
                            canLevelUp ? Action{this, &UI_RoleWearCell::LevelUpArtifact} : Action{}});
  }

  // Builds the take-off action for whichever tip shows it. The tip is closed here and not left to
  // the reply, because RoleTakeoffEquip closes DetailsTips but not the artifact tip. The request
  // names the slot, not the piece.
  Action TakeOffFrom(UIFormConst tip) {
    return {this, [this, tip] {
              UIManager::CloseUIForms(tip);
              NetGameManager::sendmsg(GAME_MSG_ID_TAKEOFFEQUIP, {{"heroId", Panel().RoleGuid()}, {"pos", mCellType}});
            }};
  }

  // Serves the replace button of both kinds of tip, so it closes both forms without asking which
  // one was open.
  void LookotherEquip() {
    Panel().OpenAllAbleEquips(mCellType);
    UIManager::CloseUIForms(UIFormConst::DetailsTips);
    UIManager::CloseUIForms(UIFormConst::ArtifactLevelUpTip);
  }

  void LevelUpArtifact() {
    UIManager::CloseUIForms(UIFormConst::ArtifactLevelUpTip);
    Panel().OpenArtifactLevelupWin();
  }
};
COMPONENT(UI_RoleWearCell);

// The crystal's slot: locked below a level, then shaking until a tap asks for the first crystal.
class UI_RoleWearCrystalCell final : public Component {
 public:
  void SetCellState(const S_Role& role) {
    const bool open = role.m_roleLevel >= GameConfigData::CrystalOpenLevel;
    // Below the opening level the slot counts as unfilled even if the hero has a crystal id, so
    // the locked view wins.
    const bool filled = open && role.m_crystalId > 0;
    mLevelMoreObj->SetActive(filled);
    mLockBtn->SetActive(!filled);
    mLockedObj->SetActive(!open);
    m_OpenLevel->SetText("Lv" + ToText(GameConfigData::CrystalOpenLevel));
    // Comes before the early return so that a slot that has just been filled also stops shaking
    // and loses its flowing material.
    Invite(open && !filled);
    if (!filled) return;
    const GemStoneData* crystal = TableWrapper<GemStoneData>::GetData(role.m_crystalId);
    mLevelMoreObj->SetCrystal(crystal, 0, false);
    // Left unchanged when the slot is unfilled. That does no harm, because ClickCrystal, its only
    // reader, is reached through the crystal cell, which is hidden then.
    mIsLevelMore = crystal && crystal->NextId1 > 0;
  }

 private:
  WIDGET(UI_CrystalItemCell, mLevelMoreObj);
  WIDGET(Button, mLockBtn);
  WIDGET(Image, mDefaultBk);
  WIDGET(Node, mLockedObj);
  WIDGET(Text, m_OpenLevel);
  PROPERTY(std::shared_ptr<Material>, flowMaterial);
  bool mIsLevelMore = false;
  Tween se;

  RolePtr Hero() const { return node()->GetInParents<UI_RolePanel>()->mSelectedRole; }

  void OnCreate() override {
    mLevelMoreObj->mItemCell->OnSelectedItem = {this, &UI_RoleWearCrystalCell::ClickCrystal};
    mLockBtn->onClick.Add(this, [this] {
      // The first crystal is asked for with the level-up message, so the reply arrives in
      // CrystalLevelUp like that of any later level.
      NetGameManager::sendmsg(GAME_MSG_ID_HEROCRYSTUPEVEL, {{"heroId", Hero()->m_guid}, {"isLock", 0}});
    });
  }

  void Invite(bool invite) {
    constexpr float kShakeStrength = 5;
    constexpr float kShakeSeconds = 0.5f;
    constexpr float kRestSeconds = 1;
    mDefaultBk->material = invite ? flowMaterial : nullptr;
    // The sequence is built once, on the first call, and then reused, so two shakes never pull at
    // the same button. One round lasts 1.5 seconds, 0.5 of shaking and 1 of rest, and repeats
    // until it is rewound.
    if (!se) {
      se = Tween::Sequence(this)
               .Append(Tween::ShakePosition(mLockBtn->node(), {kShakeStrength, kShakeStrength, 0}, kShakeSeconds))
               .AppendInterval(kRestSeconds)
               .SetLoops(Tween::kForever);
    }
    // Rewind puts the button back where it started; merely pausing could leave it shifted in the
    // middle of a shake.
    invite ? se.Restart() : se.Rewind();
  }

  // Converting is offered for any worn crystal, but levelling up only if SetCellState found a next
  // crystal. Otherwise an empty Action is passed.
  void ClickCrystal() {
    const RolePtr role = Hero();
    UIManager::ShowUIForms(UIFormConst::DetailsTips, {DetailsKind::kWornCrystal, role->m_crystalId, role, kConvertText,
                                                      kLevelUpText, Opening(CrystalWinType::Convert),
                                                      mIsLevelMore ? Opening(CrystalWinType::LevelUp) : Action{}});
  }

  // The hero is looked up when the button is pressed, not when the tip opens, so the pop-up gets
  // the hero selected at that moment.
  Action Opening(CrystalWinType type) {
    return {this, [this, type] {
              UIManager::CloseUIForms(UIFormConst::DetailsTips);
              UIManager::ShowUIForms(UIFormConst::Crystal, {type, Hero()});
            }};
  }
};
COMPONENT(UI_RoleWearCrystalCell);

// The tab's page. The server chooses what its two buttons move.
class UI_HeroEquipWin final : public RoleChildWin {
 public:
  UI_HeroEquipWin() : RoleChildWin(RoleWin::Equipment) {}

 private:
  WIDGET(UI_RoleWearCrystalCell, mCrystalCell);
  WIDGETS(UI_RoleWearCell, mWearCells);
  WIDGET(Button, mOneKeyTakeOffBtn);
  WIDGET(Button, mOneKeyPutOnBtn);

  void OnCreate() override {
    RoleChildWin::OnCreate();
    mOneKeyTakeOffBtn->onClick.Add(this, [this] { Send(GAME_MSG_ID_TAKEOFFALLEQUIP); });
    mOneKeyPutOnBtn->onClick.Add(this, [this] { Send(GAME_MSG_ID_WEARALLEQUIP); });
  }

  // Only the hero is named in the request; which pieces move is not decided here.
  void Send(GAME_MSG_ID id) { NetGameManager::sendmsg(id, {{"heroId", Panel().RoleGuid()}}); }

  void RefreshWin(RoleWin window) override {
    if (window != RoleWin::Equipment) return;
    mCrystalCell->SetCellState(Hero());
    // Each cell finds its own piece through its mCellType, so the order of the cells in the list
    // does not matter.
    for (const Ref<UI_RoleWearCell>& cell : mWearCells) cell->SetCellState(Hero());
  }
};
COMPONENT(UI_HeroEquipWin);

// The bag's pieces for the slot that was tapped.
class UI_FliterEquipWin final : public RoleChildWin {
 public:
  UI_FliterEquipWin() : RoleChildWin(RoleWin::EquipPicker) {}

 private:
  WIDGET(ListView, mPieceList);
  WIDGET(Node, mNoItemsSprite);
  int mSelectedItemTabId = 0;

  void OpenWin() override {
    RoleChildWin::OpenWin();
    // The panel's list must be filled before this window opens, as the count is taken here once.
    // The cells then read the panel's list by index and not a copy, so it must not shrink while
    // they can still be drawn.
    const size_t count = Panel().mFliterItems.size();
    mNoItemsSprite->SetActive(count == 0);
    mPieceList->ShowGrid<UI_ItemCell>(this, count, [this](UI_ItemCell& cell, int index) {
      const S_Item& piece = *Panel().mFliterItems.at(index);
      cell.OnSelectedItem = {this, [this](int itemId, Ref<Node>) { ClickItem(itemId); }};
      cell.SetItemUI(piece.m_data, piece.m_num, true);
    });
  }

  void RefreshWin(RoleWin window) override {
    // A refresh of the equipment tab means that the worn pieces may have changed, so the picker
    // closes instead of redrawing a list made for the old state.
    if (window == RoleWin::Equipment) CLoseWin();
  }

  void ClickItem(int itemId) {
    if (itemId < 1) return;
    // Kept in a field because SendWear takes no arguments and runs only later, when the tip's
    // button is pressed.
    mSelectedItemTabId = itemId;
    const UI_RolePanel& panel = Panel();
    const Action wear{this, &UI_FliterEquipWin::SendWear};
    // An empty slot has nothing to compare with, so the piece gets a plain tip with a put-on
    // button. Otherwise the worn piece and the chosen one are shown side by side with a replace
    // button.
    if (panel.mIsEmpty) {
      UIManager::ShowUIForms(UIFormConst::DetailsTips,
                             {DetailsKind::kForHero, itemId, panel.RoleGuid(), kPutOnText, wear});
    } else {
      UIManager::ShowUIForms(UIFormConst::CompareItemTip,
                             {0, panel.mSelectedItemTabId, itemId, panel.mSelectedRole, kReplaceText, wear});
    }
  }

  void SendWear() {
    // Unlike taking off, this names the piece and no slot. The tips stay open until RolePutonEquip
    // closes them on the reply.
    NetGameManager::sendmsg(GAME_MSG_ID_WEAREQUIP, {{"heroId", Panel().RoleGuid()}, {"tabId", mSelectedItemTabId}});
  }
};
COMPONENT(UI_FliterEquipWin);

}  // namespace
