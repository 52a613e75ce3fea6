// The opponents that the server has drawn for the player.
#include "arenas/crystal/crystal_handlers.h"
#include "arenas/crystal/crystal_rival.h"
#include "core/state/arena_records.h"
#include "core/state/player_data.h"
#include "net/net_game_manager.h"
#include "ui/form.h"

namespace {

// One opponent, with what the fight costs.
class UI_CrystalArenaEnemyItem final : public CrystalRivalRow {
 public:
  void SetItem(const CrystalArenaRandomEnemyData& enemy) {
    ShowRival(enemy);
    // Kept for Attack, so that the click is checked against the price shown on the row.
    NeedTicketNum = TicketsForNextFight();
    mCostNum->SetNumber(NeedTicketNum);
  }

 private:
  void OnCreate() override {
    CrystalRivalRow::OnCreate();
    mBattleBtn->onClick.Add(this, &UI_CrystalArenaEnemyItem::Attack);
  }

  // With too few tickets the click offers to buy some and prepares no attack. Holding exactly the
  // price is enough.
  void Attack() {
    if (OwnedArenaTickets() < NeedTicketNum) return OfferArenaTickets(*this);
    PrepareArenaAttack(PlayerGuid);
  }

  WIDGET(Text, mCostNum);
  WIDGET(Button, mBattleBtn);
  int NeedTicketNum = 0;
};

// The list, under the player's own power and points.
class UI_CrystalArenaEnemyWin final : public Component {
 public:
  void OpenWin() {
    // A copy, which the row filler captures as well: rows filled later still match the size passed
    // to Show, even if a new draw has replaced the player's list.
    const auto enemies = Player().mCrystalRandomEnemys;
    ShowPower();
    mMyPoint->SetNumber(Player().mCrystalPoint);
    mItemsRoot->SetActive(true);
    mItemsRoot->Show<UI_CrystalArenaEnemyItem>(this, enemies.size(),
                                               [enemies](auto& row, int i) { row.SetItem(*enemies[i]); });
  }

  void ShowPower() { mMyPower->SetNumber(Player().mCrystalPower); }
  void HideList() { mItemsRoot->SetActive(false); }

 private:
  void OnCreate() override {
    // Goes through the form's own refresh, so that OnRefreshData sends the request for this button
    // and for any other caller of kDrawAgain.
    mRefreshBtn->onClick.Add(
        this, [] { UIManager::RefreshUIForms(UIFormConst::CrystalArenaEnemies, {RefreshCrystalEnemies::kDrawAgain}); });
  }

  WIDGET(Text, mMyPower);
  WIDGET(Text, mMyPoint);
  WIDGET(ListView, mItemsRoot);
  WIDGET(Button, mRefreshBtn);
};

// Asks for a new draw at each opening.
class UI_CrystalArenaEnemyPanel final : public UIBaseForm {
  static void RequestEnemies() { NetGameManager::sendmsg(GAME_MSG_ID_ARENARANDOMENEMY); }

  void OnInitedData(const Args&) override { RequestEnemies(); }
  // Otherwise a form opened again could show the previous draw until the reply to its new request
  // arrives.
  void OnClose() override { mMainWin->HideList(); }

  void OnRefreshData(const Args& args) override {
    // A refresh without arguments means that the opponents are there to show. One with a code
    // either asks for another draw or rewrites the power alone, leaving the list untouched.
    if (args.Empty()) return mMainWin->OpenWin();
    if (args.Int(0) == RefreshCrystalEnemies::kDrawAgain) RequestEnemies();
    if (args.Int(0) == RefreshCrystalEnemies::kPower) mMainWin->ShowPower();
  }

  WIDGET(UI_CrystalArenaEnemyWin, mMainWin);
};

}  // namespace

COMPONENT(UI_CrystalArenaEnemyItem);
COMPONENT(UI_CrystalArenaEnemyWin);
COMPONENT(UI_CrystalArenaEnemyPanel);
