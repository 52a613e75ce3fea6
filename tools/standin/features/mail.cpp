// The mailbox.
#include <fmt/chrono.h>

#include "standin/feature.h"
#include "standin/post.h"

namespace standin {
namespace {

// Keeps a player's mails in player["mail"]["list"], and lets them be read, claimed and deleted.
// Store adds a mail without telling the client: those made at creation arrive with PushMails when
// the player enters, while SendMail pushes the new one at once. Reading turns an unread mail into
// an unclaimed or a finished one, depending on its goods, and claiming finishes it.
constexpr int kNothingToClaim = 24012;

constexpr int kArenaTicket = 3;
constexpr int kWheelCoin = 4;
constexpr int kExpStone = 6;
constexpr int kBasicScroll = 8;
constexpr int kHeroicScroll = 9;

// The numbers 0, 1 and 2 are stored in the mail and sent to the client, so the order matters.
// kUnread says nothing about goods, which is why CanClaim also counts them.
enum State { kUnread, kUnclaimed, kFinished };

JsonData Mails(Player& player) { return player["mail"]["list"]; }
JsonData MailOf(Player& player, const JsonData& request) { return Pick(Mails(player), "mailId", request["mailId"]); }
void PushMails(Player& player) { player.Push(GAME_MSG_ID_MAILLIST, {{"mailList", Mails(player)}}); }
void PushMail(Player& player, const JsonData& mail) { player.Push(GAME_MSG_ID_MAILONE, {{"mailInfo", mail}}); }

JsonData Store(Player& player, const Letter& letter, int64_t age = 0, State state = kUnread) {
  const int64_t time = Now() - age;
  const JsonData mail = {{"mailId", player.NewId()},
                         {"tabId", 0},
                         {"createTime", fmt::format("{:%Y-%m-%d %H:%M}", fmt::gmtime(std::time_t{time}))},
                         {"time", time},
                         {"state", state},
                         {"mailType", letter.fromPlayer ? 1 : 0},
                         {"itemId", letter.itemIds},
                         {"itemNum", letter.itemCounts},
                         {"mailFrom", letter.from},
                         {"mailTitle", letter.title},
                         {"mailContex", letter.text},
                         {"param", letter.heroId}};
  Mails(player).Add(mail);
  return mail;
}

void StoreVeteransMail(Player& player) {
  // The text goes out with its [heroid] as it stands, and the hero's id travels beside it in
  // "param".
  Store(player,
        {.from = "The Shrine",
         .title = "A Hero Is Sighted",
         .text = "Travellers say that [heroid] was seen on the north road. Light a scroll, and see who answers.",
         .itemIds = {kHeroicScroll},
         .itemCounts = {1},
         .heroId = Characters().front().headid},
        5 * kHour);
  Store(player,
        {"The Arena Master",
         "Arena Rewards",
         "Well fought! Here is your purse for yesterday's place.",
         {kDiamond, kArenaTicket},
         {80, 3}},
        kDay, kUnclaimed);
  Store(player,
        {"The Steward",
         "The Gates Are Open Again",
         "The repairs took longer than planned. Thank you for waiting.",
         {kDiamond},
         {100}},
        3 * kDay, kFinished);
  Store(player,
        {.from = Characters().at(0).name,
         .title = "Tonight's hunt",
         .text = "We go after the boss at dusk. Bring your best six!",
         .fromPlayer = true},
        2 * kHour);
  Store(player,
        {.from = Characters().at(3).name,
         .title = "Thank you",
         .text = "Your hearts got me my first five-star hero. I owe you a round at the pub.",
         .fromPlayer = true},
        kHour);
}

void Create(Player& player) {
  player["mail"].Set("list", JsonData::Array());
  Store(player, {"The Steward",
                 "Welcome to Lanternkeep",
                 "The lanterns are lit and the gates stand open, Keeper. The city has put a few things together to "
                 "see you on your way.",
                 {kDiamond, kGold, kExpStone, kBasicScroll, kWheelCoin},
                 {200, 20000, 5000, 10, 2}});
  if (player.IsVeteran()) StoreVeteransMail(player);
}

void Read(Player& player, const JsonData& request) {
  JsonData mail = MailOf(player, request);
  // Just the first reading changes the state, so reading again can't reopen a finished mail.
  if (mail["state"] == kUnread) mail.Set("state", mail["itemId"].Count() > 0 ? kUnclaimed : kFinished);
  PushMail(player, mail);
}

// An unread mail with goods can be claimed without being read first.
bool CanClaim(const JsonData& mail) { return mail["state"] != kFinished && mail["itemId"].Count() > 0; }

// Gives the reply, which lists what was in the mails.
JsonData Claim(Player& player, const std::vector<JsonData>& mails) {
  JsonData ids = JsonData::Array(), counts = JsonData::Array();
  for (JsonData mail : mails) {
    if (!CanClaim(mail)) continue;
    for (int i = 0; i < mail["itemId"].Count(); ++i) {
      player.Grant(mail["itemId"][i].Int(), mail["itemNum"][i].Long());
      // Goods are listed mail by mail and not summed up: two mails with 100 diamonds each give two
      // entries of 100.
      ids.Add(mail["itemId"][i]);
      counts.Add(mail["itemNum"][i]);
    }
    PushMail(player, mail.Set("state", kFinished));
  }
  // Mails that can't be claimed are passed over above, so this fails only if none could be.
  // Nothing has changed then, since a claimed mail adds at least one id.
  Require(ids.Count() > 0, kNothingToClaim);
  return {{"itemId", ids}, {"itemNum", counts}};
}

std::vector<JsonData> MailsOfTab(Player& player, const JsonData& request) {
  std::vector<JsonData> mails = Mails(player).List();
  // mailType is 1 for letters from players and 0 for the others. The erasing works on a separate
  // vector, so the mailbox keeps its mails, and DeleteFinished can remove from it during its loop.
  std::erase_if(mails, [&](const JsonData& mail) { return mail["mailType"] != request["mailType"]; });
  return mails;
}

JsonData Delete(Player& player, const JsonData& request) {
  // Goods that are still waiting block the deletion, but an unread mail without goods may go.
  // DeleteFinished is stricter and leaves that one in place.
  Require(!CanClaim(MailOf(player, request)), kNotAllowed);
  RemoveBy(Mails(player), "mailId", request["mailId"]);
  return {{"mailId", request["mailId"]}};
}

void DeleteFinished(Player& player, const JsonData& request) {
  for (const JsonData& mail : MailsOfTab(player, request)) {
    if (mail["state"] == kFinished) RemoveBy(Mails(player), "mailId", mail["mailId"]);
  }
  PushMails(player);
}

}  // namespace

void SendMail(Player& player, const Letter& letter) { PushMail(player, Store(player, letter)); }

STANDIN_FEATURE(mail) {
  OnCreate(Create);
  OnEnter(PushMails);
  On(GAME_MSG_ID_MAILREAD, Read);
  On(GAME_MSG_ID_MAILRECEIVE,
     [](Player& player, const JsonData& request) { return Claim(player, std::vector{MailOf(player, request)}); });
  On(GAME_MSG_ID_MAILALLREC,
     [](Player& player, const JsonData& request) { return Claim(player, MailsOfTab(player, request)); });
  On(GAME_MSG_ID_MAILDEL, Delete);
  On(GAME_MSG_ID_MAILALLDEL, DeleteFinished);
}

}  // namespace standin
