// The small endless fight on the stage screen: one or two heroes and an enemy trade normal attacks. It is decoration,
// without health or numbers. It lives on a camera of the main scene, which draws over the form only while it plays.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "battle/mini/mini_script_parser.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"

class MiniBattleController final : public ScriptStage {
 public:
  static constexpr int MaxNumberOfActor = 3;
  static constexpr int kNoHero = -1;
  static inline Ref<MiniBattleController> Active;

  // The ids are keys of the hero table. Nothing happens when it is started already. It plays once all is loaded.
  void StartBattle(int heroId1, int heroId2, int enemyId);
  void StartBattle(int heroId, int enemyId) { StartBattle(heroId, kNoHero, enemyId); }
  // With the heroes of the last start.
  void StartBattle() { StartBattle(m_lastIds[0], m_lastIds[1], m_lastIds[2]); }
  // These two do nothing unless it is started. A paused round goes on where it was.
  void PlayBattle();
  void PauseBattle();
  void StopBattle();
  bool isStart() const { return _start; }

  // "0" and "1" are the heroes; "6" and "2" both name the enemy.
  Ref<Actor> GetActorByPosId(const std::string& posId) const override;
  // All of them are the middle of the field.
  Vec3 GetScenePoint(ScenePointType scenePoint) const override;
  std::shared_ptr<Prefab> GetSkillPrefab(const std::string& path) const override;

  // The part of a screen, in fractions, that a frame covers whose centre and size are given at 1920 x 1080.
  static Rect Viewport(Vec2 screen, Vec2 offset, Vec2 size);

 private:
  void OnCreate() override;
  void Update() override;

  Task<> Start(bool alone);
  Task<bool> PlaceActor(int heroId, int slot);
  Task<> PreloadEffects();
  void SetRunning(bool running);
  void PlayFrame();
  void DropRound();
  void DestroyCreated();

  PROPERTY(float, offx, 0);
  PROPERTY(float, offy, 0);
  PROPERTY(float, width, 0);
  PROPERTY(float, height, 0);
  PROPERTY(bool, needPostEffects, false);
  // Where the two heroes and the enemy stand. They lie outside the camera's node, so the layout has to name them.
  WIDGETS(Node, Transforms);

  Ref<Camera> _camera;
  ::MiniScriptParser MiniScriptParser{*this};
  std::array<int, MaxNumberOfActor> m_lastIds{kNoHero, kNoHero, kNoHero};
  std::array<Ref<Actor>, MaxNumberOfActor> _actors;
  std::map<std::string, std::shared_ptr<Prefab>> SkillPrefabDict;
  // Empty until everything is loaded.
  std::vector<MiniBattleReport> BattleReports;
  size_t scriptIndex = 0;
  float m_roundSeconds = 0;
  bool _runScript = false;
  bool _start = false;
  bool _pause = false;
};
