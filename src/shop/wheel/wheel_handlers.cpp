/*
 * Turns the server's wheel messages into player state and signals to the wheel form. Handlers that
 * keep data write it to the player first and signal afterwards, since the refresh carries nothing
 * but a code. A spin's result takes another path: it is stored, the loaded panel is asked directly
 * for its sound, and a static flag on the turn control is set. An answer for which Refused is true
 * changes nothing here.
 */
#include "shop/wheel/wheel_handlers.h"

#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "net/handlers.h"
#include "resources/rows/shop_rows.h"
#include "shop/wheel/turntable_panel.h"

namespace {

void RefreshWheelForm(RefreshTurntable code) { UIManager::RefreshUIForms(UIFormConst::TurntablePanel, {code}); }

RecordInfo ReadRecord(const JsonData& record) {
  return {record["name"].String(), record["itemId"].Int(), record["itemNum"].Int()};
}

struct TurntableInfo {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const JsonData wheel = msg["turntableinfo"];
    const TurnInfo info{wheel["seconds"].Long(), wheel["tableIdList"].List<int>(), wheel["countList"].List<int>(),
                        wheel["refresh"].Int()};
    *Player().mTurntableinfo = {msg["type"].Int(), info};
    Player().m_TimerManager.SetTimer(GameConfigData::TurnRefreshTime, info.seconds);
    RefreshWheelForm(RefreshTurntable::ShowTurntableInfo);
  }
};

struct TurnTable {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    TurnTableAwakeInfo spin{msg["type"].Int(), msg["count"].Int(), msg["itemId"].List<int>()};
    // A single spin also needs its prize's Position from the table. An empty list or an unknown id
    // ends the handler before anything is stored, so no sound plays and IsMove stays as it was.
    // Other counts skip the lookup.
    if (spin.count == 1) {
      const TurntableData* prize = spin.itemId.empty() ? nullptr : TableWrapper<TurntableData>::GetData(spin.itemId[0]);
      if (!prize) return;
      spin.Position = prize->Position;
    }
    *Player().mTurnTableAwakeInfo = spin;
    if (UI_TurntablePanel::mInstance) UI_TurntablePanel::mInstance->PlaySpinSound(spin.count);
    // Set only after the result is stored, so that code acting on the flag finds this spin and not
    // the one before.
    UI_TurnControl::IsMove = true;
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::ArtifactNumMore});
  }
};

struct TurnTableRecordAll {
  static void Execute(const JsonData& msg) {
    TurnTableRecordAllInfo records{.type = msg["type"].Int()};
    // The list is built aside, so an answer replaces the former records as a whole.
    for (const JsonData& record : msg["recordlist"]) records.recordInfoList.push_back(ReadRecord(record));
    *Player().mTurnTableRecordAllInfo = std::move(records);
    RefreshWheelForm(RefreshTurntable::TurntableRecord);
  }
};

// Single wins are not kept: the form asks for the whole list when it shows it.
struct TurnTableRecordOne {
  static void Execute(const JsonData& msg) { ReadRecord(msg["record"]); }
};

// The renewed slots come in a message of their own.
struct TurnTableRefresh {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) RefreshWheelForm(RefreshTurntable::RefreshTurn);
  }
};

struct TurnTableBuyCoin {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) RefreshWheelForm(RefreshTurntable::CostIconNum);
  }
};

}  // namespace

void AddWheelHandlers() {
  AddHandler(GAME_MSG_ID_TURNTABLEINFO, TurntableInfo::Execute);
  AddHandler(GAME_MSG_ID_TURNTABLE, TurnTable::Execute);
  AddHandler(GAME_MSG_ID_TURNTABLERECORDALL, TurnTableRecordAll::Execute);
  AddHandler(GAME_MSG_ID_TURNTABLERECORDONE, TurnTableRecordOne::Execute);
  AddHandler(GAME_MSG_ID_TURNTABLEREFRESH, TurnTableRefresh::Execute);
  AddHandler(GAME_MSG_ID_TURNTABLEBUYCOIN, TurnTableBuyCoin::Execute);
}
