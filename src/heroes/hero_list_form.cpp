// The hero list: the player's own heroes, or the catalogue of every kind, by camp.
#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "net/net_game_manager.h"
#include "ui/cells/hero_cells.h"
#include "ui/cells/list_cells.h"
#include "ui/form.h"

namespace {

// The values index mTagBtns and mSelectedIcons, so their order must match that of the widgets.
enum class enumHeroWinTag { Mine, All };

constexpr int kMineTitle = 5050;
constexpr int kAllTitle = 5059;
constexpr int kBuyCellsQuestion = 5236;

// The price rises by HeroBagAddCost with each step of m_playerNumforBagBuy and stops at
// MaxCostBuyCellPrice. With a base of 100, a step of 50 and a maximum of 180, counts 0, 1, 2 and 3
// give 100, 150, 180 and 180. The count is widened first, so the product is computed in 64 bits.
int64_t BagCellsPrice() {
  using namespace GameConfigData;
  return std::min<int64_t>(MaxCostBuyCellPrice, HeroBagCost + int64_t{Player().m_playerNumforBagBuy} * HeroBagAddCost);
}

// A tap on a head opens the hero's details, which go on through the same list.
class UI_HeroPanel final : public UIBaseForm {
  enum class ArrowState { Down, Up };

  WIDGET(Text, m_Title);
  WIDGETS(Button, mTagBtns);
  WIDGETS(Node, mSelectedIcons);
  WIDGET(CampFilter, mToggleBtns);
  WIDGET(ListView, m_HeroList);
  WIDGET(Node, m_EmptyTip);
  WIDGET(Node, m_PlayerAdjustObj);
  WIDGET(Text, m_HeroCount);
  WIDGET(Button, m_AddGridBtn);
  WIDGET(Button, m_SortBtn);
  WIDGET(Node, m_SortArrow);
  WIDGET(Node, m_SortChildRoot);
  WIDGET(Button, LevelSort);
  WIDGET(Button, GradeSort);
  WIDGET(Text, m_LevelDesc);
  WIDGET(Text, m_GradeDesc);

  enumHeroWinTag m_CurWinTag = enumHeroWinTag::Mine;
  CampTypeEnum m_CurCampFilter = CampTypeEnum::None;
  enumRoleListSortType m_CurSortType = enumRoleListSortType::Default;
  ArrowState m_CurArrowState = ArrowState::Down;
  // The heroes that ShowHeroes listed last. The cells read it by index, and the details form gets
  // the same list.
  SharedRoleList mResRoles;
  // Its completion opens the sort menu, so CloseSortMenu has to kill it.
  Tween m_arrowTurn;

  void OnCreate() override {
    for (const enumHeroWinTag tag : {enumHeroWinTag::Mine, enumHeroWinTag::All}) {
      mTagBtns.at(ToInt(tag))->onClick.Add(this, [this, tag] { SelectTag(tag); });
    }
    mToggleBtns->onChange.Add(this, &UI_HeroPanel::SelectCamp);
    m_SortBtn->onClick.Add(this, &UI_HeroPanel::FlipSortMenu);
    LevelSort->onClick.Add(this, [this] { SelectSort(enumRoleListSortType::Level); });
    GradeSort->onClick.Add(this, [this] { SelectSort(enumRoleListSortType::Grade); });
    m_AddGridBtn->onClick.Add(this, &UI_HeroPanel::ClickAddGridBtn);
  }

  void OnInitedData(const Args&) override {
    m_CurCampFilter = CampTypeEnum::None;
    OpenPanel();
  }

  void OnRefreshData(const Args&) override { ShowHeroCount(); }

  void OnDisplay() override {
    // The flag is cleared as it is read, so the list is rebuilt once for it.
    if (std::exchange(Player().mHeroWinRefresh, false)) OpenPanel();
  }

  void OpenPanel() {
    // Set before SelectTag, which then sees no change of tag and redraws with the camp kept.
    // Coming from the catalogue, it would otherwise reset the camp to None.
    m_CurWinTag = enumHeroWinTag::Mine;
    CloseSortMenu();
    ShowHeroCount();
    // A list shown again keeps its camp, and a filter is always shown lit.
    mToggleBtns->SetCamp(m_CurCampFilter);
    SelectTag(enumHeroWinTag::Mine);
  }

