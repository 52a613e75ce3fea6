#include "heroes/summon/summon_handlers.h"

#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "net/handlers.h"
#include "ui/form.h"

namespace {

constexpr int kNoText = 0;

GainedItems ReadGains(const JsonData& msg) {
  GainedItems items;
  for (const JsonData& entry : msg["itemInfoList"]) items.push_back({entry["tabId"].Int(), entry["num"].Int()});
  return items;
}

// A box with a hero's head and no words. `owned` lends it its level.
void ShowHeroBox(int tabId, int count, const RolePtr& owned = nullptr) {
  UIManager::ShowUIForms(UIFormConst::MsgBox, {MsgBox::Kind::Notice, kNoText, MsgBox::Dismiss(), kNoText, tabId, count,
                                               /*isItem=*/false, owned});
}

// The heroes of a draw.
struct CallRoleEvent {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    UIManager::RefreshUIForms(UIFormConst::Call, {RefreshCall::kDrawn, msg["heroTabId"].List<int>()});
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::CallHeroRedPoint});
  }
};

// The time until each free summon. Only this message makes one free, not the end of its countdown.
struct CallRoleData {
  static void Execute(const JsonData& msg) {
    const int64_t normalWait = msg["tokenTime"].Long();
    const int64_t diamondWait = msg["diamondTime"].Long();
    Player().mNormalCallState = StartCountdown(GameConfigData::CallHeroNormalTimer, normalWait);
    Player().mDiamondCallState = StartCountdown(GameConfigData::CallHeroDiamondTimer, diamondWait);
    UIManager::RefreshUIForms(UIFormConst::Call, {RefreshCall::kTables});
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::CallHeroRedPoint});
  }

  static enumCallHeroState StartCountdown(int64_t timerId, int64_t seconds) {
    Player().m_TimerManager.SetTimer(timerId, std::max<int64_t>(seconds, 0));
    return seconds > 0 ? enumCallHeroState::Prop : enumCallHeroState::Free;
  }
};

// Carries nothing but a code.
struct CallRoleFree {
  static void Execute(const JsonData& msg) { Refused(msg); }
};

// The hero that a full energy bar was traded for.
struct HeroEnergy2hero {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) ShowHeroBox(msg["itemId"].Int(), msg["itemNum"].Int());
  }
};

// What the materials of a composed hero gave back.
struct ComposeRole {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    for (const GainedItem& item : ReadGains(msg)) GetTips::ShowGetTips(item.m_TabId, item.m_Num);
    UIManager::RefreshUIForms(UIFormConst::HeroCompoundPanel, {});
  }
};

// What decomposed heroes gave back.
struct DecomposeHero {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) UIManager::RefreshUIForms(UIFormConst::HeroDecomposePanel, {ReadGains(msg)});
  }
};

// The gifts of the prophet tree.
struct HeroSummon {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    UIManager::RefreshUIForms(UIFormConst::ProphetTreePanel, {RefreshProphetTree::ShowGetItem, ReadGains(msg)});
    UIManager::RefreshUIForms(UIFormConst::ProphetTreePanel, {});
  }
};

// The hero that the tree offers in place of the chosen one.
struct HeroReplace {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    UIManager::RefreshUIForms(UIFormConst::ProphetTreePanel, {RefreshProphetTree::ShowGetHero, msg["tabId"].Int()});
  }
};

// The offer was taken.
struct ReplaceSave {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const RolePtr role = Player().GetRole(msg["heroId"].Long());
    UIManager::RefreshUIForms(UIFormConst::ProphetTreePanel, {RefreshProphetTree::SetBtn});
    if (role) ShowHeroBox(role->m_tabId, 0, role);
  }
};

}  // namespace

void AddSummonHandlers() {
  AddHandler(GAME_MSG_ID_CALLHERO, CallRoleEvent::Execute);
  AddHandler(GAME_MSG_ID_CALLHEROINFO, CallRoleData::Execute);
  AddHandler(GAME_MSG_ID_CALLHEROFREE, CallRoleFree::Execute);
  AddHandler(GAME_MSG_ID_HEROENERGY, HeroEnergy2hero::Execute);
  AddHandler(GAME_MSG_ID_COMPOSEHERO, ComposeRole::Execute);
  AddHandler(GAME_MSG_ID_DECOMPOSEHERO, DecomposeHero::Execute);
  AddHandler(GAME_MSG_ID_HEROSUMMON, HeroSummon::Execute);
  AddHandler(GAME_MSG_ID_HEROREPLACE, HeroReplace::Execute);
  AddHandler(GAME_MSG_ID_REPLACESAVE, ReplaceSave::Execute);
}
