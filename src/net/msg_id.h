// The message numbers of the three servers. A number travels as the "_id" member of a message.
#pragma once

#include <cstdint>

// The game protocol's vocabulary, as X(name, number, sending it waits for an answer). Each name becomes the enumerator
// GAME_MSG_ID_name.
#define GAME_MESSAGES(X)              \
  X(FIRST_CHANGE, 1, false)           \
  X(ENTER_GAME, 2, false)             \
  X(QUIT_GAME, 3, false)              \
  X(GET_PAYINFO, 4, true)             \
  X(BASEINFO, 5, false)               \
  X(CHANGE_NAME, 6, true)             \
  X(UPDATE_PLAYER_INFO, 7, true)      \
  X(CHAGNEHEAD, 8, true)              \
  X(GAMECONFIG, 9, true)              \
  X(GM, 10, false)                    \
  X(InquirePlayer, 11, false)         \
  X(GOLDFINGER, 12, false)            \
  X(GOLDFINGERINFO, 13, false)        \
  X(TIMEGIFTINFO, 14, false)          \
  X(GETTIMEGIFT, 15, false)           \
  X(CHANGENAMEAGAIN, 16, true)        \
  X(TEAMLEVELUP, 17, false)           \
  X(HEROLIST, 21, true)               \
  X(DELETEHERO, 22, true)             \
  X(CALLHERO, 23, true)               \
  X(ITEMTOHERO, 24, true)             \
  X(COMPOSEHERO, 25, true)            \
  X(DECOMPOSEHERO, 26, true)          \
  X(HEROLEVELUP, 27, false)           \
  X(HEROCRYSTUPEVEL, 28, true)        \
  X(WEAREQUIP, 29, true)              \
  X(WEARALLEQUIP, 30, true)           \
  X(TAKEOFFEQUIP, 31, true)           \
  X(TAKEOFFALLEQUIP, 32, true)        \
  X(HEROLOCK, 33, true)               \
  X(CALLHEROINFO, 34, true)           \
  X(CALLHEROFREE, 35, true)           \
  X(BUYHEROBAGPOS, 36, true)          \
  X(ONCEHERO, 37, true)               \
  X(HEROCRYSTCHANGE, 38, true)        \
  X(FRAGMENTTOHERO, 39, true)         \
  X(HISTORYHEROIDLIST, 40, false)     \
  X(DEFFORMATION, 41, false)          \
  X(HEROSTARUP, 42, false)            \
  X(HEROSUMMON, 43, true)             \
  X(HEROREPLACE, 44, true)            \
  X(REPLACESAVE, 45, false)           \
  X(HEROENERGY, 46, false)            \
  X(HEROCRYSTCHANGESURE, 47, false)   \
  X(INIT_ALL_ITEMLIST, 61, true)      \
  X(DEL_ITEM, 62, true)               \
  X(SELL_ITEM, 63, true)              \
  X(COMPOSE_EQUIP, 64, true)          \
  X(Add_ONEITEM, 65, true)            \
  X(BUY_BAGCEll, 66, true)            \
  X(COMPOSE_ARTIFACT, 67, true)       \
  X(ARTIFACT_LEVELUP, 68, true)       \
  X(USEITEM, 69, true)                \
  X(INSTANCEINFO, 101, true)          \
  X(INSTANCEFIGHT, 102, true)         \
  X(INSTANCEONHOOK, 103, true)        \
  X(INSTANCEGETEXP, 104, true)        \
  X(INSTANCESPOILS, 105, true)        \
  X(INSTANCEUPEXPGOLD, 106, false)    \
  X(INSTANCEUPSPOILS, 107, false)     \
  X(INSTANCEONHOOKHERO, 108, true)    \
  X(INSTANCERNAK, 109, false)         \
  X(INSTANCEACTIVITYDROP, 110, false) \
  X(FRIENDBASEINFO, 121, false)       \
  X(FRIENDRECOMMENDINFO, 122, false)  \
  X(FRIENDAPPLYINFO, 123, false)      \
  X(FRIENDCOMBATINFO, 124, false)     \
  X(FRIENDGIVEHEART, 125, false)      \
  X(FRIENDGETHEART, 126, false)       \
  X(FRIENDDISPOSEHEART, 127, false)   \
  X(FRIENDFIGHT, 128, true)           \
  X(FRIENDAPPLY, 129, false)          \
  X(FRIENDACCEPT, 130, false)         \
  X(FRIENDREFUSE, 131, false)         \
  X(FRIENDDELALL, 132, false)         \
  X(FRIENDFINDBOSS, 133, false)       \
  X(FRIENDBOSSFIGHT, 134, true)       \
  X(FRIENDINTEGRAL, 135, false)       \
  X(FRIENDDELETE, 136, false)         \
  X(FRIENDUPDATE, 137, false)         \
  X(FRIENDGETBOSS, 138, false)        \
  X(FRIENDCHATTIME, 139, false)       \
  X(SHOPINFO, 151, false)             \
  X(SHOPBUY, 152, true)               \
  X(SHOPREFRESH, 153, true)           \
  X(REFRESHTIME, 154, false)          \
  X(PUBALLINFO, 161, false)           \
  X(PUBONEINFO, 162, true)            \
  X(PUBREFRESH, 163, true)            \
  X(PUBTASKSTART, 164, false)         \
  X(PUBTASKEND, 165, false)           \
  X(PUBADD, 166, true)                \
  X(PUBTASKLOCK, 167, false)          \
  X(PUBTASKDEL, 168, false)           \
  X(ARENABASEINFO, 171, false)        \
  X(ARENAFIGHTRECORD, 172, true)      \
  X(ARENARANKINGLIST, 173, false)     \
  X(ARENARANDOMENEMY, 174, false)     \
  X(ARENAFIGHT, 175, true)            \
  X(ARENABUYTICKET, 176, false)       \
  X(ARENAFIGHTVIDEO, 177, true)       \
  X(ARENASKIP, 178, false)            \
  X(TOWERFIGHT, 191, true)            \
  X(TOWERRECORD, 192, true)           \
  X(TOWERRANK, 193, false)            \
  X(TOWERFIGHTVIDEO, 194, true)       \
  X(MAILLIST, 201, false)             \
  X(MAILONE, 202, false)              \
  X(MAILREAD, 203, true)              \
  X(MAILRECEIVE, 204, false)          \
  X(MAILDEL, 205, false)              \
  X(MAILALLREC, 206, false)           \
  X(MAILALLDEL, 207, false)           \
  X(CHATLIST, 211, false)             \
  X(CHATONE, 212, false)              \
  X(ADDCHAT, 213, false)              \
  X(FRIENDCHATLIST, 214, false)       \
  X(FRIENDCHATONE, 215, false)        \
  X(ADDFRIENDCHAT, 216, false)        \
  X(CHATVIPSHOW, 217, false)          \
  X(CHATSHAREHERO, 218, false)        \
  X(ACHIEVELIST, 221, false)          \
  X(ACHIEVEONE, 222, false)           \
  X(ACHIEVERECEIVE, 223, false)       \
  X(DAILYTASKLIST, 226, false)        \
  X(DAILYTASKONE, 227, false)         \
  X(DAILYTASKRECEIVE, 228, false)     \
  X(ACTIVITYLIST, 231, false)         \
  X(ACTIVITYONE, 232, false)          \
  X(ACTIVITYREC, 233, true)           \
  X(SIGNINFO, 234, false)             \
  X(RECEIVELOGINAWARD, 235, false)    \
  X(EquipExchangeTable, 236, false)   \
  X(PAYLIST, 241, false)              \
  X(PAYBACK, 242, false)              \
  X(CHALLENGEINFO, 246, false)        \
  X(CHALLENGEFIGHT, 247, true)        \
  X(CHALLENGEBUY, 248, false)         \
  X(CHALLENGESKIP, 249, false)        \
  X(TURNTABLEINFO, 251, false)        \
  X(TURNTABLE, 252, false)            \
  X(TURNTABLERECORDALL, 253, false)   \
  X(TURNTABLERECORDONE, 254, false)   \
  X(TURNTABLEREFRESH, 255, true)      \
  X(TURNTABLEBUYCOIN, 256, false)     \
  X(GUILDLIST, 271, true)             \
  X(GUILDCREATE, 272, true)           \
  X(GUILDFIND, 273, true)             \
  X(GUILDJOIN, 274, true)             \
  X(GUILDOUT, 275, true)              \
  X(GUILDABDICATION, 276, true)       \
  X(GUILDMANAGER, 277, true)          \
  X(GUILDEXPEL, 278, true)            \
  X(GUILDJOINLEVEL, 279, true)        \
  X(GUILDINFO, 280, true)             \
  X(GUILDPLAYERLIST, 281, true)       \
  X(GUILDPLAYERONE, 282, true)        \
  X(GUILDAPPLYLIST, 283, true)        \
  X(GUILDPLAYERINFO, 284, true)       \
  X(GUILDAGREE, 285, true)            \
  X(GUILDREFUSE, 286, true)           \
  X(GUILDBDRANK, 287, true)           \
  X(GUILDMILLRANK, 288, true)         \
  X(GUILDSENDRecruit, 289, true)      \
  X(GUILDBOSSFIGHT, 290, true)        \
  X(GUILDSKILLUP, 291, true)          \
  X(GUILDRESET, 292, true)            \
  X(GUILDGETMILLTASK, 293, true)      \
  X(GUILDSTARTMILLTASK, 294, true)    \
  X(GUILDUPMILLTASK, 295, true)       \
  X(GUILDDONATEMILL, 296, true)       \
  X(GUILDREVISE, 297, true)           \
  X(GUILDDISMISS, 298, true)          \
  X(GUILDSIGNIN, 299, true)           \
  X(GUILDLOG, 300, true)              \
  X(DUNGEONINFO, 331, false)          \
  X(DUNGEONUPDATE, 332, false)        \
  X(DUNGEONHEROLIST, 333, true)       \
  X(DUNGEONFIGHT, 334, true)          \
  X(DUNGEONNEXT, 335, true)           \
  X(DUNGEONSKIP, 336, false)          \
  X(DUNGEONCHOOSE, 337, false)        \
  X(DUNGEONDRUG, 338, true)           \
  X(DUNGEONBUY, 339, true)            \
  X(DUNGEONRANK, 340, true)           \
  X(EXPEDITIONINFO, 351, false)       \
  X(EXPEDITIONUPDATE, 352, false)     \
  X(EXPEDITIONPLAYER, 353, true)      \
  X(EXPEDITIONFIGHT, 354, true)       \
  X(EXPEDITIONBOX, 355, true)         \
  X(ARENATEAMBASEINFO, 361, true)     \
  X(ARENATEAMFORMATION, 362, true)    \
  X(ARENATEAMRANKLIST, 363, true)     \
  X(ARENATEAMRECORD, 364, true)       \
  X(ARENATEAMVIDEO, 365, true)        \
  X(ARENATEAMALLTEAM, 366, true)      \
  X(ARENATEAMCREATE, 367, true)       \
  X(ARENATEAMDISMISS, 368, true)      \
  X(ARENATEAMOUT, 369, true)          \
  X(ARENATEAMFIND, 370, true)         \
  X(ARENATEAMTEAMINFO, 371, true)     \
  X(ARENATEAMBEINVITE, 372, true)     \
  X(ARENATEAMTOINVITE, 373, true)     \
  X(ARENATEAMSENDINVITE, 374, true)   \
  X(ARENATEAMACPINVITE, 375, true)    \
  X(ARENATEAMAPPLY, 376, true)        \
  X(ARENATEAMAPPLYLIST, 377, true)    \
  X(ARENATEAMSENDAPPLY, 378, true)    \
  X(ARENATEAMACPAPPLY, 379, true)     \
  X(ARENATEAMRJTAPPLY, 380, true)     \
  X(ARENATEAMDELAPPLY, 381, true)     \
  X(ARENATEAMJOIN, 382, true)         \
  X(ARENATEAMSORT, 383, true)         \
  X(ARENATEAMRANDOM, 384, true)       \
  X(ARENATEAMFIGHT, 385, true)        \
  X(ARENATEAMFIGHTSKIP, 386, true)    \
  X(ARENATEAMDelINVITE, 387, true)    \
  X(ARENATEAMDelAllINVITE, 388, true) \
  X(ARENATEAMCAPTAIN, 389, true)      \
  X(ARENATEAMKICKOUT, 390, true)      \
  X(PETINFOLIST, 391, false)          \
  X(PETINFO, 392, false)              \
  X(PETACTIVATION, 393, false)        \
  X(PETREBORN, 394, false)            \
  X(PETLEVELUP, 395, false)           \
  X(PETSKILLLEVELUP, 396, false)      \
  X(TEST, 65535, true)

