// The loaded table of one row type: TableWrapper<HeroData>::GetData(id). The row types are in resources/rows/, and
// TableManager fills the tables. A table that was never loaded is empty.
#pragma once

#include <unordered_map>
#include <utility>

#include "resources/table_row.h"

// Finds the place of a row by its key. It is no template, so that a table costs its users little to compile.
class RowIndex {
 public:
  // Gives the key the next place; throws if it has one already.
  void Add(int key);
  // -1 for a negative key, or one that was not added.
  int Find(int key) const;
  // Throws std::out_of_range where Find gives -1; `caller` tells the log which table was asked.
  int At(int key, const char* caller) const;

 private:
  std::unordered_map<int, int> m_places;
};

// Makes every table unloaded again, as at the start of the process; the rows stay where they are. For tests, which
// run many to a process.
void ForgetAllTables();

namespace table_detail {
void OnForgetAll(void (*forget)());
// Keeps a forgotten table, whose rows may still be held.
void Keep(const void* table);
}  // namespace table_detail

// Rows are never freed: a pointer or reference to one stays good after a reload, and keeps its old values.
template <class T>
class TableWrapper {
 public:
  static bool IsLoaded() { return Instance != nullptr; }

  // Null when the key is negative or no row has it.
  static const T* GetData(int key) {
    const TableWrapper& table = Current();
    const int place = table.m_index.Find(key);
    return place < 0 ? nullptr : &table.m_rows[place];
  }

  // For a row that must exist: throws where GetData gives null.
  static const T& At(int key) { return Current().m_rows[Current().m_index.At(key, __PRETTY_FUNCTION__)]; }

  // All rows, in the order of the file. A row's key is its `_id`.
  static const std::vector<T>& GetDictionary() { return Current().m_rows; }

  // Makes these rows the table. A key that is used twice throws and leaves the table as it was.
  static void Install(std::vector<T> rows) {
    RowIndex index;
    for (const T& row : rows) index.Add(row._id);
    [[maybe_unused]] static const bool forgettable =
        (table_detail::OnForgetAll([] { table_detail::Keep(std::exchange(Instance, nullptr)); }), true);
    Instance = new TableWrapper{std::move(rows), std::move(index), Instance};
  }

 private:
  TableWrapper() = default;
  TableWrapper(std::vector<T> rows, RowIndex index, const TableWrapper* replaced)
      : m_rows(std::move(rows)), m_index(std::move(index)), m_replaced(replaced) {}

  static const TableWrapper& Current() {
    static const TableWrapper kEmpty;
    return Instance ? *Instance : kEmpty;
  }

  static inline const TableWrapper* Instance = nullptr;

  std::vector<T> m_rows;
  RowIndex m_index;
  const TableWrapper* m_replaced = nullptr;  // kept for whoever still holds one of its rows
};
