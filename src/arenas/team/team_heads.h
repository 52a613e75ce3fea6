// The heads that the arenas' rows and forms are made of. Their layouts are in content/arenas/layouts/heads; each scales
// with its size, and leaves an empty socket when it has nothing to show.
#pragma once

#include "ui/cells/cell_parts.h"

// A player's or a hero's picture with a level; empty for an id that the hero table lacks (layout TeamHead).
class UI_Team3v3TeamHead : public Component {
 public:
  // Gives the hero's row, if there is one.
  const HeroData* SetItemUI(int heroTabId, int level);

 private:
  WIDGET(Node, mChildRoot);
  WIDGET(Image, m_HeroIcon);
  WIDGET(Image, m_HeroCampIcon);
  WIDGET(Image, m_FrameBK);
  WIDGET(Text, mLevel);
};

// With the captain's crown (layout CaptainHead).
class UI_Team3V3CamptainHead : public UI_Team3v3TeamHead {
 public:
  void SetItemUI(int heroTabId, int level, bool isCaptain);

 private:
  WIDGET(Image, mCaptainIcon);
};

// A hero with stars. The sign stands for one that is concealed (layout MemberHead).
class UI_Team3v3MemberHead final : public UI_Team3v3TeamHead {
 public:
  void SetItemUI(int heroTabId, int roleLevel, bool sign = false);

 private:
  OPTIONAL_WIDGET(Node, mSignal);
  WIDGETS(Image, m_HeroStars);
};

// A pet, or the sign in its place (layout PetHead).
class UI_Team3v3PetHead final : public Component {
 public:
  void SetPetHead(int petTabId, bool sign = false);
  void SetHide() { mSelfObj->SetActive(false); }

 private:
  WIDGET(Node, mSelfObj);
  WIDGET(Image, mHeadIcon);
  OPTIONAL_WIDGET(Node, mSignalIcon);
};

// Fills a row of heads and empties those that are left over. A missing level shows as 0. Of captain heads, the first
// gets the crown.
template <class Head>
void ShowHeads(const std::vector<Ref<Head>>& heads, const std::vector<int>& ids, const std::vector<int>& levels) {
  for (size_t i = 0; i < heads.size(); ++i) {
    const int id = i < ids.size() ? ids[i] : 0;
    const int level = i < levels.size() ? levels[i] : 0;
    if constexpr (std::same_as<Head, UI_Team3V3CamptainHead>) {
      heads[i]->SetItemUI(id, level, i == 0);
    } else {
      heads[i]->SetItemUI(id, level);
    }
  }
}

// Asks for a team's members and formations; the reply opens the form that shows them.
void LookAtTeam(int64_t teamGid);
