// Small components that each try one feature of the platform or the framework. The scene TestComponents holds them.
#include "core/state/player_data.h"
#include "core/text_format.h"
#include "core/utility.h"
#include "platform/animation/animator.h"
#include "platform/platform.h"
#include "platform/ui/gui.h"

namespace {

// Adds a copy of a template at the key T.
class TestAddObj final : public Component {
  void Update() override {
    if (!Input::KeyWentDown("T")) return;
    const Ref<Node> copy = Instantiate(m_obj, node());
    copy->SetLocalPosition(Vec3(0));
    copy->SetEuler(Vec3(0));
    copy->SetScale(1);
  }

  PROPERTY(std::shared_ptr<Prefab>, m_obj);
};
COMPONENT(TestAddObj);

// A list row that shows its own index.
class TestChatItem final : public Component {
  void OnStart() override {
    _uiText = node()->Find("HeadBackground/LevelBackground/Level")->Get<Text>();
    _item = node()->Get<ListRow>();
  }
  void Update() override { _uiText->SetNumber(_item->index); }

  Ref<Text> _uiText;
  Ref<ListRow> _item;
};
COMPONENT(TestChatItem);

// Gives the list on its node `rows` rows, which draw themselves.
class TestRows final : public Component {
  void OnStart() override {
    const Ref<ListView> list = node()->Get<ListView>();
    list->Init(this, rows, [list](int) { return list->NewRow(); });
  }

  PROPERTY(int, rows, 0);
};
COMPONENT(TestRows);

// Two components without behaviour.
class TestCompression final : public Component {};
COMPONENT(TestCompression);
class TestStopTween final : public Component {};
COMPONENT(TestStopTween);

// A health bar that follows a target of the 3D world.
class TestHP final : public Component {
  void OnStart() override {
    hpSlider = node()->Get<Slider>();
    value = maxValue;
    hpSlider->SetValue(value / maxValue);
  }
  void Update() override {
    if (!target) return;
    node()->SetWorldPosition({Vec2(Camera::Main()->WorldToScreen(target->WorldPosition())) + offsetPos, 0});
  }

  OPTIONAL_WIDGET(Node, target);
  PROPERTY(Vec2, offsetPos, 0);
  PROPERTY(float, maxValue, 1);
  Ref<Slider> hpSlider;
  float value = 0;
};
COMPONENT(TestHP);

// Mirrors its node.
class TestLocalScale final : public Component {
  void OnStart() override { node()->SetScale(node()->Scale() * Vec3(-1, 1, 1)); }
};
COMPONENT(TestLocalScale);

// Shows the preferred width of the label on its node.
class TestTextWidth final : public GuiComponent {
  void OnGui() override {
    Gui::Style() = {.color = {1, 0, 0}, .fontSize = 40};
    Gui::Label({10, 10, 300, 200}, ToText(node()->Get<Text>()->PreferredWidth()));
  }
};
COMPONENT(TestTextWidth);

// Three countdowns, and a window that shows the chosen one as well. It works only inside a form.
class TestTimerWith2UI final : public Component {
  void OnStart() override {
    clostBtn->onClick.Add(this, [this] { mChildWin->SetActive(false); });
    AddTimer(1, 100, timeBtn1, timer1);
    AddTimer(2, 50, timeBtn2, timer2);
    AddTimer(3, 10, timeBtn3, timer3);
    mChildWin->SetActive(false);
  }

  void AddTimer(int id, int seconds, Ref<Button> button, Ref<Text> label) {
    button->onClick.Add(this, [this, id] {
      mCurType = id;
      mChildWin->SetActive(true);
    });
    Player().m_TimerManager.SetTimer(id, seconds, this, [=, this](int64_t left) {
      Utility::ShowTimeBySecond(left, "{0}", label);
      if (mCurType == id) Utility::ShowTimeBySecond(left, "{0}", page2Time);
    });
  }

  WIDGET(Node, mChildWin);
  WIDGET(Button, timeBtn1);
  WIDGET(Button, timeBtn2);
  WIDGET(Button, timeBtn3);
  WIDGET(Button, clostBtn);
  WIDGET(Text, page2Time);
  WIDGET(Text, timer1);
  WIDGET(Text, timer2);
  WIDGET(Text, timer3);
  int mCurType = 0;
};
COMPONENT(TestTimerWith2UI);

// The motions of a card, each started by a key; several can run at once.
class UI_CallheroMoveItem final : public Component {
  static constexpr Vec3 kWobble{0.3f, -0.3f, 0};
  static constexpr int kVibrations = 4;

  void OnCreate() override { mAnimator = node()->Get<Animator>(); }

  void Update() override {
    if (Input::KeyWentDown("N")) StartRoutine(PlaySculpture());
    if (Input::KeyWentDown("T")) {
      node()->SetEuler({0, 0, -30});
      Repeat(Tween::Rotate(node(), {0, 0, 30}, 1).SetEase(Ease::InOutQuad));
    }
    if (Input::KeyWentDown("Y")) {
      node()->SetScale({1.1f, 0.9f, 1});
      Repeat(Tween::Scale(node(), {0.9f, 1.1f, 1}, 0.5f).SetEase(Ease::InOutQuad));
    }
    if (Input::KeyWentDown("U")) Repeat(Tween::ShakeScale(node(), kWobble, 1, kVibrations));
    if (Input::KeyWentDown("I")) Repeat(Tween::PunchScale(node(), kWobble, 1, kVibrations));
  }

  static void Repeat(Tween motion) { motion.SetLoops(Tween::kForever, Tween::Loop::Yoyo); }

  Task<> PlaySculpture() {
    co_await NextFrame();
    mAnimator->SetTrigger("CardSculpture");
  }

  Ref<Animator> mAnimator;
};
COMPONENT(UI_CallheroMoveItem);

}  // namespace
