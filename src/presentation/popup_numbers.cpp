/*
 * Floats a number or word over an actor and returns its node to a pool when the movement ends. The
 * manager chooses prefab and text, then init places the node and starts the movement for its type.
 * Nodes are reused, so the scale or alpha that a movement changes is put back before the node is
 * despawned. Heals also share lastCure, through which a new one finds the one before it.
 */
#include "presentation/popup_numbers.h"

#include <array>

#include "platform/platform.h"
#include "platform/scene/spawn_pool.h"
#include "presentation/actor_figure.h"
#include "presentation/hud.h"
#include "resources/rows/system_rows.h"
#include "resources/table_wrapper.h"

COMPONENT(UI_PopupNumberManager);

namespace {

constexpr int kMissText = 1087;
constexpr int kBlockText = 1088;
constexpr int kPositions = 12;

// One floating text: places itself over an actor, moves, and goes back to its pool. Offsets are in canvas units.
class UI_PopupNumber final : public Component {
 public:
  void init(const ActorFigure& actor, Ref<SpawnPool> pool, PopupNumberType type) {
    _popupNumberPool = pool;
    // The sign mirrors the sideways movements: an enemy's numbers move to the right, those of the
    // other side to the left.
    const float outward = actor.IsEnemy() ? 1 : -1;
    HoldByInnerEnd(type, outward);
    // Starts from half the actor's height. This must precede the switch, because each movement
    // builds on the node's current position.
    PlaceOverField(*node(), actor.node()->WorldPosition() + Vec3(0, actor.Height() / 2, 0));
    switch (type) {
      case PopupNumberType::CritDamage: return Swell();
      case PopupNumberType::Cure: return Rise(actor.PosId);
      case PopupNumberType::Miss:
      case PopupNumberType::Block: return Fade(outward);
      default: return Bounce(outward);
    }
  }

 private:
  // The text hangs from the end that faces the actor: numbers run outwards, and a miss or a block towards the
  // middle of the field, so that the two of one hit never cover each other. Heals rise centred.
  void HoldByInnerEnd(PopupNumberType type, float outward) {
    constexpr float kLeftEnd = 0, kMiddle = 0.5f, kRightEnd = 1;
    const bool inward = type == PopupNumberType::Miss || type == PopupNumberType::Block;
    Frame frame = node()->frame();
    // For an enemy, damage gets the left end (pivot 0) and a miss the right end (pivot 1); for the
    // other side the two are swapped.
    frame.pivot.x = type == PopupNumberType::Cure ? kMiddle : (outward > 0) != inward ? kLeftEnd : kRightEnd;
    node()->SetFrame(frame);
  }

  // Returns the shifted position, which Bounce and Rise take as their start.
  Vec3 Shift(float x, float y) {
    node()->SetLocalPosition(node()->LocalPosition() + Vec3(x, y, 0));
    return node()->LocalPosition();
  }

  void Bounce(float outward) {
    constexpr glm::ivec2 kScatter(50, 20);
    constexpr Vec2 kPeak(50, 20), kLanding(70, -20);
    constexpr float kUpSeconds = 0.3f, kDownSeconds = 0.6f;
    // The random start keeps quick hits apart. If across is 10 for an enemy, the text starts 10 to
    // the right, peaks at 60 and lands at 80, 20 below its starting height.
    const auto across = static_cast<float>(Random::Range(0, kScatter.x));
    const Vec3 start = Shift(outward * across, static_cast<float>(Random::Range(0, kScatter.y)));
    const auto at = [&](Vec2 offset) { return start + Vec3(outward * offset.x, offset.y, 0); };
    Tween::Sequence(this)
        .Append(Tween::Move(node(), at(kPeak), kUpSeconds))
        .Append(Tween::Move(node(), at(kLanding), kDownSeconds).SetEase(Ease::OutBounce))
        .OnComplete(this, &UI_PopupNumber::Free);
  }

  void Swell() {
    constexpr float kLift = 25, kSize = 1.6f, kSeconds = 0.4f;
    Shift(0, kLift);
    // Grows from nothing, and OutBack carries it briefly past 1.6 before it settles. It then
    // stands for another 0.4 seconds.
    node()->SetScale(0);
    Tween::Sequence(this)
        .Append(Tween::Scale(node(), Vec3(kSize), kSeconds).SetEase(Ease::OutBack))
        .AppendInterval(kSeconds)
        .OnComplete(this, &UI_PopupNumber::ScaleFree);
  }

