// Global's actions.
#include "core/global.h"

#include <algorithm>

#include "core/channel_connector.h"
#include "core/game_config_data.h"
#include "core/load_scene.h"
#include "core/state/battle_state.h"
#include "core/state/player_data.h"
#include "core/state/social_records.h"
#include "net/net_game_manager.h"
#include "platform/os/files.h"
#include "platform/os/log.h"
#include "resources/rows/battle_rows.h"
#include "ui/floating_tips.h"
#include "ui/sys_dialog.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kCannotSave = 1095;
constexpr int kUnlocksAtLevel = 5211;

}  // namespace

// The limit is inclusive: level 20 meets a requirement of 20.
bool Global::RequireLevel(int level) {
  if (Player().m_level >= level) return true;
  TopTips::ShowTopTips(GetString(kUnlocksAtLevel, level));
  return false;
}

// Only an m_chatpoint of exactly 1 counts, and an empty list gives false.
bool Global::FriendListRedPoint() {
  return std::ranges::any_of(Player().m_FriendListInfo->m_FriendListData,
                             [](const auto& entry) { return entry->m_chatpoint == 1; });
}

bool Global::SaveFile(const std::string& path, std::string_view bytes) {
  if (Files::Write(path, bytes)) return true;
  Log::Error("{} write failed : the file or its folder cannot be written", path);
  SysDialog::ShowMsgBox1(kCannotSave);
  return false;
}

// A single payment kind skips the choice. With none on offer, nothing happens.
void Global::DoPay(const std::string& productId) {
  const std::vector<ZF_Type> kinds = Channel().GetZFType();
  if (kinds.size() == 1) {
    DoPay(productId, kinds.front());
  } else if (kinds.size() > 1) {
    UIManager::ShowUIForms(UIFormConst::ChooseType, {productId, kinds});
  }
}

void Global::DoPay(const std::string& productId, ZF_Type kind) {
  // The product id serves as both the id and the name of the goods.
  NetGameManager::sendmsg(
      GAME_MSG_ID_GET_PAYINFO,
      {{"paytype", kind}, {"goodsid", productId}, {"goodsname", productId}, {"cid", Channel().m_channel}});
}

void Global::GotoBattle(const JsonData& reply, FightType type, int mapId) {
  const JsonData report = reply.Get("battleInfo", JsonData());
  // A missing battleInfo and one of the wrong type both end here, before any battle state has
  // changed.
  if (!report.IsObject()) return Log::Error("a fight reply has no battleInfo");
  if (mapId != kKeepBattleMap) BattleState::InitBattleMapId(mapId);
  // Checked after the line above, so it covers a kept map as well as a given one: an id without a
  // table row falls back to the arena map.
  if (!TableWrapper<MapDesData>::GetData(BattleState::MapId)) BattleState::InitBattleMapId(GameConfigData::ArenaMapid);
  // The report is set before the scene changes, so that it is in place when the battle scene
  // starts.
  BattleState::InitBattleReport(report, type);
  UIManager::CloseUIForms(UIFormConst::Formation);
  LoadScene::ChangeScene(LoadScene::kBattleScene, true);
}
