// The compose form: owned heroes, put in the four slots of a formula, become one of five or six stars.
#include <set>

#include "core/state/player_data.h"
#include "core/ui_sound.h"
#include "net/net_game_manager.h"
#include "presentation/actor_figure.h"
#include "presentation/ui3d.h"
#include "ui/cells/hero_picks.h"
#include "ui/cells/list_cells.h"
#include "ui/cells/role_head_item.h"
#include "ui/dialogs/hero_tip.h"
#include "ui/form.h"

namespace {

using Need = HeroFormulaData::NeedItemData;

constexpr int kMasterSlot = 0;
constexpr int kSlotCount = 4;
// As a HeroId, this makes a slot judge heroes by group and star instead of by one table id.
constexpr int kAnyHero = -1;
constexpr int kMaterialsTitle = 1038;
constexpr int kMasterTitle = 1144;
constexpr int kHelpText = 9505;
constexpr int kPressClip = 0;
constexpr int kSuccessClip = 1;

// A slot that names a hero compares the table id alone. With HeroId -1, Group 2 and Star 4, it
// takes a hero of group 2 that has exactly four stars; a five-star one does not fit.
bool Accepts(const Need& need, const S_Role& role) {
  return role.m_tabId == need.HeroId ||
         (need.HeroId == kAnyHero && role.m_heroData->Group == need.Group && role.m_heroData->Star == need.Star);
}

// Whether the player's heroes fill every slot, when each slot in turn takes the first that fit.
bool CheckMeetComRedPoint(const HeroFormulaData& formula) {
  // The set is shared by the slots, so one hero counts once. If two slots each need one copy of a
  // hero and the player owns a single copy, the second slot ends with taken 0 and the answer is
  // false.
  std::set<int64_t> used;
  return std::ranges::all_of(formula.Formula, [&used](const Need& need) {
    int taken = 0;
    for (const RolePtr& role : Player().m_Roles) {
      // The order of the tests matters: the insert has a side effect, so it must come last. Run
      // for a full slot or an unfit hero, it would use up heroes that later slots need.
      if (taken < need.Number && Accepts(need, *role) && used.insert(role->m_guid).second) ++taken;
    }
    return taken == need.Number;
  });
}

// What can be composed in a camp, best first.
std::vector<const HeroData*> GetHeroCompoundList(CampTypeEnum camp) {
  constexpr int kLowestStar = 5;
  constexpr int kHighestStar = 6;
  std::vector<const HeroData*> targets;
  for (const auto& formula : TableWrapper<HeroFormulaData>::GetDictionary()) {
    // A formula shares its id with the hero that it produces, so the same id finds both rows.
    const HeroData* hero = TableWrapper<HeroData>::GetData(formula._id);
    const bool isOffered = formula.Star >= kLowestStar && formula.Star <= kHighestStar;
    if (isOffered && hero && hero->Group == ToInt(camp)) targets.push_back(hero);
  }
  // The pairs compare by star first and then by id, both descending.
  std::ranges::stable_sort(targets, std::greater{},
                           [](const HeroData* hero) { return std::pair(hero->Star, hero->ID); });
  return targets;
}

// The slots show what is committed to them. The picker works on a copy of one slot, which its OK commits.
class UI_HeroCompoundPanel final : public UIBaseForm, public CompoundPicks {
  WIDGET(UI3D, m_ui3D);
  WIDGET(Node, m_Left);
  WIDGET(Node, m_root);
  WIDGET(CampFilter, m_CampToggles);
  WIDGET(ListView, m_TargetList);
  WIDGET(Node, m_SelectText);
  WIDGET(Node, m_LeftUIObj);
  WIDGETS(UI_RoleHeadItem, heroGrid);
  WIDGET(Node, m_ps);
  WIDGET(Node, m_NeedMaterialsObj);
  WIDGET(Text, m_SelectTitle);
  WIDGET(ListView, m_MaterialList);
  WIDGET(Node, m_NoMaterials);
  WIDGET(Button, m_SelectMaterialsOk);
  WIDGET(Button, m_CancelBtn);
  WIDGET(Button, m_FastIntoBtn);
  WIDGET(Button, m_HelpBtn);
  WIDGET(Button, m_LookHeroInfoBtn);
  WIDGET(Button, m_CloseBtn);
  WIDGET(UISound, usound);

  std::vector<const HeroData*> m_ShowRolesList;
  // The slot that the picker was last opened for; the OK button commits to it.
  int m_CurrentFormulaIndex = kMasterSlot;
  // The picker's working copy. Cancelling just hides the picker, so the committed slot keeps its
  // old heroes.
  GuidList m_pending;
  // Read once in OnCreate, before a slide has moved the panel, because the later slides start or
  // end here.
  float m_restingX = 0;
  Tween m_slide;
  Tween m_successTimer;

