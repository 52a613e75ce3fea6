// The activity challenge form: three kinds of challenge, each a list of stages with a few attempts a day.
#include <array>

#include "core/game_config_data.h"
#include "core/player_prefs_keys.h"
#include "core/state/adventure_records.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "net/net_game_manager.h"
#include "resources/rows/adventure_rows.h"
#include "resources/rows/player_rows.h"
#include "ui/cells/item_cell.h"
#include "ui/dialogs/deal_boxes.h"
#include "ui/form.h"

namespace {

constexpr int kPurchaseLimit = 1104;
constexpr int kBuyTitle = 1105;
// The kind's index is added to this id, so the titles must be consecutive: indexes 0, 1 and 2 give
// 1106, 1107 and 1108.
constexpr int kFirstKindTitle = 1106;
constexpr int kChallenge = 1110;
constexpr int kNoAttemptsLeft = 1112;
constexpr int kConfirm = 5063;
// Works the same way, from 9510 for index 0 to 9512 for index 2.
constexpr int kFirstKindHelp = 9510;

// Kinds count from 1. One that the server has not sent is untouched.
ChallengeListData Attempts(int kind) {
  const auto& kinds = Player().mChallengelist->challengeListdata;
  // With three kinds stored, kind 2 reads kinds[1], while 0 and 4 fall outside and give an empty
  // record.
  return kind >= 1 && kind <= std::ssize(kinds) ? kinds[kind - 1] : ChallengeListData{};
}

// The bought number is widened before the addition, so the sum cannot overflow an int. With 3
// attempts from the configuration, 2 bought and 4 fought, there are 5 in all and 1 left.
int64_t AttemptsInAll(int kind) { return int64_t{Attempts(kind).buynum} + GameConfigData::cgtimes; }
int64_t AttemptsLeft(int kind) { return AttemptsInAll(kind) - Attempts(kind).fightnum; }

// One stage of a kind.
class UI_ChallengeItem final : public Component {
 public:
  void SetItemUI(const ChallengeData& stage, int index) {
    // The level decides both the label and the button: for a stage of level 30, a player of level
    // 29 sees "Lv30" on a button that does not react.
    const bool isOpen = Player().m_level >= stage.Lv;
    m_CurrentTabID = stage.ID;
    m_CurrentType = stage.Type;
    m_Lvl->SetText(GetLvShow(index + 1));
    m_power->SetText(Global::SetCurrencyShow(stage.Power));
    m_NeedLvl->SetText(isOpen ? Global::GetString(kChallenge) : "Lv" + std::to_string(stage.Lv));
    m_ChallengeBtn->SetInteractable(isOpen);
    // The item list must have at least two cells, since at() throws otherwise.
    m_ItemList.at(0)->ShowItem(stage.ItemId1, stage.Num1);
    m_ItemList.at(1)->ShowItem(stage.ItemId2, stage.Num2);
  }

 private:
  void OnCreate() override { m_ChallengeBtn->onClick.Add(this, &UI_ChallengeItem::ChallengeBtnClick); }

  static std::string GetLvShow(int number) {
    constexpr std::array kNumerals{"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ"};
    // The numerals end at eight, so a ninth stage gets an empty label instead of reading past the
    // array.
    return number >= 1 && number <= std::ssize(kNumerals) ? kNumerals[number - 1] : "";
  }

  void ChallengeBtnClick() {
    // Counted from the player's state at the click, so attempts used or bought since the row was
    // drawn are included.
    if (AttemptsLeft(m_CurrentType) < 1) return TopTips::ShowTopTips(kNoAttemptsLeft);
    const GuidList team = Player().GetSavedTeam(PlayerPrefsKeys::challengFightDefTeam);
    UIManager::ShowUIForms(UIFormConst::Formation, {0, FormationType::Challenge, team, m_CurrentTabID});
  }

  WIDGET(Text, m_Lvl);
  WIDGET(Text, m_power);
  WIDGET(Text, m_NeedLvl);
  WIDGET(Button, m_ChallengeBtn);
  WIDGETS(UI_ItemCell, m_ItemList);
  int m_CurrentTabID = 0;
  int m_CurrentType = 0;
};
COMPONENT(UI_ChallengeItem);

// Keeps the chosen kind between openings.
class UI_ActivityChallengePanel final : public UIBaseForm {
 public:
  // Called by a card with its index from 0. It sets mapType, on which ShowAttempts and
  // GetChallengeList both depend, so that assignment must stay ahead of them.
  void UpdateActivityChallengeScrollData(int kindIndex) {
    m_ChallengeInfoObj->SetActive(true);
    Player().m_TimerManager.SetTimer(GameConfigData::ChallengeTime, this,
                                     [this](int64_t seconds) { Utility::ShowTimeBySecond(seconds, m_ChallengeTime); });
    // Index 0 becomes kind 1. The same number is left in the fight result, next to the item lists
    // that the fight message fills.
    Player().m_FightResult->ChallengemapType = mapType = kindIndex + 1;
    m_TitleDesc->SetText(Global::GetString(kFirstKindTitle + kindIndex));
    ShowAttempts();
    // Must come before the list is shown, which takes both its size and its rows from
    // m_ChallengedataList.
    GetChallengeList();
    m_StageList->Show<UI_ChallengeItem>(this, m_ChallengedataList.size(), [this](UI_ChallengeItem& row, int index) {
      row.SetItemUI(*m_ChallengedataList.at(index), index);
    });
  }

