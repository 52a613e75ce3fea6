// What the shared cells and tips need to know of feature forms: which heroes are picked there. The form derives from
// its record, `class UI_HeroDecomposePanel : public UIBaseForm, public DecomposePicks`, and so is found while it
// exists.
#pragma once

#include "core/state/hero_records.h"

// Makes the newest record of a kind reachable for as long as it lives.
template <class Record>
class LiveRecord {
 public:
  // Null when there is none.
  static const Record* Live() { return static_cast<const Record*>(s_live); }

 protected:
  LiveRecord() { s_live = this; }
  LiveRecord(const LiveRecord&) = delete;
  ~LiveRecord() {
    if (s_live == this) s_live = nullptr;
  }

 private:
  static inline const LiveRecord* s_live = nullptr;
};

// Of the decompose form: picked by hand, and by the quick fill.
struct DecomposePicks : LiveRecord<DecomposePicks> {
  GuidList m_SelectManuallyHeroId;
  GuidList m_FastIntoHeroId;
};

// Of the compound form: the materials of the formula's four slots, and the hero to be made.
struct CompoundPicks : LiveRecord<CompoundPicks> {
  int64_t masterId = 0;
  GuidList attachIdArray;
  GuidList specifyIdArray;
  GuidList randomIdArray;
  int m_CurrentSelectTabid = 0;
};

// Of the pub form: the party for the task being set up.
struct PubPicks : LiveRecord<PubPicks> {
  GuidList m_CurrentSelectHeroId;
};

// Of the hero form.
class HeroOnShow : public LiveRecord<HeroOnShow> {
 public:
  // The selected hero while the form is shown, else null.
  virtual RolePtr ShownHero() const = 0;

 protected:
  ~HeroOnShow() = default;
};
