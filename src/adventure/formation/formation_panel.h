// The form in which every fight but the dungeon's starts: the player fills six slots, picks a pet and presses fight,
// and the form sends the request of the mode that opened it. It also saves the two arenas' defence teams.
//
//   UIManager::ShowUIForms(UIFormConst::Formation, {0, FormationType::Tower, startingLineUp});
//
// The first argument is the FormationWindow, and the line-up is a GuidList. Some types take more:
//   ArenaAttack, Friend   the opponent's player id
//   Challenge             the ChallengeData key
//   FriendBoss            the owner's player id, 1 to sweep, the sweep count, the FriendData key
//   Team3v3Defence        true when it is opened from the chat (optional)
#pragma once

#include "core/state/hero_records.h"
#include "ui/form.h"

class UI_BattleFormationWin;
class UI_FormationHeroListItem;
class UI_FormationHerolistFliterWin;
class UI_HeroHeadGridItem;

// The hook team's window has no behaviour: every listener acts on the battle window only.
enum class FormationWindow { Battle, Hook };

// What the moving head needs to look like another head.
struct SHeadItem {
  // Empty for a head without a hero.
  static SHeadItem Of(const UI_HeroHeadGridItem& head);

  RolePtr _role;
  std::shared_ptr<Sprite> _frame, _camp, _headIcon;
};

// Keeps the line-up and the pet. Its parts meet through its events.
class UI_FormationPanel final : public UIBaseForm {
 public:
  void UpdateFormationCells(FormationWindow window);
  // Where the hero's row is shown in the hero list, if it is.
  Ref<Node> GetDownFormationPos(int64_t guid) const;

  // Shows the moving head at `origin`, or hides it when there is no hero. It then follows the pointer.
  void SetRole(const SHeadItem& head, Ref<Node> origin);
  // The same, but it flies to `target`. On arrival `placed` is told, or without it the hero's row loses its mask.
  void SetRole(const SHeadItem& head, Ref<Node> origin, Ref<Node> target, Callback<bool> placed,
               FormationWindow window);

  void ClickFight();
  void ClickSkip(int skip);
  // The stored skip switch of the types that have one.
  std::optional<int> StoredSkip() const;
  void ClosePanel();

  Event<FormationWindow> OnInitFormationCell, OnClickItemToLeaveFormation, OnUpdateScrollView;
  // The hero's guid, and whether it is in the line-up.
  Event<int64_t, FormationWindow, bool> OnUpdateLeaveFormationListItem;
  Event<UI_FormationHeroListItem&, FormationWindow> OnHeroheadItemClick;
  Event<> OnSwapItem;

  FormationType mFormationType = FormationType::Hook;
  GuidList CurFormationList = GuidList(kFormationSlots);
  int CurPetTabId = 0;
  CampTypeEnum mCurCamp = CampTypeEnum::None;
  bool mIsMoving = false;
  bool showHp = false;

 private:
  void OnInitedData(const Args& args) override;
  void OnRefreshData(const Args& args) override;
  // A head that landed after the next opening would mask a hero who is not in that line-up.
  void OnClose() override { m_flight.Complete(); }
  void ShowHealthBars(bool show);
  void ReadModeArguments(const Args& args);
  int LastPet() const;
  void TakeLineUp(const GuidList& guids);
  void ChangeFormationFinish(const Callback<bool>& placed, int64_t guid, FormationWindow window);

  // The requests, in formation_fights.cpp.
  void FightStage(int pet) const;
  void FightTower(int pet) const;
  void FightArena(int pet) const;
  void SaveArenaDefence(int pet) const;
  void FightFriend(int pet) const;
  void FightChallenge(int pet) const;
  void FightFriendBoss(int pet) const;
  void FightGuildBoss(int pet) const;
  void FightExpedition(int pet) const;
  void SaveTeam3v3Defence(int pet);
  void Remember(std::string_view teamKey, std::string_view petKey, int pet) const;
  static void RefreshCrystalArena();

  WIDGET(UI_BattleFormationWin, mSetFormationWin);
  WIDGET(UI_FormationHerolistFliterWin, mFliterWin);
  WIDGET(UI_HeroHeadGridItem, mMoveItem);
  WIDGET(Text, mTitle);
  WIDGET(Node, mTrans);
  WIDGETS(Node, mHpSliders);

  int64_t mGuid = 0;
  int64_t mFriendGid = 0;
  int mChallengeIns = 0;
  int64_t mFriendBossGid = 0;
  int mclear = 0;
  int mcount = 0;
  int mFriendTableId = 0;
  bool mIsFromChat = false;
  Tween m_flight;
};

// A component somewhere inside the formation form.
class FormationPart : public Component {
 protected:
  Ref<UI_FormationPanel> mPanel() const { return node()->GetInParents<UI_FormationPanel>(); }
};
