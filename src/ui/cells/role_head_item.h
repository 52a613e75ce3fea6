// The hero cell of the lists that heroes are picked from (layout RoleHead): with a career, a mask for picked heroes, a
// lock for those that cannot be given up, and a count for formula slots. It asks hero_picks.h what is picked.
#pragma once

#include "core/state/hero_records.h"
#include "resources/rows/hero_rows.h"
#include "ui/cells/cell_parts.h"

// Whether the hero is locked or defends an arena, and so cannot be given up.
bool IsProtected(const S_Role& role);

// The form that a cell is filled for.
enum class enumHeroHeadType { None, HeroDecompose, DrunkeryHeroList, Replacement };

class UI_RoleHeadItem : public Component {
 public:
  void SetItemUI(const RolePtr& role, enumHeroHeadType type);
  // A table hero, unmasked. `role` may be null; else its m_IsSelect comes to say whether the pub has it in use.
  void SetHeadUI(const RolePtr& role, const HeroData* hero, int level);
  // Leaves the pictures as they are.
  void SetDrunkeryHeroUI(const RolePtr& role);
  // An owned hero as a material for a slot (0 to 3) of the compound form.
  void SetHeroComHead(int64_t guid, int slot);
  // A table hero without a level; a star grade below 1 stands for the table's.
  void SetHeroHead(int heroTabId, int starGrade);
  // A formula slot: the hero of the id, or else what `need` asks for, which may be null.
  void SetCostHeroHead(int heroTabId, const HeroFormulaData::NeedItemData* need);
  // Green and in colour when the slot is full, else grey.
  void SetNeedNum(const HeroFormulaData::NeedItemData* need, int selected);
  void SetDungeonHeadUI(int heroTabId, int level, int dead);
  void SetStars(int starGrade);
  void HideYellowStars() { ShowFirst(m_YellowStars, 0); }
  // Makes a tap also call OnSelectedItem, after the other callbacks.
  void Init() { m_reportsSelection = true; }
  const RolePtr& mItemInfo() const { return m_itemInfo; }

  void ClickHero();
  // Says in a tip why the hero cannot be given up.
  void ClickLock();
  void SelectedItem() { OnSelectedItem(m_itemInfo); }

  // A tap calls those that are set, in this order. The node is the cell's.
  Callback<RolePtr, Ref<Node>> OnSelectedItemObj;
  Callback<int, Ref<Node>> OnSelectedHeroObj;
  Callback<Ref<Node>> OnHeroComNeedObj;
  Callback<RolePtr> OnSelectedItem;

  bool mIsMirror = false;
  bool m_IsSelect = false;
  int64_t HeroComGuid = 0;
  int heroTabeid = 0;

  WIDGET(Button, m_SelectedBtn);
  // Not in the layout: a form that wants one adds it where it uses the cell.
  OPTIONAL_WIDGET(Button, m_ShowHeroListBtn);
  OPTIONAL_WIDGET(Button, m_LockBtn);
  WIDGET(Image, m_HeroIcon);
  WIDGET(Image, m_HeroCampIcon);
  WIDGET(Image, m_Frame);
  // The mask, the lock and the red point are shown by making their nodes active.
  WIDGET(Image, m_Mask);
  OPTIONAL_WIDGET(Image, m_Lock);
  WIDGET(Image, m_RedPoint);
  WIDGET(Image, m_StarTop);
  OPTIONAL_WIDGET(Image, m_HeroJobIcon);
  WIDGET(Text, m_HeroLevel);
  WIDGETS(Image, m_YellowStars);
  WIDGETS(Image, m_StarRed);
  OPTIONAL_WIDGET(Text, m_NeedNum);

 protected:
  // An override must call it.
  void OnCreate() override;

  RolePtr m_itemInfo;

 private:
  void ShowHero(const HeroData& hero, int frameStar, int stars);
  void ShowHero(const HeroData& hero) { ShowHero(hero, hero.Star, hero.MaxStar); }
  void ShowAnyHero(int camp, int stars);
  void ShowPicked(bool picked);
  void ShowLock();

  PROPERTY(std::shared_ptr<Sprite>, blankCardSprite);
  PROPERTY(std::shared_ptr<Sprite>, blankFrameSprite);
  bool m_reportsSelection = false;
};

// One row of a list of such cells.
class UI_RoleHeadItemBase final : public Component {
 public:
  void Init();

  WIDGETS(UI_RoleHeadItem, mGridArray);
};
