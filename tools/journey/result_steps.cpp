// Opens the result form as a fight mode does when it skips the replay, but for a fight of the journey's own choice.
#include "core/state/battle_state.h"
#include "core/state/fight_records.h"
#include "core/state/player_data.h"
#include "journey/steps.h"
#include "net/json_ext.h"
#include "standin/fight.h"
#include "ui/ui_manager.h"

namespace journey {
namespace {

// The same drops and the same team serve every kind of fight.
void RecordOutcome(const JsonData& given, int64_t damage) {
  FightResult& fight = *Player().m_FightResult;
  given.Read("items", fight.ItemIdList);
  given.Read("counts", fight.ItemNumList);
  given.Read("floor", fight.TowerFightfloor);
  given.Read("stage", fight.InstanceId);
  given.Read("challenge", fight.ChallengemapType);
  given.Read("team", fight.InstanceFormationList);
  fight.TowerFormationList = fight.InstanceFormationList;
  Player().mGuildBossFightEndIds = fight.ChallengeItemIdList = fight.ItemIdList;
  Player().mGuildBossFightEndNums = fight.ChallengeItemNumList = fight.ItemNumList;
  Player().mGuildBossFightEndDamageVal = damage;
}

// result {"type": 1, "groups": [OURS, ENEMIES], "pet": 2, "items": [1], "counts": [5], "floor": 3, "stage": 9,
//         "challenge": KIND, "team": [GUID]}
const StepKind kResult("result", [](Driver& driver, const Words& words) {
  const JsonData given = JsonExt::Parse(words.Text(0));
  standin::Army ours = standin::EnemyGroup(given["groups"][0].Int());
  given.Read("pet", ours.petId);
  const standin::Outcome fight = standin::Fight(ours, standin::EnemyGroup(given["groups"][1].Int()), 1);
  RecordOutcome(given, fight.damage);
  BattleState::InitBattleReport(fight.report, given["type"].As<FightType>());
  UIManager::ShowUIForms(UIFormConst::BattleResultPanel, {fight.won ? 1 : 0});
  driver.Run("form BattleResultPanel");
});

}  // namespace
}  // namespace journey
