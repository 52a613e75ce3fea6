/*
 * Fills a hero cell from an owned hero, a table row or a formula's need, and passes taps on it to
 * the form. Faces go through ShowHero, or ShowAnyHero where a formula names no hero, and the stars
 * end in SetStars. Which heroes are picked is not kept here: the pick records and the player data
 * are asked during filling, so a cell must be filled again to show a change. Taps hand on
 * m_itemInfo, the last owned hero set.
 */
#include "ui/cells/role_head_item.h"

#include <span>

#include "core/state/arena_records.h"
#include "core/state/player_data.h"
#include "core/text_format.h"
#include "ui/cells/hero_cells.h"
#include "ui/cells/hero_picks.h"
#include "ui/floating_tips.h"

COMPONENT(UI_RoleHeadItem);
COMPONENT(UI_RoleHeadItemBase);

namespace {

constexpr int kHeroIsLocked = 1194;
constexpr int kDefendsCrystalArena = 1195;
constexpr int kDefendsTeamArena = 1196;
constexpr int kAnyHeroOfCamp = -1;

// Where the rightmost star stands and how far apart they are, for one star, two stars and so on.
struct StarSpacing {
  float start;
  float step;
};
// Star 0 stands at the start and each further one a step to its left: two stars take {13, 26} and
// stand at 13 and -13, centred on 0.
constexpr StarSpacing kYellowSpacing[] = {{0, 25}, {13, 26}, {25, 25}, {39, 26}, {50, 25}};
constexpr StarSpacing kRedSpacing[] = {{0, 30}, {16, 30}, {29, 30}, {44.8f, 30}};
constexpr int kLastYellowGrade = 5;

// A count of 0 hides the row and never reaches the table; a larger one must not exceed the number
// of spacings.
void PlaceStars(const Images& stars, int count, std::span<const StarSpacing> spacings) {
  ShowFirst(stars, count);
  for (int i = 0; i < count; ++i) {
    const StarSpacing spacing = spacings[count - 1];
    stars.at(i)->node()->SetPosition(spacing.start - spacing.step * static_cast<float>(i), 0);
  }
}

// The text id of the reason why a hero cannot be given up, if there is one.
std::optional<int> LockReason(const S_Role& role) {
  const ArenaTeamBaseData& teamArena = *Player().mArenaTeamBaseData;
  // The first match wins, so a locked hero that also defends an arena is reported as locked.
  if (role.m_lock == 1) return kHeroIsLocked;
  if (Contains(Player().mFormationHeroGuids4CrystalArena, role.m_guid)) return kDefendsCrystalArena;
  if (teamArena.mCurState > 0 && Contains(teamArena.mDefFormationGids, role.m_guid)) return kDefendsTeamArena;
  return std::nullopt;
}

bool IsPickedToDecompose(int64_t guid) {
  const DecomposePicks* picks = DecomposePicks::Live();
  return picks && (Contains(picks->m_SelectManuallyHeroId, guid) || Contains(picks->m_FastIntoHeroId, guid));
}

bool IsUsedByPub(const PubPicks& picks, int64_t guid) {
  return Contains(Player().m_PubTaskAllFormationHero, guid) || Contains(picks.m_CurrentSelectHeroId, guid);
}

// Slot 0 holds a single hero, the later ones a list each: slot 2 looks in laterSlots[1], which is
// specifyIdArray. Any other slot number gives false.
bool IsPickedToCompound(int64_t guid, int slot) {
  const CompoundPicks* picks = CompoundPicks::Live();
  if (!picks) return false;
  const GuidList* laterSlots[] = {&picks->attachIdArray, &picks->specifyIdArray, &picks->randomIdArray};
  if (slot == 0) return guid == picks->masterId;
  return slot > 0 && slot <= std::ssize(laterSlots) && Contains(*laterSlots[slot - 1], guid);
}

}  // namespace

bool IsProtected(const S_Role& role) { return LockReason(role).has_value(); }

