// The three covered cards of the result form, after a crystal arena, friend boss or expedition fight. The server has
// chosen the reward already: the picked card only shows it, and the other two show what else was on offer.
#include "battle/result/battle_result_panel.h"
#include "core/global.h"
#include "core/state/adventure_records.h"
#include "core/state/battle_state.h"
#include "core/state/fight_records.h"
#include "core/state/player_data.h"

namespace {

constexpr float kPulseSeconds = 1;
constexpr float kStepSeconds = 0.5f;
constexpr float kFadeInSeconds = 1;

using Rewards = std::vector<ArenaRewardItem>;

// Null means that the item table has no such item. It also serves as the test for rewards that can
// be shown.
const ItemData* ItemOf(const ArenaRewardItem& reward) { return TableWrapper<ItemData>::GetData(reward.ItemId); }

void PlaySound(const char* name) {
  if (SoundManager::Active) SoundManager::Active->PlaySoundEffect(name);
}

// One card: a glow, the prize, and the cover over it.
class RewardCard final : public Component {
 public:
  // Undoes everything a reveal has changed, so a card can be used again for the next result. The
  // old pulse is killed first because it loops forever and would go on fading the same glow; alpha
  // starts at 0 so that the new one swings between 0 and 1.
  void Cover() {
    bg->SetActive(true);
    bg->SetAlpha(0);
    m_pulse.Kill();
    m_pulse = Tween::Fade(bg, 1, kPulseSeconds).SetEase(Ease::InOutQuad).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    m_SelectItemObj->alpha = 1;
    m_Prize->SetActive(false);
    m_SelectitemBtn->SetInteractable(true);
  }

  // Both add their steps to the reveal.
  void RevealWon(const ArenaRewardItem& reward, Tween reveal) {
    // The appended steps follow one another: the cover fades for 0.5 s, the sound plays, the prize
    // grows for 0.5 s, and a pause of 0.5 s follows.
    ShowPrize(reward, true);
    reveal.Append(Tween::Fade(m_SelectItemObj, 0, kStepSeconds))
        .AppendCallback({this, [] { PlaySound("reward"); }})
        .Append(Tween::Scale(m_Prize->node(), Vec3(1), kStepSeconds).SetEase(Ease::OutBack))
        .AppendInterval(kStepSeconds);
  }

  void RevealMissed(const ArenaRewardItem& reward, Tween reveal) {
    ShowPrize(reward, false);
    // Joined steps run side by side, so the missed cards turn over together.
    reveal.Join(Tween::Fade(m_SelectItemObj, 0, kStepSeconds)).Join(Tween::Fade(m_Prize, 1, kFadeInSeconds));
  }

  void HideGlow() { bg->SetActive(false); }

  WIDGET(Button, m_SelectitemBtn);

 private:
  // The item must exist in the table, since its name is read without a check; ShowAwardItem makes
  // sure of that. The won prize starts opaque at scale 0 and grows, while a missed one starts at
  // full size but transparent and fades in.
  void ShowPrize(const ArenaRewardItem& reward, bool won) {
    const ItemData* item = ItemOf(reward);
    m_Prize->SetActive(true);
    m_Prize->alpha = won ? 1 : 0;
    m_Prize->node()->SetScale(won ? 0 : 1);
    m_ArenaAwardItem->SetItemUI(item, reward.ItemNum, true);
    m_Name->SetText(Global::GetString(item->Name));
    for (const auto& mark : m_WonMarks) mark->SetActive(won);
  }

  WIDGET(Image, bg);
  WIDGET(CanvasGroup, m_SelectItemObj);
  WIDGET(CanvasGroup, m_Prize);
  WIDGET(UI_ItemCell, m_ArenaAwardItem);
  WIDGET(Text, m_Name);
  WIDGETS(Node, m_WonMarks);
  Tween m_pulse;
};

// Lets one card be picked for each result.
class UI_ArenaAward final : public ResultView {
  void OnCreate() override {
    for (int card = 0; card < std::ssize(m_Cards); ++card) {
      m_Cards[card]->m_SelectitemBtn->onClick.Add(this, [this, card] { SelectItemOnClick(card); });
    }
    Init();
  }

  void OnResultOpened() override { Init(); }

  void Init() {
    // A reveal still running would go on fading the covers that are about to be restored.
    m_sq.Kill();
    for (const auto& card : m_Cards) card->Cover();
  }

  void SelectItemOnClick(int card) {
    // Picking a card is what lets the result form be closed, even if no reward can be shown
    // afterwards.
    if (UI_BattleResultPanel::Active) UI_BattleResultPanel::Active->m_CloseAwardObj->SetInteractable(true);
    FightResult& fight = *Player().m_FightResult;
    ExpeditionDataInfo& expedition = *Player().mExpeditionInfo;
    switch (BattleState::FightType) {
      case FightType::ARENA:
        return ShowAwardItem(card, fight.ArenaFightinfo.ArenaItemList, fight.ArenaFightinfo.ArenaRewardIndex);
      case FightType::FRIENDBOSS:
        return ShowAwardItem(card, fight.FriendBossFightinfo.ItemList, fight.FriendBossFightinfo.RewardIndex);
      case FightType::Expedition: return ShowAwardItem(card, expedition.ItemList, expedition.RewardIndex);
      default: return;
    }
  }

  void ShowAwardItem(int picked, Rewards& rewards, int granted) {
    // An empty list fails here too, as no index lies below a size of 0. No card is turned then.
    if (granted < 0 || granted >= std::ssize(rewards)) return;
    m_sq = Tween::Sequence(this).OnComplete(this, &UI_ArenaAward::Setbg);
    if (ItemOf(rewards[granted])) m_Cards[picked]->RevealWon(rewards[granted], m_sq);
    // Erased only after RevealWon has used the element. What remains is what the player missed:
    // with rewards A, B, C, index 1 and card 2 picked, card 2 shows B, card 0 shows A and card 1
    // shows C.
    rewards.erase(rewards.begin() + granted);

    auto next = rewards.begin();
    for (int card = 0; card < std::ssize(m_Cards); ++card) {
      m_Cards[card]->m_SelectitemBtn->SetInteractable(false);
      // Skips rewards that the item table does not know. `next` moves past a reward only when a
      // card takes it, so the picked card uses none up, and cards without a reward stay covered.
      next = std::find_if(next, rewards.end(), ItemOf);
      if (card != picked && next != rewards.end()) m_Cards[card]->RevealMissed(*next++, m_sq);
    }
  }

  void Setbg() {
    for (const auto& card : m_Cards) card->HideGlow();
  }

  WIDGETS(RewardCard, m_Cards);
  Tween m_sq;
};

}  // namespace

COMPONENT(RewardCard);
COMPONENT(UI_ArenaAward);
