// A team's members with their defence formations: any team's to look at, and the own team's to put in order.
#include "arenas/team/membership/membership_handlers.h"
#include "arenas/team/membership/team_records.h"
#include "arenas/team/team_heads.h"
#include "net/net_game_manager.h"
#include "ui/form.h"

namespace {

// Whoever fights third keeps heroes and pet a secret.
constexpr size_t kConcealedIndex = 2;

// One member with heroes and pet.
class UI_Team3v3TeamContentItem : public Component {
 public:
  // `concealed` hides heroes and pet, while name and portrait stay visible. The order form passes
  // false, so the own team is shown in full.
  void SetItem(const ArenaTeamFormation& member, int64_t captainGid, bool concealed) {
    mName->SetText(member.mForamtionName);
    mCaptainHead->SetItemUI(member.mPlayerTabId, member.mPlayerLevel, member.mPlayerGid == captainGid);
    mPetHead->SetPetHead(member.mPetTabId, concealed);
    const bool showsHeroes = member.mPlayerTabId > 0 && !concealed;
    // Ids and levels come as parallel lists. Counting to the shorter one keeps them paired: 5 ids
    // with 4 levels show 4 heroes.
    const size_t heroes = showsHeroes ? std::min(member.mMemberIds.size(), member.mMemberLvs.size()) : 0;
    // Goes through every head widget, so those beyond the last hero are set to id 0 and keep
    // nothing from the member shown before.
    for (size_t i = 0; i < mMembers.size(); ++i) {
      mMembers[i]->SetItemUI(i < heroes ? member.mMemberIds[i] : 0, AtOrZero(member.mMemberLvs, i), concealed);
    }
  }

 private:
  WIDGET(Text, mName);
  WIDGET(UI_Team3V3CamptainHead, mCaptainHead);
  WIDGET(UI_Team3v3PetHead, mPetHead);
  WIDGETS(UI_Team3v3MemberHead, mMembers);
};

// Arguments: kShowTeamContent, the names of the team and its server, its power and its captain's id.
class UI_Team3v3TeamContentPanel final : public UIBaseForm {
  void OnInitedData(const Args& args) override {
    // Stays hidden unless the arguments carry the expected first value, so a form opened otherwise
    // shows no old team.
    mRoot->SetActive(false);
    if (args.Int(0, 0) != kShowTeamContent) return;
    mTeamName->SetText(args.String(1));
    mTeamServer->SetText(args.String(2));
    mPower->SetNumber(args.Int(3));
    const int64_t captainGid = args.Long(4);
    mRoot->SetActive(true);
    for (size_t i = 0; i < mItems.size(); ++i) {
      // Members are taken from the player's temporary list, which must be filled before this form
      // opens. A missing third member is blank and is not marked as concealed, so an empty place
      // doesn't look like a secret one.
      const ArenaTeamFormation member = AtOrBlank(Player().mTempTeamFormations, i);
      mItems[i]->SetItem(member, captainGid, i == kConcealedIndex && member.mPlayerTabId > 0);
    }
  }

  WIDGET(Node, mRoot);
  WIDGET(Text, mTeamName);
  WIDGET(Text, mTeamServer);
  WIDGET(Text, mPower);
  WIDGETS(UI_Team3v3TeamContentItem, mItems);
};

// The state of a row decides what a press on it does: Default picks it, Target swaps it with the
// picked row, and Selected calls the pick off. Rows hold None until the first refresh.
enum class FormationBtnState { None, Default, Selected, Target };

// One position of the fighting order.
class UI_Team3v3AdjustTeamSortItem final : public UI_Team3v3TeamContentItem {
 public:
  // 0 empties the row.
  void SetItemUI(int64_t gid) {
    mTempGid = gid;
    // Heroes and pet come from the detail reply, but the power below comes from the base team
    // record. Both are searched by player id because the lists need not share an order.
    SetItem(FindOrBlank(Player().mMyTeamDetailData->mFormations, &ArenaTeamFormation::mPlayerGid, gid),
            OwnTeam().mCaptainGid, false);
    mPowerObj->SetActive(gid > 0);
    mPower->SetNumber(FindOrBlank(OwnTeam().mHeadDatas, &ArenaTeamHeadData::mPlayerGid, gid).mPlayerPower);
  }

