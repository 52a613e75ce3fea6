// Pets: activating, raising and rebirth. They are kept as the messages have them, in player["pets"]["list"].
#include "standin/feature.h"

namespace standin {
namespace {

// Lets a player activate pets, raise their level, grade and skills, and set them back. The grade
// ties these together: it sets the level cap, and as many skills are learned as the grade says,
// counted from the first. Handlers change the pet and then push it to the client.
constexpr int kPetFood = 24;
constexpr int kPetGem = 25;
constexpr int kAdvance = 2;  // the "type" of PETLEVELUP that raises the grade

// The defaults are a fresh pet, with the first skill learned and three still at 0. Reborn compares
// with it and resets to it.
JsonData MakePet(int id, int level = 1, int grade = 1, const std::vector<int>& skills = {1, 0, 0, 0}) {
  return {{"tabId", id}, {"level", level}, {"gradeLevel", grade}, {"skillLevel", skills}};
}

JsonData Pets(Player& player) { return player["pets"]["list"]; }
JsonData PetOf(Player& player, const JsonData& request) { return Pick(Pets(player), "tabId", request["tabId"]); }
void PushPet(Player& player, const JsonData& pet) { player.Push(GAME_MSG_ID_PETINFO, {{"petinfo", pet}}); }

JsonData LevelRow(const JsonData& pet) {
  constexpr int kKeysPerPet = 1000;
  // Pet 2 at level 19 has the key 2 * 1000 + 19 = 2019. Levels have to stay below 1000, or they
  // would run into the next pet.
  return Row("Pet", pet["tabId"].Int() * kKeysPerPet + pet["level"].Int());
}

JsonData SkillRow(const JsonData& pet, int slot) {
  // SkillId is the row of level 1 and the higher levels follow it, so level 4 is three rows
  // further. Level 0 would give the row before, so callers keep to slots below the grade.
  return Row("PetSkill", Row("PetBase", pet["tabId"].Int())["SkillId"][slot].Int() + pet["skillLevel"][slot].Int() - 1);
}

void PayFor(Player& player, const JsonData& row) {
  player.Pay(row["ItemId1"].Int(), row["Num1"].Int());
  player.Pay(row["ItemId2"].Int(), row["Num2"].Int());
}

JsonData Activate(Player& player, const JsonData& request) {
  const JsonData base = Row("PetBase", request["tabId"].Int());
  player.RequireLevel("petopenlv");
  Require(!FindBy(Pets(player), "tabId", request["tabId"]), kAlreadyDone);
  player.Pay(kPetGem, base["ItemNumber"].Int());
  Pets(player).Add(MakePet(base["ID"].Int()));
  PushPet(player, PetOf(player, request));
  return {{"tabId", request["tabId"]}};
}

// The skill that the new grade unlocks is learned at once.
void Advance(Player& player, JsonData pet) {
  // Grades count from 1 but the lists from 0, so the old grade is the index of what the next one
  // costs and unlocks: going from 1 to 2 pays entry 1 and learns the second skill.
  const int grade = pet["gradeLevel"].Int();
  Require(grade < Config("petlevel").Count(), kAtMaximum);
  player.Pay(kGold, Config("petcost1")[grade].Int());
  player.Pay(kPetGem, Config("petcost2")[grade].Int());
  pet["skillLevel"].Set(grade, 1);
  Increase(pet, "gradeLevel");
}

JsonData Raise(Player& player, const JsonData& request) {
  const JsonData pet = PetOf(player, request);
  // The cap of grade 1 is entry 0. At the cap just an advance is allowed, and below it just a
  // level.
  const bool atCap = pet["level"].Int() >= Config("petlevel")[pet["gradeLevel"].Int() - 1].Int();
  if (request["type"] == kAdvance) {
    Require(atCap, kNotReady);
    Advance(player, pet);
  } else {
    Require(!atCap, kAtMaximum);
    PayFor(player, LevelRow(pet));
    Increase(pet, "level");
  }
  PushPet(player, pet);
  return {{"tabId", request["tabId"]}, {"type", request["type"]}};
}

JsonData RaiseSkill(Player& player, const JsonData& request) {
  const JsonData pet = PetOf(player, request);
  const int place = request["skill"].Int();
  Require(place >= 1 && place <= pet["gradeLevel"].Int(), kNotReady);
  const int level = pet["skillLevel"][place - 1].Int();
  Require(level < Config("petskill").Int(), kAtMaximum);
  PayFor(player, SkillRow(pet, place - 1));
  pet["skillLevel"].Set(place - 1, level + 1);
  PushPet(player, pet);
  return {{"tabId", request["tabId"]}, {"skill", place}};
}

// Gives back the food of its levels, and the gold and gems of its skills.
JsonData Reborn(Player& player, const JsonData& request) {
  JsonData pet = PetOf(player, request);
  // The whole pet is compared, so this relies on pets having no members beyond those that MakePet
  // sets.
  Require(pet != MakePet(pet["tabId"].Int()), kAlreadyDone);
  int gold = 0, gems = 0;
  for (int slot = 0; slot < pet["gradeLevel"].Int(); ++slot) {
    gold += SkillRow(pet, slot)["BackNum1"].Int();
    gems += SkillRow(pet, slot)["BackNum2"].Int();
  }
  const std::pair<int, int> returned[] = {{kGold, gold}, {kPetFood, LevelRow(pet)["BackNum"].Int()}, {kPetGem, gems}};
  std::vector<int> ids, counts;
  for (const auto& [id, count] : returned) {
    if (count == 0) continue;
    player.Grant(id, count);
    ids.push_back(id);
    counts.push_back(count);
  }
  // The reset comes last, because the amounts above depend on the old level, grade and skills.
  PushPet(player, pet.Merge(MakePet(pet["tabId"].Int())));
  return {{"tabId", request["tabId"]}, {"itemId", ids}, {"itemNum", counts}};
}

// The veteran has a grown pet, one that is a level short of its cap, and a young one.
void GrantPets(Player& player) {
  player["pets"].Set("list", JsonData::Array());
  if (!player.IsVeteran()) return;
  Pets(player).Add(MakePet(1, 45, 3, {10, 4, 2, 0})).Add(MakePet(2, 19, 1, {3, 0, 0, 0})).Add(MakePet(3, 5));
  player.Grant(kPetFood, 9000);
}

}  // namespace

STANDIN_FEATURE(pets) {
  OnCreate(GrantPets);
  OnEnter([](Player& player) { player.Push(GAME_MSG_ID_PETINFOLIST, {{"petinfolist", Pets(player)}}); });
  On(GAME_MSG_ID_PETACTIVATION, Activate);
  On(GAME_MSG_ID_PETLEVELUP, Raise);
  On(GAME_MSG_ID_PETSKILLLEVELUP, RaiseSkill);
  On(GAME_MSG_ID_PETREBORN, Reborn);
}

}  // namespace standin