void UI_RoleHeadItem::OnCreate() {
  m_SelectedBtn->onClick.Add(this, [this] {
    ClickHero();
    if (m_reportsSelection) SelectedItem();
  });
  if (m_LockBtn) m_LockBtn->onClick.Add(this, &UI_RoleHeadItem::ClickLock);
}

void UI_RoleHeadItem::SetItemUI(const RolePtr& role, enumHeroHeadType type) {
  // Done first even for a null role, as it clears m_itemInfo; the pictures then stay as they were.
  SetDrunkeryHeroUI(role);
  if (!role) return;
  ShowHero(*role->m_heroData);
  switch (type) {
    case enumHeroHeadType::None: return;
    case enumHeroHeadType::HeroDecompose:
      m_IsSelect = IsPickedToDecompose(role->m_guid);
      // Only turned on here, not off, because the mask may already be up for a hero never owned.
      if (m_IsSelect) m_Mask->SetActive(true);
      break;
    case enumHeroHeadType::DrunkeryHeroList:
      if (const PubPicks* picks = PubPicks::Live()) {
        // The flag is set on the hero itself, not on the cell, so whoever shares the role sees it.
        role->m_IsSelect = IsUsedByPub(*picks, role->m_guid);
        m_Mask->SetActive(role->m_IsSelect);
      }
      break;
    case enumHeroHeadType::Replacement:
      role->m_IsSelect = false;
      m_Mask->SetActive(false);
      break;
  }
  ShowLock();
}

void UI_RoleHeadItem::SetHeadUI(const RolePtr& role, const HeroData* hero, int level) {
  m_HeroLevel->SetNumber(level);
  if (hero) ShowHero(*hero);
  if (role && PubPicks::Live()) role->m_IsSelect = IsUsedByPub(*PubPicks::Live(), role->m_guid);
  m_Mask->SetActive(false);
}

void UI_RoleHeadItem::SetDrunkeryHeroUI(const RolePtr& role) {
  m_itemInfo = role;
  if (!role) return;
  mIsMirror = role->m_isMirror;
  m_HeroLevel->SetNumber(role->m_roleLevel);
  m_Mask->SetActive(IsNeverOwned(*role));
  SetStars(role->m_heroData->MaxStar);
}

void UI_RoleHeadItem::SetHeroComHead(int64_t guid, int slot) {
  const RolePtr role = Player().GetRole(guid);
  if (!role) return;
  m_itemInfo = role;
  HeroComGuid = guid;
  m_HeroLevel->SetNumber(role->m_roleLevel);
  ShowHero(*role->m_heroData);
  ShowPicked(IsPickedToCompound(guid, slot));
  ShowLock();
}

void UI_RoleHeadItem::SetHeroHead(int heroTabId, int starGrade) {
  if (const HeroData* hero = TableWrapper<HeroData>::GetData(heroTabId)) {
    heroTabeid = heroTabId;
    m_HeroLevel->SetText("");
    ShowPicked(false);
    // Without a grade, a row with Star 3 and MaxStar 5 gets the frame for 3 and five stars; a
    // given grade of 4 sets both to 4.
    ShowHero(*hero, starGrade < 1 ? hero->Star : starGrade, starGrade < 1 ? hero->MaxStar : starGrade);
  }
  if (const CompoundPicks* picks = CompoundPicks::Live()) ShowPicked(heroTabId == picks->m_CurrentSelectTabid);
}

void UI_RoleHeadItem::SetCostHeroHead(int heroTabId, const HeroFormulaData::NeedItemData* need) {
  const HeroData* given = TableWrapper<HeroData>::GetData(heroTabId);
  // Past this line `need` is set whenever `given` is null, which the branches below rely on.
  if (!given && !need) return;
  m_HeroLevel->SetText("");
  ShowPicked(false);
  if (given) {
    ShowHero(*given);
  } else if (const HeroData* needed = TableWrapper<HeroData>::GetData(need->HeroId)) {
    ShowHero(*needed, needed->Star, need->Star);
  } else if (need->HeroId == kAnyHeroOfCamp) {
    ShowAnyHero(need->Group, need->Star);
  }
  SetNeedNum(need, 0);
}

