// Loads the tables from the bundles in the three phases of start-up, one table after the other. A phase gives false as
// soon as a table fails to load; the reason is logged, and that table keeps its old rows.
#pragma once

#include "platform/scene/routine.h"

namespace TableManager {

// True once LoadTables has brought in every table, and false while it runs or after it failed.
inline bool s_bFinish = false;

// What the login form needs: the texts, the forms and the bundle list. Loads nothing when they are there already.
Task<bool> FirstLoadTables();
// The tables that differ by language.
Task<bool> LoadLangTables();
Task<bool> LoadTables();
// Fills one of the first phase's tables, known by how its name starts, from another file.
Task<bool> LoadAs(std::string table, std::string file);

}  // namespace TableManager
