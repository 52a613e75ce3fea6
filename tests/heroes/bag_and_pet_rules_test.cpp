#include <gtest/gtest.h>

#include <algorithm>

#include "core/state/player_data.h"
#include "heroes/bag/attribute_columns.h"
#include "heroes/fusion/fusion_form.h"
#include "heroes/pets/pet_rules.h"
#include "resources/rows/item_rows.h"

namespace {

constexpr int kHealth = 1;
constexpr int kAttack = 2;

PetSkillData SkillRow(int id, int attribute, float amount) {
  PetSkillData row;
  row._id = row.ID = id;
  ArtAttrData& bonus = row.ArtAttr.emplace_back();
  bonus.ArtAttr = attribute;
  bonus.ArtAttrNum = amount;
  return row;
}

TEST(PetAttributes, SumByKindAndSkipWhatIsNotLearned) {
  // Row 12 lies just before the first level of the last skill.
  TableWrapper<PetSkillData>::Install({SkillRow(2, kAttack, 40), SkillRow(5, kAttack, 5), SkillRow(8, 0, 9),
                                       SkillRow(12, kHealth, 999), SkillRow(13, kHealth, 100)});
  PetBaseData base;
  base.SkillId = {1, 5, 8, 13, 20};
  const std::vector<ArtAttrData> sums = SumPetAttributes({.mSkillLevel = {2, 1, 1, 0}}, base);
  ASSERT_EQ(sums.size(), 1u);
  EXPECT_EQ(sums[0].ArtAttr, kAttack);
  EXPECT_EQ(sums[0].ArtAttrNum, 45);
}

// A row that asks for no chips or no materials makes nothing, and lights no red point.
TEST(Making, CountsWholePiecesAndNoneOfARowWithoutANeed) {
  const struct {
    int need;
    int64_t owned;
    int64_t made;
  } cases[] = {{3, 7, 2}, {3, 2, 0}, {3, 3, 1}, {3, -4, 0}, {0, 7, 0}, {0, 0, 0}};
  for (const auto& [need, owned, made] : cases) {
    SCOPED_TRACE(testing::Message() << need << " " << owned);
    ItemData row;
    row.Number = need;
    PlayerData player;
    player.m_BagItems[BagItemType::Chip].push_back(std::make_shared<S_Item>(S_Item{.m_num = owned, .m_data = &row}));
    EXPECT_EQ(player.m_BagItems[BagItemType::Chip][0]->ChipMixNum(), made);
    EXPECT_EQ(player.IsChipShowRedPoint(), made > 0);

    EquipData recipe;
    recipe.NeedNum2 = need;
    EXPECT_EQ(MaxFusionTargetNum(recipe, owned), made);
  }
}

TEST(AttributeColumns, StayAlignedForASuitWithTooFewBonuses) {
  EquipData piece;
  piece.AttrType = kAttack;
  piece.Number = 120;
  piece.IsSuit = 1;
  piece.Trigger.resize(1);
  piece.Trigger[0].SuitAttr = kHealth;
  piece.Trigger[0].SuitAttrNum = 50;
  const AttributeColumns columns = EquipmentColumns(piece);
  EXPECT_EQ(columns.values, "+120 \r\n\r\n<color=#AEA189FF>+50</color>\r\n");
  EXPECT_EQ(std::ranges::count(columns.names, '\n'), 3);
}

TEST(AttributeColumns, AnUnnamedCampBonusHasNoHeading) {
  EquipData artifact;
  artifact.ArtAttr.resize(2);
  artifact.ArtAttr[0].ArtAttr = kHealth;
  artifact.ArtAttr[0].ArtAttrDes = 1;
  artifact.ArtAttr[0].ArtAttrNum = 300;
  EXPECT_EQ(ArtifactColumns(artifact).values, "+300\r\n");
}

}  // namespace
