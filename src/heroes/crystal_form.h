// The arguments of UIFormConst::Crystal, the pop-up in which a hero's crystal is raised or converted. It is opened with
// {CrystalWinType, hero}.
#pragma once

enum class CrystalWinType { None, LevelUp, Convert };

enum class RefreshCrystal {
  LevelUp = 1,
  Converted = 2,  // followed by the crystal, and the type and the value of its extra attribute
  Saved = 3,
  GoldPurchases = 9,
};
