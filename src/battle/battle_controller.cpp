/*
 * Runs a battle from loading to result. Open preloads what the report names, fills the field and
 * starts the replay after a delay; if that fails, it goes back to the city. From then on Update
 * drives everything: Replay feeds one round report at a time to the script runner, and EndReplay
 * follows when the reports are used up or the battle is skipped. Failures during the replay set
 * the same skip flag, so they also end in EndReplay, where ForceEnd applies the report's final hit
 * points before the result is shown.
 */
#include "battle/battle_controller.h"

#include "core/load_scene.h"
#include "core/sound_manager.h"
#include "core/state/battle_state.h"
#include "presentation/screen_shape.h"
#include "resources/battle_resources_manager.h"
#include "resources/rows/hero_rows.h"
#include "ui/floating_tips.h"

COMPONENT(LineUp);
COMPONENT(BattleController);

namespace {

constexpr int kBattleFailed = 1017;
constexpr int kNoMap = -1;
constexpr int kMaxFramesPerReport = 1000;
constexpr float kStartDelay = 1;
constexpr float kRestartDelay = 2;
// The members of "formations" and of "stat".
constexpr const char* kSides[] = {"ourArmies", "enemies"};

BattleResourcesManager& Resources() { return *BattleResourcesManager::Active; }

}  // namespace

void LineUp::FitToScreen(float interpolation) {
  const auto place = [interpolation](Ref<Node> node, Ref<Node> narrowest, Ref<Node> widest) {
    node->SetWorldPosition(glm::mix(narrowest->WorldPosition(), widest->WorldPosition(), interpolation));
  };
  // The parent is placed before the points, since moving it afterwards would shift any point that
  // hangs below it. An interpolation of 0.5 puts each node midway between its two marks.
  place(TransformParent, TransformMinParent, TransformMaxParent);
  for (int slot = 0; slot < BattleController::MaxHeroCount; ++slot) {
    place(Transforms.at(slot), TransformsMin.at(slot), TransformsMax.at(slot));
  }
}

Vec3 LineUp::Center() const {
  Vec3 sum(0);
  for (const Ref<Node>& point : Transforms) sum += point->WorldPosition();
  return sum / static_cast<float>(BattleController::MaxHeroCount);
}

void BattleController::OnCreate() {
  Active = this;
  BattleState::IsRunning = true;
  m_report = BattleState::BattleReportJsonData;
  SkillEvent::onDeal.Add(this, [this](const SkillEvent& event) { ScriptParser.AddSkillEvent(event); });
}

void BattleController::OnDestroy() {
  // When a newer battle has already taken Active, the running flag and the time scale belong to it
  // and must be left alone.
  if (Active.Get() != this) return;
  Active = nullptr;
  BattleState::IsRunning = false;
  // The scene may also go without OnBattleExit, as when the player is signed out.
  Clock::SetScale(1);
}

// A battle that cannot be set up has no field to show a result on, so it leads back to the city.
Task<> BattleController::Open() {
  try {
    co_await Preload();
    co_await uiBattle->Preload();
    // Everything is loaded by now, and FillField needs it, since it creates its objects from the
    // finished templates.
    if (LoadScene::Active) LoadScene::Active->Finish();
    FillField();
    co_await BeginReplay(kStartDelay);
    co_return;
  } catch (...) {
    // A coroutine cannot co_await inside a handler, so the exception is only logged here and the
    // way back follows below.
    LogCurrentException();
  }
  // The rest of the scene may still be starting, and reads the map.
  co_await NextFrame();
  TopTips::ShowTopTips(kBattleFailed);
  OnBattleExit();
}

Task<> BattleController::Preload() {
  for (const char* side : kSides) {
    // An unknown hero throws out of Preload and ends the battle, unlike a failure in the skill
    // scripts further down.
    for (const JsonData& entry : m_report["formations"][side]) RequestFighter(entry["actor"].Int());
  }
  OurArmy->FitToScreen(ResolutionChecker::Active->Interpolation);
  Enemy->FitToScreen(ResolutionChecker::Active->Interpolation);

  const MapDesData& map = TableWrapper<MapDesData>::At(BattleState::MapId);
  _bgm = map.Music;
  if (!map.SceneOject.empty()) Resources().SceneObjectPrefabDict.try_emplace(map.SceneOject);
  try {
    for (const std::string& path : co_await ScriptParser.GetAllSkillResPath(m_report["process"])) {
      Resources().SkillPrefabDict.try_emplace(path);
    }
  } catch (...) {
    // The fighters can still be shown, and so can the result.
    FailReplay("other exception");
    LogCurrentException();
  }
  // Lowered only after all the paths have been entered in the dictionaries, and before the wait
  // for them.
  Resources().WaitForBattleController = false;
  co_await Until([] { return Resources().IsReady(); });
}

