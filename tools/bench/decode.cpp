// The wire's decoder against RapidJSON, on a hero list.
#include <rapidjson/document.h>

#include "bench/figures.h"
#include "net/json_ext.h"
#include "net/net_json_msg.h"
#include "standin/server_codec.h"

namespace {

constexpr int kHeroes = 500;
// Odd, so that the median is the middle sample, with 150 on either side.
constexpr int kRounds = 301;

JsonData HeroList() {
  JsonData heroes;
  for (int i = 0; i < kHeroes; ++i) {
    // Makes the attributes differ from hero to hero, as the ids and power do, so that the decoders
    // do not read one record 500 times.
    const auto growth = static_cast<float>(i);
    heroes.Add(
        {{"heroId", i + 1},
         {"tabId", 5101 + i % 4},
         {"level", i % 100},
         {"gradeLevel", i % 6},
         {"equipList", std::vector{4101, 0, 4301, 0, 0}},
         {"crystalId", 0},
         {"crystalAttrType", 0},
         {"crystalAttrNum", 0},
         {"lock", 0},
         {"power", 3000 + i * 7},
         {"attr", std::vector<float>{12000 + growth, 900 + growth, 200, 140, 0, 0, 0.15f, 0.2f, 0, 0, 0, 0, 0}}});
  }
  return {{"_id", 21}, {"code", 0}, {"heroList", heroes}};
}

}  // namespace

void bench::MeasureDecoding() {
  const JsonData message = HeroList();
  standin::Keys keys{};
  const standin::Bytes frame = standin::EncodeFrame(message, keys);
  const std::string text = JsonExt::Write(message);
  std::vector<double> ours, theirs;
  // Both decoders run in each round, so that a slow spell of the machine touches both.
  for (int round = 0; round < kRounds; ++round) {
    // Decode() is given writable bytes, so each round gets a copy of its own, made before the
    // clock starts.
    standin::Bytes copy = frame;
    std::span<uint8_t> bytes = copy;
    ours.push_back(TimeMs([&] { NetJsonMsg(0).Decode(bytes).value(); }));
    theirs.push_back(TimeMs([&] {
      if (rapidjson::Document().Parse(text.c_str()).HasParseError()) throw std::logic_error("the text does not parse");
    }));
  }
  // Above 1, the wire's decoder is the slower one.
  Report("decode_ratio", Median(ours) / Median(theirs));
}