 private:
  void OnCreate() override {
    m_ChallengeInfoCloseBtn->onClick.Add(this, [this] { m_ChallengeInfoObj->SetActive(false); });
    m_BuyTime->onClick.Add(this, &UI_ActivityChallengePanel::BuyTimeClick);
  }
  void OnInitedData(const Args&) override { ShowAttempts(); }
  // A refresh, such as the one after a purchase or a skipped fight, updates the counts but does
  // not rebuild the stage list.
  void OnRefreshData(const Args&) override { ShowAttempts(); }

  void ShowAttempts() {
    // A mapType of 0 means that no card has been chosen yet, so there is nothing to count.
    if (mapType < 1) return;
    // BuyTimeClick works from this copy, so the purchase limit is as fresh as the last call of
    // ShowAttempts.
    currentBuyNum = Attempts(mapType).buynum;
    m_Residuedegree->SetText(FormatText("{0}/{1}", AttemptsLeft(mapType), AttemptsInAll(mapType)));
  }

  // Keeps pointers to the table's rows, not copies, so the rows must stay in place as long as the
  // list is used. The stages keep the order of the table, and that order sets their numerals.
  void GetChallengeList() {
    m_ChallengedataList.clear();
    for (const ChallengeData& stage : TableWrapper<ChallengeData>::GetDictionary()) {
      if (stage.Type == mapType) m_ChallengedataList.push_back(&stage);
    }
  }

  void BuyTimeClick() {
    constexpr int kDiamond = 2;
    const VipData* vip = TableWrapper<VipData>::GetData(Player().m_vip);
    // Without a row for the player's VIP level nothing can be bought, and the tip shows 0 for both
    // numbers.
    if (!vip) return TopTips::ShowTopTips(Global::GetString(kPurchaseLimit, 0, 0));
    if (currentBuyNum >= vip->Active) {
      return TopTips::ShowTopTips(Global::GetString(kPurchaseLimit, Player().m_vip, vip->Active));
    }
    // The dialog offers what is left of the limit: with 5 allowed and 2 bought, at most 3. A
    // negative bought number counts as 0, so that it cannot raise the limit.
    ItemDealNoItem::SetDealTip(Show(kBuyTitle), Show(kConfirm), 1, GameConfigData::cgcost, kDiamond,
                               vip->Active - std::max(currentBuyNum, 0), Player().m_diamond, 0,
                               {this, &UI_ActivityChallengePanel::SendMsg});
  }

  void SendMsg(int count) {
    UIManager::CloseUIForms(UIFormConst::ItemDealNoItem);
    // Nothing is added locally. The new count shows once the state has arrived and the handler of
    // the reply refreshes this form.
    NetGameManager::sendmsg(GAME_MSG_ID_CHALLENGEBUY, {{"mapType", mapType}, {"buyNum", count}});
  }

  WIDGET(Node, m_ChallengeInfoObj);
  WIDGET(Button, m_ChallengeInfoCloseBtn);
  WIDGET(Button, m_BuyTime);
  WIDGET(Text, m_Residuedegree);
  WIDGET(Text, m_TitleDesc);
  WIDGET(Text, m_ChallengeTime);
  WIDGET(ListView, m_StageList);
  std::vector<const ChallengeData*> m_ChallengedataList;
  int mapType = 0;
  int currentBuyNum = 0;
};
COMPONENT(UI_ActivityChallengePanel);

// The card of one kind.
class UI_ChallengeType final : public Component {
  void OnCreate() override {
    m_helpBtn->onClick.Add(this, [this] { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kFirstKindHelp + index}); });
    // The panel is looked up at the click, so the card must sit somewhere below a
    // UI_ActivityChallengePanel.
    m_ChallengeBtn->onClick.Add(
        this, [this] { node()->GetInParents<UI_ActivityChallengePanel>()->UpdateActivityChallengeScrollData(index); });
  }

  WIDGET(Button, m_helpBtn);
  WIDGET(Button, m_ChallengeBtn);
  // The kind, less 1.
  PROPERTY(int, index);
};
COMPONENT(UI_ChallengeType);

}  // namespace