  void OnCreate() override {
    m_restingX = m_Left->LocalPosition().x;
    m_CampToggles->SetCamp(CampTypeEnum::Renlei);
    // Filled directly, because the change handler is attached only after SetCamp has run.
    m_ShowRolesList = GetHeroCompoundList(CampTypeEnum::Renlei);
    m_CampToggles->onChange.Add(this, &UI_HeroCompoundPanel::ClickOnGroupTog);
    m_FastIntoBtn->onClick.Add(this, &UI_HeroCompoundPanel::SendComposeHeroMsg);
    m_SelectMaterialsOk->onClick.Add(this, &UI_HeroCompoundPanel::SelectMaterialsOkClick);
    m_CancelBtn->onClick.Add(this, [this] { m_NeedMaterialsObj->SetActive(false); });
    m_HelpBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kHelpText}); });
    m_LookHeroInfoBtn->onClick.Add(this, [this] { Role1LevelInfoTip::SetTip(m_CurrentSelectTabid); });
    m_CloseBtn->onClick.Add(this, [this] {
      Slide(m_restingX, m_root->LocalPosition().x);
      CloseUIForm();
    });
  }

  void OnInitedData(const Args&) override {
    Slide(m_root->LocalPosition().x, m_restingX);
    ResetUI();
    UpdateScrollData();
  }

  void OnRefreshData(const Args&) override {
    constexpr float kEffectSeconds = 2;
    if (const Ref<Node> model = m_ui3D->getModel()) model->Get<ActorFigure>()->PlayAnimation("win");
    // Kills the timer of an earlier success first. Otherwise a second success 1.5 seconds after
    // the first would lose its effect after half a second, when the old timer ran out.
    HideSuccess();
    m_ps->SetActive(true);
    m_successTimer =
        Tween::Sequence(this).AppendInterval(kEffectSeconds).OnComplete(this, [this] { m_ps->SetActive(false); });
    // This drops the target along with the commits, so a further composition starts by choosing a
    // target again. The figure stays loaded, which leaves the win animation on view.
    ResetUI();
    UpdateScrollData();
    usound->PlaySound(kSuccessClip);
  }

  void OnClose() override { HideSuccess(); }

  void HideSuccess() {
    m_successTimer.Kill();
    m_ps->SetActive(false);
  }

  // Jumps to the start position and then moves along x alone. The running slide is killed first,
  // or two tweens would pull the panel to different places.
  void Slide(float from, float to) {
    constexpr float kSlideSeconds = 0.5f;
    m_slide.Kill();
    m_Left->SetLocalPosition({from, m_Left->LocalPosition().y, 0});
    m_slide = Tween::MoveAxis(m_Left, 0, to, kSlideSeconds).SetEase(Ease::InOutBack);
  }

  // Puts the form in the state without a target: master id 0, three empty lists, and a Formula()
  // that yields null. An open picker is not closed here, which is why its handlers check Formula()
  // again.
  void ResetUI() {
    for (int slot = 0; slot < kSlotCount; ++slot) Commit(slot, {});
    m_pending.clear();
    SetTarget(0);
  }

  void SetTarget(int tabId) {
    m_CurrentSelectTabid = tabId;
    m_LeftUIObj->SetActive(tabId != 0);
    m_SelectText->SetActive(tabId == 0);
  }

  // Null while no target is chosen.
  const HeroFormulaData* Formula() const { return TableWrapper<HeroFormulaData>::GetData(m_CurrentSelectTabid); }

  // Valid for slots 1 to 3; slot 2, for example, reads index 1 and gives specifyIdArray. The
  // master slot has no list, and for it at() would throw, so callers branch on it first. The array
  // is temporary, but the pointers in it lead to members, so the returned reference stays valid.
  GuidList& ListOf(int slot) { return *std::array{&attachIdArray, &specifyIdArray, &randomIdArray}.at(slot - 1); }

  // Returns a copy, so that the picker can edit it freely. The master is stored as a single id in
  // which 0 stands for none, and becomes a list of one or zero entries here.
  GuidList Committed(int slot) {
    if (slot != kMasterSlot) return ListOf(slot);
    return masterId > 0 ? GuidList{masterId} : GuidList{};
  }

  void Commit(int slot, const GuidList& guids) {
    if (slot == kMasterSlot) {
      masterId = guids.empty() ? 0 : guids.back();
    } else {
      ListOf(slot) = guids;
    }
  }

  int GetCount(int slot) { return static_cast<int>(Committed(slot).size()); }

  // The heroes that fit a slot and are committed to no other.
  GuidList Candidates(int slot) {
    GuidList guids;
    if (!Formula()) return guids;
    for (const RolePtr& role : Player().m_Roles) {
      if (Accepts(Formula()->Formula.at(slot), *role)) guids.push_back(role->m_guid);
    }
    // The slot's own commits stay in the result, so the picker can show them marked. If three
    // heroes fit slots 1 and 2 and one is committed to slot 1, slot 2 gets two candidates while
    // slot 1 still gets three.
    for (int other = 0; other < kSlotCount; ++other) {
      if (other == slot) continue;
      for (const int64_t taken : Committed(other)) std::erase(guids, taken);
    }
    return guids;
  }

  // Switching the lit camp off leaves its heroes listed.
  void ClickOnGroupTog(CampTypeEnum camp) {
    if (camp != CampTypeEnum::None) m_ShowRolesList = GetHeroCompoundList(camp);
    UpdateScrollData();
  }

  void UpdateScrollData() {
    m_TargetList->ShowGrid<UI_RoleHeadItem>(this, m_ShowRolesList.size(), [this](UI_RoleHeadItem& head, int index) {
      const int tabId = m_ShowRolesList.at(index)->ID;
      head.SetHeroHead(tabId, 0);
      // This mark looks at the whole roster and disregards what is committed to the slots, unlike
      // the marks that CheckRedPoint sets.
      head.m_RedPoint->SetActive(CheckMeetComRedPoint(TableWrapper<HeroFormulaData>::At(tabId)));
      head.OnSelectedHeroObj = {this, [this](int chosen, Ref<Node>) { SelectedHeroComOnClick(chosen); }};
    });
    m_TargetList->MoveTo(0);
  }

  void SelectedHeroComOnClick(int tabId) {
    // The commits belong to the previous formula and must go before the target changes. SetTarget
    // must then precede the loop, which dereferences Formula().
    ResetUI();
    SetTarget(tabId);
    m_ui3D->load(tabId, false);
    for (int slot = 0; slot < kSlotCount; ++slot) {
      const Need& need = Formula()->Formula.at(slot);
      heroGrid.at(slot)->SetCostHeroHead(need.HeroId, &need);
      heroGrid.at(slot)->OnHeroComNeedObj = {this, [this, slot](Ref<Node>) { GetHeroComNeedMaterials(slot); }};
    }
    CheckRedPoint();
    m_TargetList->RefreshShown();
  }

  // Needs a chosen target. The four slots are checked together because a commit to one shrinks the
  // candidates of others: if two slots need 2 of the same 3 heroes, committing 2 to the first
  // leaves 1 for the second, whose mark goes out.
  void CheckRedPoint() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
      heroGrid.at(slot)->m_RedPoint->SetActive(std::ssize(Candidates(slot)) >= Formula()->Formula.at(slot).Number);
    }
  }

  void GetHeroComNeedMaterials(int slot) {
    const GuidList guids = Candidates(slot);
    m_CurrentFormulaIndex = slot;
    // Starts from the committed heroes, so reopening a slot shows the earlier choice.
    m_pending = Committed(slot);
    m_NeedMaterialsObj->SetActive(true);
    m_SelectTitle->SetTextId(slot == kMasterSlot ? kMasterTitle : kMaterialsTitle);
    m_NoMaterials->SetActive(guids.empty());
    // The guids are copied into the callback, which outlives this method, while m_pending is read
    // through the form, so the marks follow each press.
    m_MaterialList->ShowGrid<UI_RoleHeadItem>(this, guids.size(), [=, this](UI_RoleHeadItem& head, int index) {
      const int64_t guid = guids[index];
      head.SetHeroComHead(guid, slot);
      head.m_Mask->SetActive(Contains(m_pending, guid));
      head.OnHeroComNeedObj = {this, [this, guid](Ref<Node>) { SelectMaterialsHero(guid); }};
    });
  }

  void SelectMaterialsHero(int64_t guid) {
    if (!Player().GetRole(guid) || !Formula()) return;
    const bool hasRoom = std::ssize(m_pending) < Formula()->Formula.at(m_CurrentFormulaIndex).Number;
    // The erase runs first, so pressing a marked hero removes it even when the slot is full. With
    // Number 2 and two heroes pending, pressing a third changes nothing.
    if (std::erase(m_pending, guid) == 0 && hasRoom) m_pending.push_back(guid);
    m_MaterialList->RefreshShown();
  }

  void SelectMaterialsOkClick() {
    const int slot = m_CurrentFormulaIndex;
    m_NeedMaterialsObj->SetActive(false);
    // A reset while the picker was open leaves no formula; the picker then closes without a
    // commit.
    if (!Formula()) return;
    // A partly filled slot is committed too; SendComposeHeroMsg is what insists on full ones. The
    // count shown next reads the commit, so it must follow.
    Commit(slot, m_pending);
    heroGrid.at(slot)->SetNeedNum(&Formula()->Formula.at(slot), GetCount(slot));
    CheckRedPoint();
  }

  void SendComposeHeroMsg() {
    usound->PlaySound(kPressClip);
    if (!Formula()) return;
    for (int slot = 0; slot < kSlotCount; ++slot) {
      // One slot that is short stops the request. The press sound has been played by then.
      if (GetCount(slot) < Formula()->Formula.at(slot).Number) return;
    }
    NetGameManager::sendmsg(GAME_MSG_ID_COMPOSEHERO, {{"tabId", m_CurrentSelectTabid},
                                                      {"masterId", masterId},
                                                      {"attachId", attachIdArray},
                                                      {"specifyId", specifyIdArray},
                                                      {"randomId", randomIdArray}});
  }
};
COMPONENT(UI_HeroCompoundPanel);

}  // namespace
