#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/assets/bundle.h"
#include "platform/assets/json_reader.h"
#include "platform/audio/audio.h"
#include "platform/os/files.h"
#include "platform/os/host.h"
#include "platform/os/socket.h"
#include "platform/os/stores.h"
#include "platform/os/web_request.h"
#include "standin/download_server.h"
#include "support/scene_test.h"

using testing::HasSubstr;

namespace {

constexpr const char* kSprite = "Assets/ArtRes/UI/Kit/close.png";

using Assets = SceneTest;

TEST_F(Assets, OutliveTheirBundleAndResolveOnlyInsideIt) {
  auto bundle = Bundle::Open(Host::PackageFolder() / "ui/kit");
  const auto sprite = bundle->Load<Sprite>(kSprite);
  EXPECT_FALSE(bundle->Load<Prefab>(kSprite));
  EXPECT_FALSE(bundle->Load<Asset>((Host::PackageFolder() / "GameConfig").string()));
  bundle.reset();
  EXPECT_EQ(sprite->name, "close");
  EXPECT_FALSE(Bundle::Find<Sprite>(kSprite));
}

TEST_F(Assets, DamagedBytesGiveAnErrorThatNamesTheFile) {
  std::string bytes = *Files::Read(Host::PackageFolder() / "ui/kit");
  EXPECT_THAT([&] { Bundle::FromBytes(bytes.substr(0, bytes.size() / 2), "half"); },
              testing::ThrowsMessage<BundleError>(HasSubstr("half")));
  bytes[bytes.find(kSprite) + 200] ^= 0x55;
  EXPECT_FALSE(Bundle::FromBytes(bytes, "flipped")->Load<Sprite>(kSprite));
  EXPECT_THAT(errors, testing::ElementsAre(HasSubstr(kSprite)));

  // A 2 x 1 picture, then its runs.
  const std::string head("LKTX\2\0\1\0\0\0\0\0\0\0\0\0", 16);
  EXPECT_NO_THROW(Sprite::Decode(head + "\x04rgba\x05", ""));
  for (const char* runs :
       {"", "\x09", "\x04rgba", "\x04rgba\x09", "\x08rgba", "\x04rgba\x06", "\xff\xff\xff\xff\xff\xff"}) {
    EXPECT_THROW(Sprite::Decode(head + runs, ""), std::runtime_error);
  }
}

// A bundle of these entries, in this order.
std::string Zipped(const std::vector<std::pair<std::string, std::string>>& entries) {
  return standin::WithEntries({}, entries);
}

// A kind of file that decodes apart, as pictures do, and that tells whether two of them were ever decoded at once.
struct Sheet final : Asset {};
std::atomic<int> g_sheetsDecoding = 0, g_sheetsDecoded = 0;
std::atomic<bool> g_sheetsAwaitOthers = false, g_sheetsMet = false;
const AssetType kSheets(
    ".sheet",
    [](std::string bytes, const std::string&) {
      if (bytes.starts_with("torn")) throw std::runtime_error("the sheet is torn");
      ++g_sheetsDecoding;
      // Waits a while for another, which only a second thread can be decoding.
      const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(1);
      while (g_sheetsAwaitOthers && !g_sheetsMet && g_sheetsDecoding < 2 &&
             std::chrono::steady_clock::now() < patience) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      if (g_sheetsDecoding >= 2) g_sheetsMet = true;
      --g_sheetsDecoding;
      ++g_sheetsDecoded;
      return std::make_shared<Sheet>();
    },
    true);

// Large enough together to be worth the threads.
const std::string kSheet(600 << 10, 's');

TEST_F(Assets, FilesNamedTogetherDecodeSideBySideAndLoadInTheirOrderAsAlone) {
  const auto bundle = Bundle::FromBytes(Zipped({{"a.sheet", kSheet},
                                                {"torn.sheet", "torn" + kSheet},
                                                {"b.sheet", kSheet},
                                                {"c.sheet", kSheet},
                                                {"notes.txt", "plain"}}),
                                        "sheets");
  const auto first = Bundle::Find<Asset>("a.sheet");
  g_sheetsDecoded = 0;
  g_sheetsAwaitOthers = true;
  const std::vector<std::shared_ptr<Asset>> found =
      Bundle::FindAll({"a.sheet", "torn.sheet", "missing.sheet", "b.sheet", "notes.txt", "c.sheet", "b.sheet"});
  g_sheetsAwaitOthers = false;
  ASSERT_EQ(found.size(), 7u);
  // What was loaded before is shared, not read again; a damaged file fails as it would alone, once, where it stands.
  EXPECT_EQ(found[0], first);
  EXPECT_EQ(g_sheetsDecoded, 2);
  EXPECT_FALSE(found[1]);
  EXPECT_FALSE(found[2]);
  EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("Cannot load torn.sheet from sheets: the sheet is torn")));
  const std::vector<std::string> paths = {"a.sheet", "", "", "b.sheet", "notes.txt", "c.sheet", "b.sheet"};
  for (size_t i : {0, 3, 4, 5, 6}) {
    ASSERT_TRUE(found[i]) << i;
    EXPECT_EQ(found[i]->path, paths[i]);
    EXPECT_EQ(found[i], Bundle::Find<Asset>(paths[i])) << i;
  }
  EXPECT_TRUE(std::dynamic_pointer_cast<TextAsset>(found[4]));
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 1) EXPECT_TRUE(g_sheetsMet);
}

