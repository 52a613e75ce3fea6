// The messages of summoning, the prophet tree, composing and decomposing. Heroes and items change through their own
// messages; these only tell the forms what to show.
#pragma once

#include <vector>

// One entry of a reply's "itemInfoList". A refresh hands the list to the form.
struct GainedItem {
  int m_TabId = 0;
  int m_Num = 0;
};
using GainedItems = std::vector<GainedItem>;

// The prophet tree's refresh codes. ShowGetHero is followed by a hero table id, ShowGetItem by GainedItems.
enum class RefreshProphetTree { ShowGetHero, SetBtn, ShowGetItem };

void AddSummonHandlers();
