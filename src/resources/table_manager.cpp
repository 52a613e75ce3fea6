#include "resources/table_manager.h"

#include "platform/os/log.h"
#include "resources/load_manager.h"
#include "resources/rows/system_rows.h"
#include "resources/table_files.h"

namespace {

Task<bool> Load(TableFile file) {
  // Shared with the callback, which may outlive this routine.
  const auto text = std::make_shared<std::optional<std::string>>();
  co_await LoadManager::LoadTable(file.name, [text](std::string loaded) { *text = std::move(loaded); });
  try {
    if (!*text) throw std::runtime_error("its file is missing");
    file.install(**text);
    co_return true;
  } catch (const std::exception& error) {
    Log::Error("{} could not be loaded: {}", file.name, error.what());
    co_return false;
  }
}

Task<bool> LoadEach(std::vector<TableFile> files) {
  for (const TableFile& file : files) {
    if (!co_await Load(file)) co_return false;
  }
  co_return true;
}

}  // namespace

Task<bool> TableManager::FirstLoadTables() {
  // The bundle list comes last, so a phase that failed halfway is run again.
  if (TableWrapper<ABData>::IsLoaded()) co_return true;
  co_return co_await LoadEach(TableFiles::First());
}

Task<bool> TableManager::LoadLangTables() { return LoadEach(TableFiles::OfLanguage()); }

Task<bool> TableManager::LoadTables() {
  s_bFinish = false;
  s_bFinish = co_await LoadEach(TableFiles::All());
  co_return s_bFinish;
}

Task<bool> TableManager::LoadAs(std::string table, std::string file) {
  for (const TableFile& known : TableFiles::First()) {
    if (known.name.starts_with(table)) return Load({file, known.install});
  }
  throw std::out_of_range("there is no table " + table);
}
