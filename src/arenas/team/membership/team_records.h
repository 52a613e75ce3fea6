// Looking things up in the records of the team arena.
#pragma once

#include "core/state/arena_records.h"
#include "core/state/player_data.h"

inline const ArenaTeamBaseData& OwnTeam() { return *Player().mArenaTeamBaseData; }
inline bool IsTeamCaptain() { return OwnTeam().mCaptainGid == Player().m_gid; }

// A copy of the first record with that id, or else a blank one, which draws as nobody.
template <class Record>
Record FindOrBlank(const RecordList<Record>& records, int64_t Record::*key, int64_t id) {
  const auto found = std::ranges::find(records, id, key);
  return found == records.end() ? Record() : **found;
}

template <class Record>
Record AtOrBlank(const RecordList<Record>& records, size_t index) {
  return index < records.size() ? *records[index] : Record();
}

template <class Number>
Number AtOrZero(const std::vector<Number>& numbers, size_t index) {
  return index < numbers.size() ? numbers[index] : 0;
}

// Tells whether there was a record with that id.
template <class Record>
bool RemoveFirst(RecordList<Record>& records, int64_t Record::*key, int64_t id) {
  const auto found = std::ranges::find(records, id, key);
  if (found == records.end()) return false;
  records.erase(found);
  return true;
}
