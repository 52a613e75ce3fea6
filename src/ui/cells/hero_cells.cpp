/*
 * Fills the hero portraits used in lists, exchanges and the choice of a picture. A cell keeps what
 * it was filled with, and a tap passes that, or the cell itself, to the owner's callback. The
 * exchange cell also compares the chosen heroes with the number needed and sets its colours and
 * blinking from the result.
 */
#include "ui/cells/hero_cells.h"

#include "core/state/player_data.h"
#include "core/text_format.h"
#include "core/utility.h"
#include "resources/load_manager.h"
#include "resources/rows/hero_rows.h"
#include "ui/cells/award_cells.h"

COMPONENT(UI_HeroHeadGridItem);
COMPONENT(UI_ItemLine);
COMPONENT(UI_HeroHeadWithMat);
COMPONENT(UI_HeroTeamHeadItem);
COMPONENT(UI_HeroTeamHeadBase);

// A role that is no mirror passes as owned without a look at the history.
bool IsNeverOwned(const S_Role& role) {
  return role.m_isMirror && !Contains(Player().m_HistroyRoleTabIds, role.m_tabId);
}

void UI_HeroHeadGridItem::OnCreate() { m_SelectedBtn->onClick.Add(this, &UI_HeroHeadGridItem::SelectedItem); }

void UI_HeroHeadGridItem::SetItemUI(const RolePtr& role) {
  // Stored even when null, so a tap then reports no role, while the old picture stays.
  m_itemInfo = role;
  if (!role) return;
  mIsMirror = role->m_isMirror;
  SetItemUI(role->m_heroData, role->m_roleLevel);
  // Must come after the other overload, which switches the mask off.
  m_Mask->SetEnabled(IsNeverOwned(*role));
}

void UI_HeroHeadGridItem::SetItemUI(const HeroData* hero, int level) {
  if (!hero) return;
  m_HeroLevel->SetNumber(level);
  m_Mask->SetEnabled(false);
  // SetRoleUI may have switched these images off for want of a sprite.
  m_HeroIcon->SetEnabled(true);
  m_FrameBK->SetEnabled(true);
  // The frame follows the hero's Star, the row of stars its MaxStar.
  HeroFace{m_HeroIcon, m_FrameBK, m_HeroCampIcon}.Show(*hero, hero->Star);
  SetStars(hero->MaxStar);
}

void UI_HeroHeadGridItem::SetRoleUI(const RolePtr& role, std::shared_ptr<Sprite> frame, std::shared_ptr<Sprite> camp,
                                    std::shared_ptr<Sprite> head) {
  m_itemInfo = role;
  mIsMirror = false;
  m_Mask->SetEnabled(false);
  SetSpriteNow(m_FrameBK, std::move(frame));
  SetSpriteNow(m_HeroCampIcon, std::move(camp));
  SetSpriteNow(m_HeroIcon, std::move(head));
  if (!role) return;
  m_HeroLevel->SetNumber(role->m_roleLevel);
  SetStars(role->m_heroData->MaxStar);
}

void UI_HeroHeadGridItem::FindData() {
  const Ref<Node> face = node()->FindDescendant("ItemBackground");
  m_SelectedBtn = face->Get<Button>();
  m_HeroIcon = face->Find("HeadIcon")->Get<Image>();
  m_HeroCampIcon = face->Find("CampType")->Get<Image>();
  m_Mask = face->Find("HeadMask")->Get<Image>();
  m_HeroLevel = face->Find("PlayerLv")->Get<Text>();
  m_YellowStars = face->Find("QualityStars")->GetAllInChildren<Image>();
}

void UI_HeroHeadWithMat::OnCreate() { m_SelectedBtn->onClick.Add(this, &UI_HeroHeadWithMat::SelectedItem); }

// With id 0 and star 5 the cell shows the chip icon for 5 stars and takes camp and career as
// passed in. An unknown id clears those three values and leaves the old drawing, though the new id
// and number are already stored. The chosen heroes are kept, so the caller clears them with
// InitHeroMat when the demand changes.
void UI_HeroHeadWithMat::SetItemData(int heroTabId, int needed, int camp, int career, int star) {
  mNeedNum = needed;
  mHeroTabId = heroTabId;
  if (heroTabId < 1) {
    std::tie(mStarNum, mCampType, mCarrerType) = std::tuple(star, camp, career);
    LoadManager::SetItemIcon(mHeadIcon, Utility::GetHeroChipByStar(star));
  } else if (const HeroData* hero = TableWrapper<HeroData>::GetData(heroTabId)) {
    std::tie(mStarNum, mCampType, mCarrerType) = std::tuple(hero->Star, hero->Group, hero->Job);
    LoadManager::SetImageSprite(mHeadIcon, hero->HeroCard);
  } else {
    mStarNum = mCampType = mCarrerType = 0;
    return;
  }
  ShowWin();
  LoadManager::SetHeroHeadFrameByStarLvl(mFrameBk, mStarNum);
  ShowCamp(mCamp, mCampType);
  mCarrerObj->SetActive(mCarrerType > 0);
  ShowCareer(mCarrer, mCarrerType);
  SetSelctedNum();
  ShowHeroStars(m_Stars, mStarNum);
}

void UI_HeroHeadWithMat::SetSelctedNum() {
  mNum->SetText(FormatText("{0}/{1}", mSelectedHeroes.size(), mNeedNum));
  // Two chosen of three give "2/3" and count as too few; three of three end the grey and the
  // blinking.
  _isLess = std::ssize(mSelectedHeroes) < mNeedNum;
  SetImageState(_isLess);
}

void UI_HeroHeadWithMat::SetImageState(bool less) {
  ShowGrey({mHeadIcon, mBK, mFrameBk, mCamp, mCarrer, mCarrerBK}, less);
  ShowGrey(m_Stars, less);
  if (less) {
    ShowBling();
  } else {
    HideBling();
  }
}

// Looked up on each call, so it stays right when the cell is moved under another parent.
Ref<UI_MatBlinking> UI_HeroHeadWithMat::mBlinkControl() const { return node()->GetInParents<UI_MatBlinking>(); }

void UI_HeroHeadWithMat::ShowBling() { mBlinkControl()->AddList(mbling); }

void UI_HeroHeadWithMat::HideBling() { mBlinkControl()->PopList(mbling); }

void UI_HeroTeamHeadItem::OnCreate() { m_SelectedBtn->onClick.Add(this, &UI_HeroTeamHeadItem::ClickHero); }

void UI_HeroTeamHeadItem::Init(int heroTabId) {
  m_CurretnHeadid = heroTabId;
  if (const HeroData* hero = TableWrapper<HeroData>::GetData(heroTabId)) {
    HeroFace{m_HeroHead, m_HeadFrame, m_CampType}.Show(*hero, hero->Star);
  } else {
    // For an id without a hero row just the head picture is asked for; nothing here touches the
    // frame or the camp icon.
    LoadManager::SetHeroHeadIcon(m_HeroHead, heroTabId);
  }
  m_RedPoint->SetActive(Contains(Player().mNewHeroTempData, heroTabId));
}

void UI_HeroTeamHeadBase::Init(int heroTabId) {
  for (const Ref<UI_HeroTeamHeadItem>& head : m_ArrayGrid) head->Init(heroTabId);
}
