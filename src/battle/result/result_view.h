// How a fight mode puts its own widgets on the result form: it derives a component from one of these classes and adds
// its template to its part of the layout UI_BattleResultPanel. The form then finds it there.
#pragma once

#include <string>

#include "platform/scene/node.h"

struct ArenaTeam3v3Result;

// Fills itself from Player().m_FightResult, by BattleState::FightType.
class ResultView : public Component {
 public:
  // Its part has just been shown.
  virtual void OnResultShown() {}
  // The form was opened for a fight whose replay is skipped, and may have shown another before.
  virtual void OnResultOpened() {}
  // The form that showed its part for a skipped fight has closed.
  virtual void OnResultClosed() {}
};

// The view of a team series. Its button runs `finish`; `end` says whether that leaves or plays the next round.
class TeamResultView : public Component {
 public:
  virtual void SetOnceBattleUI(const std::string& atkName, const std::string& defName, int atkHeadId, int atkLv,
                               int defHeadId, int defLv, bool end, Action finish) = 0;
  // The summary, which always ends the series.
  virtual void SetUI(const std::string& score, const ArenaTeam3v3Result& series, Action finish) = 0;
};
