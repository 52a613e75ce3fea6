// Which table files there are, and how the text of each becomes its TableWrapper. Where the text comes from is the
// caller's business.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TableFile {
  std::string name;  // such as "Table/Hero"
  // Takes the unscrambled text. A faulty one throws and leaves the table as it was.
  void (*install)(std::string_view text);
};

// The files of each phase of loading, in order, with the names that they have in the current language.
namespace TableFiles {

std::vector<TableFile> First();
std::vector<TableFile> OfLanguage();
std::vector<TableFile> All();

}  // namespace TableFiles
