// The team arena's part of the result form.
#include "arenas/arena_rules.h"
#include "arenas/arena_widgets.h"
#include "arenas/team/team_heads.h"
#include "battle/result/result_view.h"
#include "core/global.h"
#include "core/state/arena_records.h"

namespace {

constexpr int kConfirmText = 5063;
constexpr int kNextRoundText = 5473;

// The two players of one round, or the summary of the series.
class UI_Team3v3BattleResult final : public TeamResultView {
  void OnCreate() override {
    // Added once for the life of the form. It calls whatever OnFinishEvent holds at the tap, so
    // showing round after round doesn't pile up handlers.
    mFinishBtn->onClick.Add(this, [this] { OnFinishEvent(); });
  }

  // Shows one round. With end false the button offers the next round, with end true it asks for
  // confirmation; what happens then is up to finish.
  void SetOnceBattleUI(const std::string& atkName, const std::string& defName, int atkHeadId, int atkLv, int defHeadId,
                       int defLv, bool end, Action finish) override {
    Begin(mOnceObj, end, std::move(finish));
    mAtkNameOnce->SetText(atkName);
    mDefNameOnce->SetText(defName);
    mAtkHead->SetItemUI(atkHeadId, atkLv);
    mDefHead->SetItemUI(defHeadId, defLv);
  }

  void SetUI(const std::string& score, const ArenaTeam3v3Result& series, Action finish) override {
    // The summary closes the series, so the button always carries the confirming text here.
    Begin(mFinishObj, true, std::move(finish));
    mScore->SetText(score);
    mAtkName->SetText(series.mAtkName);
    mDefName->SetText(series.mDefName);
    mAllPointAtk->SetNumber(series.mAtkCurPoint);
    mAllPointDef->SetNumber(series.mDefCurPoint);
    ShowPointChange(mPointAddAtk, series.mAtkPointAdd, PointChangeNote(series.mAtkPointAdd));
    ShowPointChange(mPointAddDef, series.mDefPointAdd, PointChangeNote(series.mDefPointAdd));
    // The order of the heads matters: these are captain heads, and ShowHeads crowns the first of
    // each side.
    ShowHeads(mTeamHeadsAtk, series.mAtkHeads, series.mAtkLevels);
    ShowHeads(mTeamHeadsDef, series.mDefHeads, series.mDefLevels);
  }

  // The common start of both views. The node passed in has to be one of the two in the loop: that
  // one is shown and the other hidden, so a round gives way to the summary without a separate
  // clean-up. The new callback replaces the one of the previous view.
  void Begin(Ref<Node> view, bool end, Action finish) {
    for (const auto& part : {mOnceObj, mFinishObj}) part->SetActive(part == view);
    mFinishBtn->label->SetText(Global::FindString(end ? kConfirmText : kNextRoundText));
    OnFinishEvent = std::move(finish);
  }

  WIDGET(Node, mOnceObj);
  WIDGET(UI_Team3v3TeamHead, mAtkHead);
  WIDGET(UI_Team3v3TeamHead, mDefHead);
  WIDGET(Text, mAtkNameOnce);
  WIDGET(Text, mDefNameOnce);
  WIDGET(Node, mFinishObj);
  WIDGETS(UI_Team3V3CamptainHead, mTeamHeadsAtk);
  WIDGETS(UI_Team3V3CamptainHead, mTeamHeadsDef);
  WIDGET(Text, mAtkName);
  WIDGET(Text, mDefName);
  WIDGET(Text, mAllPointAtk);
  WIDGET(Text, mAllPointDef);
  WIDGET(Text, mPointAddAtk);
  WIDGET(Text, mPointAddDef);
  WIDGET(Text, mScore);
  WIDGET(Button, mFinishBtn);
  Action OnFinishEvent;
};

}  // namespace

COMPONENT(UI_Team3v3BattleResult);
