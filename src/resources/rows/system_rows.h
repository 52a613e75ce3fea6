// Rows of the tables of the client's own machinery: texts, names, forms, bundles, help and tips.
#pragma once

#include "resources/table_wrapper.h"

// "Table/Languages". One text in the current language, keyed by its text id.
struct LanguageData : Tid {
  COLUMN(std::string, txt);
};

// "Table/RandomName". Pieces of random player names.
struct RandomNameData : Tid {
  COLUMN(int, ID);
  COLUMN(std::string, Note);        // designer's note
  COLUMN(int, Type);                // 1 has the three parts of a long name, 2 the two of a short one
  COLUMN(std::string, FirstName);   // first part
  COLUMN(std::string, MiddleName);  // second part
  COLUMN(std::string, LastName);    // third part
};

// "Table/UIForm". One form.
struct UIFormData : Tid {
  COLUMN(int, ID);            // form number
  COLUMN(std::string, Name);  // form name
  COLUMN(std::string, Path);  // template path below "Assets/", without ".prefab"
};

// "Table/ABLoad". How long one bundle lives, or which form is preloaded.
struct ABData : Tid {
  COLUMN(std::string, AB);  // bundle name, in any case
  COLUMN(int, Type);        // 0 released when idle, 1 preloaded and kept, 2 a form that is preloaded from level Lv
  COLUMN(int, ID);          // form number of a type 2 row
  COLUMN(int, Lv);
};

// "Table/help". One entry of the help form.
struct helpData : Tid {
  COLUMN(int, ID);
  COLUMN(int, Type);   // up to 99 a help entry, from 101 a FAQ entry
  COLUMN(int, Text1);  // text id of the entry's title line
  COLUMN(int, Text2);  // text id of the content, where a backslash and n break the line
};

// "Table/LoadingTips". One tip of the loading screen.
struct LoadingTipsData : Tid {
  COLUMN(int, ID);  // text id of the tip
};
