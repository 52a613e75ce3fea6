// Chat lines that cannot be written out in a journey.
#include "journey/steps.h"
#include "net/json_data.h"
#include "net/json_ext.h"
#include "platform/os/strings.h"

namespace journey {
namespace {

constexpr int kStranger = 9999;

void SayInWorld(Driver& driver, const std::string& text) {
  const JsonData line = {{"gid", kStranger}, {"type", 0},        {"name", text},   {"level", 1},   {"vip", 0},
                         {"headId", 0},      {"chatText", text}, {"time", "0:00"}, {"guildid", 0}, {"textType", 0}};
  // The JSON ends the line in braces, so it counts as one word whatever spaces the text holds.
  driver.Run("push CHATONE " + JsonExt::Write({{"chatInfo", line}}));
}

const StepKind kSay("say", [](Driver& driver, const Words& words) {
  std::string text;
  // Text "ab" with a count of 3 gives "ababab"; a count of zero or less gives an empty text.
  for (int i = 0; i < words.Int(1); ++i) text += words.Text(0);
  SayInWorld(driver, text);
});

const StepKind kSayBytes("say-bytes", [](Driver& driver, const Words& words) {
  // Where the hex gives no value, value() throws and nothing is pushed.
  SayInWorld(driver, FromHex(words.Text(0)).value());
});

}  // namespace
}  // namespace journey
