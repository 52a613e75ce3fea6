// Developer aids over the battle: a window that drives the replay, three hand-built attacks, and two plain labels.
#include "battle/actor/actor.h"
#include "battle/actor/health_controller.h"
#include "battle/actor/position_controller.h"
#include "battle/battle_controller.h"
#include "battle/script/commands.h"
#include "battle/script/report_commands.h"
#include "core/text_format.h"
#include "platform/ui/gui.h"
#include "presentation/hud.h"
#include "resources/battle_resources_manager.h"

namespace {

constexpr char kBullet[] = "Prefabs/Bullet/Bullet1";
constexpr char kStorm[] = "Prefabs/EpicZeus 1";
constexpr int kDamage = 1000;
constexpr int kStream = 0;
constexpr float kDash = 0.25f;
constexpr float kMaxSpeed = 10;

// Where the main camera shows a point, with y from the top; nothing when it is behind the camera.
std::optional<Vec2> GuiPoint(Vec3 world) {
  // The screen height turns y around: on a screen 720 high, a point 100 above the bottom edge gets
  // y 620.
  const Vec3 screen = Camera::Main()->WorldToScreen(world);
  return screen.z > 0 ? std::optional(Vec2(screen.x, Screen::Size().y - screen.y)) : std::nullopt;
}

// Health and maximum health, at an actor's feet.
class UIHPHud final : public GuiComponent {
 public:
  // Has the parameters of the health's ChangedDelegate, so it can be subscribed directly; the
  // values are drawn by the next OnGui.
  void UpdateHUD(int health, int maxHealth, float /*percentage*/) { std::tie(hp, mhp) = std::pair(health, maxHealth); }

  // Must be set before the first drawing, since OnGui follows it without a check.
  Ref<::Actor> Actor;

 private:
  void OnGui() override {
    const std::optional<Vec2> center = GuiPoint(Actor->node()->WorldPosition());
    if (!center) return;
    Gui::Style() = {Color, FontSize, true};
    // The rectangle is centred on the point: at the default size, a point at (400, 300) gives a
    // corner at (300, 275).
    Gui::Label({center->x - ContentWidth / 2, center->y - ContentHeight / 2, ContentWidth, ContentHeight},
               fmt::format("{}/{}", hp, mhp));
  }

  int hp = 0;
  int mhp = 0;
  PROPERTY(::Color, Color);
  PROPERTY(float, FontSize, 24);
  PROPERTY(float, ContentWidth, 200);
  PROPERTY(float, ContentHeight, 50);
};
COMPONENT(UIHPHud);

// A text that rises from where it was made, and removes itself.
class UIPopupNumber final : public GuiComponent {
 public:
  PROPERTY(std::string, Value);

 private:
  static constexpr float kRiseSpeed = 0.5f;

  void OnStart() override { StartRoutine(Free()); }
  Task<> Free() {
    co_await Seconds(FreeTime);
    node()->Destroy();
  }
  void Update() override {
    // Moves along the node's own up axis; over the default FreeTime of 1.5 seconds that is a rise
    // of about 0.75.
    node()->SetWorldPosition(node()->WorldPosition() +
                             node()->WorldRotation() * Vec3(0, kRiseSpeed * Clock::Delta(), 0));
  }
  void OnGui() override {
    const std::optional<Vec2> corner = GuiPoint(node()->WorldPosition());
    if (!corner) return;
    Gui::Style() = {Color, FontSize, false};
    Gui::Label({corner->x, corner->y, ContentWidth, ContentHeight}, Value);
  }

  PROPERTY(::Color, Color, 1, 0, 0);
  PROPERTY(float, FreeTime, 1.5f);
  PROPERTY(float, FontSize, 24);
  PROPERTY(float, ContentWidth, 200);
  PROPERTY(float, ContentHeight, 200);
};
COMPONENT(UIPopupNumber);

// The window. F12 hides it, in this and every later battle.
class UIMountainBattleFeild final : public GuiComponent {
 public:
  void Init() { _bfc = BattleController::Active; }

