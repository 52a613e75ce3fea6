// The friends form: four tabs, whose windows lie in its layout and follow its two events.
#pragma once

#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "core/state/social_records.h"
#include "ui/form.h"

class UI_ApplyAddFriendInfos;
class UI_FriendHelpBattleWin;
class UI_MyFriendInfos;
class UI_ReceivedFriendQuestInfos;

// The last two have no toggle: they open over the boss's window.
enum class FriendTab { MyFriends, AddFriend, Applications, Boss, PointRank, PointAward };

void RefreshFriendPanel(RefreshFriend part);
void RefreshCityFriendPoint();
// "7/10".
std::string FriendStaminaText();

// Loads its lists once per opening, so that it is as it was left when a battle is over.
class UI_FriendPanel final : public UIBaseForm {
 public:
  void ClickPointRank();
  void ClickPointAward() { OnClickTag(FriendTab::PointAward); }

  Event<FriendTab> OnClickTag;
  Event<> OnInitChildWin;

 private:
  void OnCreate() override;
  void OnInitedData(const Args&) override;
  void OnRefreshData(const Args& args) override;
  void OnClose() override { IsInit = false; }
  void OnReconnect() override { OpenPanel(); }
  void OpenPanel();
  void ClickTogEvent(FriendTab tab);
  void LightTab(FriendTab tab);
  void ShowBossPoint();
  void ShowChatPoint() { m_FriendListRedPoint->SetActive(Global::FriendListRedPoint()); }
  void ShowApplicationPoint() { m_AddFriendRedPoint->SetActive(!Player().m_ApplyList.empty()); }

  WIDGET(Text, mTitleDesc);
  WIDGET(Button, m_CloseBtn);
  // In the order of FriendTab.
  WIDGETS(Toggle, mTabs);
  WIDGET(Node, m_RedPoint);
  WIDGET(Node, m_FriendListRedPoint);
  WIDGET(Node, m_AddFriendRedPoint);
  WIDGET(UI_MyFriendInfos, mMyFriends);
  WIDGET(UI_ApplyAddFriendInfos, mAddFriend);
  WIDGET(UI_ReceivedFriendQuestInfos, mApplications);
  WIDGET(UI_FriendHelpBattleWin, mBoss);
  bool IsInit = false;
  FriendTab currentSelectIndex = FriendTab::MyFriends;
};

// A window of the form. It stays active, so as to hear the form's events; only `mWinObj` shows and hides.
class FriendWindow : public Component {
 public:
  void Hide() { mWinObj->SetActive(false); }

 protected:
  // An override must call it.
  void OnCreate() override;
  virtual void OnTab(FriendTab) { Hide(); }
  Ref<UI_FriendPanel> Panel() const { return node()->GetInParents<UI_FriendPanel>(); }

  WIDGET(Node, mWinObj);
};

// A window with a frame and a close button of its own, over the tabs.
class FriendPopup : public FriendWindow {
 protected:
  void OnCreate() override;

 private:
  WIDGET(Button, mCloseBtn);
};
