#include "heroes/hero_list_handlers.h"

#include <algorithm>

#include "core/object_pool.h"
#include "core/state/player_data.h"
#include "core/state/record_readers.h"
#include "core/state/refresh_codes.h"
#include "heroes/refresh_role.h"
#include "net/handlers.h"
#include "platform/os/log.h"
#include "resources/rows/hero_rows.h"
#include "ui/ui_manager.h"

namespace {

bool IsKnown(const JsonData& hero) {
  const int tabId = hero["tabId"].Int();
  if (TableWrapper<HeroData>::GetData(tabId)) return true;
  Log::Warning("hero {} is not in the hero table", tabId);
  return false;
}

RolePtr ReadRole(const JsonData& hero) {
  auto role = NewRecord<S_Role>();
  Utility::Json2Role(hero, *role, false);
  return role;
}

// All owned heroes.
struct AllRoles {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // Read first, so that a malformed list leaves the heroes as they were.
    RoleList roles;
    for (const JsonData& hero : msg["heroList"]) {
      if (IsKnown(hero)) roles.push_back(ReadRole(hero));
    }
    PlayerData& player = Player();
    player.InitAllRoles();
    player.m_Roles = std::move(roles);
    player.SortRoles(enumRoleListSortType::Default);
    player.GetAllRolesBaseInfoFromTable();
  }
};

// A hero was gained or has changed. An owned record is rewritten in place, so that every holder sees the change.
struct OneRole {
  static void Execute(const JsonData& msg) {
    const JsonData hero = msg["hero"];
    if (!IsKnown(hero)) return;
    if (const RolePtr owned = Player().GetRole(hero["heroId"].Long())) {
      Utility::Json2Role(hero, *owned, false);
    } else {
      Player().AddRole(ReadRole(hero));
    }
  }
};

// A hero is gone.
struct DelRole {
  static void Execute(const JsonData& msg) { Player().DelRole(msg["heroId"].Long()); }
};

// The kinds of hero ever owned, which the player may use as a head.
struct HistoryRoles {
  static void Execute(const JsonData& msg) {
    PlayerData& player = Player();
    if (const auto ids = msg.TryGetValue("heroIdList")) {
      player.InitAllHistoryRoleTabs();
      for (const JsonData& id : *ids) player.AddHistroyRoles(id.Int());
    }
    int newId = 0;
    if (!msg.Read("newHeroId", newId) || std::ranges::count(player.m_HistroyRoleTabIds, newId) > 0) return;
    player.AddHistroyRoles(newId);
    player.mNewHeroTempData.push_back(newId);
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::HeadRedPoint});
  }
};

// The reply to locking or unlocking a hero.
struct RoleLock {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    UIManager::RefreshUIForms(UIFormConst::Role, {RefreshRole::Lock, msg["heroId"].Long(), msg["lock"].Int()});
  }
};

// The reply to raising a hero's level or grade.
struct RoleLevelUp {
  static void Execute(const JsonData& msg) {
    constexpr int kLevel = 1;
    constexpr int kGrade = 2;
    constexpr int kAttributeWindow = 0;
    if (Refused(msg)) return;
    const int type = msg["type"].Int();
    if (type == kGrade) {
      UIManager::RefreshUIForms(UIFormConst::Role, {RefreshRole::GradeUp, kAttributeWindow});
    } else if (type == kLevel) {
      Player().mHeroWinRefresh = true;
      UIManager::RefreshUIForms(UIFormConst::Role, {RefreshRole::LevelUp});
    }
  }
};

// The reply to buying hero bag cells. The new capacity arrives as a base value.
struct RoleBagBuyCell {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) UIManager::RefreshUIForms(UIFormConst::Hero);
  }
};

}  // namespace

void AddHeroListHandlers() {
  AddHandler(GAME_MSG_ID_HEROLIST, AllRoles::Execute);
  AddHandler(GAME_MSG_ID_ONCEHERO, OneRole::Execute);
  AddHandler(GAME_MSG_ID_DELETEHERO, DelRole::Execute);
  AddHandler(GAME_MSG_ID_HISTORYHEROIDLIST, HistoryRoles::Execute);
  AddHandler(GAME_MSG_ID_HEROLOCK, RoleLock::Execute);
  AddHandler(GAME_MSG_ID_HEROLEVELUP, RoleLevelUp::Execute);
  AddHandler(GAME_MSG_ID_BUYHEROBAGPOS, RoleBagBuyCell::Execute);
}
