// Writes the first inputs of the fuzz targets that come from the client's and the stand-in's own code: the frames that
// a game server sends on entry, receipt files, and table files cut to their first rows. seeds.py writes the rest.
//
//   fuzz_seeds CORPUS_FOLDER
#include <fmt/format.h>

#include "core/game_data.h"
#include "fuzz/tables.h"
#include "net/json_ext.h"
#include "platform/assets/bundle.h"
#include "platform/os/files.h"
#include "resources/load_manager.h"
#include "standin/game_server.h"
#include "standin/server_codec.h"
#include "standin/store.h"

namespace {

// Larger inputs make every run slower, and mutations find the large bodies from the small ones.
constexpr size_t kLargestSeed = 32768;
constexpr size_t kLargestTable = 8192;
// How many frames of the entry the stream seed holds, one after the other on one connection.
constexpr size_t kStreamFrames = 8;
constexpr int64_t kFirstGid = 1000001;

using Folder = std::filesystem::path;

void Put(const Folder& folder, const std::string& name, const std::string& bytes) {
  if (bytes.size() > kLargestSeed) return;
  if (!Files::Write(folder / name, bytes)) throw std::runtime_error("cannot write " + (folder / name).string());
}

std::string Text(const standin::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// Each message alone, as the first frame of a connection, and the first few as one stream.
void WriteFrames(const Folder& folder, const gameconfig& config) {
  const standin::Keys fresh = {config.sendKey, config.receiveKey};
  for (const bool veteran : {false, true}) {
    const standin::Messages messages = standin::Enter(standin::CreatePlayer(kFirstGid, veteran));
    const std::string player = veteran ? "veteran" : "new";
    standin::Keys streamKeys = fresh;
    std::string stream;
    for (size_t i = 0; i < messages.size(); ++i) {
      standin::Keys keys = fresh;
      Put(folder, fmt::format("{}-{:03}", player, i), Text(standin::EncodeFrame(messages[i], keys)));
      if (i < kStreamFrames) stream += Text(standin::EncodeFrame(messages[i], streamKeys));
    }
    Put(folder, player + "-stream", stream);
  }
}

// The text of as many of the first rows as fit.
std::string FirstRows(const std::string& text) {
  const JsonData rows = JsonExt::Parse(text)["qzv"];
  for (int count = rows.Count();; count /= 2) {
    JsonData some = JsonData::Array();
    for (int i = 0; i < count; ++i) some.Add(rows[i]);
    std::string cut = JsonExt::Write({{"qzv", some}});
    if (cut.size() < kLargestTable || count == 0) return cut;
  }
}

void WriteTables(const Folder& folder) {
  for (size_t kind = 0; kind < fuzz::kTableFiles.size(); ++kind) {
    const std::string path = fmt::format("Assets/Table/{}.bytes", fuzz::kTableFiles[kind]);
    const auto shipped = LoadShipped<TextAsset>(path);
    if (!shipped) throw std::runtime_error("the package has no " + path);
    std::string file = shipped->bytes;
    if (file.size() >= kLargestTable) file = LoadManager::table_d(FirstRows(LoadManager::table_d(file)));
    Put(folder, fuzz::kTableFiles[kind], static_cast<char>(kind) + file);
  }
}

void WriteReceipts(const Folder& folder, const gameconfig& config) {
  const std::vector<payinfo> receipts = {
      {"order-1", "receipt of the first order"}, {"order-2", "{\"signed\":\"x\\\"y\"}"}, {"order-3", ""}};
  for (size_t count = 0; count <= receipts.size(); ++count) {
    const std::vector<payinfo> some(receipts.begin(), receipts.begin() + static_cast<std::ptrdiff_t>(count));
    const std::string text = ReceiptFile::Write(some);
    Put(folder, fmt::format("receipts-{}", count), ReceiptFile::Mix(text, config.receiptKey));
    if (count > 0)
      Put(folder, fmt::format("cut-{}", count), ReceiptFile::Mix(text.substr(0, text.size() - 5), config.receiptKey));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: fuzz_seeds CORPUS_FOLDER\n");
    return 2;
  }
  const Folder corpus = argv[1];
  const gameconfig config = GameData::ReadConfig();
  for (const char* target : {"frames", "receipts", "tables"}) std::filesystem::create_directories(corpus / target);
  WriteFrames(corpus / "frames", config);
  WriteReceipts(corpus / "receipts", config);
  WriteTables(corpus / "tables");
  return 0;
}
