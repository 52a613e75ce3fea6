// The result page of the summon form.
#include "core/state/player_data.h"
#include "core/ui_sound.h"
#include "heroes/summon/call_button.h"
#include "resources/rows/hero_rows.h"
#include "ui/dialogs/hero_tip.h"
#include "ui/widgets/call_res_light.h"

namespace {

constexpr int kRareStar = 5;
constexpr int kSingleClip = 0;
constexpr int kManyClip = 1;

constexpr float kStartDelay = 0.1f;
constexpr Vec3 kSweep{200, 0, 0};
constexpr Vec3 kTurnedOver{0, -180, 0};
constexpr float kSweepSeconds = 0.1f;
constexpr float kTurnSeconds = 0.04f;
constexpr float kRestSeconds = 0.02f;
constexpr float kFadeSeconds = 0.02f;
constexpr Vec3 kLandingPunch{0.25f, 0.25f, 0};
constexpr float kLandingSeconds = 0.35f;

// Reveals the heroes of a draw one by one, each from under a flying card.
class UI_CallResultWin final : public Component {
  struct Slot {
    Ref<Node> place;
    Ref<UI_HeroHeadGridItem> head;
    Ref<UI_CallResLight> light;
  };

  WIDGET(Node, mWinObj);
  WIDGET(Button, mCloseBtn);
  WIDGET(UI_CallBtn, m_leftBtn);
  WIDGET(UI_CallBtn, m_rightBtn);
  WIDGET(Node, mCenterPos);
  WIDGET(UI_HeroHeadGridItem, mCenterHead);
  WIDGET(UI_CallResLight, mOneLight);
  WIDGETS(Node, mTargetPos);
  WIDGETS(UI_HeroHeadGridItem, mAwardItemIcons);
  WIDGETS(UI_CallResLight, mTenLight);
  WIDGET(Node, mMoveItem);
  WIDGET(Image, mMoveItemIcon);

  // The number of cards that have landed, and thus the index of the hero whose card is in flight.
  int ItemCount = 0;
  int ItemTotal = 0;
  // The pause before the first card, or the card in flight.
  Tween m_reveal;

  static UI_CallHeroPanel& Form() { return *UI_CallHeroPanel::mInstance; }
  Slot CenterSlot() const { return {mCenterPos, mCenterHead, mOneLight}; }
  // The three lists share one index, so the layout must give them equal lengths in the same order.
  Slot RingSlot(int index) const { return {mTargetPos.at(index), mAwardItemIcons.at(index), mTenLight.at(index)}; }
  // A lone hero lands in the centre; larger draws fill the ring from index 0. ItemTotal has to be
  // set before this is asked.
  Slot CurrentSlot() const { return ItemTotal == 1 ? CenterSlot() : RingSlot(ItemCount); }

  void OnCreate() override {
    Form().OnClickTag.Add(this, [this](CallPage page) { page == CallPage::Result ? UpdateData() : CloseWin(); });
    Form().OnCloseWin.Add(this, &UI_CallResultWin::CloseWin);
    mCloseBtn->onClick.Add(this, [] { Form().ShowCallWin(); });
  }

  void CloseWin() {
    // Each landing starts the next card, so without this the reveal would run on behind the hidden
    // page.
    m_reveal.Kill();
    mWinObj->SetActive(false);
  }

  void UpdateData() {
    // Another draw can arrive while cards of the last one still fly. The old chain is stopped
    // first, and then the card and all slots are reset, so that nothing of it shows among the new
    // heroes.
    m_reveal.Kill();
    PutCardAway();
    Clear(CenterSlot());
    for (int i = 0; i < std::ssize(mTargetPos); ++i) Clear(RingSlot(i));
    mWinObj->SetActive(true);
    m_leftBtn->SetUISencondPage(Form().mClickTableType, Form().mClickBtnIndex);
    m_rightBtn->SetUISencondPage(Form().mClickTableType, Form().mClickBtnIndex);
    m_reveal = Tween::Sequence(this).AppendInterval(kStartDelay).OnComplete(this, &UI_CallResultWin::BeginReveal);
  }

  static void Clear(const Slot& slot) {
    slot.head->SetActive(false);
    slot.light->SetShow(false);
  }

  void BeginReveal() {
    ItemCount = 0;
    // Heroes beyond the number of places are not shown: 12 heroes on 10 places reveal 10. An empty
    // draw leaves the page open without cards or sound.
    ItemTotal = static_cast<int>(std::min(Form().mAwarItems.size(), mTargetPos.size()));
    if (ItemTotal == 0) return;
    node()->Get<UISound>()->PlaySound(ItemTotal == 1 ? kSingleClip : kManyClip);
    PlayEffect();
  }

  void PlayEffect() {
    const Ref<Node> place = CurrentSlot().place;
    const Vec3 target = place->LocalPosition();
    // For a place at x 50 the card starts at 250, sweeps to -150, then comes back to 50 while it
    // turns over.
    mMoveItem->SetLocalPosition(target + kSweep);
    mMoveItem->SetScale(place->Scale());
    mMoveItem->SetActive(true);
    // The steps take 0.1, 0.04, 0.02 and 0.02 seconds, the turn running alongside the second move.
    // That makes 0.18 seconds a card, or 1.8 for ten. The tween stored before has already
    // completed when this one replaces it.
    m_reveal = Tween::Sequence(this)
                   .Append(Tween::Move(mMoveItem, target - kSweep, kSweepSeconds))
                   .Append(Tween::Move(mMoveItem, target, kTurnSeconds))
                   .Join(Tween::Rotate(mMoveItem, kTurnedOver, kTurnSeconds))
                   .AppendInterval(kRestSeconds)
                   .Append(Tween::Fade(mMoveItemIcon, 0, kFadeSeconds).SetEase(Ease::OutCirc))
                   .OnComplete(this, &UI_CallResultWin::CardLanded);
  }

  void CardLanded() {
    // Comes before the count moves on, since the slot and the hero are both looked up by
    // ItemCount.
    ShowCell(CurrentSlot(), Form().mAwarItems.at(ItemCount));
    PutCardAway();
    // The cards form a chain through OnComplete, which ends when the count reaches the total.
    if (++ItemCount < ItemTotal) PlayEffect();
  }

  void PutCardAway() {
    mMoveItem->SetActive(false);
    // A flight ends with the card turned over and faded out; unless both are undone, the next card
    // would fly unseen.
    mMoveItem->SetEuler(Vec3(0));
    mMoveItemIcon->SetColor({1, 1, 1, 1});
  }

  // A hero that the table lacks leaves its slot empty.
  void ShowCell(const Slot& slot, int tabId) {
    const HeroData* hero = TableWrapper<HeroData>::GetData(tabId);
    if (!hero) return;
    slot.head->SetActive(true);
    slot.head->SetItemUI(PlayerData::CreateRole(tabId, /*level=*/1, /*grade=*/0, /*isMirror=*/false));
    slot.head->OnSelectedItem = {this, [tabId](RolePtr) { Role1LevelInfoTip::SetTip(tabId); }};
    // Goes by the highest star the hero can reach, not by the level 1 role made for display.
    slot.light->SetShow(hero->MaxStar >= kRareStar);
    // A new draw can reuse this slot while its last punch still swings. Stopping that punch may
    // leave the head at an in-between size, so the scale is set back to 1 before the next one
    // starts.
    Tween::KillAll(slot.head->node().Get());
    slot.head->node()->SetScale(1);
    Tween::PunchScale(slot.head->node(), kLandingPunch, kLandingSeconds, /*swings=*/2);
  }
};
COMPONENT(UI_CallResultWin);

}  // namespace
