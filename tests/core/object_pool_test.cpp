/*
 * Pins down when a pooled record may be handed out again, and that it is reset before reuse.
 */
#include "core/object_pool.h"

#include <gtest/gtest.h>

namespace {

struct Note {
  int value = 0;
};

TEST(ObjectPool, ReusesARecordOnlyOnceNobodyHoldsIt) {
  int made = 0;
  ObjectPool<Note> pool([](Note& note) { note.value = -1; }, [&](Note&) { ++made; });
  std::vector list = {pool.New()};
  auto held = list[0];
  const Note* address = held.get();
  held->value = 5;

  // held still refers to the record, so the next New has to make a second one; the third reuses
  // the first, leaving made at 2.
  list.clear();
  const auto other = pool.New();
  EXPECT_NE(other.get(), address);
  EXPECT_EQ(held->value, 5);

  held.reset();
  const auto again = pool.New();
  EXPECT_EQ(again.get(), address);
  EXPECT_EQ(again->value, -1);
  EXPECT_EQ(made, 2);
}

TEST(ObjectPool, SharedPoolsHandOutBlankRecords) {
  NewRecord<Note>()->value = 5;
  EXPECT_EQ(NewRecord<Note>()->value, 0);
}

}  // namespace