// A packed picture of `width` x `height` from its runs: {kind, count, the pixels of a literal run}.
std::string Packed(uint16_t width, uint16_t height,
                   const std::vector<std::tuple<int, int, std::vector<uint32_t>>>& runs) {
  std::string bytes("LKTX", 4);
  bytes.append(reinterpret_cast<const char*>(&width), 2).append(reinterpret_cast<const char*>(&height), 2);
  bytes.append(8, '\0');
  for (const auto& [kind, count, pixels] : runs) {
    for (unsigned head = count << 2 | kind; head > 0; head >>= 7)
      bytes += static_cast<char>((head & 0x7F) | (head > 0x7F ? 0x80 : 0));
    bytes.append(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(uint32_t));
  }
  return bytes;
}

TEST(Pictures, UnpackTheSameInStripsOfAnyHeight) {
  // 3 x 5, bottom row first: a literal that runs over a row's end, a repeat to the end of the second row, then rows
  // that copy the one below, and a repeat that crosses a row.
  constexpr int kLiteral = 0, kRepeat = 1, kRowBefore = 2;
  const std::string packed = Packed(
      3, 5, {{kLiteral, 4, {1, 2, 3, 4}}, {kRepeat, 2, {}}, {kRowBefore, 4, {}}, {kLiteral, 1, {7}}, {kRepeat, 4, {}}});
  const std::vector<uint32_t> whole{1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 7, 7, 7, 7, 7};
  const std::shared_ptr<Sprite> sprite = Sprite::Decode(packed, "");
  for (const int rows : {1, 2, 3, 5}) {
    std::vector<uint32_t> pixels(whole.size());
    int next = 0;
    sprite->Unpack(rows, [&](int y, const Bitmap& strip) {
      EXPECT_EQ(y, next);
      EXPECT_EQ(strip.height, std::min(rows, 5 - y));
      std::copy_n(strip.pixels.begin(), strip.width * strip.height, pixels.begin() + y * 3);
      next = y + strip.height;
    });
    EXPECT_EQ(next, 5) << rows;
    EXPECT_EQ(pixels, whole) << rows;
  }
}

TEST(Pictures, UnpackShortRunsAtTheEndsOfRowsAndStrips) {
  // 20 x 6 in runs of a few pixels, which unpack through the short copies: some end a row or cross into the next one,
  // and rows copied from below start at every place. Any strip height must give what unpacking them one by one
  // gives.
  constexpr int kWidth = 20, kHeight = 6, kLiteral = 0, kRepeat = 1, kRowBefore = 2;
  std::vector<std::tuple<int, int, std::vector<uint32_t>>> runs{{kLiteral, 3, {11, 12, 13}}};
  std::vector<uint32_t> whole{11, 12, 13};
  for (uint32_t next = 20; whole.size() < kWidth * kHeight; ++next) {
    const int count = std::min<int>(1 + next % 7, kWidth * kHeight - static_cast<int>(whole.size()));
    const int kind = static_cast<int>(next % (whole.size() < kWidth ? kRowBefore : kRowBefore + 1));
    std::vector<uint32_t> literal;
    for (int i = 0; i < count; ++i) {
      const size_t at = whole.size();
      whole.push_back(kind == kLiteral ? next * 100 + i : kind == kRepeat ? whole.back() : whole[at - kWidth]);
      if (kind == kLiteral) literal.push_back(whole.back());
    }
    runs.emplace_back(kind, count, literal);
  }
  const std::shared_ptr<Sprite> sprite = Sprite::Decode(Packed(kWidth, kHeight, runs), "");
  for (const int rows : {1, 2, 3, 4, kHeight}) {
    std::vector<uint32_t> pixels(whole.size());
    sprite->Unpack(rows, [&](int y, const Bitmap& strip) {
      std::copy_n(strip.pixels.begin(), strip.width * strip.height, pixels.begin() + y * kWidth);
    });
    EXPECT_EQ(pixels, whole) << rows;
  }
}

