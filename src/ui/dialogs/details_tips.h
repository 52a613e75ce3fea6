// The arguments of the two forms that describe an item. Their buttons only run the opener's actions, which close them.
// ShowItemDetails in ui/cells/cell_parts.h is the short way to the plain case.
//
// UIFormConst::CompareItemTip takes {0, worn item id, new item id, hero, button text id, action}.
#pragma once

#include <string>

#include "platform/ui/text.h"

struct GemStoneData;
struct S_Role;

// "+5% Crit" and a line break.
std::string CrystalLine(int attrType, float value);
// The lines of a crystal, and of the extra attribute of the hero who wears it. The hero may be null.
std::string CrystalLines(const GemStoneData& crystal, const S_Role* hero);

// The first argument of UIFormConst::DetailsTips. The last of the others may be left out, and an unset action has no
// button.
enum class DetailsKind {
  // An item id, or the id of the crystal of the hero in the hero form.
  kById,
  // Crystal id, hero, left text id, right text id, left action, right action.
  kWornCrystal,
  // Arg::Of(const ItemData*), Arg::Of(const EquipData*), hero, then the same; it needs both actions for buttons.
  kWornEquipment,
  // Item id, hero guid, text id, action.
  kForHero,
};

// For tips that are as high as their text, where a closing line break would show as a gap.
void ShowLines(Ref<Text> label, std::string lines);
