/*
 * Loads three actors and the effects of their attacks, then plays a looping list of rounds until
 * it is stopped. StartBattle leads through Start, PlaceActor and PreloadEffects; only then does
 * Start fill BattleReports and call PlayBattle, which lets Update run PlayFrame. Three flags share
 * the control: _start spans the whole session, _pause remembers a wish to hold still even while
 * loading, and _runScript lets frames advance. An exception in a frame costs the current round and
 * not the session.
 */
#include "battle/mini/mini_battle_controller.h"

#include "battle/actor/actor.h"
#include "battle/position_ids.h"
#include "battle/script/commands.h"
#include "core/game_manager.h"
#include "core/text_format.h"
#include "platform/platform.h"
#include "platform/render/image_step.h"
#include "presentation/ui3d.h"
#include "resources/battle_resources_manager.h"
#include "resources/load_manager.h"
#include "resources/rows/hero_rows.h"

COMPONENT(MiniBattleController);

namespace {

constexpr int kEnemySlot = 2;
constexpr Vec2 kReferenceScreen{1920, 1080};
// No normal attack takes this long; such a round waits for something that will never come.
constexpr float kLongestRoundSeconds = 8;
constexpr float kRestAfterDropSeconds = 1;

const std::vector<MiniBattleReport> BattleReports2P = {{"1", "6"}, {"6", "1"}};
const std::vector<MiniBattleReport> BattleReports3P = {
    {"0", "6"}, {"1", "6"}, {"6", MiniBattleReport::kRandomReceiver}};

Routine<std::shared_ptr<Prefab>> LoadTemplate(const std::string& key) {
  return LoadManager::LoadAsset<Prefab>(BattleResourcesManager::SupplementPath(key));
}

}  // namespace

void MiniBattleController::OnCreate() {
  Active = this;
  _camera = node()->Get<Camera>();
  _camera->SetEnabled(false);
  // The subscription outlasts single sessions, so _start keeps out events that come while no mini
  // battle is started.
  SkillEvent::onDeal.Add(this, [this](const SkillEvent& event) {
    if (_start) MiniScriptParser.AddSkillEvent(event);
  });
}

void MiniBattleController::StartBattle(int heroId1, int heroId2, int enemyId) {
  // The flag is set and its old value tested in one step, so a second call during loading is
  // ignored too.
  if (std::exchange(_start, true)) return;
  node()->Get<Bloom>()->SetEnabled(needPostEffects && GameManager::enableHD());
  UI3DHelper::GetInstance()->ChangeLight(true);
  const bool alone = heroId2 == kNoHero;
  // A lone hero fills both hero slots: 7, -1, 9 is stored as 7, 7, 9, so PlaceActor has a table
  // key for each slot.
  m_lastIds = {heroId1, alone ? heroId1 : heroId2, enemyId};
  StartRoutine(Start(alone));
}

Task<> MiniBattleController::Start(bool alone) {
  std::vector<Routine<bool>> arrivals;
  for (int slot = 0; slot < MaxNumberOfActor; ++slot)
    arrivals.push_back(StartRoutine(PlaceActor(m_lastIds[slot], slot)));
  for (const Routine<bool>& arrival : arrivals) {
    // One failed placement ends the start. BattleReports stays empty, so nothing plays until
    // StopBattle and a new start.
    if (!co_await arrival) co_return;
  }
  co_await PreloadEffects();
  // Assigned after all loads, because PlayBattle turns back while the list is empty. The reports
  // for one hero name position 1, which is why slot 0 is the one to hide.
  BattleReports = alone ? BattleReports2P : BattleReports3P;
  _actors[0]->SetActive(!alone);
  if (!_pause) PlayBattle();
}

// True once the actor stands in its slot.
Task<bool> MiniBattleController::PlaceActor(int heroId, int slot) {
  const std::shared_ptr<Prefab> prefab = co_await LoadTemplate(TableWrapper<HeroData>::At(heroId).Prefab);
  if (!prefab) co_return false;
  const Ref<Node> standPoint = Transforms.at(slot);
  // The actor is stored before Init is awaited, so StopBattle can destroy one that is still being
  // set up.
  const Ref<Actor> actor = _actors.at(slot) = Instantiate(prefab, node()->Parent())->Get<Actor>();
  actor->node()->SetLayer(node()->Layer());
  // The enemy sits in array slot 2 but fights from position 6; the heroes' slots equal their
  // positions.
  co_await actor->Init(heroId, slot == kEnemySlot ? PositionId::kFirstEnemy : slot);
  if (!actor) co_return false;
  actor->SetTransform(standPoint);
  actor->SetShadowPoint(ShadowProjector::ShadowType::Point);
  actor->node()->SetWorldRotation(standPoint->WorldRotation());
  co_return true;
}