long PagesFaultedIn() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// Memory that a picture is unpacked into for the atlas, whole, would be fresh for every picture, and costs as much to
// fault in as the unpacking itself: the pictures go to the page strip by strip, at every scale.
TEST(Pictures, GoToTheAtlasWithoutFreshMemoryOfTheirSize) {
  // As the engine sets it: blocks this large come from the system, and go back to it.
  mallopt(M_MMAP_THRESHOLD, 512 << 10);
  constexpr int kSide = 700, kLiteral = 0, kRowBefore = 2;
  const long pictureBytes = long{kSide} * kSide * sizeof(uint32_t), page = sysconf(_SC_PAGESIZE);
  for (const float scale : {1.0f, 0.3f, 0.1f}) {
    std::vector<uint32_t> row(kSide);
    for (int x = 0; x < kSide; ++x) row[x] = 0xFF000000 | static_cast<uint32_t>(x * 7919 + scale * 100);
    const std::shared_ptr<Sprite> sprite =
        Sprite::Decode(Packed(kSide, kSide, {{kLiteral, kSide, row}, {kRowBefore, kSide * (kSide - 1), {}}}), "");
    const long before = PagesFaultedIn();
    EXPECT_TRUE(sprite->Region(scale).texture) << scale;
    // Unpacked and framed whole, it took twice its size, and halved copies on top.
    EXPECT_LT(PagesFaultedIn() - before, pictureBytes / page) << scale;
  }
}

// Whether each strip of 32 rows unpacks alone decides only how the strips are unpacked, not what they hold: side by
// side on the workers, or one after another, every way gives the same strips in the same order.
TEST(Pictures, UnpackInStripsSideBySideOnlyWhenEachStandsAlone) {
  // 2 x 70 in strips of 32, 32 and 6 rows: rows 0-31 are "1 2", rows 32-65 all 3 and rows 66-69 all 7.
  constexpr int kLiteral = 0, kRepeat = 1, kRowBefore = 2, kWidth = 2, kHeight = 70;
  using Runs = std::vector<std::tuple<int, int, std::vector<uint32_t>>>;
  // Every case begins with the same first strip and the first pixel of the second.
  const auto afterFirstStrip = [&](const Runs& rest) {
    Runs runs{{kLiteral, 2, {1, 2}}, {kRowBefore, 62, {}}, {kLiteral, 1, {3}}};
    runs.insert(runs.end(), rest.begin(), rest.end());
    return runs;
  };
  struct Case {
    Runs runs;
    bool alone;
  };
  const Case cases[] = {
      // Runs that stop at every strip's edge and look back only within their strip.
      {afterFirstStrip({{kRepeat, 63, {}}, {kLiteral, 1, {3}}, {kRepeat, 3, {}}, {kLiteral, 1, {7}}, {kRepeat, 7, {}}}),
       true},
      // A repeat that runs on into the last strip.
      {afterFirstStrip({{kRepeat, 67, {}}, {kLiteral, 1, {7}}, {kRepeat, 7, {}}}), false},
      // A repeat of the pixel before a strip's first.
      {afterFirstStrip({{kRepeat, 63, {}}, {kRepeat, 4, {}}, {kLiteral, 1, {7}}, {kRepeat, 7, {}}}), false},
      // A copy of the row before a strip's first row.
      {afterFirstStrip({{kRepeat, 63, {}}, {kRowBefore, 4, {}}, {kLiteral, 1, {7}}, {kRepeat, 7, {}}}), false},
  };
  std::vector<uint32_t> whole(64, 0);
  for (size_t i = 0; i < 64; ++i) whole[i] = 1 + i % 2;
  whole.resize(132, 3);
  whole.resize(kWidth * kHeight, 7);
  for (const Case& picture : cases) {
    SCOPED_TRACE(&picture - cases);
    const std::shared_ptr<Sprite> sprite = Sprite::Decode(Packed(kWidth, kHeight, picture.runs), "");
    EXPECT_EQ(sprite->StripsStandAlone(), picture.alone);
    std::vector<std::pair<int, std::vector<uint32_t>>> oneByOne, inStrips;
    const auto keep = [](auto& strips) {
      return [&strips](int y, const Bitmap& strip) {
        strips.emplace_back(y, std::vector(strip.pixels.begin(), strip.pixels.begin() + strip.width * strip.height));
      };
    };
    sprite->Unpack(32, keep(oneByOne));
    bool ranFirst = false;
    sprite->UnpackInStrips([&] { ranFirst = inStrips.empty(); }, keep(inStrips));
    EXPECT_TRUE(ranFirst);
    EXPECT_EQ(inStrips, oneByOne);
    std::vector<uint32_t> pixels;
    for (const auto& [y, strip] : inStrips) pixels.insert(pixels.end(), strip.begin(), strip.end());
    EXPECT_EQ(pixels, whole);
    if (!picture.alone) continue;

    // A taker that stops part way leaves no strip waiting for it, and the next picture unpacks as before.
    int taken = 0;
    EXPECT_THROW(sprite->UnpackInStrips([] {},
                                        [&](int, const Bitmap&) {
                                          if (++taken == 2) throw std::runtime_error("stop");
                                        }),
                 std::runtime_error);
    EXPECT_EQ(taken, 2);
    inStrips.clear();
    sprite->UnpackInStrips([] {}, keep(inStrips));
    EXPECT_EQ(inStrips, oneByOne);
    // Cut short, it is damaged as any picture is.
    const std::string packed = Packed(kWidth, kHeight, picture.runs);
    EXPECT_THROW(Sprite::Decode(packed.substr(0, packed.size() - 1), ""), std::runtime_error);
  }
}

