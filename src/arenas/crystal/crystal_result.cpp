// The crystal arena's part of the result form: the attacker against the defender, with their points.
#include "arenas/arena_rules.h"
#include "arenas/arena_widgets.h"
#include "battle/result/result_view.h"
#include "core/state/battle_state.h"
#include "core/state/fight_records.h"
#include "core/state/player_data.h"

namespace {

// Shows the last fight, or the last replay.
class UI_ArenaHeroHead final : public ResultView {
  void OnResultShown() override {
    const FightResult& last = *Player().m_FightResult;
    SetHeadInfo(BattleState::FightType == FightType::ARENA_REPLAY ? last.ArenaReplayInfo : last.ArenaFightinfo);
  }

  void SetHeadInfo(const ArenaFightInfo& info) {
    m_atkName->SetText(info.atkName);
    m_atkHead->Show(info.atkHeadId, info.atkLevel);
    m_atkIntegral->SetNumber(info.atkIntegral);
    ShowPointChange(m_atkAdd, info.atkAdd, PointChangeNote(info.atkAdd));
    m_defName->SetText(info.defName);
    m_defHead->Show(info.defHeadId, info.defLevel);
    m_defIntegral->SetNumber(info.defIntegral);
    ShowPointChange(m_defAdd, info.defAdd, PointChangeNote(info.defAdd));
  }

  WIDGET(PlayerHead, m_atkHead);
  WIDGET(Text, m_atkName);
  WIDGET(Text, m_atkIntegral);
  WIDGET(Text, m_atkAdd);
  WIDGET(PlayerHead, m_defHead);
  WIDGET(Text, m_defName);
  WIDGET(Text, m_defIntegral);
  WIDGET(Text, m_defAdd);
};

}  // namespace

COMPONENT(UI_ArenaHeroHead);
