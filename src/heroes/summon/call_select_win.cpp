// The summon page: three tables with their buttons and countdowns, and the cards that float over them.
#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "heroes/summon/call_button.h"
#include "resources/load_manager.h"

namespace {

struct TableKind {
  int nameText;
  int itemId;
};
// By CallTable.
constexpr TableKind kTableKinds[] = {{5115, 8}, {5116, 9}, {5117, kFriendPointItemId}};

// One way to summon, with what the player has to pay for it.
class UI_CallHeroAloneTable final : public Component {
 public:
  void SetUI() {
    const auto [nameText, itemId] = kTableKinds[ToInt(mCurType)];
    const bool isFriendship = mCurType == CallTable::Friendship;
    m_TypeName->SetTextId(nameText);
    m_TimeDesc->SetActive(!isFriendship && !IsFreeToCall(mCurType));
    mOwnerNum->SetNumber(isFriendship ? Player().m_friendPoint : Player().GetItemCount(itemId));
    LoadManager::SetItemIcon(m_ItemIcon, itemId);
    for (const Ref<UI_CallBtn>& button : mBtns) button->SetUIFirstPage(mCurType);
  }

  void BindCountdown(int64_t timerId, const std::string& color) {
    Player().m_TimerManager.SetTimer(timerId, this, [this, color](int64_t seconds) {
      const std::string clock = " <color=" + color + "><size=40>{0}</size></color>\n\n\r\t";
      Utility::ShowTimeBySecond(seconds, Global::FindString(kFreeSummonText) + clock, m_TimeDesc);
    });
  }

 private:
  PROPERTY(CallTable, mCurType);
  WIDGETS(UI_CallBtn, mBtns);
  WIDGET(Text, m_TypeName);
  WIDGET(Text, m_TimeDesc);
  WIDGET(Text, mOwnerNum);
  WIDGET(Image, m_ItemIcon);
};
COMPONENT(UI_CallHeroAloneTable);

// The page; its tables are in the order of CallTable.
class UI_CallSelectTypeWin final : public Component {
  WIDGET(Node, mWinObj);
  WIDGETS(UI_CallHeroAloneTable, mTables);

  void OnCreate() override {
    UI_CallHeroPanel& form = *UI_CallHeroPanel::mInstance;
    form.OnClickTag.Add(this, [this](CallPage page) { page == CallPage::Select ? OpenWin() : CloseWin(); });
    form.OnRefreshWin.Add(this, [this](CallPage page) {
      if (page == CallPage::Select) UpdateWin();
    });
    form.OnCloseWin.Add(this, &UI_CallSelectTypeWin::CloseWin);
  }

  void OpenWin() {
    mWinObj->SetActive(true);
    mTables.at(ToInt(CallTable::Normal))->BindCountdown(GameConfigData::CallHeroNormalTimer, "#1AC7F9FF");
    mTables.at(ToInt(CallTable::Diamond))->BindCountdown(GameConfigData::CallHeroDiamondTimer, "#FFFF00");
    UpdateWin();
  }

  void UpdateWin() {
    for (const Ref<UI_CallHeroAloneTable>& table : mTables) table->SetUI();
  }

  void CloseWin() { mWinObj->SetActive(false); }
};
COMPONENT(UI_CallSelectTypeWin);

// A card that bobs over its pedestal, and twirls once when it is told to.
class UI_CardSculptureAnimation final : public Component {
 public:
  void CardSculptureAnimationStart() {
    constexpr float kTwirlSeconds = 0.8f;
    CardSculptureAnimationEnd();
    m_twirl = Tween::Rotate(node(), {0, 360, 0}, kTwirlSeconds).SetEase(Ease::InOutCubic);
  }

  void CardSculptureAnimationEnd() {
    m_twirl.Kill();
    node()->SetEuler(Vec3(0));
  }

 private:
  Tween m_twirl;

  void OnCreate() override {
    constexpr float kRise = 14;
    constexpr float kRiseSeconds = 1.7f;
    Tween::MoveAxis(node(), 1, node()->LocalPosition().y + kRise, kRiseSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
  }
};
COMPONENT(UI_CardSculptureAnimation);

// Sets the cards twirling, one after the other, whenever the page appears.
class UI_CallheroBackgroundInitSettring final : public Component {
  static constexpr int DeskCount = 3;
  std::vector<Ref<UI_CardSculptureAnimation>> m_cards;

  void OnCreate() override {
    for (int desk = 0; desk < DeskCount; ++desk) {
      m_cards.push_back(
          node()->Find(FormatText("CardRoot{0}/CardSculpture{0}", desk))->Get<UI_CardSculptureAnimation>());
    }
  }

  void OnEnable() override { StartRoutine(TwirlCards()); }

  Task<> TwirlCards() {
    constexpr float kFirstPause = 0.3f;
    constexpr float kPause = 0.1f;
    co_await Seconds(kFirstPause);
    for (const Ref<UI_CardSculptureAnimation>& card : m_cards) {
      co_await Seconds(kPause);
      card->CardSculptureAnimationStart();
    }
  }
};
COMPONENT(UI_CallheroBackgroundInitSettring);

// Gives each of the pedestals, which are built alike, its own picture.
class SummonPlatform final : public Component {
  WIDGETS(Image, m_render);
  PROPERTY(std::vector<std::shared_ptr<Sprite>>, m_tex);

  void OnStart() override {
    for (size_t i = 0; i < m_render.size(); ++i) m_render[i]->SetSprite(m_tex.at(i));
  }
};
COMPONENT(SummonPlatform);

// Marks what a pedestal carries.
class SummonItem final : public Component {
  WIDGET(Node, mContentRootObj);
};
COMPONENT(SummonItem);

}  // namespace