// More strips than there are buffers for them, so that later strips reuse the buffers of those already taken.
TEST(Pictures, UnpackManyStripsSideBySideInTheirOrder) {
  constexpr int kLiteral = 0, kRowBefore = 2, kWidth = 3, kStrips = 40, kHeight = kStrips * 32 - 5;
  std::vector<std::tuple<int, int, std::vector<uint32_t>>> runs;
  for (uint32_t strip = 0; strip < kStrips; ++strip) {
    const int rows = std::min(32, kHeight - static_cast<int>(strip) * 32);
    runs.push_back({kLiteral, kWidth, {strip, strip + 100, strip + 200}});
    runs.push_back({kRowBefore, (rows - 1) * kWidth, {}});
  }
  const std::shared_ptr<Sprite> sprite = Sprite::Decode(Packed(kWidth, kHeight, runs), "");
  ASSERT_TRUE(sprite->StripsStandAlone());
  int next = 0;
  sprite->UnpackInStrips([] {},
                         [&](int y, const Bitmap& strip) {
                           ASSERT_EQ(y, next);
                           const auto first = static_cast<uint32_t>(y / 32);
                           for (int i = 0; i < strip.width * strip.height; ++i)
                             ASSERT_EQ(strip.pixels[i], first + i % kWidth * 100) << y;
                           // A slow taker lets the workers run ahead as far as the buffers allow.
                           std::this_thread::sleep_for(std::chrono::microseconds(100));
                           next = y + strip.height;
                         });
  EXPECT_EQ(next, kHeight);
}

// Only a picture that hides what lies below lets the drawing leave that out, so one pixel short of full alpha counts.
TEST(Pictures, KnowWhetherAnyPixelLetsLightThrough) {
  constexpr int kLiteral = 0, kRepeat = 1, kRowBefore = 2;
  constexpr uint32_t kSolid = 0xFF336699, kAlmost = 0xFE336699, kClear = 0;
  struct Case {
    std::vector<std::tuple<int, int, std::vector<uint32_t>>> runs;
    bool opaque;
  };
  const Case cases[] = {
      {{{kLiteral, 2, {kSolid, kSolid}}, {kRepeat, 2, {}}, {kRowBefore, 4, {}}}, true},
      {{{kLiteral, 2, {kSolid, kAlmost}}, {kRepeat, 2, {}}, {kRowBefore, 4, {}}}, false},
      {{{kLiteral, 4, {kSolid, kSolid, kSolid, kSolid}}, {kLiteral, 4, {kSolid, kSolid, kSolid, kClear}}}, false},
      {{{kLiteral, 1, {kClear}}, {kRepeat, 3, {}}, {kLiteral, 4, {kSolid, kSolid, kSolid, kSolid}}}, false},
  };
  for (const Case& picture : cases) {
    EXPECT_EQ(Sprite::Decode(Packed(4, 2, picture.runs), "")->IsOpaque(), picture.opaque) << &picture - cases;
  }
}

