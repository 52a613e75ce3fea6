// The guild's boss: its wounds carry over from fight to fight, and its death brings the next one.
#include <algorithm>

#include "standin/fight.h"
#include "standin/guilds.h"

namespace standin {
namespace guild {
namespace {

// Runs the fights against the guild's boss and ranks the members by damage. FightBoss charges the
// attempt, starts the enemy with the health kept in the guild, writes back what is left and adds
// the damage; on a win Kill pays the ranking prize and brings up the next boss. Health is kept as
// a share of the maximum, and attempts are counted for the player and the day.
constexpr int kHealthPerPower = 150;
// The last place of each reward but the final one.
constexpr int kLastPlaces[] = {1, 2, 3, 10, 15, 20};

JsonData Attempts(Player& player) {
  JsonData attempts = player["guildBoss"];
  // The count is reset lazily, on the first look of a new day, so it has to be read through this
  // method.
  if (IsNewDay(attempts)) attempts.Set("count", 0);
  return attempts;
}

// The characters have all had a go at a boss that is wounded or dead.
JsonData Ranking(Player& player, int bossId) {
  const JsonData guild = Own(player);
  const JsonData boss = Row("GuildBoss", bossId);
  const bool touched = bossId < guild["bossid"].Int() || guild["bossHealth"].Double() < 1;
  JsonData entries = JsonData::Array();
  for (const JsonData& member : guild["members"]) {
    const Character person = Person(player, member["gid"].Long());
    const int64_t damage = person.gid == player.Id() ? guild["bossDamage"].Get(std::to_string(bossId), int64_t{0})
                           : touched                 ? person.power
                                                     : 0;
    if (damage > 0) entries.Add(Face(person).Set("damage", damage));
  }
  const JsonData ranking = Ranked(entries, "damage");
  for (int place = 1; place <= ranking.Count(); ++place) {
    // Finds the first entry whose last place isn't below this one: places 1 to 3 read entries 0 to
    // 2, place 7 reads entry 3, and anything after 20 reads entry 6, the final one.
    const JsonData prize = boss["FinalDrop"][std::ranges::lower_bound(kLastPlaces, place) - std::begin(kLastPlaces)];
    ranking[place - 1].Merge({{"itemId", JsonData::Array({prize["GoldId"], prize["Coin"]})},
                              {"itemNum", JsonData::Array({prize["GoldNum"], prize["CoinNum"]})}});
  }
  return {{"ranklist", ranking}};
}

void GrantAll(Player& player, const JsonData& ids, const JsonData& counts) {
  for (int i = 0; i < ids.Count(); ++i) player.Grant(ids[i].Int(), counts[i].Long());
}

// The last boss comes back.
void Kill(Player& player, const JsonData& boss) {
  // Comes before the guild moves on: the others count only while the boss is wounded or passed,
  // and the last boss returns with full health under the same id.
  if (const auto own = FindBy(Ranking(player, boss["ID"].Int())["ranklist"], "gid", player.Id())) {
    GrantAll(player, (*own)["itemId"], (*own)["itemNum"]);
  }
  Own(player).Merge({{"bossid", std::max(boss["ID"].Int(), boss.Get("NextId", 0))}, {"bossHealth", 1.0}});
  GainExp(player, boss["GuildExp"].Int());
  Record(player, kKilledBoss, player.Name());
  player.Did(Deed::WinFight, 1, GAME_MSG_ID_GUILDBOSSFIGHT);
}

void PayForAttempt(Player& player) {
  const int fought = Attempts(player)["count"].Int();
  Require(fought < Config("gbosscost").Count(), kNoAttemptsLeft);
  // The length of the cost list is the limit for a day. The first attempt is free, so entry 0 is
  // never charged; the third costs entry 2.
  if (fought > 0) player.Pay(kDiamond, Config("gbosscost")[fought].Int());
  Increase(Attempts(player), "count");
}

JsonData FightBoss(Player& player, const JsonData& request) {
  PayForAttempt(player);
  JsonData guild = Own(player);
  const JsonData boss = Row("GuildBoss", guild["bossid"].Int());
  Army enemy = EnemyGroup(boss["EnemyGroupId"].Int());
  enemy.maxHealth[0] = boss["Power"].Int() * kHealthPerPower;
  enemy.health[0] = guild["bossHealth"].Double();
  const Outcome fight = Fight(ArmyOf(player, request["formation"], request.Get("petTabId", 0)), enemy);
  // Health and damage are stored before Kill, which ranks by that damage and then sets the health
  // to 1.0 for the next boss.
  guild.Set("bossHealth", fight.enemyHealth[0]);
  Increase(guild["bossDamage"], std::to_string(boss["ID"].Int()), fight.damage);

  JsonData ids = JsonData::Array({boss["OnceDrop1"], boss["OnceDrop2"]});
  JsonData counts = JsonData::Array({boss["OnceNum1"], boss["OnceNum2"]});
  if (fight.won) {
    ids.Add(boss["FinalKillDrop1"]).Add(boss["FinalKillDrop2"]);
    counts.Add(boss["FinalNum1"]).Add(boss["FinalNum2"]);
    // The ranking prize is granted inside and isn't in the lists sent back.
    Kill(player, boss);
  }
  GrantAll(player, ids, counts);
  PushGuild(player);
  player.Push(GAME_MSG_ID_GUILDPLAYERINFO, {{"guildInfo", {{"bossinfo", BossSection(player)}}}});
  // Still the boss just fought, as its row was read before Kill changed the guild.
  player.Push(GAME_MSG_ID_GUILDBDRANK, Ranking(player, boss["ID"].Int()));
  return {{"fightInfo",
           {{"win", fight.won ? 1 : 0},
            {"itemIdList", ids},
            {"itemNumList", counts},
            {"damage", fight.damage},
            {"battleInfo", fight.report}}}};
}

}  // namespace

JsonData BossSection(Player& player) {
  const int fought = Attempts(player)["count"].Int();
  return {{"bossCount", fought}, {"point", InGuild(player) && fought == 0 ? 1 : 0}, {"bossTime", SecondsLeftToday()}};
}

}  // namespace guild

STANDIN_FEATURE(guild_boss) {
  On(GAME_MSG_ID_GUILDBOSSFIGHT, guild::FightBoss);
  On(GAME_MSG_ID_GUILDBDRANK,
     [](Player& player, const JsonData& request) { return guild::Ranking(player, request["bossid"].Int()); });
}

}  // namespace standin
