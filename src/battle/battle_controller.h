// The controller of the battle scene. The server has already fought the battle: this preloads what its report needs,
// places the fighters, replays the report one round report at a time and shows the result. A replay that fails or
// stalls is cut short like one that is skipped. The report, the fight type and the map are in BattleState.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/actor/actor.h"
#include "battle/position_ids.h"
#include "battle/screen/ui_battle.h"
#include "battle/script/script_parser.h"

// The six spawn points of one side. They move apart as the screen gets wider.
class LineUp final : public Component {
 public:
  // From 0 for the narrowest screen to 1 for the widest.
  void FitToScreen(float interpolation);
  Vec3 Center() const;
  // Throws for a slot that does not exist.
  Ref<Node> SpawnPoint(int slot) const { return Transforms.at(slot); }

 private:
  WIDGET(Node, TransformParent);
  WIDGET(Node, TransformMinParent);
  WIDGET(Node, TransformMaxParent);
  WIDGETS(Node, Transforms);
  WIDGETS(Node, TransformsMin);
  WIDGETS(Node, TransformsMax);
};

// One in each battle scene. Fighting again overlaps two of them for a moment.
class BattleController final : public ScriptStage {
 public:
  static constexpr int MaxHeroCount = PositionId::kSlotsPerSide;
  static inline Ref<BattleController> Active;
  // The time scale of the speed that the player chose.
  static inline float PlaySpeed = 1;

  // Takes effect when the current round report has finished.
  void SkipBattle() { isSkipBattle = true; }
  // Back to the city.
  void OnBattleExit();
  // Replays the report from its start, unless it is running.
  void OnExecuteScirpt();
  bool IsReplaying() const { return runScript; }

  // A position without an actor throws.
  Ref<Actor> GetActorByPosId(int posId) const;
  Ref<Actor> GetActorByPosId(const std::string& posId) const override;
  Vec3 GetScenePoint(ScenePointType scenePoint) const override;
  std::shared_ptr<Prefab> GetSkillPrefab(const std::string& path) const override;
  // The template of a hero who is in this battle.
  std::shared_ptr<Prefab> GetHeroPrefab(int actorId) const;

  WIDGET(UIBattle, uiBattle);
  WIDGET(Node, HudRoot);

  ::ScriptParser ScriptParser{*this};
  // In the order of the report.
  std::vector<Ref<Actor>> OurArmyActorList;
  std::vector<Ref<Actor>> EnemyActorList;
  // The fighters and the pets, by position id.
  std::map<int, Ref<Actor>> AllActorDict;
  // Plays the command lists that were put into the runner by hand, until they are finished.
  bool testScript = false;

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(Open()); }
  void Update() override;
  void OnDestroy() override;

  Task<> Open();
  Task<> Preload();
  void RequestFighter(int heroId);
  void FillField();
  void PlacePet(Ref<Actor> pet, int posId);
  Ref<Actor> CreateFighter(const JsonData& entry, const LineUp& lineUp, int firstPosId);
  Task<> BeginReplay(float delay);

  void Replay();
  void FailReplay(std::string_view errorType);
  void EndReplay();
  void ForceEnd();
  void ShowResult();

  WIDGET(Node, WorldOrigin);
  WIDGET(LineUp, OurArmy);
  WIDGET(LineUp, Enemy);
  WIDGET(Actor, PetActor20);
  WIDGET(Actor, PetActor26);

  // Its own handle, since the next battle's report arrives while this scene is still open.
  JsonData m_report;
  std::map<int, std::string> ActorIdToPrefabDict;
  std::string _bgm;
  bool runScript = false;
  bool isSkipBattle = false;
  int scriptIndex = 0;
  // The frames spent on the current round report.
  int _waitingCounter = 0;
};
