/*
 * Gives the form numbers their names and lists them, both from one table built on first use.
 * FormName looks a number up there, while AllFormNumbers copies the table's keys once and hands
 * out the same vector on later calls. The table is written by hand apart from the enum, so a new
 * enumerator needs an entry here as well.
 */
#include "ui/ui_form_const.h"

#include <map>

namespace {

// The map sorts by number, so AllFormNumbers is in ascending order whatever the order of the
// entries. A repeated entry would be dropped without an error.
const std::map<UIFormConst, const char*>& Names() {
// The text is made from the enumerator itself, so the two cannot differ: FORM(Bag) becomes
// {UIFormConst::Bag, "Bag"}.
#define FORM(name) \
  { UIFormConst::name, #name }
  // clang-format off
  static const std::map<UIFormConst, const char*> names = {
      FORM(Null), FORM(ChatPanel), FORM(DrunkeryPanel), FORM(FriendPanel), FORM(GoldFingerPanel),
      FORM(HelpSettingPanel), FORM(HeroCompoundPanel), FORM(HeroDecomposePanel), FORM(HeroShopPanel), FORM(MailPanel),
      FORM(MarketplacePanel), FORM(PlayerInfoPanel), FORM(ProphetTreePanel), FORM(GM), FORM(Bag), FORM(Hero),
      FORM(Arena), FORM(Battle), FORM(Call), FORM(Tower), FORM(FusionEquip), FORM(Role), FORM(AchievementPanel),
      FORM(LoginPanel), FORM(MsgBox), FORM(TopTip), FORM(ArtifactLevelUpTip), FORM(Tutorial), FORM(ChooseType),
      FORM(CallResWin), FORM(CompareItemTip), FORM(DetailsTips), FORM(GetTips), FORM(HelpPanel), FORM(ItemDeal),
      FORM(RoleInfoTip), FORM(TitleContentIconTip), FORM(TitleContentTip), FORM(NetWait), FORM(FormationAttrTip),
      FORM(PlayerFormationTip), FORM(DailyTaskPanel), FORM(MainUIPanel), FORM(CrystalArena), FORM(Activity),
      FORM(Formation), FORM(SysDialog), FORM(FriendChatPanel), FORM(CrystalArenaAward), FORM(Crystal), FORM(Artifact),
      FORM(WorldMap), FORM(VIP), FORM(LevelUp), FORM(CrystalArenaEnemies), FORM(BattleResultPanel), FORM(BattleUIPanel),
      FORM(ShopItem), FORM(HeroShopItem), FORM(RandomPlayerNamePanel), FORM(DebugInfo), FORM(Sound),
      FORM(ActivityChallenge), FORM(ItemDealNoItem), FORM(TurntablePanel), FORM(GuildTask), FORM(GuildSkill),
      FORM(GuildBoss), FORM(GuildBossInfo), FORM(GuildBossAtkRank), FORM(GuildNonePanel), FORM(GuildMainPanel),
      FORM(GuildMailPanel), FORM(GuildMemberManager), FORM(GuildModify), FORM(GuildMemberList), FORM(GuildMap),
      FORM(DungeonPanel), FORM(DunFormation), FORM(ItemBuyBox), FORM(ExpeditionPanel), FORM(PlayerScorePanel),
      FORM(GetAwardItemTip), FORM(PetPanel), FORM(Team3v3LookTeam), FORM(Team3v3Invite), FORM(Team3v3FriendInvite),
      FORM(Team3v3ReceiveQuestList), FORM(Team3v3AdjustSort), FORM(ArenaChoosePanel), FORM(Team3v3MyTeam),
      FORM(Team3v3Award), FORM(Team3v3BattleRecord), FORM(Team3v3BattleRecordDetail), FORM(Team3v3CreateTeam),
      FORM(Team3v3Enemy), FORM(Team3v3MainWin), FORM(Team3v3HallTeams), FORM(ChatShare), FORM(Team3v3HistoryRank),
  };
  // clang-format on
#undef FORM
  return names;
}

}  // namespace

std::string FormName(UIFormConst form) {
  // A number cast from a table row may have no enumerator: 36 gives "36", while 15 gives "Bag".
  const auto found = Names().find(form);
  return found != Names().end() ? found->second : std::to_string(static_cast<int>(form));
}

const std::vector<UIFormConst>& AllFormNumbers() {
  static const std::vector<UIFormConst> all = [] {
    std::vector<UIFormConst> numbers;
    // Null has an entry too, so the list starts with 1.
    for (const auto& [form, name] : Names()) numbers.push_back(form);
    return numbers;
  }();
  return all;
}
