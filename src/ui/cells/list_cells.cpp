/*
 * Fills the heads and ranks of player lists, and keeps the camp filter's toggles in step with the
 * chosen camp.
 */
#include "ui/cells/list_cells.h"

#include "resources/rows/hero_rows.h"

COMPONENT(PlayerHead);
COMPONENT(RankBadge);
COMPONENT(RankRow);
COMPONENT(CampFilter);
COMPONENT(HeroStars);

void PlayerHead::Show(int headId, int level) {
  if (const HeroData* hero = TableWrapper<HeroData>::GetData(headId)) {
    HeroFace{headCard, headFrame, headCamp}.Show(*hero, hero->Star);
  } else {
    // Takes the place of a hero picture that may still be loading from an earlier fill.
    SetSpriteNow(headCard, strangerSprite);
    SetSpriteNow(headFrame, strangerFrameSprite);
    ShowCamp(headCamp, 0);
  }
  headLevel->SetActive(level > 0);
  headLevel->SetNumber(level);
}

void PlayerHead::Tapped(const PointerEvent& event) {
  if (onTap) return onTap();
  // The search starts at the parent, so the head does not find itself and the tap goes to what
  // takes presses above it.
  if (const Ref<Node> below = EventSystem::PressTaker(node()->Parent())) EventSystem::Click(below, event);
}

void RankBadge::Show(int rank) {
  for (int i = 0; i < std::ssize(medals); ++i) medals[i]->SetActive(rank == i + 1);
  place->SetText(rank > 0 ? std::to_string(rank) : "-");
}

void RankRow::Show(int rank, int headId, int level, std::string name, std::string score) {
  rankBadge->Show(rank);
  rankHead->Show(headId, level);
  rankName->SetText(std::move(name));
  rankScore->SetText(std::move(score));
}

void RankRow::SetNote(std::string note) {
  rankNote->SetActive(!note.empty());
  rankNote->SetText(std::move(note));
}

void CampFilter::OnCreate() {
  for (int i = 0; i < std::ssize(campToggles); ++i) {
    campToggles[i]->onChange.Add(this, [this, i](bool on) {
      // Toggle 0 stands for camp 1, toggle 1 for camp 2 and so on. Switching the chosen toggle off
      // gives None.
      SetCamp(on ? static_cast<CampTypeEnum>(i + 1) : CampTypeEnum::None);
      onChange(m_camp);
    });
  }
}

void CampFilter::SetCamp(CampTypeEnum camp) {
  m_camp = camp;
  // Silent, because a normal change would run the handler above: going from camp 1 to 2 would
  // switch off toggle 0 and report None.
  for (int i = 0; i < std::ssize(campToggles); ++i) campToggles[i]->SetOnSilently(i + 1 == camp);
}
