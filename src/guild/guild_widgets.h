// What several guild forms are made of. The pieces are in content/guild/pieces.
#pragma once

#include "ui/cells/amounts.h"
#include "ui/cells/hero_cells.h"
#include "ui/cells/list_cells.h"

// The name of a GuildIdentity; empty for an unknown one.
std::string IdentityName(int identity);
// These two hide the widget when the table has no such row.
void ShowGuildFlag(Ref<Image> image, int flagId);
void ShowMemberHead(Ref<UI_HeroHeadGridItem> head, int heroId, int level);
// Rows have room for two rewards.
void ShowTwoRewards(Ref<RewardStrip> strip, std::vector<int> itemIds, const std::vector<int>& counts);
// A small bounce with a sound, for something that has just improved.
void Celebrate(Ref<Node> node, const std::string& sound);

// The place, head, name and amount that the rows of the guild's rankings have in common (piece GuildRankRow).
class GuildRankRow : public Component {
 protected:
  void ShowPlace(int rank, int headId, int level, const std::string& name, int64_t amount);

 private:
  WIDGET(RankBadge, mRank);
  WIDGET(UI_HeroHeadGridItem, mHead);
  WIDGET(Text, mName);
  WIDGET(Text, mAmount);
};

// A strip of tabs (piece GuildTabs). Unlike toggles, a tab reports every selection, also that of the lit one.
class GuildTagController final : public Component {
 public:
  void Select(int index);

  Callback<int> onSelect;

 private:
  void OnCreate() override;

  WIDGETS(Button, mBtns);
  WIDGETS(Node, mSelectedIcon);
};

// The window in which a flag is picked (piece FlagChooser). It closes itself with the choice.
class GuildFlagChooser final : public Component {
 public:
  void Open(int selectedId, Callback<int> onChosen);

 private:
  void OnCreate() override;

  WIDGET(ListView, mFlagList);
  WIDGET(Button, mCloseIconBtn);
};
