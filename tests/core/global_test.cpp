/*
 * Compares the texts that Global and Utility build for numbers, times, languages and equipment
 * with exact expected strings. Tables are installed through TableWrapper, so a test that shows
 * words first installs the rows it relies on. The fixture for descriptions adds a hero owned by a
 * player, because bonuses look different depending on who wears the item. The last test works on
 * scene nodes instead of text.
 */
#include "core/global.h"

#include <gtest/gtest.h>

#include "core/data_folder.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "core/uwp_input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/graphic.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/item_rows.h"
#include "resources/rows/system_rows.h"

namespace {

using Global::Language;

void InstallTexts(std::initializer_list<std::pair<int, const char*>> texts) {
  std::vector<LanguageData> rows;
  for (const auto& [id, text] : texts) rows.push_back({{id}, text});
  TableWrapper<LanguageData>::Install(std::move(rows));
}

TEST(NumberTexts, Amounts) {
  // Amounts are cut, not rounded, so 25800 is 25K. The unit changes at 10,000 and at 10 million,
  // which gives 9999K just before 10M. Billions get no unit of their own, and a negative amount is
  // not shortened.
  const std::pair<int64_t, const char*> cases[] = {{-20000, "-20000"},      {9999, "9999"},       {10000, "10K"},
                                                   {25800, "25K"},          {9'999'999, "9999K"}, {10'000'000, "10M"},
                                                   {5'000'000'000, "5000M"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(Global::SetCurrencyShow(amount), text);
}

TEST(NumberTexts, AttributeValues) {
  // The same 0.5 reads as a percentage or as a plain number depending on the attribute type. The
  // types are picked at the edges: 1 and 4 are plain and 5 is not, and 14 and 22 are plain beside
  // percentages at 13, 15 and 21.
  const std::pair<int, const char*> cases[] = {{0, "50%"},  {1, "0.5"},  {4, "0.5"},  {5, "50%"}, {13, "50%"},
                                               {14, "0.5"}, {15, "50%"}, {21, "50%"}, {22, "0.5"}};
  for (const auto& [type, text] : cases) EXPECT_EQ(Global::AttrValueText(type, 0.5f), text) << type;
}

TEST(NumberTexts, Clock) {
  // Negative time counts as zero, and hours run on past two digits: 360,000 / 3600 = 100.
  const std::pair<int64_t, const char*> cases[] = {
      {-5, "00:00:00"}, {0, "00:00:00"}, {125, "00:02:05"}, {3599, "00:59:59"}, {360'000, "100:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Utility::ClockText(seconds), text);
}

TEST(NumberTexts, TimeAgo) {
  InstallTexts({{5181, "{0}y"}, {5182, "{0}mo"}, {5183, "{0}d"}, {5184, "{0}h"}, {5185, "{0}m"}, {5186, "now"}});
  // A unit begins exactly at its full length and is cut below it. A month counts 30 days, 30 *
  // 86,400 = 2,592,000 seconds, and a year twelve of those, 31,104,000. A time in the future, here
  // -1, reads as now.
  const std::pair<int64_t, const char*> cases[] = {
      {-1, "now"},    {59, "now"},   {60, "1m"},         {3599, "59m"},      {3600, "1h"},
      {86399, "23h"}, {86400, "1d"}, {2'591'999, "29d"}, {2'592'000, "1mo"}, {31'104'000, "1y"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Utility::CaculateTimeDelay(seconds), text);
}

TEST(Languages, AMissingTextShowsItsIdAndAMissingNameNothing) {
  InstallTexts({{5261, "Warrior"}});
  EXPECT_EQ(Global::GetString(77), "77");
  EXPECT_EQ(Global::GetCareerName(1), "Warrior");
  // These careers have no installed text; unlike GetString, the name must come out empty and not
  // as a number.
  for (const int career : {-1, 0, 2, 5}) EXPECT_EQ(Global::GetCareerName(career), "");
}

TEST(Languages, FollowTheLocale) {
  using enum Language;
  // The whole language part has to match: kok_IN starts with ko and is still not Korean. For
  // Chinese the region decides, with plain zh taken as simplified.
  const std::pair<const char*, Language> cases[] = {
      {"", English},         {"fr_FR", English},        {"kok_IN", English},
      {"ko_KR", Korean},     {"zh", ChineseSimplified}, {"zh_CN.UTF-8", ChineseSimplified},
      {"vi_VN", Vietnamese}, {"id_ID", Indonesia},      {"zh_TW.UTF-8", ChineseTraditional}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(Global::LanguageOfLocale(locale), language) << locale;
}

TEST(Languages, AStoredOneHoldsAndAnInvalidOneIsReplaced) {
  const TemporaryDataFolder folder;
  SettingsStore::SetInt("language", 7);
  Global::GetLanguageSetting();
  EXPECT_EQ(Global::GetLangTableExt(), "_vi");
  // 9 is not a language, so the setting itself is overwritten with the host's language. The
  // expected value is computed from the host too, which keeps the test independent of the machine.
  SettingsStore::SetInt("language", 9);
  Global::GetLanguageSetting();
  EXPECT_EQ(SettingsStore::GetInt("language"), ToInt(Global::LanguageOfLocale(Host::SystemLanguage())));
}

TEST(HostTextEntry, CutsAtWholeCharacters) {
  // A limit of 2 leaves four ASCII letters. It also leaves a灯, four bytes in UTF-8, and drops the
  // next character whole instead of splitting it. A limit of 0 cuts nothing.
  UWPInput::OpenInput(nullptr, 2);
  EXPECT_EQ(UWPInput::LimitString("abcde"), "abcd");
  EXPECT_EQ(UWPInput::LimitString("a灯笼"), "a灯");
  UWPInput::OpenInput(nullptr, 0);
  EXPECT_EQ(UWPInput::LimitString("abcde"), "abcde");
}

// The player owns one warrior of camp 1, who wears two pieces of a set.
class Descriptions : public testing::Test {
 protected:
  static constexpr int64_t kWearer = 9;

  // Job 1 and camp 1 lead to the texts Warrior (5261) and Humans (5301). The hero row must be
  // installed before CreateRole, which throws for an id without a row.
  Descriptions() {
    InstallTexts({{1, "Health"}, {2, "Crit"}, {3, "Set"}, {5261, "Warrior"}, {5300, "For "}, {5301, "Humans"}});
    HeroData row;
    row._id = 1001;
    row.Job = row.Group = 1;
    TableWrapper<HeroData>::Install({row});
    hero = PlayerData::CreateRole(row._id, 1, 0, false);
    hero->m_guid = kWearer;
    // Pieces 11 and 12 are what makes two of the four set pieces count in the equipment test.
    hero->m_equipDic = {{enumWearEquipPosType::Weapon, 11}, {enumWearEquipPosType::Armor, 12}};
    player.AddRole(hero);
  }

  static std::string Heading(const std::string& text) { return "<color=#FFFF00>" + text + "</color>\r\n"; }
  static std::string Grey(const std::string& text) { return "<color=#838383FF>" + text + "</color>\r\n"; }

  PlayerData player;
  RolePtr hero;
};

TEST_F(Descriptions, EquipmentGreysTheBonusesThatTheHeroDoesNotGet) {
  EquipData row;
  std::tie(row.AttrType, row.AttrTypeDes, row.Number) = std::tuple(1, 1, 120);
  std::tie(row.IsSuit, row.SuitName, row.Job) = std::tuple(1, 3, 1);
  row.SuitId = {11, 12, 13, 14};
  // Two pieces are worn, so the bonus that needs 2 applies and the one that needs 3 is grey.
  // Attribute type 8 shows 0.05 as +5%, type 1 shows 40 as a plain number.
  row.Trigger = {{2, 8, 2, 0.05f}, {3, 1, 1, 40}};
  // The second entry has no description text (0) and leaves no line in the result.
  row.JobAttr = {{8, 2, 0.1f}, {1, 0, 7}};
  EXPECT_EQ(Global::GetEquipAttrInfo(&row, kWearer), "+120 Health\r\n" + Heading("Set(2/4)") + "+5% Crit\r\n" +
                                                         Grey("+40 Health") + Heading("For Warrior") + "+10%Crit\r\n");
  // Guid 0 stands for no wearer: the heading gives just the size of the set, and set and job
  // bonuses all turn grey.
  EXPECT_EQ(Global::GetEquipAttrInfo(&row, 0), "+120 Health\r\n" + Heading("Set(4)") + Grey("+5% Crit") +
                                                   Grey("+40 Health") + Heading("For Warrior") + Grey("+10%Crit"));
}

TEST_F(Descriptions, AnArtifactsLastAttributeIsItsCampBonus) {
  EquipData row;
  row.Group = 1;
  // The last entry is set apart under the camp heading and applies to a hero of camp 1; without a
  // hero it is grey.
  row.ArtAttr = {{1, 1, 300}, {8, 2, 0.2f}};
  EXPECT_EQ(Global::GetArtifactAttrInfo(&row, hero.get()), "+300Health\r\n" + Heading("For Humans") + "+20%Crit\r\n");
  EXPECT_EQ(Global::GetArtifactAttrInfo(&row, nullptr), "+300Health\r\n" + Heading("For Humans") + Grey("+20%Crit"));
  // Without a description the camp bonus disappears together with its heading.
  row.ArtAttr.back().ArtAttrDes = 0;
  EXPECT_EQ(Global::GetArtifactAttrInfo(&row, hero.get()), "+300Health\r\n");
}

TEST(HeroStars, ACountWithoutAStarRowHidesEveryStar) {
  constexpr int kStarRows = 10;
  std::vector<HeroStarData> rows(kStarRows);
  for (int i = 0; i < kStarRows; ++i) rows[i]._id = i + 1;
  TableWrapper<HeroStarData>::Install(std::move(rows));
  std::vector<Ref<Image>> images;
  for (int i = 0; i < 5; ++i) images.push_back(Node::Create("Star")->Add<Image>());
  // Rows exist for 1 to 10 stars, so these counts lie below and just above the table.
  for (const int stars : {0, -2, kStarRows + 1}) {
    // Switched on again for each count, so that finding them hidden is the work of the call under
    // test.
    for (const Ref<Image>& image : images) image->SetActive(true);
    Utility::SetHeroStarState(stars, 0, 25, 13, 25, 39, 50, images, true);
    for (const Ref<Image>& image : images) EXPECT_FALSE(image->node()->IsActive()) << stars << " stars";
  }
  // The images' nodes would otherwise remain for later tests.
  Scenes::DestroyAll();
}

}  // namespace
