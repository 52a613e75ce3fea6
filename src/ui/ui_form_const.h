// The form numbers. Each is a row of the form table, which a layout claims with form="N" on its root.
#pragma once

#include <string>
#include <vector>

enum class UIFormConst {
  Null = 1,  // no form
  ChatPanel = 2,
  DrunkeryPanel = 3,
  FriendPanel = 4,
  GoldFingerPanel = 5,
  HelpSettingPanel = 6,
  HeroCompoundPanel = 7,
  HeroDecomposePanel = 8,
  HeroShopPanel = 9,
  MailPanel = 10,
  MarketplacePanel = 11,
  PlayerInfoPanel = 12,
  ProphetTreePanel = 13,
  GM = 14,
  Bag = 15,
  Hero = 16,
  Arena = 17,  // has no form
  Battle = 18,
  Call = 19,
  Tower = 20,
  FusionEquip = 21,
  Role = 22,
  AchievementPanel = 23,
  LoginPanel = 24,  // a template that its owner instantiates
  MsgBox = 25,
  TopTip = 26,  // a template that its owner instantiates
  ArtifactLevelUpTip = 27,
  Tutorial = 28,  // a template that its owner instantiates
  ChooseType = 29,
  CallResWin = 30,
  CompareItemTip = 31,
  DetailsTips = 32,
  GetTips = 33,  // a template that its owner instantiates
  HelpPanel = 34,
  ItemDeal = 35,
  RoleInfoTip = 37,
  TitleContentIconTip = 38,
  TitleContentTip = 39,
  NetWait = 40,  // a template that its owner instantiates
  FormationAttrTip = 41,
  PlayerFormationTip = 42,
  DailyTaskPanel = 43,
  MainUIPanel = 44,
  CrystalArena = 45,
  Activity = 46,
  Formation = 47,
  SysDialog = 48,  // a template that its owner instantiates
  FriendChatPanel = 49,
  CrystalArenaAward = 50,
  Crystal = 51,
  Artifact = 52,
  WorldMap = 53,
  VIP = 54,
  LevelUp = 55,
  CrystalArenaEnemies = 56,
  BattleResultPanel = 57,
  BattleUIPanel = 58,  // a template that its owner instantiates
  ShopItem = 59,       // a template that its owner instantiates
  HeroShopItem = 60,   // a template that its owner instantiates
  RandomPlayerNamePanel = 61,
  DebugInfo = 62,  // a template that its owner instantiates
  Sound = 63,      // a template that its owner instantiates
  ActivityChallenge = 64,
  ItemDealNoItem = 65,
  TurntablePanel = 66,
  GuildTask = 68,
  GuildSkill = 69,
  GuildBoss = 70,
  GuildBossInfo = 71,
  GuildBossAtkRank = 72,
  GuildNonePanel = 73,
  GuildMainPanel = 74,
  GuildMailPanel = 75,  // has no form
  GuildMemberManager = 76,
  GuildModify = 77,
  GuildMemberList = 78,
  GuildMap = 79,
  DungeonPanel = 80,
  DunFormation = 81,
  ItemBuyBox = 82,
  ExpeditionPanel = 83,
  PlayerScorePanel = 84,
  GetAwardItemTip = 85,
  PetPanel = 86,
  Team3v3LookTeam = 90,
  Team3v3Invite = 91,
  Team3v3FriendInvite = 92,
  Team3v3ReceiveQuestList = 93,
  Team3v3AdjustSort = 94,
  ArenaChoosePanel = 95,
  Team3v3MyTeam = 96,
  Team3v3Award = 97,
  Team3v3BattleRecord = 98,
  Team3v3BattleRecordDetail = 99,
  Team3v3CreateTeam = 100,
  Team3v3Enemy = 101,
  Team3v3MainWin = 102,
  Team3v3HallTeams = 103,
  ChatShare = 104,
  Team3v3HistoryRank = 105,
};

// The enumerator's name, or the number in decimal when it has none.
std::string FormName(UIFormConst form);
const std::vector<UIFormConst>& AllFormNumbers();
