// How the guild's handlers read the lists of a message.
#pragma once

#include <vector>

#include "core/state/record_list.h"
#include "net/json_data.h"
#include "ui/floating_tips.h"

// One record for each element, made by `read`.
template <class Record>
RecordList<Record> ReadRecords(const JsonData& list, Record (*read)(const JsonData&)) {
  RecordList<Record> records;
  for (const JsonData& element : list) records.push_back(std::make_shared<Record>(read(element)));
  return records;
}

// Item ids and their counts, as far as the shorter of the two lists goes.
inline void ReadItems(const JsonData& idList, const JsonData& countList, std::vector<int>& ids,
                      std::vector<int>& counts) {
  ids = idList.List<int>();
  counts = countList.List<int>();
  ids.resize(std::min(ids.size(), counts.size()));
  counts.resize(ids.size());
}

// An item-gained tip for each of them.
inline void AnnounceItems(const JsonData& idList, const JsonData& countList) {
  std::vector<int> ids, counts;
  ReadItems(idList, countList, ids, counts);
  for (size_t i = 0; i < ids.size(); ++i) GetTips::ShowGetTips(ids[i], counts[i]);
}
