// The messages about pets. Only the two pushes change a record; the replies just make the pet form answer.
#pragma once

#include <vector>

// The refresh sub-commands of the pet form.
enum class RefreshPet {
  RefreshPetUI,
  RefreshPetAttr,  // followed by the pet's id
  RefreshGetRebornItem,
  ShowPetAttr,  // followed by the pet's id
  GradeUpSound,
  AdvanceSound,
  SkillSound,
};

// The "type" of PETLEVELUP.
enum class PetRaise { Level = 1, Grade };

class JsonData;

// The reply to a rebirth.
struct PetReborn {
  struct ItemInfo {
    int m_TabId = 0;
    int m_Num = 0;
  };

  static void Execute(const JsonData& msg);

  // What the last rebirth gave back.
  static inline std::vector<ItemInfo> m_itemlist;
};

void AddPetHandlers();