  void ShowHeroCount() {
    m_HeroCount->SetText(FormatText("{0}/{1}", Player().m_Roles.size(), Player().m_playerBagCellCountMax()));
  }

  // Tapping the current tag again just redraws. A change goes through SelectCamp: the player's own
  // list starts without a camp filter, while the catalogue takes over the current one. Thus None
  // on the own list becomes Renlei in the catalogue, and None again on the way back.
  void SelectTag(enumHeroWinTag tag) {
    const bool mine = tag == enumHeroWinTag::Mine;
    m_Title->SetTextId(mine ? kMineTitle : kAllTitle);
    m_PlayerAdjustObj->SetActive(mine);
    for (int i = 0; i < std::ssize(mSelectedIcons); ++i) mSelectedIcons[i]->SetActive(i == ToInt(tag));
    if (mine) m_CurSortType = enumRoleListSortType::Default;
    if (std::exchange(m_CurWinTag, tag) == tag) return ShowHeroes();
    SelectCamp(mine ? CampTypeEnum::None : m_CurCampFilter);
  }

  // The catalogue always shows one camp.
  void SelectCamp(CampTypeEnum camp) {
    const bool needsCamp = m_CurWinTag == enumHeroWinTag::All && camp == CampTypeEnum::None;
    m_CurCampFilter = needsCamp ? CampTypeEnum::Renlei : camp;
    // The toggles get the corrected camp, so clearing the filter in the catalogue lights Renlei
    // again.
    mToggleBtns->SetCamp(m_CurCampFilter);
    ShowHeroes();
  }

  void SelectSort(enumRoleListSortType sort) {
    m_CurSortType = sort;
    ShowHeroes();
    CloseSortMenu();
  }

  // Fetches the matching heroes anew and rebuilds the grid. The sort applies to the player's own
  // list; the catalogue call does not take it.
  void ShowHeroes() {
    const int count = m_CurWinTag == enumHeroWinTag::All
                          ? Player().GetHerosCount(m_CurCampFilter, mResRoles)
                          : Player().GetRolosCount(m_CurCampFilter, m_CurSortType, mResRoles);
    m_LevelDesc->SetColor(SortColor(enumRoleListSortType::Level));
    m_GradeDesc->SetColor(SortColor(enumRoleListSortType::Grade));
    m_EmptyTip->SetActive(count < 1);
    m_HeroList->ShowGrid<UI_HeroHeadGridItem>(this, count, [this](UI_HeroHeadGridItem& cell, int index) {
      // The player's own list may have shrunk since it was counted.
      if (index >= std::ssize(*mResRoles)) return cell.SetActive(false);
      cell.OnSelectedItem = {this, &UI_HeroPanel::ClickHeadItem};
      cell.SetItemUI((*mResRoles)[index]);
    });
  }

  Color SortColor(enumRoleListSortType sort) const {
    const Color yellow{1, 235 / 255.0f, 4 / 255.0f, 1};
    const Color beige{0.84f, 0.76f, 0.68f, 1};
    return sort == m_CurSortType ? yellow : beige;
  }

  void FlipSortMenu() {
    constexpr float kTurnSeconds = 0.1f;
    if (m_CurArrowState == ArrowState::Up) return CloseSortMenu();
    // Set before the turn ends, so a second tap during the turn closes the menu instead of
    // starting another turn.
    m_CurArrowState = ArrowState::Up;
    m_arrowTurn = Tween::Rotate(m_SortArrow, {0, 0, -180}, kTurnSeconds).OnComplete(this, [this] {
      m_SortChildRoot->SetActive(true);
    });
  }

  void CloseSortMenu() {
    // Without this, a turn still running would open the menu after it was closed.
    m_arrowTurn.Kill();
    m_CurArrowState = ArrowState::Down;
    m_SortArrow->SetEuler(Vec3(0));
    m_SortChildRoot->SetActive(false);
  }

  void ClickHeadItem(RolePtr role) {
    if (role) UIManager::ShowUIForms(UIFormConst::Role, {role, mResRoles});
  }

  void ClickAddGridBtn() {
    MsgBox::Ask(FormatText(Global::FindString(kBuyCellsQuestion), BagCellsPrice(), GameConfigData::BagAddOnceNum),
                {this, [] { NetGameManager::sendmsg(GAME_MSG_ID_BUYHEROBAGPOS, JsonData::Object()); }});
  }
};
COMPONENT(UI_HeroPanel);

}  // namespace