Task<> MiniBattleController::PreloadEffects() {
  const std::vector<int> heroIds(m_lastIds.begin(), m_lastIds.end());
  const std::set<std::string> paths = co_await MiniScriptParser.GetNormalAttackSkillResPaths(heroIds);
  std::map<std::string, Routine<std::shared_ptr<Prefab>>> loads;
  for (const std::string& path : paths) loads[path] = LoadTemplate(path);
  for (const auto& load : loads) {
    // A template that did not load is left out, and a later GetSkillPrefab for it throws.
    if (const std::shared_ptr<Prefab> prefab = co_await load.second) SkillPrefabDict[load.first] = prefab;
  }
}

void MiniBattleController::PlayBattle() {
  if (!_start) return;
  // Cleared even when loading is not done, so that Start then plays by itself.
  _pause = false;
  if (BattleReports.empty()) return;
  // This is the round to load next. A round paused midway is finished first, then the list begins
  // again.
  scriptIndex = 0;
  SetRunning(true);
}

void MiniBattleController::PauseBattle() {
  if (!_start) return;
  _pause = true;
  SetRunning(false);
}

void MiniBattleController::SetRunning(bool running) {
  _runScript = running;
  _camera->SetEnabled(running);
  for (const Ref<Actor>& actor : _actors) {
    if (actor) actor->node()->Get<Animator>()->SetSpeed(running ? 1 : 0);
  }
}

void MiniBattleController::StopBattle() {
  // Routines stop first, so that no pending load can fill a slot that is emptied below.
  StopAllRoutines();
  UI3DHelper::GetInstance()->ChangeLight(false);
  SetRunning(false);
  _start = _pause = false;
  BattleReports.clear();
  for (Ref<Actor>& actor : _actors) {
    if (actor) actor->node()->Destroy();
    actor = nullptr;
  }
  DestroyCreated();
  SkillPrefabDict.clear();
  MiniScriptParser.Clear();
}

void MiniBattleController::DestroyCreated() {
  // The map is emptied before the loop, so nothing that happens during Destroy can alter the map
  // being walked.
  for (const auto& [name, actor] : std::exchange(_actorDictByCreated, {})) {
    if (actor) actor->node()->Destroy();
  }
}

void MiniBattleController::Update() {
  _camera->viewport = Viewport(Screen::Size(), {offx, offy}, {width, height});
  if (!_runScript) return;
  try {
    PlayFrame();
  } catch (const std::exception& error) {
    Log::Warning("The mini battle drops a round: {}", error.what());
    DropRound();
  }
}

void MiniBattleController::PlayFrame() {
  if (MiniScriptParser.CheckFinished()) {
    m_roundSeconds = 0;
    // With three reports, index 3 wraps to 0. PlayBattle lets no empty list through, so the
    // divisor is above zero.
    scriptIndex %= BattleReports.size();
    MiniScriptParser.LoadRoundReport(BattleReports[scriptIndex++]);
  }
  // Only frames that run are counted, so a pause brings the limit no closer.
  m_roundSeconds += Clock::Delta();
  if (m_roundSeconds > kLongestRoundSeconds) throw std::runtime_error("it does not end");
  MiniScriptParser.Execute();
  // Missiles have no parent whose layer they could take.
  for (const auto& [name, actor] : _actorDictByCreated) {
    if (actor && actor->node()->Layer() != node()->Layer()) actor->node()->SetLayer(node()->Layer());
  }
}

void MiniBattleController::DropRound() {
  DestroyCreated();
  MiniScriptParser.Clear();
  for (const Ref<Actor>& actor : _actors) actor->PositionController->ResetPosition();
  m_roundSeconds = 0;
  // This comes after Clear, which would drop it, and delays the next report by the rest.
  MiniScriptParser.AddNewCommandList(CommandList().Add<WaitSecond>(kRestAfterDropSeconds));
}

Ref<Actor> MiniBattleController::GetActorByPosId(const std::string& posId) const {
  const int position = ParseNumber<int>(posId).value_or(-1);
  // Text that is no number becomes -1. That and positions without a slot, such as "7", give null.
  const int slot = position == PositionId::kFirstEnemy ? kEnemySlot : position;
  return slot >= 0 && slot < MaxNumberOfActor ? _actors[slot] : nullptr;
}

Vec3 MiniBattleController::GetScenePoint(ScenePointType) const { return node()->Parent()->WorldPosition(); }

std::shared_ptr<Prefab> MiniBattleController::GetSkillPrefab(const std::string& path) const {
  const auto entry = SkillPrefabDict.find(path);
  if (entry == SkillPrefabDict.end()) throw std::runtime_error(path + " is not loaded");
  return entry->second;
}

Rect MiniBattleController::Viewport(Vec2 screen, Vec2 offset, Vec2 size) {
  // The smaller ratio keeps the frame's shape. On a 2400 x 1080 screen the scale is 1, so a
  // centred 960 x 540 frame has its corner at 720, 270 and covers 0.3 to 0.7 across and 0.25 to
  // 0.75 in height.
  const float scale = std::min(screen.x / kReferenceScreen.x, screen.y / kReferenceScreen.y);
  const Vec2 corner = offset * scale + glm::floor(screen / 2.0f) - size * scale / 2.0f;
  return {corner / screen, (corner + size * scale) / screen};
}
