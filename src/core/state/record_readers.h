// Readers that turn one object of a server message into a record. A missing key or a value of the wrong kind throws.
#pragma once

#include <memory>

class JsonData;
struct AchievementOne;
struct ChatOne;
struct DailyTaskOne;
struct FriendChatOne;
struct MailInfo;
struct Petinfo;
struct PubOneInfo;
struct S_Role;

namespace Utility {

// Rewrites the record in place. It also throws for a hero that the table lacks; the record is then unchanged.
void Json2Role(const JsonData& data, S_Role& role, bool isMirror);

// Also sets the countdown that has the task's id.
std::shared_ptr<PubOneInfo> JsonPubOneInfo(const JsonData& data);
std::shared_ptr<MailInfo> JsonMailInfoInfo(const JsonData& data);
std::shared_ptr<ChatOne> JsonChatInfoInfo(const JsonData& data);
std::shared_ptr<FriendChatOne> JsonFriendChatOneInfo(const JsonData& data);
std::shared_ptr<AchievementOne> JsonAchievementOneInfo(const JsonData& data);
std::shared_ptr<DailyTaskOne> JsonDailyTaskOneInfo(const JsonData& data);
std::shared_ptr<Petinfo> JsonPetInfo(const JsonData& data);

}  // namespace Utility
