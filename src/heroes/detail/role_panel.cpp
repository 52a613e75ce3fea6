/*
 * Runs the hero detail form around one shared value, mSelectedRole, which the child windows read
 * through their panel. ShowRole puts a hero on display, SelectTab redraws the tab's page, and the
 * end of the tab's fade opens it. Windows are reached through the events OnClickTag and
 * OnRefreshWin, to which RoleChildWin subscribes; each window decides for itself whether a number
 * concerns it. Replies come in through OnRefreshData, which may find another hero or tab on
 * display than the one the request was sent from.
 */
#include "heroes/detail/role_panel.h"

#include "core/game_config_data.h"
#include "core/state/hero_rules.h"
#include "heroes/artifact_form.h"
#include "heroes/refresh_role.h"
#include "heroes/wearables.h"
#include "net/net_game_manager.h"
#include "platform/animation/animator.h"
#include "presentation/ui3d.h"
#include "resources/rows/hero_rows.h"
#include "ui/cells/list_cells.h"
#include "ui/cells/skill_info.h"

COMPONENT(UI_RolePanel);

namespace {

constexpr int kNeedsTopGrade = 5143;
constexpr int kBack = -1;
constexpr int kForward = 1;
// By tab.
constexpr std::array kPages = {RoleWin::Attributes, RoleWin::Equipment, RoleWin::StarUp};

bool IsPage(RoleWin window) { return std::ranges::count(kPages, window) > 0; }

// A list may be older than the player's heroes, so an owned one is looked up again. Null when it is gone.
RolePtr Current(const RolePtr& listed) {
  // A guid of 0 marks a catalogue hero, which has no owned counterpart to look up, so it is
  // returned as listed.
  return listed && listed->m_guid != 0 ? Player().GetRole(listed->m_guid) : listed;
}

bool IsSameHero(const S_Role& a, const S_Role& b) {
  // Catalogue heroes all share guid 0, so the table row tells them apart. Owned heroes compare by
  // guid alone, because a star-up changes m_tabId: guid 7 in row 100 and guid 7 in row 101 are the
  // same hero.
  return a.m_guid == b.m_guid && (a.m_guid != 0 || a.m_tabId == b.m_tabId);
}

}  // namespace

void UI_RolePanel::OnCreate() {
  for (int tab = 0; tab < std::ssize(mTags); ++tab) mTags[tab]->onClick.Add(this, [this, tab] { SelectTab(tab); });
  m_PrevBtn->onClick.Add(this, [this] { Browse(kBack); });
  m_NextBtn->onClick.Add(this, [this] { Browse(kForward); });
  m_LockBtn->onClick.Add(this, &UI_RolePanel::ClickLock);
  m_ShareBtn->onClick.Add(this, [this] { UIManager::ShowUIForms(UIFormConst::ChatShare, {RoleGuid()}); });
}

void UI_RolePanel::OnInitedData(const Args& args) {
  // With no current tab, the SelectTab below records no previous one either, so FadeToTab fades
  // nothing out.
  mCurRoleWin = kNoTab;
  if (!args.Empty()) mResRoles = args.Record<RoleList>(1);
  // Each child window answers this event with CLoseWin, so nothing left open from an earlier
  // showing lies over the new hero.
  OnInitChildWin();
  ShowRole(Current(args.Empty() ? mSelectedRole : args.Record<S_Role>(0)));
  if (!mSelectedRole) return CloseUIForm();
  SelectTab(kAttrTab);
  // The first page does not wait for the fade.
  m_tabFade.Complete();
}

void UI_RolePanel::OnRefreshData(const Args& args) {
  if (args.Empty() || !mSelectedRole) return;
  switch (args.Enum<RefreshRole>(0)) {
    case RefreshRole::LevelUp: Celebrate(*mSoundLevelUp); return RefreshWin(RoleWin::Attributes);
    case RefreshRole::Equipment: return RefreshWin(RoleWin::Equipment);
    case RefreshRole::StarUp: return ShowStarUp(args.Long(1), args.Enum<RoleWin>(2));
    case RefreshRole::GradeUp:
      Celebrate(*mSoundGradeUp);
      RefreshWin(args.Enum<RoleWin>(1));
      SetChildWin(RoleWin::GradeSuccess);
      return CheckUpStarShow();
    case RefreshRole::Lock:
      // The player may have browsed on since the request, so a reply for another guid must not
      // touch the icons.
      if (args.Long(1) == RoleGuid()) ShowLock(args.Int(2));
  }
}

void UI_RolePanel::OnReconnect() {
  Player().mHeroWinRefresh = true;
  ShowRole(Current(mSelectedRole));
  // Selecting the same tab again redraws its page, and the page's opening then closes whatever
  // window lay over it.
  if (mSelectedRole) return SelectTab(mCurRoleWin);
  OnCloseChildWin();
  CloseUIForm();
}

