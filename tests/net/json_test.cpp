#include <gtest/gtest.h>

#include <limits>

#include "net/bytes.h"
#include "net/json_data.h"
#include "net/json_ext.h"

namespace {

TEST(JsonData, ConvertsLeniently) {
  const std::pair<JsonData, int> cases[] = {{true, 1},
                                            {"12.7", 12},
                                            {" +1,000 ", 1000},
                                            {"1e3", 1000},
                                            {"-3.9", -3},
                                            {(int64_t{1} << 32) + 1, 1},
                                            {1e300, std::numeric_limits<int>::max()}};
  for (const auto& [node, value] : cases) EXPECT_EQ(node.Int(), value) << node.String();
  EXPECT_EQ(JsonData(65536 + 5).As<int16_t>(), 5);
  EXPECT_TRUE(JsonData(2).Bool());
  EXPECT_EQ(JsonData(0.5).String(), "0.5");
  EXPECT_EQ(JsonData(true).String(), "True");
  EXPECT_TRUE(JsonData(uint32_t{5}).IsLong());
}

TEST(JsonData, MisuseThrows) {
  const JsonData object = {{"list", JsonData::Array({1})}};
  EXPECT_EQ(FailureOf([] { JsonData("abc").Int(); }), "Instance of JsonData doesn't hold a double string to Int32");
  EXPECT_EQ(FailureOf([] { JsonData("true").Bool(); }), "Instance of JsonData doesn't hold a Boolean");
  EXPECT_EQ(FailureOf([&] { object.String(); }), "Instance of JsonData doesn't hold a string");
  EXPECT_EQ(FailureOf([&] { object[0]; }), "Instance of JsonData is not a list");
  EXPECT_EQ(FailureOf([&] { object["list"]["key"]; }), "Instance of JsonData is not a dictionary");
  EXPECT_EQ(FailureOf([] { JsonData().Count(); }), "The JsonData instance has to be initialized first");
  EXPECT_THROW(object["missing"], JsonError);
  EXPECT_THROW(object["list"][1], JsonError);
  EXPECT_THROW(object["list"][-1], JsonError);
  EXPECT_THROW(JsonData(3).List<int>(), JsonError);
}

TEST(JsonData, KeepsOrderAndDetachedPartsOutliveTheirTree) {
  JsonData tree = {{"b", 1}, {"report", {{"result", 1}}}, {"a", 2}};
  const JsonData copy = tree.Clone();
  tree.Set("b", 3);
  tree["report"].Set("result", 0);
  const JsonData report = tree.Remove("report");
  EXPECT_EQ(tree.Keys(), (std::vector<std::string>{"b", "report", "a"}));
  EXPECT_TRUE(tree["report"].IsNone());
  tree.Clear();
  EXPECT_EQ(report["result"].Int(), 0);
  EXPECT_EQ(copy["report"]["result"].Int(), 1);
}

TEST(JsonExt, ParsesAndWrites) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a": [1, null, 2], "b": null})", R"({"a":[1,2]})"},
      {R"({"a": 1, "b": true, "a": 2})", R"({"a":2,"b":true})"},
      {"[1] // note", "[1]"},
      {R"(['x', "\u00e9\n\"\\"])", R"(["x","é\u000a\"\\"])"},
      {R"({} {"b": 1})", "{}"},
      // Numbers read as the nearest double, also a whole number beyond 64 bits and a zero with a large exponent.
      {"[-116666666666666666666, 0E200, 1e-3]", "[-1.1666666666666667e+20,0.0,0.001]"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(JsonExt::Write(JsonExt::Parse(text)), written);

  EXPECT_TRUE(JsonExt::Parse("").IsNone());
  const JsonData numbers = JsonExt::Parse("[7, 2147483648, 2.0, 1e3]");
  EXPECT_TRUE(numbers[0].IsInt() && numbers[1].IsLong() && numbers[2].IsDouble() && numbers[3].IsDouble());
}

TEST(JsonExt, RefusesBadText) {
  for (const char* text : {"5", "{} x", "[1,", R"({"a" 1})", "[1e400]"}) {
    EXPECT_ANY_THROW(JsonExt::Parse(text)) << text;
  }
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_NO_THROW(JsonExt::Parse(nested(JsonData::kMaxDepth)));
  EXPECT_ANY_THROW(JsonExt::Parse(nested(JsonData::kMaxDepth + 1)));
}

}  // namespace
