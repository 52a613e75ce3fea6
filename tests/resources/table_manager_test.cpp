/*
 * Runs the table loading phases against a package without tables and against the real one. Finish
 * drives a phase frame by frame to its result. The later tests load the real tables and check
 * links between rows, such as an ID found by adding a level or a thousand, because other code
 * computes keys that way and a changed table would break it.
 */
#include "resources/table_manager.h"

#include "core/global.h"
#include "core/routine_host.h"
#include "resources/bundle_folder.h"
#include "resources/rows/battle_rows.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/item_rows.h"
#include "resources/rows/pet_rows.h"

namespace {

// The frame limit turns a phase that never ends into a failure instead of a hang.
bool Finish(Task<bool> phase) {
  constexpr int kMaxFrames = 1000;
  const auto routine = Utility::StartRoutine(std::move(phase));
  for (int frame = 0; frame < kMaxFrames && !routine.IsDone(); ++frame) Engine::Step();
  EXPECT_TRUE(routine.IsDone());
  return routine.Result();
}

using MissingTables = BundleFolder;

TEST_F(MissingTables, AreNotReportedAsLoaded) {
  // The bundle opens, but it holds one text and none of the tables.
  Ship("table");
  Start();
  // Set beforehand to show that a failed load clears it.
  TableManager::s_bFinish = true;
  EXPECT_FALSE(Finish(TableManager::LoadTables()));
  EXPECT_FALSE(TableManager::s_bFinish);
  EXPECT_FALSE(Finish(TableManager::LoadLangTables()));
}

TEST_F(MissingTables, DoNotMatterToAFirstPhaseThatHasRunBefore) {
  Ship("table");
  Start();
  // The package that makes LoadTables fail must not make this phase fail.
  EXPECT_TRUE(Finish(TableManager::FirstLoadTables()));
}

class ShippedTables : public BundleFolder {
 protected:
  void SetUp() override {
    BundleFolder::SetUp();
    // The real package has to be chosen before Start, and the tables can load only after it.
    ABManager::SetStreamingPath(std::nullopt);
    Start();
    ASSERT_TRUE(Finish(TableManager::LoadTables()));
    ASSERT_TRUE(TableManager::s_bFinish);
  }
  void TearDown() override {
    // Also runs when a test stops at a failed ASSERT, so a changed language does not reach the
    // next test.
    Global::CurrLanguage = Global::Language::English;
    BundleFolder::TearDown();
  }