  void OnMeleeAtkButton() {
    Log::Info("近战攻击");
    if (!HasFighters(1)) return;
    const Ref<Actor> attacker = _bfc->OurArmyActorList[0], target = _bfc->EnemyActorList[0];
    // The attacker dashes to the target, strikes, waits and returns to its own slot. The wound is
    // a list of its own that waits for the attacker's frame event.
    Play(CommandList()
             .Add<MoveToActor>(attacker, target, 0.5f, kDash)
             .Add<PlayAnimation>(attacker, "attack1", kStream)
             .Add<WaitSecond>(kDash)
             .Add<MoveToPoint>(attacker, attacker->PositionController->SlotPosition(), kDash));
    Wound(target, attacker, "0.attackFrame1");
  }

  void OnRemoteAtkButton() {
    Log::Info("远程攻击");
    if (!HasFighters(3)) return;
    const Ref<Actor> shooter = _bfc->EnemyActorList[2], hit = _bfc->OurArmyActorList[2];
    // Made from the name before the actor exists; the name must be the one that CreateActor gets
    // below, or the later commands would address another actor.
    const ActorAssistant bullet(_bfc->ScriptParser, "bullet1");
    Play(CommandList().Add<PlayAnimation>(shooter, "attack2", kStream));
    // The shot waits for the shooter's frame event, creates the bullet at the left hand, flies it
    // to the target and raises the event that Wound waits for, before the bullet is destroyed.
    Play(CommandList()
             .Add<CheckEvent>(shooter, "attackFrame1")
             .Add<CreateActor>("bullet1", _bfc->GetSkillPrefab(kBullet), Location(shooter, "LeftHand"), hit,
                               std::nullopt)
             .Add<MoveToPoint>(bullet, hit->PositionController->CenterPosition(), kDash)
             .Add<EmitEvent>(bullet, "0.bulletHit")
             .Add<DestroyActor>(bullet));
    Wound(hit, bullet, "0.bulletHit");
  }

  void OnOverallAtkButton() {
    Log::Info("全体攻击");
    // Needs no enemy: with none, the storm plays and the loop below does nothing.
    if (_bfc->OurArmyActorList.empty()) return;
    const Ref<Actor> caster = _bfc->OurArmyActorList[0];
    Play(CommandList().Add<PlayAnimation>(caster, "attack3", kStream));
    Play(CommandList()
             .Add<CheckEvent>(caster, "attackFrame1")
             .Add<CreateActor>("EpicZeus 1", _bfc->GetSkillPrefab(kStorm), Vec3(0), caster, std::nullopt)
             .Add<WaitSecond>(0.5f)
             .Add<EmitEvent>(caster, "0.attackFrame2")
             .Add<DestroyActor>(ActorAssistant(_bfc->ScriptParser, "EpicZeus 1")));
    // One event of the caster serves every wound, half a second after the storm appears. Empty
    // slots and the dead are passed over, as they stand when the button is pressed.
    for (const Ref<Actor>& enemy : _bfc->EnemyActorList) {
      if (enemy && enemy->HealthController->IsAlive()) Wound(enemy, caster, "0.attackFrame2");
    }
  }

 private:
  static inline bool _showGUI = true;

  void Update() override {
    if (Input::KeyWentDown("F12")) _showGUI = !_showGUI;
  }

  void OnGui() override {
    if (!_showGUI) return;
    // Centred and 20 above the bottom edge: on a 1280 by 720 screen it starts at (545, 560) and
    // ends at y 700.
    Gui::Window(1, "菜单（F12）", {(Screen::Size().x - 190) / 2, Screen::Size().y - 160, 190, 140}, [this] {
      Buttons();
      Gui::Label({20, 65, 70, 30}, ToText(BattleController::PlaySpeed) + "X播放");
      UI_ActorHud::ShowDigitalHp = Gui::Toggle({15, 105, 80, 30}, UI_ActorHud::ShowDigitalHp, "数字显血");
    });
  }

  void Buttons() {
    // A button gives true in the pass in which it is pressed, and its action ends the method, so
    // the buttons after it are left out of that pass.
    if (Gui::Button({10, 20, 80, 30}, "再次播放")) return OnExecuteScirpt();
    if (Gui::Button({100, 20, 80, 30}, "跳过战斗")) return OnSkipBattle();
    if (Gui::Button({80, 60, 30, 30}, "1")) return OnSetPlaySpeed1X();
    if (Gui::Button({115, 60, 30, 30}, "▼")) return OnSetPlaySpeedDown();
    if (Gui::Button({150, 60, 30, 30}, "▲")) return OnSetPlaySpeedUp();
    if (Gui::Button({100, 100, 80, 30}, "退出战斗")) return OnBattleExit();
  }

