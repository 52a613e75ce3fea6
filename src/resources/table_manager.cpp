#include "resources/table_manager.h"

#include "platform/os/log.h"
#include "platform/os/side_by_side.h"
#include "resources/load_manager.h"
#include "resources/rows/system_rows.h"
#include "resources/table_files.h"

namespace {

// The unscrambled text of a table file, or nothing if it is missing.
Task<std::optional<std::string>> ReadText(std::string name) {
  // Shared with the callback, which may outlive this routine.
  const auto text = std::make_shared<std::optional<std::string>>();
  co_await LoadManager::LoadTable(std::move(name), [text](std::string loaded) { *text = std::move(loaded); });
  co_return std::move(*text);
}

// What reading one text into rows gave: what installs them, or why it failed.
struct ReadTable {
  std::function<void()> install;
  std::string error;
};

// Reads the texts into rows side by side, since parsing them is most of the cost and each is independent.
std::vector<ReadTable> ReadAll(const std::vector<TableFile>& files, const std::vector<std::string>& texts) {
  std::vector<ReadTable> tables(texts.size());
  std::vector<std::function<void()>> jobs;
  for (size_t i = 0; i < texts.size(); ++i) {
    jobs.emplace_back([&, i] {
      try {
        tables[i].install = files[i].read(texts[i]);
      } catch (const std::exception& error) {
        tables[i].error = error.what();
      }
    });
  }
  SideBySide::Run(jobs);
  return tables;
}

// Loads the files in their order and stops at the first that fails, which is logged; those before it stay installed.
Task<bool> LoadEach(std::vector<TableFile> files) {
  std::vector<std::string> texts;
  for (const TableFile& file : files) {
    std::optional<std::string> text = co_await ReadText(file.name);
    if (!text) break;
    texts.push_back(std::move(*text));
  }
  std::vector<ReadTable> tables = ReadAll(files, texts);
  for (size_t i = 0; i < tables.size(); ++i) {
    try {
      if (!tables[i].install) throw std::runtime_error(tables[i].error);
      tables[i].install();
    } catch (const std::exception& error) {
      Log::Error("{} could not be loaded: {}", files[i].name, error.what());
      co_return false;
    }
  }
  if (texts.size() < files.size()) {
    Log::Error("{} could not be loaded: its file is missing", files[texts.size()].name);
    co_return false;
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
    if (known.name.starts_with(table)) return LoadEach({{file, known.read}});
  }
  throw std::out_of_range("there is no table " + table);
}
