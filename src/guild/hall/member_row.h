// A row of the lists of members and of applicants (piece MemberRow).
#pragma once

#include "core/state/guild_records.h"
#include "ui/cells/hero_cells.h"

// The head, name and post that every such row has.
class GuildPersonRow : public Component {
 protected:
  void ShowPerson(int headId, int level, const std::string& name, int identity);

  WIDGET(UI_HeroHeadGridItem, mHead);

 private:
  WIDGET(Text, mName);
  WIDGET(Text, mType);
  // The marks of the leader and of a manager.
  WIDGETS(Node, mPostMarks);
};

// A member, in the hall and in the management form. A tap on the row or on its head runs the action.
class UI_GuildMemberItem final : public GuildPersonRow {
 public:
  void SetItemData(const GuildPlayerListData& member, Action onTap);

 private:
  WIDGET(Button, mMemberBtn);
  WIDGET(Text, mLastLogin);
};