void BattleController::RequestFighter(int heroId) {
  const HeroData& hero = TableWrapper<HeroData>::At(heroId);
  // GetHeroPrefab later finds the template through this entry. A hero who fights on both sides
  // needs only one, and try_emplace leaves a path that is already entered as it is.
  ActorIdToPrefabDict[heroId] = hero.Prefab;
  Resources().HeroPrefabDict.try_emplace(hero.Prefab);
  if (!hero.Skin.empty()) Resources().SkinPrefabDict.try_emplace(hero.Skin);
  if (!hero.Weapon.empty()) Resources().WeaponPrefabDict.try_emplace(hero.Weapon);
}

void BattleController::FillField() {
  for (const auto& entry : Resources().SceneObjectPrefabDict) {
    Instantiate(BattleResourcesManager::At(Resources().SceneObjectPrefabDict, entry.first));
  }
  PlacePet(PetActor20, PositionId::kOurPet);
  PlacePet(PetActor26, PositionId::kEnemyPet);
  for (const JsonData& entry : m_report["formations"]["ourArmies"]) {
    OurArmyActorList.push_back(CreateFighter(entry, *OurArmy, 0));
  }
  for (const JsonData& entry : m_report["formations"]["enemies"]) {
    EnemyActorList.push_back(CreateFighter(entry, *Enemy, PositionId::kFirstEnemy));
  }
}

void BattleController::PlacePet(Ref<Actor> pet, int posId) {
  // Pets are part of the scene and are not created here. They can be found by position, but are in
  // neither army list, so Reinit and the win animation pass them by.
  pet->InitProp(posId);
  AllActorDict[posId] = pet;
}

Ref<Actor> BattleController::CreateFighter(const JsonData& entry, const LineUp& lineUp, int firstPosId) {
  const int posId = entry["id"].Int();
  // Position ids run on across the sides, and taking off the side's first id gives the slot from 0
  // to 5. An id of the other side is refused here, before anything is created.
  if (posId < firstPosId || posId >= firstPosId + MaxHeroCount) {
    throw std::out_of_range(fmt::format("The position id {} is not of its side", posId));
  }
  const int heroId = entry["actor"].Int();
  const Ref<Actor> actor = Instantiate(GetHeroPrefab(heroId))->Get<Actor>();
  actor->Init(heroId, entry["lv"].Int(), posId, entry["mhp"].Int(), entry["hp"].Int(), entry["mp"].Int());
  actor->ChangeEquipment();
  actor->SetTransform(lineUp.SpawnPoint(posId - firstPosId));
  actor->SetShadowPoint(ShadowProjector::Active->Type);
  actor->SetHUD();
  return AllActorDict[posId] = actor;
}

Task<> BattleController::BeginReplay(float delay) {
  co_await Seconds(delay);
  // Update leaves the report alone until this is set, so nothing is played during the delay.
  runScript = true;
  if (SoundManager::Active && !_bgm.empty()) SoundManager::Active->PlayBGM(_bgm);
}

void BattleController::OnExecuteScirpt() {
  if (runScript) return;
  uiBattle->HideResult();
  // EndReplay has already put the report index back to 0, so only the fighters and the screen need
  // resetting.
  for (const auto* side : {&OurArmyActorList, &EnemyActorList}) {
    for (const Ref<Actor>& actor : *side) actor->Reinit();
  }
  uiBattle->RefreshPetMp(0);
  StartRoutine(BeginReplay(kRestartDelay));
}

void BattleController::Update() {
  if (runScript) {
    // The index moves on when a report is loaded, so after the last load it already equals the
    // count. CheckFinished keeps that last report playing to its end, and makes a skip wait for
    // the current one.
    const bool isOver = ScriptParser.CheckFinished() && (isSkipBattle || scriptIndex >= m_report["process"].Count());
    if (!isOver) {
      Replay();
    } else if (!uiBattle->isPause()) {
      // A result over the pause window would stand still, and keep the player from closing that.
      EndReplay();
    }
  }
  if (testScript) {
    ScriptParser.Execute();
    testScript = !ScriptParser.CheckFinished();
  }
}

void BattleController::Replay() {
  try {
    // A finished runner gets the next report and starts on it in the same frame.
    if (ScriptParser.CheckFinished()) {
      ScriptParser.LoadRoundReport(m_report["process"][scriptIndex++]);
      _waitingCounter = 0;
    }
    ScriptParser.Execute();
  } catch (...) {
    FailReplay("other exception");
    // The replay is already marked as skipped, and the exception still goes on to the caller of
    // Update.
    throw;
  }
  // Paused frames do not count. The limit is passed in the 1001st counted frame of a report, after
  // about 17 seconds at 60 frames a second.
  if (!uiBattle->isPause() && ++_waitingCounter > kMaxFramesPerReport) FailReplay("infinite loop");
}

