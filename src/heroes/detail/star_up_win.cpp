// The third tab of the hero detail form: the recipe of the next star, and what the star brings.
#include "core/state/hero_rules.h"
#include "heroes/detail/growth_parts.h"
#include "heroes/detail/growth_rules.h"
#include "heroes/detail/role_panel.h"
#include "net/net_game_manager.h"
#include "resources/load_manager.h"
#include "ui/cells/award_cells.h"
#include "ui/cells/list_cells.h"

namespace {

constexpr int kNotEnoughStones = 55;
constexpr int kMaterialsMissing = 5228;
constexpr int kLevelCapRisesTo = 5232;
constexpr int kAtHighestStar = 5234;

// One material slot: grey and blinking until enough heroes are chosen. A tap opens the picker.
class UI_ItemWithCamp final : public Component {
 public:
  void SetCell(const HeroFormulaData::NeedItemData& need) {
    mNeedNum = need.Number;
    m_filter = MaterialFilter(need);
    mIsValid = true;
    const std::string picture = PictureOf(need);
    SetActive(!picture.empty());
    if (!picture.empty()) LoadManager::SetImageSprite(m_HeroIcon, picture);
    LoadManager::SetHeroHeadFrameByStarLvl(m_Frame, need.Star);
    ShowCamp(m_CampType, need.Group);
    ShowHeroStars(m_Stars, need.Star);
    // A new recipe starts from zero chosen heroes, matching the lists that RefreshWin has just
    // cleared. mNeedNum has to be set by now, as the count is compared with it.
    UpdateItemCount(mIndex, 0);
  }

  void Clear() {
    // An unused slot is never short, so it cannot hold back the star-up.
    mIsValid = false;
    SetActive(false);
  }

  void UpdateItemCount(int slot, int count) {
    // The page passes each change to all its cells, and each cell picks out its own slot.
    if (slot != mIndex) return;
    // With 3 needed, a count of 2 shows "2/3", grey and blinking; a count of 3 shows "3/3" in
    // colour and stops the blinking.
    mHasMore = count >= mNeedNum;
    m_ItemCount->SetText(FormatText("{0}/{1}", count, mNeedNum));
    ShowGrey({m_HeroIcon, m_Frame, m_CampType}, !mHasMore);
    ShowGrey(m_Stars, !mHasMore);
    // The cell must sit beneath a UI_MatBlinking, as the result is used without a check.
    const Ref<UI_MatBlinking> blinker = node()->GetInParents<UI_MatBlinking>();
    mHasMore ? blinker->PopList(mBlingbling) : blinker->AddList(mBlingbling);
  }

  bool IsShort() const { return mIsValid && !mHasMore; }

 private:
  PROPERTY(int, mIndex);
  WIDGET(Button, m_SelectedBtn);
  WIDGET(Image, m_HeroIcon);
  WIDGET(Image, m_Frame);
  WIDGET(Image, m_CampType);
  WIDGETS(Image, m_Stars);
  WIDGET(CanvasGroup, mBlingbling);
  WIDGET(Text, m_ItemCount);
  int m_filter = 0;
  int mNeedNum = 0;
  bool mHasMore = false;
  bool mIsValid = false;

  // A hero's card, or for any hero of a star that star's chip.
  static std::string PictureOf(const HeroFormulaData::NeedItemData& need) {
    // A negative HeroId means that the recipe names a star and not a particular hero.
    if (need.HeroId < 0) {
      const ItemData* chip = TableWrapper<ItemData>::GetData(Utility::GetHeroChipByStar(need.Star));
      return chip ? chip->Icon : "";
    }
    const HeroData* hero = TableWrapper<HeroData>::GetData(need.HeroId);
    return hero ? hero->HeroCard : "";
  }

  void OnCreate() override { m_SelectedBtn->onClick.Add(this, &UI_ItemWithCamp::OpenPicker); }

  void OpenPicker() {
    if (m_filter <= 0) return;
    const Ref<UI_RolePanel> panel = node()->GetInParents<UI_RolePanel>();
    // These three fields are how the picker learns which slot it fills, so they are set before it
    // opens: its OpenWin reads the slot and the filter, and its taps read the limit.
    panel->mItemFliterIndex = mIndex;
    panel->SelectedStarFliter = m_filter;
    panel->mItemNeedMax = mNeedNum;
    panel->SetChildWin(RoleWin::MaterialPicker);
  }
};
COMPONENT(UI_ItemWithCamp);

// One side of the comparison: a row's red stars, and its skill that the star-up improves.
class UI_RoleAwakeSkillCell final : public Component {
 public:
  // Draws one side for the given row. The caller passes the same skillIndex to both sides, so that
  // they show one skill at two stages.
  void SetSkillIcon(const HeroData& hero, int skillIndex, int grade) {
    constexpr int kYellowStars = 5;
    const bool top = hero.MaxStar >= kTopStarGrade;
    mSkillPress->Show(hero, skillIndex, grade);
    mStarTop->SetActive(top);
    for (int i = 0; i < std::ssize(mHeroStars); ++i) {
      // Red stars count from the sixth star on. A MaxStar of 7 gives 7 - 5 = 2, so places 0 and 1
      // are lit and the others show their background. From kTopStarGrade upwards the whole row
      // gives way to mStarTop.
      const bool lit = i < hero.MaxStar - kYellowStars;
      mHeroStars[i]->SetActive(!top && lit);
      mHeroStarsBk.at(i)->SetActive(!top && !lit);
    }
  }