  // Heals that follow quickly stack up.
  void Rise(int posId) {
    constexpr float kLift = 60, kLine = 30, kRise = 50, kSeconds = 0.8f;
    Vec3 start = Shift(0, kLift);
    // A position outside 0 to 11 has no entry, so its heals are not stacked.
    if (posId >= 0 && posId < kPositions) {
      const Ref<Node> last = std::exchange(lastCure[posId], node());
      // Stacks on where the last heal is now, not where it began: if that one has risen to 100,
      // this one starts at 130. The checks rule out a node that came back from the pool as its own
      // predecessor, and one that is no longer showing.
      if (last && last != node() && last->IsActive()) start.y = last->LocalPosition().y + kLine;
    }
    node()->SetLocalPosition(start);
    Tween::Move(node(), start + Vec3(0, kRise, 0), kSeconds).OnComplete(this, &UI_PopupNumber::Free);
  }

  void Fade(float outward) {
    constexpr float kInward = 30, kDrop = 15, kSeconds = 0.4f;
    // The minus sign turns the shift towards the middle of the field, away from the damage
    // numbers.
    Shift(-outward * kInward, -kDrop);
    // A reused node already has its group from an earlier miss or block.
    _cg = node()->GetOrAdd<CanvasGroup>();
    Tween::Sequence(this)
        .AppendInterval(kSeconds)
        .Append(Tween::Fade(_cg, 0, kSeconds))
        .OnComplete(this, &UI_PopupNumber::FadeFree);
  }

  void Free() {
    // Finds an entry only if no later heal has replaced this one. Clearing it keeps a reused node
    // from being taken for a heal still on its way.
    if (const auto slot = std::ranges::find(lastCure, node()); slot != lastCure.end()) *slot = nullptr;
    _popupNumberPool->Despawn(node());
  }

  void ScaleFree() {
    // Swell left the node at 1.6, and the next popup on it may not set a scale.
    node()->SetScale(1);
    _popupNumberPool->Despawn(node());
  }

  void FadeFree() {
    // The fade ended at 0, which would leave the next text on this node invisible.
    _cg->alpha = 1;
    _popupNumberPool->Despawn(node());
  }

  // The latest heal of each position.
  static inline std::array<Ref<Node>, kPositions> lastCure;

  Ref<SpawnPool> _popupNumberPool;
  Ref<CanvasGroup> _cg;
};
COMPONENT(UI_PopupNumber);

std::string GetText(int id) {
  const LanguageData* row = TableWrapper<LanguageData>::GetData(id);
  // An id without a row is shown as its number, such as "1087".
  return row ? row->txt : std::to_string(id);
}

}  // namespace

void UI_PopupNumberManager::OnCreate() {
  Active = this;
  _popupNumberPool = SpawnPool::Create("_popupNumberPool", node());
}

void UI_PopupNumberManager::AddPopupNumber(const ActorFigure& actor, int value, PopupNumberType type) {
  // Only heals need a sign added: 35 becomes "+35", while damage of -35 brings its own minus.
  if (type == PopupNumberType::Cure) return Pop(CureNumber, actor, type, fmt::format("+{}", value));
  Pop(type == PopupNumberType::CritDamage ? CritDamageNumber : DamageNumber, actor, type, std::to_string(value));
}

void UI_PopupNumberManager::AddPopupText(const ActorFigure& actor, PopupNumberType type) {
  // Both words use the prefab of critical damage, but init moves them by their own type.
  Pop(CritDamageNumber, actor, type, GetText(type == PopupNumberType::Miss ? kMissText : kBlockText));
}

void UI_PopupNumberManager::Pop(const std::shared_ptr<Prefab>& kind, const ActorFigure& actor, PopupNumberType type,
                                std::string text) {
  const Ref<Node> popup = _popupNumberPool->Spawn(kind);
  // The newest popup is drawn over the older ones.
  popup->MoveToFront();
  popup->Get<UI_PopupNumber>()->init(actor, _popupNumberPool, type);
  popup->Get<Text>()->SetText(std::move(text));
}
