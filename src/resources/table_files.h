// Which table files there are, and how the text of each becomes its TableWrapper. Where the text comes from is the
// caller's business.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TableFile {
  std::string name;  // such as "Table/Hero"
  // Reads the unscrambled text into rows and gives what installs them as the table. It touches nothing shared, so
  // several files can be read at once. A faulty text throws.
  std::function<void()> (*read)(std::string_view text);
};

// The files of each phase of loading, in order, with the names that they have in the current language.
namespace TableFiles {

std::vector<TableFile> First();
std::vector<TableFile> OfLanguage();
std::vector<TableFile> All();

}  // namespace TableFiles
