/*
 * Fills the small widgets shared by the guild's forms and runs two interactive ones, the tab strip
 * and the flag chooser. Flags and heads are looked up by id in the resource tables. Both
 * interactive widgets report through a callback that their owner supplies, and keep no record of
 * the choice themselves.
 */
#include "guild/guild_widgets.h"

#include "core/global.h"
#include "core/sound_manager.h"
#include "core/state/guild_records.h"
#include "resources/load_manager.h"
#include "resources/rows/guild_rows.h"
#include "resources/rows/hero_rows.h"

namespace {

constexpr int kMemberText = 5322;
constexpr int kManagerText = 5323;
constexpr int kLeaderText = 5324;

// One flag of the chooser.
class UI_GuildFlagItem final : public Component {
 public:
  void SetItem(int flagId, int selectedId, Action onSelected) {
    ShowGuildFlag(m_FlagIcon, flagId);
    m_Select->SetActive(flagId == selectedId);
    // The click is bound here and not in OnCreate, because the action depends on the flag that the
    // item shows.
    m_FlagBtn->onClick.Set(this, [onSelected] { onSelected(); });
  }

 private:
  WIDGET(Button, m_FlagBtn);
  WIDGET(Image, m_FlagIcon);
  WIDGET(Node, m_Select);
};
COMPONENT(UI_GuildFlagItem);

}  // namespace

std::string IdentityName(int identity) {
  switch (identity) {
    case GuildIdentity::kLeader: return Global::FindString(kLeaderText);
    case GuildIdentity::kManager: return Global::FindString(kManagerText);
    case GuildIdentity::kMember: return Global::FindString(kMemberText);
    default: return "";
  }
}

void ShowGuildFlag(Ref<Image> image, int flagId) {
  const GuildIconData* flag = TableWrapper<GuildIconData>::GetData(flagId);
  image->SetEnabled(flag != nullptr);
  if (flag) LoadManager::SetImageSprite(image, flag->Icon);
}

void ShowMemberHead(Ref<UI_HeroHeadGridItem> head, int heroId, int level) {
  const HeroData* hero = TableWrapper<HeroData>::GetData(heroId);
  head->SetHide(hero != nullptr);
  head->SetItemUI(hero, level);
  head->HideYellowStars();
}

void ShowTwoRewards(Ref<RewardStrip> strip, std::vector<int> itemIds, const std::vector<int>& counts) {
  // The ids are a copy, so the caller's list keeps its length. A lone {7} becomes {7, 0}, and {7,
  // 8, 9} is cut to {7, 8}.
  itemIds.resize(2);
  strip->Show(itemIds, counts);
}

void Celebrate(Ref<Node> node, const std::string& sound) {
  constexpr float kSwell = 1.2f;
  constexpr float kSeconds = 0.35f;
  node->SetScale(kSwell);
  // OutBack overshoots its target, so the node shrinks from 1.2 to slightly below 1 before it
  // settles at 1.
  Tween::Scale(node, Vec3(1), kSeconds).SetEase(Ease::OutBack);
  if (SoundManager::Active) SoundManager::Active->PlaySoundEffect(sound);
}

void GuildRankRow::ShowPlace(int rank, int headId, int level, const std::string& name, int64_t amount) {
  mRank->Show(rank);
  ShowMemberHead(mHead, headId, level);
  mName->SetText(name);
  mAmount->SetText(Global::SetCurrencyShow(amount));
}

void GuildTagController::OnCreate() {
  for (int index = 0; index < std::ssize(mBtns); ++index) {
    // The index is captured by value, so each button keeps its own tab number after the loop.
    mBtns[index]->onClick.Add(this, [this, index] { Select(index); });
  }
}

// Forms call this too, to open on a given tab, so onSelect has to be set before. The owner reacts
// first, then the lit mark moves.
void GuildTagController::Select(int index) {
  onSelect(index);
  for (int tab = 0; tab < std::ssize(mSelectedIcon); ++tab) mSelectedIcon[tab]->SetActive(tab == index);
}
COMPONENT(GuildTagController);

void GuildFlagChooser::OnCreate() {
  mCloseIconBtn->onClick.Add(this, [this] { SetActive(false); });
}

void GuildFlagChooser::Open(int selectedId, Callback<int> onChosen) {
  std::vector<int> flagIds;
  for (const auto& flag : TableWrapper<GuildIconData>::GetDictionary()) flagIds.push_back(flag._id);
  // Sorting by id gives the grid an order that does not depend on how the table is stored.
  std::ranges::sort(flagIds);

  SetActive(true);
  // The lambda holds its own copy of the ids and the callback, so it stays valid after Open
  // returns.
  mFlagList->ShowGrid<UI_GuildFlagItem>(this, flagIds.size(), [=, this](UI_GuildFlagItem& item, int index) {
    const auto choose = [this, onChosen, flagId = flagIds.at(index)] {
      onChosen(flagId);
      SetActive(false);
    };
    item.SetItem(flagIds.at(index), selectedId, {this, choose});
  });
}
COMPONENT(GuildFlagChooser);