void UI_RoleHeadItem::SetNeedNum(const HeroFormulaData::NeedItemData* need, int selected) {
  if (!m_NeedNum || !need) return;
  // Full means exactly the number: 1 of 2 is a white 1/2 under a grey picture, 2 of 2 a green one
  // in colour.
  const bool full = selected == need->Number;
  m_NeedNum->SetActive(true);
  m_NeedNum->SetText(
      FormatText("<color={0}>{1}/{2}</color>", full ? "#48F81E" : "#FFFFFF", std::max(selected, 0), need->Number));
  ShowGrey({m_HeroCampIcon, m_HeroIcon}, !full);
  ShowGrey(m_YellowStars, !full);
}

void UI_RoleHeadItem::SetDungeonHeadUI(int heroTabId, int level, int dead) {
  SetHeadUI(nullptr, TableWrapper<HeroData>::GetData(heroTabId), level);
  // Grey is set both ways, so a cell used again for a living hero gets its colours back.
  ShowGrey({m_HeroCampIcon, m_HeroJobIcon, m_HeroIcon, m_Frame, m_StarTop}, dead == 1);
  ShowGrey(m_YellowStars, dead == 1);
  ShowGrey(m_StarRed, dead == 1);
}

// All three kinds are written on each call, so a reused cell keeps no old stars. Grade 3 shows
// three yellow ones, grade 7, if below kTopStarGrade, two red, and kTopStarGrade or more the top
// star alone.
void UI_RoleHeadItem::SetStars(int starGrade) {
  const bool isRed = starGrade > kLastYellowGrade && starGrade < kTopStarGrade;
  PlaceStars(m_YellowStars, starGrade <= kLastYellowGrade ? starGrade : 0, kYellowSpacing);
  PlaceStars(m_StarRed, isRed ? starGrade - kLastYellowGrade : 0, kRedSpacing);
  m_StarTop->SetActive(starGrade >= kTopStarGrade);
}

void UI_RoleHeadItem::ClickHero() {
  OnSelectedItemObj(m_itemInfo, node());
  OnSelectedHeroObj(heroTabeid, node());
  OnHeroComNeedObj(node());
}

void UI_RoleHeadItem::ClickLock() {
  if (!m_itemInfo) return;
  // Worked out anew at the tap, so the tip gives the present reason even if the lock picture is
  // older.
  if (const std::optional<int> reason = LockReason(*m_itemInfo)) TopTips::ShowTopTips(*reason);
}

void UI_RoleHeadItem::ShowHero(const HeroData& hero, int frameStar, int stars) {
  HeroFace{m_HeroIcon, m_Frame, m_HeroCampIcon, m_HeroJobIcon}.Show(hero, frameStar);
  SetStars(stars);
}

// A slot is used for one formula after another, so the last hero's pictures must give way to the layout's own.
void UI_RoleHeadItem::ShowAnyHero(int camp, int stars) {
  SetSpriteNow(m_HeroIcon, blankCardSprite);
  SetSpriteNow(m_Frame, blankFrameSprite);
  ShowCamp(m_HeroCampIcon, camp);
  ShowCareer(m_HeroJobIcon, 0);
  SetStars(stars);
}

void UI_RoleHeadItem::ShowPicked(bool picked) {
  m_IsSelect = picked;
  m_Mask->SetActive(picked);
}

void UI_RoleHeadItem::ShowLock() {
  // m_itemInfo must hold a role by now; both callers see to that.
  if (m_Lock) m_Lock->SetActive(IsProtected(*m_itemInfo));
}

void UI_RoleHeadItemBase::Init() {
  for (const Ref<UI_RoleHeadItem>& cell : mGridArray) cell->Init();
}
