/*
 * Turns server replies about a hero's equipment, crystals and stars into redraws of the open
 * forms. AddDetailHandlers ties each message id to a static Execute, which gives up when Refused
 * reports a failure and otherwise refreshes the hero form, the crystal pop-up or both. No handler
 * writes to the hero here; only the star-up reply leaves data on the player, for use after the
 * refresh.
 */
#include "heroes/detail/detail_handlers.h"

#include "heroes/crystal_form.h"
#include "heroes/detail/role_panel.h"
#include "heroes/refresh_role.h"
#include "net/handlers.h"

namespace {

void RedrawEquipment() { UIManager::RefreshUIForms(UIFormConst::Role, {RefreshRole::Equipment}); }

// Announces one piece of the given crystal in a notice box that has only a dismiss action.
void ShowGainedCrystal(int crystalId) {
  UIManager::ShowUIForms(UIFormConst::MsgBox, {MsgBox::Kind::Notice, 0, MsgBox::Dismiss(), 0, crystalId, 1, true});
}

// The reply to putting on, or taking off, everything at once.
struct RoleEquipOneKey {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) RedrawEquipment();
  }
};

struct RolePutonEquip {
  static void Execute(const JsonData& msg) {
    // Both tips are closed before the refusal check, since the request may have come from either
    // one and a refused player should not be left with a stale tip.
    UIManager::CloseUIForms(UIFormConst::DetailsTips);
    UIManager::CloseUIForms(UIFormConst::CompareItemTip);
    if (!Refused(msg)) RedrawEquipment();
  }
};

struct RoleTakeoffEquip {
  static void Execute(const JsonData& msg) {
    UIManager::CloseUIForms(UIFormConst::DetailsTips);
    if (!Refused(msg)) RedrawEquipment();
  }
};

// The first crystal, or the next level of the worn one.
struct CrystalLevelUp {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    ShowGainedCrystal(msg["crystalId"].Int());
    UIManager::RefreshUIForms(UIFormConst::Crystal, {RefreshCrystal::LevelUp});
    RedrawEquipment();
  }
};

// A crystal was rolled, which the player may keep.
struct CrystalConversion {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // The values after Converted must keep the order that RefreshCrystal documents: crystal,
    // attribute type, attribute value.
    UIManager::RefreshUIForms(UIFormConst::Crystal, {RefreshCrystal::Converted, msg["crystalId"].Int(),
                                                     msg["attrType"].Int(), Arg::Of(msg["attrNum"].Float())});
    RedrawEquipment();
  }
};

// The rolled crystal was kept.
struct CrystalConverSave {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const int crystalId = msg["crystalId"].Int();
    RedrawEquipment();
    UIManager::RefreshUIForms(UIFormConst::Crystal, {RefreshCrystal::Saved});
    // The notice is shown last, after both forms have been refreshed, so it appears over their new
    // state.
    ShowGainedCrystal(crystalId);
  }
};

// The reply to a star-up, with health and attack before and after.
struct RoleAwake {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const int64_t guid = msg["heroId"].Long();
    const JsonData before = msg["attrold"];
    const JsonData after = msg["attrnew"];
    // Flattened as the two old values followed by the two new ones. This and the flag below are
    // set before the refresh, so whatever the refresh triggers can already read them.
    Player().mPlayerTempData = {before[0].Int(), before[1].Int(), after[0].Int(), after[1].Int()};
    Player().mHeroWinRefresh = true;
    UIManager::RefreshUIForms(UIFormConst::Role, {RefreshRole::StarUp, guid, RoleWin::StarUp});
  }
};

}  // namespace

void AddDetailHandlers() {
  AddHandler(GAME_MSG_ID_WEAREQUIP, RolePutonEquip::Execute);
  // Wearing all and taking off all share one handler, because either way the whole tab is redrawn.
  AddHandler(GAME_MSG_ID_WEARALLEQUIP, RoleEquipOneKey::Execute);
  AddHandler(GAME_MSG_ID_TAKEOFFEQUIP, RoleTakeoffEquip::Execute);
  AddHandler(GAME_MSG_ID_TAKEOFFALLEQUIP, RoleEquipOneKey::Execute);
  AddHandler(GAME_MSG_ID_HEROCRYSTUPEVEL, CrystalLevelUp::Execute);
  AddHandler(GAME_MSG_ID_HEROCRYSTCHANGE, CrystalConversion::Execute);
  AddHandler(GAME_MSG_ID_HEROCRYSTCHANGESURE, CrystalConverSave::Execute);
  AddHandler(GAME_MSG_ID_HEROSTARUP, RoleAwake::Execute);
}
