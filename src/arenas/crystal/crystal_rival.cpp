/*
 * Supplies what the arena's lists have in common: the price of the next fight in tickets, the
 * dialog that buys them, the way into an attack, and the row for another player. Buying only sends
 * a request; the ticket count is read from the bag each time and is not changed here.
 */
#include "arenas/crystal/crystal_rival.h"

#include "adventure/formation/formation_panel.h"
#include "core/game_config_data.h"
#include "core/player_prefs_keys.h"
#include "core/state/arena_records.h"
#include "core/state/player_data.h"
#include "net/net_game_manager.h"
#include "social/profile/player_card.h"
#include "ui/dialogs/deal_boxes.h"

namespace {

constexpr int kDiamondItem = 2;
constexpr int kTicketItem = 3;
constexpr int kBuyTicketsText = 5180;
constexpr int kBuyText = 5156;

// The dialog closes for any count, but an order of zero or less is not sent.
void OrderTickets(int64_t count) {
  UIManager::CloseUIForms(UIFormConst::ItemDeal);
  if (count > 0) NetGameManager::sendmsg(GAME_MSG_ID_ARENABUYTICKET, {{"num", count}});
}

}  // namespace

int64_t OwnedArenaTickets() { return Player().GetItemCount(kTicketItem); }

// With five free fights, a count of 4 still gives 0 and a count of 5 gives 1.
int TicketsForNextFight() { return Player().mCrystalArenaTodayNum >= GameConfigData::CrystalArenaFreeNum ? 1 : 0; }

void OfferArenaTickets(Component& owner) {
  ItemDealTips::ShowBuyCrystalTicketTip(Global::GetString(kBuyTicketsText), Global::GetString(kBuyText), kTicketItem, 0,
                                        kDiamondItem, true, {&owner, [](int, int64_t count) { OrderTickets(count); }});
}

void PrepareArenaAttack(int64_t opponentGid) {
  UIManager::ShowUIForms(UIFormConst::Formation,
                         {FormationWindow::Battle, FormationType::ArenaAttack,
                          Player().GetSavedTeam(PlayerPrefsKeys::crystalArenaDefTeam), opponentGid});
}

void CrystalRivalRow::OnCreate() {
  // The guid is read at the click, so a row that has since been filled again opens the card of the
  // player it shows now.
  mHeadBtn->onClick.Add(this, [this] { InquirePlayerCard(PlayerGuid, UIFormConst::CrystalArena); });
}

void CrystalRivalRow::ShowPlayer(int64_t gid, const std::string& name, int headId, int level) {
  PlayerGuid = gid;
  mName->SetText(name);
  mHead->SetItemUI(headId, level);
}

void CrystalRivalRow::ShowRival(const CrystalArenaRankData& rival) {
  ShowPlayer(rival.PlayerGuid, rival.PlayerName, rival.PlayerHeadTabId, rival.PlayerLevel);
  mPower->SetNumber(rival.PlayerPower);
  mPoint->SetNumber(rival.PlayerPoint);
}
