// The messages that fill and change the hero list and the bag.
#include <gmock/gmock.h>

#include "core/state/player_data.h"
#include "heroes/heroes_handlers.h"
#include "net/handlers.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/item_rows.h"

namespace {

using testing::ElementsAre;
using enum BagItemType;

constexpr int kUnknownId = 404;

ItemData Item(int id, BagItemType bag, int quality, int stars = 0, int classId = 0, int chipsNeeded = 0) {
  ItemData row;
  std::tie(row._id, row.Type, row.Quality) = std::tuple(id, ToInt(bag), quality);
  std::tie(row.StarNum, row.ClassID, row.Number) = std::tuple(stars, classId, chipsNeeded);
  return row;
}

JsonData Hero(int64_t guid, int level, int tabId = 1001) {
  return {{"heroId", guid},
          {"tabId", tabId},
          {"level", level},
          {"gradeLevel", 0},
          {"equipList", std::vector{11, 0, 0, 0, 15}},
          {"crystalId", 0},
          {"crystalAttrType", 0},
          {"crystalAttrNum", 0},
          {"power", 1},
          {"attr", std::vector{100.0, 20.5}},
          {"lock", 0}};
}

class ListMessages : public testing::Test {
 protected:
  ListMessages() {
    AddHeroesHandlers();
    HeroData hero;
    hero._id = 1001;
    TableWrapper<HeroData>::Install({hero});
    TableWrapper<ItemData>::Install({Item(10, Props, 2, 0, 9), Item(11, Props, 2), Item(12, Props, 2, 1),
                                     Item(13, Props, 5), Item(20, Chip, 6, 0, 2002, 0), Item(21, Chip, 1, 0, 2001, 30),
                                     Item(30, MAX, 1)});
  }

  static void Receive(GAME_MSG_ID id, const JsonData& message) { GameHandlers().at(id)(message); }

  static void ReceiveBag(std::initializer_list<int> ids) {
    JsonData list = JsonData::Array();
    for (const int id : ids) list.Add({{"tabId", id}, {"num", 1}});
    Receive(GAME_MSG_ID_INIT_ALL_ITEMLIST, {{"code", 0}, {"itemList", list}});
  }

  static void ReceiveHeroes(const std::vector<JsonData>& heroes) {
    Receive(GAME_MSG_ID_HEROLIST, {{"code", 0}, {"heroList", heroes}});
  }

  std::vector<int> Bag(BagItemType bag) const {
    std::vector<int> ids;
    for (const ItemPtr& item : player.m_BagItems.at(bag)) ids.push_back(item->m_tableId);
    return ids;
  }

  GuidList Guids() const {
    GuidList guids;
    for (const RolePtr& role : player.m_Roles) guids.push_back(role->m_guid);
    return guids;
  }

  PlayerData player;
};

TEST_F(ListMessages, AFullItemListReplacesTheBagsInItemOrder) {
  ReceiveBag({10});
  ReceiveBag({11, 20, 30, kUnknownId, 10, 21, 12, 13});
  EXPECT_THAT(Bag(Props), ElementsAre(13, 12, 10, 11));
  EXPECT_THAT(Bag(Chip), ElementsAre(21, 20));
  EXPECT_EQ(player.GetItemCount(30), 1);
  EXPECT_EQ(player.GetItem(kUnknownId), nullptr);

  EXPECT_EQ(player.GetItemsCountByBagType(Props, ItemQualityEnum::Green), 3);
  EXPECT_EQ(player.GetItemByBagTypeWithIndex(Props, 1, ItemQualityEnum::Green)->m_tableId, 10);
  for (const int index : {-1, 3})
    EXPECT_EQ(player.GetItemByBagTypeWithIndex(Props, index, ItemQualityEnum::Green), nullptr);
}

TEST_F(ListMessages, ACountReplacesTheOldOneAndADeletedStackStaysIntactForItsHolder) {
  ReceiveBag({11});
  Receive(GAME_MSG_ID_Add_ONEITEM, {{"tabId", 11}, {"num", 5}});
  Receive(GAME_MSG_ID_Add_ONEITEM, {{"tabId", 13}, {"num", 0}});
  EXPECT_THAT(Bag(Props), ElementsAre(13, 11));

  const ItemPtr held = player.GetItem(11);
  Receive(GAME_MSG_ID_DEL_ITEM, {{"tabId", 11}});
  Receive(GAME_MSG_ID_Add_ONEITEM, {{"tabId", 12}, {"num", 1}});
  EXPECT_THAT(Bag(Props), ElementsAre(13, 12));
  EXPECT_EQ(held->m_num, 5);
}

TEST_F(ListMessages, OnlyChipsThatCanBeComposedLightTheRedPoint) {
  ReceiveBag({20, 21});
  EXPECT_FALSE(player.IsChipShowRedPoint());
  Receive(GAME_MSG_ID_Add_ONEITEM, {{"tabId", 21}, {"num", 30}});
  EXPECT_TRUE(player.IsChipShowRedPoint());
}

TEST_F(ListMessages, HeroesAreRewrittenInPlaceAndNewOnesComeLast) {
  ReceiveHeroes({Hero(1, 5), Hero(2, 9), Hero(3, 9, kUnknownId)});
  EXPECT_EQ(player.m_TableRoles.size(), 1u);
  const RolePtr held = player.GetRole(1);
  EXPECT_EQ(held->WornItem(enumWearEquipPosType::Artifact), 15);
  EXPECT_EQ(held->Attr(HeroAttrType::Attack), 20.5f);

  Receive(GAME_MSG_ID_ONCEHERO, {{"hero", Hero(1, 6)}});
  Receive(GAME_MSG_ID_ONCEHERO, {{"hero", Hero(4, 99)}});
  EXPECT_THAT(Guids(), ElementsAre(2, 1, 4));
  Receive(GAME_MSG_ID_DELETEHERO, {{"heroId", 1}});
  EXPECT_THAT(Guids(), ElementsAre(2, 4));
  EXPECT_EQ(held->m_roleLevel, 6);
}

TEST_F(ListMessages, AMalformedHeroChangesNothing) {
  ReceiveHeroes({Hero(1, 5)});
  const JsonData broken = Hero(1, 50).Set("equipList", std::vector{0});
  EXPECT_THROW(Receive(GAME_MSG_ID_ONCEHERO, {{"hero", broken}}), JsonError);
  EXPECT_THROW(ReceiveHeroes({Hero(2, 1), broken}), JsonError);
  ASSERT_THAT(Guids(), ElementsAre(1));
  EXPECT_EQ(player.GetRole(1)->m_roleLevel, 5);
}

TEST_F(ListMessages, OnlyAHeroNeverOwnedBeforeIsMarkedAsNew) {
  Receive(GAME_MSG_ID_HISTORYHEROIDLIST, {{"heroIdList", std::vector{1, 2}}, {"newHeroId", 2}});
  Receive(GAME_MSG_ID_HISTORYHEROIDLIST, {{"newHeroId", 3}});
  EXPECT_THAT(player.m_HistroyRoleTabIds, ElementsAre(1, 2, 3));
  EXPECT_THAT(player.mNewHeroTempData, ElementsAre(3));
}

}  // namespace
