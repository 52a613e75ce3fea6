// A table file of a bundle, scrambled with the package's "tableKey", read as rows and indexed by key as a table is.
#include "fuzz/tables.h"
#include "fuzz/fuzz.h"
#include "resources/load_manager.h"
#include "resources/table_reader.h"

namespace {

template <class Row>
void Read(const std::string& text) {
  std::vector<Row> rows;
  try {
    rows = ReadRows<Row>(text);
  } catch (const JsonSyntaxError&) {
    return;
  }
  RowIndex index;
  try {
    for (const Row& row : rows) index.Add(row._id);
  } catch (const std::runtime_error&) {
    // A key used twice, which a table refuses.
  }
}

template <size_t... Kinds>
void ReadAs(size_t kind, const std::string& text, std::index_sequence<Kinds...>) {
  ((kind == Kinds ? Read<std::tuple_element_t<Kinds, fuzz::TableRows>>(text) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string text = LoadManager::table_d(std::string(fuzz::Text(data + 1, size - 1)));
  ReadAs(data[0] % fuzz::kTableFiles.size(), text, std::make_index_sequence<fuzz::kTableFiles.size()>());
  return 0;
}