 private:
  WIDGET(UI_SkillDelayPress, mSkillPress);
  WIDGETS(Node, mHeroStars);
  WIDGETS(Node, mHeroStarsBk);
  WIDGET(Node, mStarTop);
};
COMPONENT(UI_RoleAwakeSkillCell);

// The tab's page. It checks that the slots are full and the stones suffice; all else is up to the server.
class UI_RoleAwake final : public RoleChildWin {
 public:
  UI_RoleAwake() : RoleChildWin(RoleWin::StarUp) {}

 private:
  WIDGET(Node, mLessMaxLevelObj);
  WIDGET(Node, mMoreMaxLevelObj);
  WIDGET(HeroStars, mTopStars);
  WIDGET(UI_RoleAwakeSkillCell, mCurInfo);
  WIDGET(UI_RoleAwakeSkillCell, mNextInfo);
  WIDGET(Text, mLevelMaxUpDesc);
  WIDGETS(UI_ItemWithCamp, mMatItems);
  WIDGET(CostLabel, mNeedMatNum);
  WIDGET(Button, mQuestBtn);
  bool mHasMax = false;
  // Null at the highest star, and when the table lacks the recipe.
  const HeroFormulaData* m_formula = nullptr;

  void OnCreate() override {
    RoleChildWin::OnCreate();
    mQuestBtn->onClick.Add(this, &UI_RoleAwake::ClickStarUp);
    // Must come after the base OnCreate, which finds the panel.
    Panel().OnUpdateSelectedCount.Add(this, [this](int slot, int count) {
      for (const Ref<UI_ItemWithCamp>& cell : mMatItems) cell->UpdateItemCount(slot, count);
    });
  }

  // Relies on the last RefreshWin, which sets both values. Before the first one, or when the
  // recipe is missing from the table, the page stays hidden.
  void OpenWin() override { mWinObj->SetActive(mHasMax || m_formula); }

  void RefreshWin(RoleWin window) override {
    if (window != RoleWin::StarUp) return;
    // Heroes chosen for an earlier recipe or hero must not slip into the next request.
    Panel().ClearMaterials();
    const HeroData& hero = *Hero().m_heroData;
    // A FormulaID of 0 marks the highest star. Any other id without a row is a gap in the table,
    // and the page closes below.
    mHasMax = hero.FormulaID == 0;
    m_formula = mHasMax ? nullptr : TableWrapper<HeroFormulaData>::GetData(hero.FormulaID);
    mMoreMaxLevelObj->SetActive(mHasMax);
    mLessMaxLevelObj->SetActive(!mHasMax);
    if (m_formula) return ShowRecipe(hero, Hero().m_roleGradLevel);
    if (!mHasMax) return CLoseWin();
    mTopStars->Show(hero.MaxStar);
    mNeedMatNum->ShowText(kGradeStoneItemId, ToText(Player().GetItemCount(kGradeStoneItemId)));
  }

  void ShowRecipe(const HeroData& hero, int grade) {
    const auto needs = StarUpMaterials(*m_formula);
    for (size_t i = 0; i < mMatItems.size(); ++i) {
      // Needs fill the cells in order, and spare cells are cleared: with two needs and three
      // cells, the third is hidden and no longer counts as short.
      i < needs.size() ? mMatItems[i]->SetCell(needs[i]) : mMatItems[i]->Clear();
    }
    ShowOwnedAndNeeded(*mNeedMatNum, kGradeStoneItemId, m_formula->Cost);
    mLevelMaxUpDesc->SetText(Global::FindString(kLevelCapRisesTo) + ToText(NextLevelCap(grade, hero.MaxStar)));

    const HeroData* next = TableWrapper<HeroData>::GetData(m_formula->NextHeroId);
    const int skillIndex = Utility::GetSkillIndex(hero.MaxStar);
    mCurInfo->SetSkillIcon(hero, skillIndex, grade);
    // Without a row for the next star, only the current side of the comparison is shown.
    mNextInfo->SetActive(next != nullptr);
    if (next) mNextInfo->SetSkillIcon(*next, skillIndex, grade);
  }

  void ClickStarUp() {
    if (!m_formula) return TopTips::ShowTopTips(kAtHighestStar);
    // The recipe is checked before the materials and the materials before the stones, so the
    // player gets one tip at a time. Nothing is deducted here.
    if (std::ranges::any_of(mMatItems, [](const auto& cell) { return cell->IsShort(); })) {
      return TopTips::ShowTopTips(kMaterialsMissing);
    }
    if (Player().GetItemCount(kGradeStoneItemId) < m_formula->Cost) return TopTips::ShowTopTips(kNotEnoughStones);
    UI_RolePanel& panel = Panel();
    panel.PlayAwakeSound();
    // Kept because the hero will have its new row by the time the result window opens; RowBefore
    // finds the old one through this id.
    panel.mLastRoleTabId = Hero().m_tabId;
    // The binding needs exactly three lists. A change of kMaterialSlots stops the build here,
    // where the message fields have to change with it.
    const auto& [first, second, third] = panel.mSelectedGuidLists;
    NetGameManager::sendmsg(
        GAME_MSG_ID_HEROSTARUP,
        {{"heroId", panel.RoleGuid()}, {"stuffIdList1", first}, {"stuffIdList2", second}, {"stuffIdList3", third}});
  }
};
COMPONENT(UI_RoleAwake);

}  // namespace