  void SetBtnState(FormationBtnState state) {
    mState = state;
    mBtnIconDefault->SetActive(state == FormationBtnState::Default);
    mBtnIconSelected->SetActive(state == FormationBtnState::Selected);
    mBtnIconTarget->SetActive(state == FormationBtnState::Target);
  }

  WIDGET(Button, mSelectedBtn);
  int64_t mTempGid = 0;
  FormationBtnState mState = FormationBtnState::None;

 private:
  WIDGET(Node, mPowerObj);
  WIDGET(Text, mPower);
  WIDGET(Node, mBtnIconDefault);
  WIDGET(Node, mBtnIconSelected);
  WIDGET(Node, mBtnIconTarget);
};

// The captain picks one member and then another to swap with. Nothing changes until the order is saved.
class UI_Team3v3AdjustTeamSortPanel final : public UIBaseForm {
  using Row = Ref<UI_Team3v3AdjustTeamSortItem>;

  void OnCreate() override {
    mSaveBtn->onClick.Add(this, &UI_Team3v3AdjustTeamSortPanel::Save);
    // The row is captured by value, so each button keeps its own reference after the loop variable
    // is gone.
    for (const Row& row : mItems) row->mSelectedBtn->onClick.Add(this, [this, row] { Press(row); });
  }

  void OnInitedData(const Args&) override {
    // The rows stay hidden until a refresh brings the formations that SetItemUI searches.
    mItemRoot->SetActive(false);
    NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMTEAMINFO, {{"teamgid", OwnTeam().mTeamGid}, {"type", kOwnTeamDetail}});
  }

  void OnRefreshData(const Args& args) override {
    mItemRoot->SetActive(true);
    mPower->SetNumber(OwnTeam().mTeamPower);
    for (size_t i = 0; i < mItems.size(); ++i) {
      // Rows are rebuilt from the stored order, so any refresh throws away swaps that were not
      // saved. Places beyond the stored ids get 0 and become empty.
      mItems[i]->SetItemUI(OwnTeam().mTeamGid > 0 ? AtOrZero(OwnTeam().mPlayerGids, i) : 0);
    }
    CancelPick();
    if (args.Enum<RefreshTeamOrder>(0) == RefreshTeamOrder::Saved) CloseUIForm();
  }

  void Press(const Row& row) {
    if (row->mState == FormationBtnState::Default && row->mTempGid > 0) return Pick(row);
    if (row->mState == FormationBtnState::Target) {
      // The picked id has to be kept before its row is overwritten. With 7 picked and 9 pressed,
      // the picked row becomes 9 and the pressed one 7; without the copy both would show 9.
      const int64_t picked = mPicked->mTempGid;
      mPicked->SetItemUI(row->mTempGid);
      row->SetItemUI(picked);
    }
    // Reached after a swap, after a second press on the picked row, and after a press on an empty
    // row; each of them ends the pick.
    CancelPick();
  }

  void Pick(const Row& picked) {
    mPicked = picked;
    for (const Row& row : mItems) {
      // Empty rows remain Default, so a member can't be swapped into an empty place.
      row->SetBtnState(row->mTempGid > 0 ? FormationBtnState::Target : FormationBtnState::Default);
    }
    // Must follow the loop, which has just marked the picked row as a target like the others.
    picked->SetBtnState(FormationBtnState::Selected);
  }

  void CancelPick() {
    // mPicked keeps its old value. That is harmless because Press reads it only for a Target row,
    // and Pick sets mPicked before it creates one.
    for (const Row& row : mItems) row->SetBtnState(FormationBtnState::Default);
  }

  void Save() {
    GuidList order;
    // The order is read off the rows from first to last, with 0 for an empty one.
    for (const Row& row : mItems) order.push_back(row->mTempGid);
    // In spite of its name, the list holds players.
    NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMSORT, {{"heroidlist", order}});
  }

  WIDGET(Node, mItemRoot);
  WIDGET(Text, mPower);
  WIDGET(Button, mSaveBtn);
  WIDGETS(UI_Team3v3AdjustTeamSortItem, mItems);
  Row mPicked;
};

}  // namespace

COMPONENT(UI_Team3v3TeamContentItem);
COMPONENT(UI_Team3v3TeamContentPanel);
COMPONENT(UI_Team3v3AdjustTeamSortItem);
COMPONENT(UI_Team3v3AdjustTeamSortPanel);