// The next frame finds the runner empty, and ends the replay as a skipped one.
void BattleController::FailReplay(std::string_view errorType) {
  TopTips::ShowTopTips(kBattleFailed);
  // The log reads the round and the script id from the runner, so it comes before Clear.
  Log::Error("error type:{}, number of rounds:{}, skill script id:{}", errorType, ScriptParser.GetNumberOfRounds(),
             ScriptParser.GetSkillScriptID());
  ScriptParser.Clear();
  isSkipBattle = true;
}

void BattleController::EndReplay() {
  runScript = false;
  scriptIndex = _waitingCounter = 0;
  // The flag is taken down as it is read, or the next replay would be cut short too. A replay that
  // ran to its end keeps the hit points its scripts left.
  if (std::exchange(isSkipBattle, false)) ForceEnd();
  try {
    ShowResult();
  } catch (...) {
    // Without a result form the player would be left on a finished field, so the battle is closed
    // before the exception goes on.
    TopTips::ShowTopTips(kBattleFailed);
    OnBattleExit();
    throw;
  }
}

// A bad entry, or a bad side, does not keep the others from being applied.
void BattleController::ForceEnd() {
  const auto apply = [this](const JsonData& entry) {
    const Ref<Actor> actor = GetActorByPosId(entry["id"].Int());
    actor->HealthController->HP.SetValue(entry["hp"].Int());
    if (actor->HealthController->IsDead()) actor->ReliveValue = false;
  };
  for (const char* side : kSides) {
    Guarded([&] {
      // The inner guard confines a bad entry to itself, and the outer one covers a side that
      // cannot be read at all.
      for (const JsonData& entry : m_report["result"]["stat"][side]) Guarded([&] { apply(entry); });
    });
  }
}

void BattleController::ShowResult() {
  for (const Ref<Actor>& winner : m_report["result"]["victory"].Int() != 0 ? OurArmyActorList : EnemyActorList) {
    if (winner->HealthController->IsDead()) continue;
    // Stone and ice pause the animator and the stun flag holds the figure, so the buffs go before
    // the win animation is asked for.
    winner->BuffStateController->CleanAllBuff();
    winner->PlayAnimation(ActorState::kWin);
  }
  // The throw reaches EndReplay, which returns to the city.
  if (!uiBattle->HasResult()) throw std::runtime_error("The result form could not be loaded");
  uiBattle->ShowResult();
}

void BattleController::OnBattleExit() {
  BattleState::BattleReportJsonData.Clear();
  BattleState::MapId = kNoMap;
  Clock::SetScale(1);
  runScript = false;
  LoadScene::ChangeScene(LoadScene::kMainScene, false);
}

Ref<Actor> BattleController::GetActorByPosId(int posId) const {
  const auto entry = AllActorDict.find(posId);
  if (entry == AllActorDict.end()) throw std::out_of_range(fmt::format("Nobody stands at the position {}", posId));
  return entry->second;
}

Ref<Actor> BattleController::GetActorByPosId(const std::string& posId) const {
  const std::optional<int> number = ParseNumber<int>(posId);
  // Text that is not a number gives null, while a number without an actor throws as in the other
  // overload.
  return number ? GetActorByPosId(*number) : nullptr;
}

Vec3 BattleController::GetScenePoint(ScenePointType scenePoint) const {
  using enum ScriptParser::EWhoRound;
  const bool ofCaster = scenePoint == ScenePointType::OurArmyAll;
  // Rounds that belong to neither side, and all other point types, use the middle of the scene.
  if (ScriptParser.WhoAttackRound == OtherRound || (!ofCaster && scenePoint != ScenePointType::EnemyAll)) {
    return WorldOrigin->WorldPosition();
  }
  // The sides are seen from the caster. If the right side attacks, OurArmyAll gives the centre of
  // Enemy and EnemyAll that of OurArmy.
  return (ofCaster == (ScriptParser.WhoAttackRound == LeftRound) ? OurArmy : Enemy)->Center();
}

std::shared_ptr<Prefab> BattleController::GetSkillPrefab(const std::string& path) const {
  return BattleResourcesManager::At(Resources().SkillPrefabDict, path);
}

std::shared_ptr<Prefab> BattleController::GetHeroPrefab(int actorId) const {
  // A hero whom RequestFighter has not entered makes at() throw.
  return BattleResourcesManager::At(Resources().HeroPrefabDict, ActorIdToPrefabDict.at(actorId));
}