void UI_RolePanel::OnClose() {
  // The fade goes first, since its completion would open a page on the closed form.
  m_tabFade.Kill();
  HideSkillDetail();
  OnCloseChildWin();
}

void UI_RolePanel::ShowRole(RolePtr role) {
  // Set before anything else, because RoleGuid, Neighbour and CheckUpStarShow all read it. Null is
  // allowed: it hides the content and unloads the model, and the callers then close the form.
  mSelectedRole = std::move(role);
  m_BkObj->SetActive(mSelectedRole != nullptr);
  if (!mSelectedRole) return m_ui3D->unload();
  const HeroData& hero = *mSelectedRole->m_heroData;
  m_ui3D->load(mSelectedRole->m_tabId, true);
  ShowLock(mSelectedRole->m_lock);
  ShowCareer(m_CareerIcon, hero.Job);
  m_CareerDesc->SetText(Global::GetCareerName(hero.Job));
  m_RoleName->SetText(Global::FindString(hero.Name));
  ShowCamp(m_CampIcon, hero.Group);
  mStars->Show(hero.MaxStar);
  m_PrevBtn->SetActive(Neighbour(kBack) != nullptr);
  m_NextBtn->SetActive(Neighbour(kForward) != nullptr);
  CheckUpStarShow();
}

void UI_RolePanel::ShowLock(int lock) {
  m_LockIcon->SetActive(lock > 0);
  m_UnlockIcon->SetActive(lock <= 0);
}

void UI_RolePanel::CheckUpStarShow() {
  const bool owned = RoleGuid() > 0;
  m_Obj4TrueRole->SetActive(owned);
  for (const Ref<Button>& tag : mTags) tag->SetActive(owned);
  // Must follow the loop, which has just shown this tab for any owned hero. The tab is visible if
  // the hero can ever reach the top grade; whether it is there yet is asked by SelectTab.
  mTags.at(kStarTab)->SetActive(owned && mSelectedRole->mRoleGradeMax() >= GameConfigData::RoleGradeMax);
}

bool UI_RolePanel::IsAtTopGrade() const { return mSelectedRole->m_roleGradLevel >= GameConfigData::RoleGradeMax; }

void UI_RolePanel::SelectTab(int tab) {
  constexpr float kSelectedScale = 1.1f;
  if (tab == kStarTab && !IsAtTopGrade()) {
    TopTips::ShowTopTips(kNeedsTopGrade);
    tab = kAttrTab;
  }
  // Comes after the fallback above, so that the fade and the signs follow the tab really chosen.
  mLastRoleWin = std::exchange(mCurRoleWin, tab);
  ClearMaterials();
  // The redraw must precede the opening at the end of the fade: the star-up page decides in
  // OpenWin from what its RefreshWin worked out.
  RefreshWin(kPages.at(tab));
  FadeToTab();
  for (int i = 0; i < std::ssize(mTags); ++i) {
    mSelectedSigns.at(i)->SetActive(i == tab);
    mTags[i]->node()->SetScale(i == tab ? kSelectedScale : 1);
  }
}

void UI_RolePanel::FadeToTab() {
  m_tabFade.Kill();
  m_tabFade = Tween::Sequence(this).Append(Tween::Fade(mTagGroups.at(mCurRoleWin), 1, m_fWinDelayTime));
  // Reselecting a tab, as Browse and OnReconnect do, must not fade the same group to 1 and to 0 at
  // once.
  if (mLastRoleWin != kNoTab && mLastRoleWin != mCurRoleWin) {
    m_tabFade.Join(Tween::Fade(mTagGroups.at(mLastRoleWin), 0, m_fWinDelayTime));
  }
  // Opening a page also hides the other pages and the windows over them, through ClickOpenWin.
  m_tabFade.OnComplete(this, [this] { SetChildWin(kPages.at(mCurRoleWin)); });
}

// The hero's place is looked up every time, because a star-up takes heroes out of the list.
RolePtr UI_RolePanel::Neighbour(int step) const {
  if (!mResRoles) return nullptr;
  const RoleList& list = *mResRoles;
  const auto shown =
      std::ranges::find_if(list, [this](const RolePtr& role) { return IsSameHero(*role, *mSelectedRole); });
  if (shown == list.end()) return nullptr;
  // Heroes that are gone are stepped over. From place 2 with step -1 it tries 1, then 0, and stops
  // at -1, which is why the index is signed.
  for (ptrdiff_t i = shown - list.begin() + step; i >= 0 && i < std::ssize(list); i += step) {
    if (RolePtr role = Current(list[i])) return role;
  }
  return nullptr;
}