TEST_F(Assets, JsonFaultsNameTheirLine) {
  const auto readAll = [](const std::string& text) {
    for (JsonReader reader(text); reader.Next() != JsonToken::End;) continue;
  };
  readAll("/* a\n*/ {'it\\'s': \"// no comment\", 'b': [1, 2e3]} // end");
  for (const std::string& text :
       {std::string("/*\n*/ {\"a\" 1}"), std::string("[1,\n'open"), "\n" + std::string(65, '['),
        // Escaped line breaks decode to real ones, which are not lines of the text.
        std::string(R"(["a\nb\n", "\n",)") + "\n" + R"({"\n": [nul]})"}) {
    EXPECT_THAT([&] { readAll(text); }, testing::ThrowsMessage<JsonSyntaxError>(HasSubstr("line 2"))) << text;
  }
  JsonReader reader(std::string(R"(["a\nb\n",)") + "\n1]");
  for (int token = 0; token < 3; ++token) reader.Next();
  EXPECT_THAT([&] { reader.Fail("no"); }, testing::ThrowsMessage<JsonSyntaxError>(HasSubstr("line 2")));
}

TEST_F(Assets, AClipEndsAfterItsLengthWithoutADevice) {
  const Ref<AudioSource> source = Node::Create("sound")->Add<AudioSource>();
  source->clip = LoadShipped<AudioClip>("Assets/ArtRes/Sound/win.wav");
  source->pitch = 2;
  source->Play();
  Pass(source->clip->Length() / 2 - 0.05f);
  EXPECT_TRUE(source->IsPlaying());
  Pass(0.1f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST(Host, OpensAndFetchesOnlyWebAddresses) {
  std::vector<std::string> opened;
  Host::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  for (const char* url : {"file:///etc/passwd", "-x http://a", "http://a\nb", "", "HTTPS://a/?b=$(c)", "market://d"})
    Host::OpenUrl(url);
  Host::SetUrlOpener(nullptr);
  EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a/?b=$(c)", "market://d"));

  WebRequest request("file://" + (Host::PackageFolder() / "GameConfig").string());
  while (!request.IsDone()) WebRequest::PollAll();
  EXPECT_NE(request.Error(), "");
  EXPECT_EQ(request.Body(), "");
}

TEST(Host, ARefusedConnectFailsAndAClosedPeerRaisesNoSignal) {
  auto listener = std::make_optional<Listener>(0);
  const int port = listener->Port();
  const auto connect = [port](Socket& socket) {
    Socket::Status status = socket.Connect("127.0.0.1", port);
    while (status == Socket::Status::Pending) status = socket.PollConnect();
    return status;
  };
  Socket socket;
  ASSERT_EQ(connect(socket), Socket::Status::Done);
  listener.reset();
  while (socket.Send("unread").status != Socket::Status::Failed) continue;
  EXPECT_EQ(socket.Send("again").status, Socket::Status::Failed);
  EXPECT_EQ(connect(socket), Socket::Status::Failed);
}

TEST(Host, StoresSurviveARestartAndDamage) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("lanternkeep-stores-" + ToHex(Digest::RandomBytes(8)));
  Host::SetDataFolder(folder);
  ProtectedStore::UseFileOnly();
  SettingsStore::SetString("name", "a \"b\"\n");
  SettingsStore::Save();
  ProtectedStore::Set("pwd", "secret");
  SettingsStore::Forget();
  ProtectedStore::Forget();
  EXPECT_EQ(SettingsStore::GetString("name"), "a \"b\"\n");
  EXPECT_EQ(ProtectedStore::Get("pwd"), "secret");
  EXPECT_EQ(fs::status(folder / "credentials.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  // Nothing is left for the quit to write: a crash right after a change keeps it.
  SettingsStore::SetInt("lang", 3);
  SettingsStore::SetString("42_climbTowerTeam", "7!9");
  SettingsStore::Remove("name");
  SettingsStore::Forget();
  EXPECT_EQ(SettingsStore::GetInt("lang"), 3);
  EXPECT_EQ(SettingsStore::GetString("42_climbTowerTeam"), "7!9");
  EXPECT_FALSE(SettingsStore::Has("name"));

  ASSERT_TRUE(Files::Write(folder / "settings.json", "{\"name\": [\xff"));
  SettingsStore::Forget();
  EXPECT_EQ(SettingsStore::GetInt("name", 7), 7);
  fs::remove_all(folder);
}

}  // namespace