  void OnExecuteScirpt() { _bfc->OnExecuteScirpt(); }
  void OnSkipBattle() { _bfc->SkipBattle(); }
  void OnBattleExit() { _bfc->OnBattleExit(); }
  static void OnSetPlaySpeed1X() { SetSpeed(1); }
  static void OnSetPlaySpeedDown() { SetSpeed(BattleController::PlaySpeed - 1); }
  static void OnSetPlaySpeedUp() { SetSpeed(BattleController::PlaySpeed + 1); }
  static void SetSpeed(float speed) {
    // PlaySpeed and the clock's scale are set together so that they agree. The steps stop at the
    // ends: one down from 1 stays 1, one up from 10 stays 10.
    Clock::SetScale(BattleController::PlaySpeed = std::clamp(speed, 1.f, kMaxSpeed));
  }

  bool HasFighters(size_t count) const {
    return _bfc->OurArmyActorList.size() >= count && _bfc->EnemyActorList.size() >= count;
  }

  void Play(const CommandList& commands) {
    _bfc->testScript = true;
    _bfc->ScriptParser.AddNewCommandList(commands);
  }

  // Only for show: no health changes.
  void Wound(Ref<Actor> target, ActorAssistant sender, const std::string& event) {
    // Nothing shows until the sender raises the event, so the name must match the one that the
    // caller's commands or animation raise.
    Play(CommandList()
             .Add<CheckEvent>(sender, event)
             .Add<PopupNumbers>(target, PopupNumbers::EType::Damage, kDamage, false)
             .Add<PlayAnimation>(target, "injure", kStream));
  }

  Ref<BattleController> _bfc;
};
COMPONENT(UIMountainBattleFeild);

// Ties the aids into the battle scene that it is put in: the demonstrations' buttons and templates, and the labels.
class PrototypeField final : public Component {
  void OnCreate() override {
    // Comes before the buttons are connected, as their handlers use the controller that Init
    // stores.
    m_Window->Init();
    m_Melee->onClick.Add(m_Window.Get(), &UIMountainBattleFeild::OnMeleeAtkButton);
    m_Remote->onClick.Add(m_Window.Get(), &UIMountainBattleFeild::OnRemoteAtkButton);
    m_Overall->onClick.Add(m_Window.Get(), &UIMountainBattleFeild::OnOverallAtkButton);
    // Enters the two paths that the demonstrations ask GetSkillPrefab for; try_emplace leaves an
    // entry that is already there untouched.
    for (const char* path : {kBullet, kStorm}) BattleResourcesManager::Active->SkillPrefabDict.try_emplace(path);
    StartRoutine(LabelFighters(BattleController::Active));
  }

  // Waits for the replay before reading the army lists. The battle is taken by value, because the
  // coroutine runs on after OnCreate has returned.
  Task<> LabelFighters(Ref<BattleController> battle) {
    co_await Until([battle] { return battle->IsReplaying(); });
    for (const auto* side : {&battle->OurArmyActorList, &battle->EnemyActorList}) {
      for (const Ref<Actor>& actor : *side) Label(actor);
    }
  }

  void Label(Ref<Actor> actor) {
    const Ref<UIHPHud> hud = Clone(m_HpLabel, node());
    hud->Actor = actor;
    HealthValue& health = actor->HealthController->HP;
    // Fills the label once by hand, or it would read 0/0 until the first change.
    hud->UpdateHUD(health.Value, health.MaxValue, health.Percentage());
    health.ChangedDelegate.Add(hud.Get(), &UIHPHud::UpdateHUD);
    // The rising text shows the value after the change, the same one the label gets, and starts at
    // the actor's centre.
    health.ChangedDelegate.Add(this, [this, actor](int value, int, float) {
      const Ref<UIPopupNumber> number = Clone(m_RisingText, node());
      number->Value = std::to_string(value);
      number->node()->SetWorldPosition(actor->PositionController->CenterPosition());
    });
  }

  WIDGET(UIMountainBattleFeild, m_Window);
  WIDGET(UIHPHud, m_HpLabel);
  WIDGET(UIPopupNumber, m_RisingText);
  WIDGET(Button, m_Melee);
  WIDGET(Button, m_Remote);
  WIDGET(Button, m_Overall);
};
COMPONENT(PrototypeField);

}  // namespace
