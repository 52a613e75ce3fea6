// The chat channels, private conversations, and translation from a small phrase book.
#include <fmt/chrono.h>

#include <algorithm>
#include <array>

#include "standin/feature.h"
#include "standin/guilds.h"
#include "standin/post.h"

namespace standin {
namespace {

// Stores chat lines for the player and pushes each new one to the client. Lines of all channels
// share one list, while private lines are kept in one list for each friend, and both are trimmed
// by Keep. Requests pass through WritableChannel, TypedText and Speaker, which settle where, what
// and as whom the player writes, before Post or PostPrivately stores anything. Scripted characters
// speak through the same path, on a timer or as an answer to a private line.
constexpr int kBadLine = 24030;
constexpr int kNoGuild = 24031;

// Counted in bytes, not characters: at three UTF-8 bytes for a common Chinese character, 480 bytes
// hold 160 of them.
constexpr size_t kMaxLineBytes = 480;
constexpr int kKeptLines = 50;
constexpr int kEveryChannel = -1;
constexpr int kSharedHero = 1;
constexpr int kSmallTalkSeconds = 5 * kMinute;

enum Channel { kWorld, kGuild, kRecruit };

// What the characters say, in every language that the client has.
enum Tongue { kEnglish, kSimplified, kTraditional, kVietnamese };
using Phrase = std::array<std::string_view, 4>;
// Each topic is an index into kPhrases, and each Tongue an index into a phrase, so the orders must
// match. SmallTalk draws from kGreeting to kLuck, so a topic placed between those two joins the
// random talk.
enum Topic { kGreeting, kTower, kAdvice, kLuck, kBoss, kMill, kHearts, kAgreed };
constexpr std::array<Phrase, 8> kPhrases = {{
    {"Good evening, Lanternkeep!", "大家晚上好！", "大家晚安！", "Chào buổi tối mọi người!"},
    {"Any tips for the tower? I am stuck.", "高塔卡关了，有什么建议吗？", "高塔卡關了，有什麼建議嗎？",
     "Có mẹo leo tháp không? Mình bị kẹt rồi."},
    {"Put your sturdiest heroes in front, and never leave home without a healer.", "最结实的英雄放前排，别忘了带治疗。",
     "最結實的英雄放前排，別忘了帶治療。", "Đặt tướng trâu nhất lên trước và nhớ mang theo tướng hồi máu."},
    {"I just summoned a five-star hero!", "我刚召唤到五星英雄！", "我剛召喚到五星英雄！",
     "Mình vừa triệu hồi được tướng năm sao!"},
    {"The boss is nearly down. One more push!", "首领快倒了，再加把劲！", "首領快倒了，再加把勁！",
     "Trùm sắp gục rồi. Cố lên nào!"},
    {"Remember to collect your mill orders.", "记得领取磨坊订单。", "記得領取磨坊訂單。",
     "Nhớ nhận đơn hàng ở cối xay nhé."},
    {"Thanks for the hearts!", "谢谢你的爱心！", "謝謝你的愛心！", "Cảm ơn bạn đã tặng tim!"},
    {"Sounds good. See you in the arena!", "好的，竞技场见！", "好的，競技場見！", "Được đấy. Hẹn gặp ở đấu trường!"},
}};

std::string Say(Topic topic, Tongue tongue = kEnglish) { return std::string(kPhrases.at(topic).at(tongue)); }

// A text that the phrase book lacks comes back as it is.
JsonData Translate(const JsonData& request) {
  // These are the client's language numbers, which differ from the order of Tongue. Any other
  // number gets English.
  constexpr int kLangSimplified = 0, kLangTraditional = 1, kLangVietnamese = 7;
  const int lang = request["lang"].Int();
  const Tongue tongue = lang == kLangSimplified    ? kSimplified
                        : lang == kLangTraditional ? kTraditional
                        : lang == kLangVietnamese  ? kVietnamese
                                                   : kEnglish;
  const std::string text = request["str"].String();
  // The whole text must match, but it may be in any of the four languages: "Thanks for the
  // hearts!" and its Vietnamese form find the same phrase.
  const auto phrase = std::ranges::find_if(kPhrases, [&](const Phrase& p) { return std::ranges::count(p, text) > 0; });
  return {{"id", request["id"]}, {"ret", phrase == kPhrases.end() ? text : std::string(phrase->at(tongue))}};
}

// The age in seconds sets the line back in time. The result is stored as an hour and minute in
// UTC, so it doesn't change as the line grows older.
JsonData Line(const Character& sender, const std::string& text, int64_t age = 0) {
  return {{"gid", sender.gid},
          {"name", sender.name},
          {"level", sender.level},
          {"vip", sender.vip},
          {"headId", sender.headid},
          {"chatText", text},
          {"time", fmt::format("{:%H:%M}", fmt::gmtime(std::time_t{Now() - age}))}};
}

JsonData ChannelLine(Channel channel, const Character& sender, const std::string& text, int64_t age = 0) {
  return Line(sender, text, age).Merge({{"type", channel}, {"guildid", 0}, {"textType", 0}});
}

// Builds on an ordinary line with empty text, then merges over its textType so that the client
// shows the hero's summary instead.
JsonData SharedHeroLine(Channel channel, const Character& sender, const JsonData& hero, int64_t age = 0) {
  const JsonData record = HeroRecord(hero);
  const JsonData summary = {{"tabId", record["tabId"]},
                            {"level", record["level"]},
                            {"glevel", record["gradeLevel"]},
                            {"power", record["power"]},
                            {"attr", record["attr"].List<int>()}};
  return ChannelLine(channel, sender, "", age).Merge({{"textType", kSharedHero}, {"heroInfo", summary}});
}

// The friendId names the conversation, not the receiver: a line from the friend and a line from
// the player both carry the friend's gid.
JsonData PrivateLine(const Character& sender, int64_t friendId, const std::string& text, int64_t age = 0) {
  return Line(sender, text, age).Merge({{"fgid", friendId}, {"teamgid", 0}});
}

// The list is passed by value but still refers to the player's stored data, so the change lasts.
// One line comes in at a time, so dropping one from the front is enough to hold the limit.
void Keep(JsonData lines, const JsonData& line) {
  lines.Add(line);
  if (lines.Count() > kKeptLines) lines.RemoveAt(0);
}

// The channels share the 50 places, so busy talk in one pushes out older lines of the others.
void Post(Player& player, const JsonData& line) {
  Keep(player["chat"]["lines"], line);
  player.Push(GAME_MSG_ID_CHATONE, {{"chatInfo", line}});
}

void Create(Player& player) {
  const auto line = [](Channel channel, int character, const std::string& text, int minutesAgo) {
    return ChannelLine(channel, Characters().at(character), text, minutesAgo * kMinute);
  };
  const Character& lucky = Characters().at(9);
  player["chat"].Set("private", JsonData::Object());
  // Lines run from old to new within a channel, but the channels follow one another. Since Keep
  // removes from the front, the world lines go first.
  player["chat"].Set(
      "lines",
      JsonData::Array({
          line(kWorld, 6, Say(kGreeting), 26),
          line(kWorld, 19, Say(kTower), 18),
          line(kWorld, 0, Say(kAdvice), 17),
          SharedHeroLine(kWorld, lucky, lucky.lineUp.front(), 9 * kMinute),
          line(kWorld, 12, Say(kLuck, kSimplified), 4),
          line(kGuild, 1, Say(kMill), 40),
          line(kGuild, 7, Say(kGreeting, kVietnamese), 22),
          line(kGuild, 4, Say(kBoss), 6),
          line(kRecruit, 2, "Friendly guild, boss every evening. All are welcome!", 35).Set("guildid", 2),
          line(kRecruit, 10, "We are small, but our mill never stops. Come and grow with us.", 12).Set("guildid", 3),
      }));
}

void PushLines(Player& player) {
  // Works on a clone, because RemoveBy would otherwise delete the guild lines from the stored chat
  // of a player without a guild.
  const JsonData lines = player["chat"]["lines"].Clone();
  if (!guild::InGuild(player)) RemoveBy(lines, "type", kGuild);
  player.Push(GAME_MSG_ID_CHATLIST, {{"type", kEveryChannel}, {"chatList", lines}});
}

// A chatVipShow of 1 hides the VIP level by sending 0. The change is made to a copy, so the
// player's real level stays.
Character Speaker(Player& player) {
  Character speaker = player.AsCharacter();
  if (player.Base()["chatVipShow"] == 1) speaker.vip = 0;
  return speaker;
}

Channel WritableChannel(Player& player, const JsonData& request) {
  const int channel = request["type"].Int();
  // Recruitment lines are refused here; they enter through PostRecruitment, which adds the guild's
  // id. The check also makes the cast to Channel valid.
  Require(channel == kWorld || channel == kGuild, kBadRequest);
  Require(channel == kWorld || guild::InGuild(player), kNoGuild);
  return static_cast<Channel>(channel);
}

std::string TypedText(const JsonData& request) {
  const std::string text = request["chatText"].String();
  // An empty text and one of spaces alone both give npos and are refused. Accepted text is kept as
  // typed, with its outer spaces.
  Require(text.find_first_not_of(' ') != std::string::npos && text.size() <= kMaxLineBytes, kBadLine);
  return text;
}

// A veteran has talked with everybody before, and has an invitation from each.
JsonData Conversation(Player& player, const Character& other) {
  // A conversation is made when first read or written, then stored under the gid as text. The
  // returned list refers to the stored one, so PostPrivately can append to it directly.
  JsonData conversations = player["chat"]["private"];
  const std::string key = std::to_string(other.gid);
  if (conversations.Contains(key)) return conversations[key];
  JsonData lines = JsonData::Array();
  if (player.IsVeteran()) {
    lines.Add(PrivateLine(other, other.gid, Say(kHearts), 50 * kMinute));
    lines.Add(PrivateLine(Speaker(player), other.gid, "Any time. Shall we team up?", 45 * kMinute));
    lines.Add(PrivateLine(other, other.gid, "There is a place for you in my team.", 44 * kMinute).Set("teamgid", 1));
  }
  conversations.Set(key, lines);
  return lines;
}

// Stores two lines in one conversation, the player's own and then the friend's fixed answer.
// TypedText runs before the first PostPrivately, so a refused text leaves no line and gets no
// answer.
void WriteToFriend(Player& player, const JsonData& request) {
  const Character& other = CharacterOf(request["fgid"].Long());
  PostPrivately(player, Speaker(player), other.gid, TypedText(request));
  PostPrivately(player, other, other.gid, Say(kAgreed));
}

void SmallTalk(Player& player) {
  const auto topic = static_cast<Topic>(Roll(kGreeting, kLuck));
  Post(player, ChannelLine(kWorld, RandomOf(Characters()), Say(topic, static_cast<Tongue>(Roll(0, kVietnamese)))));
}

}  // namespace

void PostRecruitment(Player& player, const Character& sender, int64_t guildId, const std::string& text) {
  Post(player, ChannelLine(kRecruit, sender, text).Set("guildid", guildId));
}

// Looks the friend up again through CharacterOf, since the conversation's opening lines need the
// whole character and not just the gid.
void PostPrivately(Player& player, const Character& sender, int64_t friendId, const std::string& text, int64_t teamId) {
  const JsonData line = PrivateLine(sender, friendId, text).Set("teamgid", teamId);
  Keep(Conversation(player, CharacterOf(friendId)), line);
  player.Push(GAME_MSG_ID_FRIENDCHATONE, {{"chatInfo", line}});
}

STANDIN_FEATURE(chat) {
  OnCreate(Create);
  OnEnter(PushLines);
  Every(kSmallTalkSeconds, SmallTalk);
  On(LAUNCH_MSG_ID_TRANSLATE, Translate);

  On(GAME_MSG_ID_ADDCHAT, [](Player& player, const JsonData& request) {
    Post(player, ChannelLine(WritableChannel(player, request), Speaker(player), TypedText(request)));
  });
  On(GAME_MSG_ID_CHATSHAREHERO, [](Player& player, const JsonData& request) {
    const JsonData hero = player.Hero(request["heroId"].Long());
    Post(player, SharedHeroLine(WritableChannel(player, request), Speaker(player), hero));
  });
  On(GAME_MSG_ID_CHATVIPSHOW, [](Player& player, const JsonData& request) {
    player.Base().Set("chatVipShow", request["chatVipShow"] == 1 ? 1 : 0);
  });

  // The return type is spelled out because a lambda can't deduce one from a braced list.
  On(GAME_MSG_ID_FRIENDCHATLIST, [](Player& player, const JsonData& request) -> JsonData {
    return {{"chatList", Conversation(player, CharacterOf(request["fgid"].Long()))}};
  });
  On(GAME_MSG_ID_ADDFRIENDCHAT, WriteToFriend);
  On(GAME_MSG_ID_FRIENDCHATTIME, [](Player&, const JsonData& request) { CharacterOf(request["fgid"].Long()); });
}

}  // namespace standin