// The enumerators are unscoped and global, so the prefix is what keeps them apart from other
// names, and they turn into integers without a cast. JsonData stores one as kind Int, because the
// underlying type is no wider than int32_t: GAME_MSG_ID_HEROLIST under "_id" becomes Int 21.
// NetBaseManager reads the id back as uint16_t, so a number has to lie within 0 to 65535. TEST
// takes the last one that fits; 65536 would come back as 0, the value of GAME_MSG_ID_NULL.
enum GAME_MSG_ID : int32_t {
  // No row of the list uses zero, which is also what a value-initialised GAME_MSG_ID holds. A
  // message without an "_id" does not turn into this value: reading the missing member throws
  // JsonError.
  GAME_MSG_ID_NULL = 0,
// Turns one row into one enumerator: X(HEROLIST, 21, true) becomes GAME_MSG_ID_HEROLIST = 21 and a
// comma. The comma belongs here because the rows have no separator between them. The third
// argument goes unused, but the macro has to accept it since each row passes three. The ##
// operator joins the name exactly as written, so a macro elsewhere that happens to be called TEST
// or GM does not change the enumerator.
#define GAME_MESSAGE_ENUMERATOR(name, number, waits) GAME_MSG_ID_##name = number,
  // Expands the whole list in place. Each row gives its number explicitly, so gaps such as 18 to
  // 20 are harmless and moving a row changes no value. The compiler rejects a repeated name but
  // accepts a repeated number. Two names would then share one id, and since NetBaseManager keeps
  // its awaited ids by number, marking either of them as waiting would make both wait. The helper
  // macro is undefined straight afterwards to keep it out of the including files, while
  // GAME_MESSAGES stays defined for further expansions.
  GAME_MESSAGES(GAME_MESSAGE_ENUMERATOR)
#undef GAME_MESSAGE_ENUMERATOR
};