  static constexpr int kLastCamp = 6;
  static constexpr int kTopStar = 10;
};

TEST_F(ShippedTables, ChangeWithTheLanguage) {
  using enum Global::Language;
  // The item holds the number of a text, not the text, so one number serves all four languages.
  // The language must be set before LoadLangTables, which picks its files by it. Korean expects
  // the English text here.
  const int gold = TableWrapper<ItemData>::At(1).Name;
  const std::tuple<Global::Language, const char*, const char*> cases[] = {{ChineseSimplified, "金币", "云"},
                                                                          {ChineseTraditional, "金幣", "雲"},
                                                                          {Vietnamese, "Vàng", "Dusk"},
                                                                          {Korean, "Gold", "Dusk"}};
  for (const auto& [language, text, name] : cases) {
    Global::CurrLanguage = language;
    ASSERT_TRUE(Finish(TableManager::LoadLangTables()));
    EXPECT_EQ(Global::GetString(gold), text);
    EXPECT_THAT(TableWrapper<RandomNameData>::GetDictionary(),
                testing::Contains(testing::Field(&RandomNameData::FirstName, name)));
  }
}

// The rest are the shapes that the forms count on.

TEST_F(ShippedTables, EachStarUpRaisesTheSkillThatItsWindowCompares) {
  // Maps a hero's MaxStar to the skill slot that its star-up raises. With MaxStar 6, slot 1 must
  // be one level higher in the row whose ID is 1000 more. Any MaxStar outside 6 to 9 with a
  // formula makes at() throw.
  const std::map<int, int> slotOfStar = {{6, 1}, {7, 2}, {8, 3}, {9, 0}};
  int starUps = 0;
  for (const HeroData& hero : TableWrapper<HeroData>::GetDictionary()) {
    SCOPED_TRACE(hero.ID);
    EXPECT_EQ(hero.Skill.size(), hero.OpenSkill.size());
    if (hero.Group > kLastCamp || hero.Star == kTopStar) continue;
    const HeroData& next = TableWrapper<HeroData>::At(hero.ID + 1000);
    EXPECT_EQ(next.MaxStar, hero.MaxStar + 1);
    // Without a formula there is no star-up to compare, though the next row must exist all the
    // same.
    if (hero.FormulaID == 0) continue;
    ++starUps;
    EXPECT_EQ(TableWrapper<HeroFormulaData>::At(hero.FormulaID).NextHeroId, next.ID);
    const auto level = [slot = slotOfStar.at(hero.MaxStar)](const HeroData& row) {
      return TableWrapper<SkillData>::At(row.Skill.at(slot)).Level;
    };
    EXPECT_EQ(level(next), level(hero) + 1);
  }
  // Keeps the test from passing when the loop has skipped every hero.
  EXPECT_GT(starUps, 0);
}

TEST_F(ShippedTables, RecipesFitTheirForms) {
  for (const HeroFormulaData& recipe : TableWrapper<HeroFormulaData>::GetDictionary()) {
    SCOPED_TRACE(recipe.ID);
    // Up to six stars a recipe has exactly four parts and wants one of the first. Above that it
    // has two to four, and the last has number 0.
    if (recipe.Star <= 6) {
      ASSERT_EQ(recipe.Formula.size(), 4u);
      EXPECT_EQ(recipe.Formula.front().Number, 1);
    } else {
      ASSERT_THAT(recipe.Formula.size(), testing::AnyOf(2u, 3u, 4u));
      EXPECT_EQ(recipe.Formula.back().Number, 0);
    }
  }
}

TEST_F(ShippedTables, WhatIsWornHasTheRowsThatItsTipsRead) {
  for (const ItemData& item : TableWrapper<ItemData>::GetDictionary()) {
    SCOPED_TRACE(item.ID);
    const EquipData* piece = TableWrapper<EquipData>::GetData(item.ID);
    // A piece of equipment shares its key with its item, so types 2 and 3 must have an EquipData
    // row and other types must not.
    ASSERT_EQ(piece != nullptr, item.Type == 2 || item.Type == 3);
    EXPECT_EQ(item.Number > 0, item.Type == 4);
    EXPECT_EQ(TableWrapper<GemStoneData>::GetData(item.ID), nullptr);
    if (!piece) continue;
    EXPECT_EQ(piece->Trigger.size(), piece->IsSuit ? 3u : 0u);
    EXPECT_EQ(piece->NeedNum2 > 0, piece->NowID > 0);
  }
}

TEST_F(ShippedTables, APetsRowsAreFoundByAddingItsLevel) {
  for (const PetData& row : TableWrapper<PetData>::GetDictionary()) {
    // A pet's row ID is its base times 1000 plus the level: 3007 at level 7 leads to base 3. Its
    // skills lie in sequence from SkillBase, so level 7 is SkillBase + 6.
    const PetBaseData& pet = TableWrapper<PetBaseData>::At((row.ID - row.Lv) / 1000);
    EXPECT_EQ(TableWrapper<SkillData>::At(pet.SkillBase + row.Lv - 1).Level, row.Lv);
  }
  for (const PetSkillData& row : TableWrapper<PetSkillData>::GetDictionary()) {
    // Goes back to the first level: row 205 at level 5 leads to 201, which must bear the same
    // name.
    EXPECT_EQ(TableWrapper<PetSkillData>::At(row.ID - row.Lv + 1).Name, row.Name);
  }
}

}  // namespace
