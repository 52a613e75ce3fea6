// What the two arenas have in common: how points and ranks are worded, defence teams, and reading lists of records.
#pragma once

#include <string>

#include "core/object_pool.h"
#include "core/state/record_list.h"
#include "net/json_data.h"

// "+12", "0" or "-3".
std::string PointChangeText(int change);
// The same in parentheses, to stand after a total.
std::string PointChangeNote(int change);
// "4", or the two ranks joined by the separator.
std::string RankBandText(int rankMin, int rankMax, std::string_view separator = "-");

bool HasHero(const GuidList& formation);
// Cut or padded to the slots of the formation form.
GuidList FullFormation(GuidList formation);

// One record for each element of an array, filled by read(element, record). When that throws, the list is unchanged.
template <class Record, class Reader>
void ReadRecords(const JsonData& array, RecordList<Record>& list, Reader read) {
  RecordList<Record> records;
  for (const JsonData& element : array) read(element, *records.emplace_back(NewRecord<Record>()));
  list = std::move(records);
}
