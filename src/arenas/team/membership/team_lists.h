// What the four lists around a team have in common: open teams, invitations, friends and applications.
#pragma once

#include "arenas/team/membership/membership_handlers.h"
#include "arenas/team/membership/team_records.h"
#include "arenas/team/team_heads.h"
#include "net/net_game_manager.h"
#include "ui/form.h"

inline constexpr int kOnlyCaptainInvites = 5468;

// A form that asks for its list whenever it opens, and shows none until that has come.
class TeamListForm : public UIBaseForm {
 protected:
  void AskForList(Team3v3_State window, GAME_MSG_ID request, const JsonData& body = JsonData::Object()) {
    Player().mTeam3v3WinState = window;
    mItemsRoot->SetActive(false);
    NetGameManager::sendmsg(request, body);
  }

  // Each record goes to the SetItem of a row.
  template <class Row, class Record>
  void ShowRows(RecordList<Record> records) {
    mItemsRoot->SetActive(true);
    mEmptyObj->SetActive(records.empty());
    if (mReceiveNum) mReceiveNum->SetNumber(std::ssize(records));
    mListView->Show<Row>(this, records.size(), [records](Row& row, int index) { row.SetItem(*records.at(index)); });
  }

  WIDGET(ListView, mListView);

 private:
  WIDGET(Node, mItemsRoot);
  WIDGET(Node, mEmptyObj);
  OPTIONAL_WIDGET(Text, mReceiveNum);
};

// A row about a team that the player might join. A tap on its portraits shows its formations.
class TeamOfferRow : public Component {
 protected:
  // An override must call it.
  void OnCreate() override {
    mHeadBtn->onClick.Add(this, [this] { LookAtTeam(mTeamGid); });
  }

  void ShowTeam(int64_t gid, const std::string& name, int power, int powerLimit) {
    mTeamGid = gid;
    mTeamName->SetText(name);
    mPower->SetNumber(power);
    mPowerLimit->SetNumber(powerLimit);
  }

  void Send(GAME_MSG_ID request) const { NetGameManager::sendmsg(request, {{"teamgid", mTeamGid}}); }

  int64_t mTeamGid = 0;

 private:
  WIDGET(Button, mHeadBtn);
  WIDGET(Text, mTeamName);
  WIDGET(Text, mPower);
  WIDGET(Text, mPowerLimit);
};
