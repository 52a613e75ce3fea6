// The tunables that the game server sends as GAMECONFIG. The client needs every one of them.
#include "net/json_ext.h"
#include "standin/rules.h"

namespace standin {
namespace {

// The headings inside are part of the string, not C++ comments, so the parser has to accept
// comments, which standard JSON does not have. The raw string ends at the first closing
// parenthesis followed by a double quote, so no value may contain that pair.
constexpr std::string_view kGameConfig = R"({
  // The player
  "level": 120, "namecost": 200, "speedlevel": 10, "speedvip": 1,

  // Heroes
  "herolevel": 250, "gradelevel5": [30, 40, 50, 60, 80, 100], "gradelevel6": [140, 160, 180, 200, 250],
  "gradeattrper": 20, "gradeattrper2": 10, "herobackper": 80, "crylevel": 40,
  "gradeCostg": [2000, 5000, 10000, 20000, 50000, 100000], "gradeCosti": [20, 50, 100, 200, 500, 1000],
  "bagnum": 100, "bagbuy": 5, "bagcost1": 50, "bagcost2": 25, "bagcostmax": 500,
  "costenergy": 1000, "summonlevel": 30, "blessingcost4": 20, "blessingcost5": 100,

  // Pets
  "petopenlv": 45, "petlevel": [20, 40, 60, 80], "petskill": 10,
  "petcost1": [0, 100000, 300000, 600000], "petcost2": [0, 100, 300, 600],

  // Adventure
  "onhooksec": 5, "towerlevel": 13, "cgtimes": 2, "cgcost": 50, "dungeonlv": 40,
  "expeditionlv": 35, "expeditionherolv": 40,

  // Arenas
  "arenalevel": 3, "arenabuy": 20, "fightCount": 3, "teamopenlv": 50, "teammaxtili": 10,

  // Guild
  "gopenlv": 20, "gccost": 500, "gcname": 200, "gmilllv": 2, "gdonate": 10000, "gskillcost": 200,
  "gbosscost": [0, 20, 50, 100],

  // Friends
  "friendmax": 30, "ftilimax": 10, "fseebooslvl": 25,

  // Shops and events
  "shoprefcostid": [2, 13, 20, 19, 2, 16, 22], "shoprefcostnum": [20, 50, 30, 0, 0, 50, 0],
  "fingercost2": 20, "fingercost3": 50, "publevel": 15, "pubrefcost": 10,
  "dialopenlv": 8, "diallv": 60, "dialvip": 2, "dialvip2": 3, "dialcost1": 50, "dialcost2": 100, "dialbuy1": 50,
  "fpitemid": [2005, 9, 1], "fpitemnum": [50, 5, 100000]
})";

}  // namespace

// Parsed on the first call and kept for the rest of the run, so a mistake in the text shows up
// only when something first asks for a tunable.
const JsonData& GameConfig() {
  static const JsonData config = JsonExt::Parse(kGameConfig);
  return config;
}

// Looks up a top-level key: "petopenlv" gives 45, "petlevel" the whole array.
JsonData Config(std::string_view key) { return GameConfig()[key]; }

}  // namespace standin
