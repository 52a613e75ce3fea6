// The rows of the chat lists: a sender and a speech bubble that grows with its text. Nothing in them reads tags.
#pragma once

#include <optional>
#include <string>

#include "core/state/social_records.h"
#include "platform/platform.h"

// What every row has (piece ChatLine).
class ChatRow : public Component {
 public:
  virtual void SetItemUI(const std::shared_ptr<ChatOne>& line, int index) = 0;

 protected:
  // How much higher the bubble is than its text and the row than its bubble, and the least sizes.
  struct Spacing {
    float bubblePad;
    float rowPad;
    float leastRowHeight;
    float leastBubbleWidth = 0;
  };

  // An override must call it.
  void OnCreate() override;
  // For a ChatOne or a FriendChatOne.
  template <class Line>
  void ShowSender(const Line& line, std::string time);
  // Gives the text that it has put in the bubble.
  std::string ShowContent(const std::shared_ptr<ChatOne>& line);
  void FitBubble(const Spacing& spacing);

  WIDGET(Text, m_ChatContentInfo);

 private:
  void ShowHead(int headId);
  void ClickHeadIcon();
  void LookHeroInfoClick();

  WIDGET(Button, m_HeadBtn);
  WIDGET(Image, m_HeadIcon);
  WIDGET(Text, m_LevelInfo);
  WIDGET(Text, m_RoleNameInfo);
  WIDGET(Text, m_Vip);
  WIDGET(Text, m_TimeInfo);
  WIDGET(Button, m_ChatMsgBK);
  // Recruitment rows have neither.
  OPTIONAL_WIDGET(Image, m_HeadFrame);
  OPTIONAL_WIDGET(Image, m_Group);
  // A longer text wraps.
  PROPERTY(float, textWidth, 620);
  PROPERTY(Color, textColor);
  PROPERTY(Color, heroColor);
  int64_t m_RoleGuid = 0;
  std::shared_ptr<ChatOne> m_Currentinfo;
};

// A line of the world, of the guild or of a friend.
class UI_ChatItem final : public ChatRow {
 public:
  void SetItemUI(const std::shared_ptr<ChatOne>& line, int index) override;
  void SetFriendChatItemUI(const FriendChatOne& line, int index);

 private:
  void OnCreate() override;
  void Bind(std::string text, int index, bool translatable);
  void ShowText(const std::string& text);
  void TranslateBtn();
  void Translate(int id, const std::string& text);
  void TeamClick();

  OPTIONAL_WIDGET(Button, m_TranslateBtn);
  OPTIONAL_WIDGET(Button, m_TeamBtn);
  int Index = 0;
  std::string m_CurrentText;
  std::string m_tran_str;
  // Whether a translation was asked for since the row got its line.
  bool m_asked = false;
};

// A guild's call for members.
class UI_ChatRecuritItem final : public ChatRow {
 public:
  void SetItemUI(const std::shared_ptr<ChatOne>& line, int index) override;

 private:
  void OnCreate() override;
  void QuestAddGuild();

  WIDGET(Button, m_AddGuildBtn);
  int64_t m_CurGuidId = 0;
};

// Inside a list's builder: a row of the template "ChatItem_Self" or "ChatItem_Other", by who sent the line.
Ref<ListRow> NewChatRow(ListView& list, int64_t sender);
