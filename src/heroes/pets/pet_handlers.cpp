#include "heroes/pets/pet_handlers.h"

#include "core/state/player_data.h"
#include "core/state/record_readers.h"
#include "heroes/pets/pet_rules.h"
#include "net/handlers.h"
#include "ui/ui_manager.h"

namespace {

void Refresh(const Args& args) { UIManager::RefreshUIForms(UIFormConst::PetPanel, args); }

// All the player's pets.
struct PetInfoList {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // Read first, so that a malformed list leaves the pets as they were.
    RecordList<Petinfo> pets;
    for (const JsonData& pet : msg["petinfolist"]) pets.push_back(Utility::JsonPetInfo(pet));
    Player().mPetinfoList = std::move(pets);
  }
};

// One pet is new or has changed. The very first is drawn by the reply to its activation.
struct PetInfo {
  static void Execute(const JsonData& msg) {
    const PetPtr pet = Utility::JsonPetInfo(msg["petinfo"]);
    RecordList<Petinfo>& pets = Player().mPetinfoList;
    if (pets.empty()) return pets.push_back(pet);
    if (const auto place = std::ranges::find(pets, FindPet(pet->mTabId)); place != pets.end()) {
      *place = pet;
    } else {
      pets.push_back(pet);
    }
    Refresh({RefreshPet::RefreshPetUI});
    Refresh({RefreshPet::RefreshPetAttr, pet->mTabId});
  }
};

// The reply to activating a pet.
struct PetActivation {
  static void Execute(const JsonData& msg) {
    if (Refused(msg) || !FindPet(msg["tabId"].Int())) return;
    Refresh({RefreshPet::ShowPetAttr, msg["tabId"].Int()});
    Refresh({RefreshPet::RefreshPetUI});
  }
};

// The reply to raising a pet's level or grade.
struct PetLevelUp {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    Refresh({msg["type"].As<PetRaise>() == PetRaise::Grade ? RefreshPet::AdvanceSound : RefreshPet::GradeUpSound});
  }
};

// The reply to raising a pet's skill.
struct PetSkillLevelUp {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) Refresh({RefreshPet::SkillSound});
  }
};

}  // namespace

void PetReborn::Execute(const JsonData& msg) {
  if (Refused(msg)) return;
  m_itemlist.clear();
  for (int i = 0; i < msg["itemId"].Count(); ++i)
    m_itemlist.push_back({msg["itemId"][i].Int(), msg["itemNum"][i].Int()});
  Refresh({RefreshPet::RefreshGetRebornItem});
}

void AddPetHandlers() {
  AddHandler(GAME_MSG_ID_PETINFOLIST, PetInfoList::Execute);
  AddHandler(GAME_MSG_ID_PETINFO, PetInfo::Execute);
  AddHandler(GAME_MSG_ID_PETACTIVATION, PetActivation::Execute);
  AddHandler(GAME_MSG_ID_PETREBORN, PetReborn::Execute);
  AddHandler(GAME_MSG_ID_PETLEVELUP, PetLevelUp::Execute);
  AddHandler(GAME_MSG_ID_PETSKILLLEVELUP, PetSkillLevelUp::Execute);
}
