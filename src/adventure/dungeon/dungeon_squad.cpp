// The form in which the player picks the five heroes of a dungeon run.
#include "adventure/formation/camp_widgets.h"
#include "adventure/formation/formation_cells.h"
#include "core/state/player_data.h"
#include "net/net_game_manager.h"

namespace {

// One of the five places. A tap on its handle takes the hero out, and a drag carries it to another place.
class UI_DunFormationCell final : public Component {
 public:
  // Null empties it.
  void SetHero(const RolePtr& role) {
    mHeroHead->SetActive(role != nullptr);
    mHeroHead->SetItemUI(role);
  }

  // Public because the formation panel attaches the tap and drag handlers, which need the index of
  // the place.
  WIDGET(PointerTarget, Handle);

 private:
  WIDGET(UI_HeroHeadGridItem, mHeroHead);
};
COMPONENT(UI_DunFormationCell);

// One hero of the strip, masked while it is in the squad.
class UI_DunFormationHeroListItem final : public Component {
 public:
  void SetItemUI(const RolePtr& role, bool placed) {
    mHeroHead->SetItemUI(role);
    mMaskIcon->SetActive(placed);
  }

  WIDGET(UI_HeroHeadGridItem, mHeroHead);

 private:
  WIDGET(Node, mMaskIcon);
};
COMPONENT(UI_DunFormationHeroListItem);

// Keeps the arrangement between openings. The server judges it: even an empty squad is sent.
class UI_DungeonFormationPanel final : public UIBaseForm {
  using Self = UI_DungeonFormationPanel;
  // The number of places. mCells must hold at least this many cells, and CurFormationList has one
  // entry for each.
  static constexpr int mCellMax = 5;

  void OnCreate() override {
    m_CloseBtn->onClick.Add(this, &Self::CloseUI);
    m_SavaFormationBtn->onClick.Add(this, &Self::SavaFormation);
    m_FilterBk->onChange.Add(this, &Self::ShowHeroes);
    for (int index = 0; index < mCellMax; ++index) {
      const Ref<PointerTarget> handle = mCells.at(index)->Handle;
      // The flag is cleared on each press and set when a drag begins. It is not cleared at the end
      // of a drag, so the release is told from a tap whichever of the two events comes first.
      handle->onDown.Add(this, [this] { isDragging = false; });
      handle->onUp.Add(this, [this, index] { OnClickItemLeaveFormation(index); });
      handle->onBeginDrag.Add(this, [this, index] { BeginDrag(index); });
      handle->onDrag.Add(this, &Self::FollowPointer);
      handle->onEndDrag.Add(this, [this, index] { SwapItem1(index); });
    }
  }

  void OnInitedData(const Args&) override {
    // Heroes the player no longer has are dropped from the kept arrangement. A 0 marks an empty
    // place, and the others keep their positions.
    for (int64_t& guid : CurFormationList) {
      if (!Player().GetRole(guid)) guid = 0;
    }
    m_FilterBk->InitFilterState();
    Redraw();
  }

  // Draws the places and the total power from CurFormationList. It also ends a flight or a drag:
  // the moving head is hidden and mIsMoving cleared, so input works again.
  void Redraw() {
    int64_t power = 0;
    for (int index = 0; index < mCellMax; ++index) {
      const RolePtr role = Player().GetRole(CurFormationList[index]);
      mCells.at(index)->SetHero(role);
      if (role) power += role->m_power;
    }
    mPowerContent->SetNumber(power);
    mMoveItem->SetActive(false);
    mIsMoving = false;
    ShowHeroes();
  }

  void ShowHeroes() {
    // Fills mRoles with the heroes of the chosen camp. The rows read from that list by index, so
    // count and list have to come from the same call.
    const int count = Player().GetRolosCount(m_FilterBk->Camp(), enumRoleListSortType::Level, mRoles);
    mNoHeroes->SetActive(count == 0);
    mHeroList->Show<UI_DunFormationHeroListItem>(this, count, [this](UI_DunFormationHeroListItem& row, int index) {
      const RolePtr& role = mRoles->at(index);
      row.SetItemUI(role, Contains(CurFormationList, role->m_guid));
      // Each row hands over its own node, which is where the flight to the squad starts.
      row.mHeroHead->OnSelectedItem = {this, [this, from = row.node()](RolePtr hero) { SelectedItem(hero, from); }};
    });
  }