void UI_RolePanel::Browse(int step) {
  RolePtr role = Neighbour(step);
  if (!role) return;
  ShowRole(std::move(role));
  // Falling back here, before SelectTab would, spares the player the top-grade tip while merely
  // browsing.
  SelectTab(mCurRoleWin == kStarTab && !IsAtTopGrade() ? kAttrTab : mCurRoleWin);
}

// The request raises no wait screen, so the player may have moved on to another hero or tab.
void UI_RolePanel::ShowStarUp(int64_t guid, RoleWin window) {
  RolePtr raised = Player().GetRole(guid);
  if (!raised) return;
  // Brings the raised hero back on display if the player had left it, so the result window opens
  // on the right one.
  ShowRole(std::move(raised));
  SetChildWin(RoleWin::StarUpSuccess);
  Celebrate(*mSoundAwake);
  RefreshWin(window);
  // The hero on display may just have changed, so the page in view needs a redraw even when the
  // reply names a different one.
  if (kPages.at(mCurRoleWin) != window) RefreshWin(kPages.at(mCurRoleWin));
}

void UI_RolePanel::Celebrate(UISound& sound) {
  constexpr float kPulseSeconds = 0.6f;
  sound.PlaySound(kSuccessClip);
  m_glowPulse.Kill();
  // The glow grows as it vanishes: at progress 0.5 its scale is 1.5 and its alpha 0.5, and it ends
  // at double size, fully transparent.
  m_glowPulse = Tween::Value(this, 0, 1, kPulseSeconds, [this](float progress) {
    m_Glow->SetScale(1 + progress);
    m_Glow->Get<Image>()->SetAlpha(1 - progress);
  });
  const Ref<Node> model = m_ui3D->getModel();
  if (const Ref<Animator> animator = model ? model->GetInChildren<Animator>() : nullptr) animator->SetTrigger("win");
}

void UI_RolePanel::ClickLock() {
  // Asks for the opposite of the present state. The icons stay as they are until the Lock refresh
  // arrives.
  NetGameManager::sendmsg(GAME_MSG_ID_HEROLOCK, {{"heroId", RoleGuid()}, {"lock", mSelectedRole->m_lock > 0 ? 0 : 1}});
}

void UI_RolePanel::SetChildWin(RoleWin window) {
  if (mSelectedRole) OnClickTag(window);
}

void UI_RolePanel::RefreshWin(RoleWin window) {
  if (mSelectedRole) OnRefreshWin(window);
}

void UI_RolePanel::OpenAllAbleEquips(enumWearEquipPosType slot) {
  mFliterItems = GetItemsByEquipPos(slot);
  // The list is complete and sorted before the picker is told to open.
  Utility::SortItems(mFliterItems);
  SetChildWin(RoleWin::EquipPicker);
}

void UI_RolePanel::OpenArtifactLevelupWin() {
  UIManager::ShowUIForms(UIFormConst::Artifact, {UI_HeroArtifactPanel::kShowArtifact, RoleGuid(), mSelectedItemTabId});
}

void UI_RolePanel::ShowSkillDetail(const std::string& title, const std::string& content, const std::string& iconPath) {
  mSkillInfo->ShowTip(title, content, iconPath);
}

void UI_RolePanel::HideSkillDetail() { mSkillInfo->HideTip(); }

void RoleChildWin::OnCreate() {
  // The window must sit beneath the form. Panel and Hero work only from here on, so an override
  // calls this method before using them.
  m_panel = node()->GetInParents<UI_RolePanel>();
  m_panel->OnClickTag.Add(this, &RoleChildWin::ClickOpenWin);
  m_panel->OnRefreshWin.Add(this, &RoleChildWin::RefreshWin);
  m_panel->OnInitChildWin.Add(this, &RoleChildWin::CLoseWin);
  m_panel->OnCloseChildWin.Add(this, &RoleChildWin::CLoseWin);
  if (mCloseBtn) mCloseBtn->onClick.Add(this, &RoleChildWin::CLoseWin);
}

void RoleChildWin::ClickOpenWin(RoleWin window) {
  if (window == m_number) return OpenWin();
  // Opening EquipPicker leaves the Equipment page in place beneath it but closes GradeUp. Opening
  // StarUp closes all three.
  if (IsPage(window) || !IsPage(m_number)) CLoseWin();
}

const S_Role& RoleChildWin::Hero() const {
  // SetChildWin and RefreshWin send nothing without a hero, so code run from those events does not
  // get here.
  if (!m_panel->mSelectedRole) throw std::logic_error("no hero is on display");
  return *m_panel->mSelectedRole;
}
