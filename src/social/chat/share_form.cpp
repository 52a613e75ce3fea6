// The pop-up that posts one of the player's heroes to a chat channel.
#include "net/net_game_manager.h"
#include "social/chat/channel.h"
#include "ui/form.h"

namespace {

// Opened with the hero's guid. It checks nothing: the server decides.
class ChatShare final : public UIBaseForm {
  void OnCreate() override {
    mCloseBtn->onClick.Add(this, &UIBaseForm::CloseUIForm);
    mWorldBtn->onClick.Add(this, [this] { Share(kWorldChannel); });
    mGuildBtn->onClick.Add(this, [this] { Share(kGuildChannel); });
  }

  void OnInitedData(const Args& args) override { mRoleGuid = args.Long(0, mRoleGuid); }

  void Share(ChatChannel channel) {
    NetGameManager::sendmsg(GAME_MSG_ID_CHATSHAREHERO, {{"type", channel}, {"heroId", mRoleGuid}});
  }

  WIDGET(Button, mWorldBtn);
  WIDGET(Button, mGuildBtn);
  WIDGET(Button, mCloseBtn);
  int64_t mRoleGuid = 0;
};
COMPONENT(ChatShare);

}  // namespace
