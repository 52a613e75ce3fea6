// The ranking by points won against friend bosses. The window of its awards needs no message, and no other file.
#pragma once

#include "social/friends/friend_panel.h"

class RankRow;

// Opens when the ranking has arrived.
class UI_PointRankWin final : public FriendPopup {
 public:
  void OpenWin();

  static inline Ref<UI_PointRankWin> mInstance;

 private:
  void OnCreate() override;
  void OnTab(FriendTab tab) override;
  void UpdateScrollData();
  void SetMyRankInfo();

  WIDGET(ListView, mList);
  WIDGET(RankRow, mMyRank);
};
