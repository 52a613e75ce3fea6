/*
 * Checks how the JSON text of a table becomes typed rows: column matching, lookup by key, order,
 * reloads, faulty input and the choice of language files. Install takes the same reader that
 * TableFiles lists for a table, and TableWrapper then shows the result. Tables are static and keep
 * their rows between tests, so a test installs what it reads.
 */
#include "resources/table_files.h"

#include <gmock/gmock.h>

#include "core/global.h"
#include "resources/rows/arena_rows.h"
#include "resources/rows/item_rows.h"
#include "resources/rows/player_rows.h"

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

// An unknown name makes the index equal to the size, and at() then throws. The reader returns a
// function, which is called here at once.
void Install(const std::string& name, std::string_view text) {
  const std::vector<TableFile> files = TableFiles::All();
  files.at(std::ranges::find(files, "Table/" + name, &TableFile::name) - files.begin()).read(text)();
}

TEST(TableFiles, ReadsColumnsByTheirExactNames) {
  Install("Equip", R"({"version": [1], "qzv": [
    {"_id": 7, "pos": 9, "Note": "blade", "Number": 12, "Number2": 0.25, "SuitId": [4, 5], "Subs": null,
     "Unknown": {"Pos": [3, {"Job": 1}]}, "JobAttr": [{"JobAttr": 8, "JobAttrNum": 0.5}, {}]}]})");
  // "pos" differs from Pos in case, and the Pos and Job inside "Unknown" belong to no column, so
  // both stay 0, as does ID, which "_id" does not fill. Null gives an empty list and {} an element
  // with defaults.
  const EquipData& row = TableWrapper<EquipData>::At(7);
  EXPECT_EQ(row.Note, "blade");
  EXPECT_EQ(row.Number, 12.f);
  EXPECT_EQ(row.Number2, 0.25f);
  EXPECT_THAT(row.SuitId, ElementsAre(4, 5));
  EXPECT_THAT(row.Subs, IsEmpty());
  EXPECT_EQ(row.Pos + row.Job + row.ID, 0);
  ASSERT_EQ(row.JobAttr.size(), 2u);
  EXPECT_EQ(row.JobAttr[0].JobAttr, 8);
  EXPECT_EQ(row.JobAttr[0].JobAttrNum, 0.5f);

  Install("TeamExp", R"({"qzv": [{"_id": 1, "ID": 2, "Id": 3}]})");
  EXPECT_EQ(TableWrapper<TeamExpData>::At(1).ID, 2);
  EXPECT_EQ(TableWrapper<TeamExpData>::At(1).Id, 3);
}

TEST(TableFiles, FindsRowsByKeyAndListsThemInFileOrder) {
  using Table = TableWrapper<PvpDailyData>;
  Install("PvpDaily", R"({"qzv": [{"_id": 9}, {"_id": 0, "Num1": 5}, {"_id": -1}, {"_id": 4}]})");
  EXPECT_THAT(Table::GetDictionary(),
              ElementsAre(Field(&Tid::_id, 9), Field(&Tid::_id, 0), Field(&Tid::_id, -1), Field(&Tid::_id, 4)));
  // 0 is an ordinary key. The row with -1 is listed, but GetData does not find it.
  EXPECT_EQ(Table::GetData(0)->Num1, 5);
  EXPECT_EQ(Table::GetData(-1), nullptr);
  EXPECT_EQ(Table::GetData(5), nullptr);
  EXPECT_THROW(Table::At(5), std::out_of_range);
}

TEST(TableFiles, ARowOutlivesAReload) {
  Install("PvpDaily", R"({"qzv": [{"_id": 1, "Num1": 10}]})");
  // Callers may keep a reference to a row, so a reload must leave the old rows alive and
  // unchanged.
  const PvpDailyData& old = TableWrapper<PvpDailyData>::At(1);
  Install("PvpDaily", R"({"qzv": [{"_id": 1, "Num1": 20}]})");
  EXPECT_EQ(old.Num1, 10);
  EXPECT_EQ(TableWrapper<PvpDailyData>::At(1).Num1, 20);
}

TEST(TableFiles, AFaultyFileLeavesTheTableAsItWas) {
  Install("PvpEndDrop", R"({"qzv": [{"_id": 1, "Type": 2}]})");
  // Several of these hold a row 1 without Type 2, so a partial install would show. 4294967297 is
  // 2^32 + 1 and would pass for key 1 if cut to 32 bits.
  for (const char* text : {
           "",
           "{}",
           R"([{"_id": 1}])",
           R"({"qzv": {"_id": 1}})",
           R"({"qzv": [{"_id": 1})",
           R"({"qzv": []} x)",
           R"({"qzv": [{"_id": 1}, {"_id": 1}]})",
           R"({"qzv": [7]})",
           R"({"qzv": [{"_id": 4294967297}]})",
           R"({"qzv": [{"_id": 1, "Type": "2"}]})",
           R"({"qzv": [{"_id": 1, "Type": 2.5}]})",
           R"({"qzv": [{"_id": 1, "Item": [3]}]})",
       }) {
    EXPECT_ANY_THROW(Install("PvpEndDrop", text)) << text;
    EXPECT_EQ(TableWrapper<PvpEndDropData>::At(1).Type, 2) << text;
  }
}

TEST(TableFiles, NamesFollowTheLanguage) {
  // The language is global, so it is put back at the end; the check is an EXPECT, which lets that
  // line run even on failure.
  const auto before = std::exchange(Global::CurrLanguage, Global::Language::Vietnamese);
  EXPECT_THAT(TableFiles::OfLanguage(), ElementsAre(Field(&TableFile::name, "Table/Languages_vi"),
                                                    Field(&TableFile::name, "Table/RandomNameEnglish")));
  Global::CurrLanguage = before;
}

}  // namespace