// These numbers are independent of the game's: 1 is LOGIN here and FIRST_CHANGE in GAME_MSG_ID, so
// a number has a meaning only together with the connection it travels on. The 16-bit underlying
// type matches the ids that NetBaseManager keeps, so an enumerator passes to registerWaitid
// without narrowing. In a JsonData it still becomes kind Int. Nothing in this list tells whether a
// request waits for an answer; for a manager derived from NetBaseManager, the ids given to
// registerWaitid settle that.
enum LOGIN_MSG_ID : uint16_t {
  LOGIN_MSG_ID_NULL = 0,
  // The numbers are written out because they travel on the wire: an enumerator inserted between
  // two others then cannot shift those after it.
  LOGIN_MSG_ID_LOGIN = 1,
  LOGIN_MSG_ID_REGISTER = 2,
  LOGIN_MSG_ID_MODIFY_PWD = 3,
  LOGIN_MSG_ID_MODIFY_ACC = 4,
  LOGIN_MSG_ID_FIND_PWD = 5,
};

// Another separate range that overlaps both others: 2 is LOG here, REGISTER in LOGIN_MSG_ID and
// ENTER_GAME in GAME_MSG_ID. An enumerator converts to a plain integer silently, so where an
// integer or a JsonData is expected the compiler does not notice one that belongs to another
// server, and the prefix is the only hint. NetGameManager::sendmsg is stricter: it takes a
// GAME_MSG_ID, to which the other enumerations do not convert.
enum LAUNCH_MSG_ID : uint16_t {
  LAUNCH_MSG_ID_NULL = 0,
  LAUNCH_MSG_ID_VERSION = 1,
  LAUNCH_MSG_ID_LOG = 2,
  LAUNCH_MSG_ID_RECEIPT = 3,
  LAUNCH_MSG_ID_TRANSLATE = 4,
};