  void SelectedItem(const RolePtr& role, Ref<Node> row) {
    constexpr int kSquadFull = 5091;
    constexpr int kAlreadyPlaced = 5092;
    constexpr float kFlightSeconds = 0.25f;
    if (mIsMoving) return;
    // The mask on a placed hero does not itself stop the tap, so a second copy is turned away
    // here.
    if (Contains(CurFormationList, role->m_guid)) return TopTips::ShowTopTips(kAlreadyPlaced);
    // Finds the first empty place: in {11, 0, 13, 0, 0} that is index 1.
    const auto free = std::ranges::find(CurFormationList, 0);
    if (free == CurFormationList.end()) return TopTips::ShowTopTips(kSquadFull);
    *free = role->m_guid;
    // Blocks further picks, removals and drags until Redraw runs at the end of the flight. The
    // hero is already in the list by now, so saving during the flight includes it.
    mIsMoving = true;
    Lift(role, row);
    const Vec3 target = mCells.at(free - CurFormationList.begin())->node()->WorldPosition();
    Tween::MoveWorld(mMoveItem->node(), target, kFlightSeconds).OnComplete(this, &Self::Redraw);
  }

  // Places the moving head over its starting point. For an empty place the role is null and the
  // head stays hidden, so dragging such a place shows nothing.
  void Lift(const RolePtr& role, Ref<Node> from) {
    mMoveItem->SetActive(role != nullptr);
    mMoveItem->SetItemUI(role);
    mMoveItem->node()->SetWorldPosition(from->WorldPosition());
  }

  void OnClickItemLeaveFormation(int index) {
    if (isDragging || mIsMoving) return;
    CurFormationList.at(index) = 0;
    Redraw();
  }

  void BeginDrag(int index) {
    // Set even during a flight. If the flight ends before the finger lifts, the release still does
    // not count as a tap that removes the hero.
    isDragging = true;
    // Clears the target of an earlier drag, so that a drop outside every place cannot reuse it.
    UI_DropFormationCell::mTargetIndex = UI_DropFormationCell::kNone;
    if (mIsMoving) return;
    Lift(Player().GetRole(CurFormationList.at(index)), mCells.at(index)->node());
    // Empties the cell on screen only. The list still holds the hero, so a drop that hits nothing
    // brings it back with the Redraw in SwapItem1.
    mCells.at(index)->SetHero(nullptr);
  }

  void FollowPointer(const PointerEvent& event) {
    if (!mIsMoving) mMoveItem->node()->SetWorldPosition({event.position, 0});
  }

  void SwapItem1(int index) {
    const int target = std::exchange(UI_DropFormationCell::mTargetIndex, UI_DropFormationCell::kNone);
    if (mIsMoving) return;
    // Swapping also covers a move to an empty place: dragging index 0 of {11, 0, 13, 0, 0} to 3
    // gives {0, 0, 13, 11, 0}. A target below 0 changes nothing.
    if (target >= 0) std::swap(CurFormationList.at(index), CurFormationList.at(target));
    Redraw();
  }

  void SavaFormation() { NetGameManager::sendmsg(GAME_MSG_ID_DUNGEONHEROLIST, {{"heroIdList", CurFormationList}}); }

  // The dungeon is of no use without a squad.
  void CloseUI() {
    CloseUIForm();
    UIManager::CloseUIForms(UIFormConst::DungeonPanel);
  }

  WIDGETS(UI_DunFormationCell, mCells);
  WIDGET(ListView, mHeroList);
  WIDGET(Node, mNoHeroes);
  WIDGET(UI_HeroHeadGridItem, mMoveItem);
  WIDGET(Text, mPowerContent);
  WIDGET(FormationFilter, m_FilterBk);
  WIDGET(Button, m_CloseBtn);
  WIDGET(Button, m_SavaFormationBtn);
  // Holds hero guids in the order of the cells, with 0 for an empty place. It is sent in this
  // form, so the server sees the gaps too.
  GuidList CurFormationList = GuidList(mCellMax);
  SharedRoleList mRoles;
  bool mIsMoving = false;
  bool isDragging = false;
};
COMPONENT(UI_DungeonFormationPanel);

}  // namespace
