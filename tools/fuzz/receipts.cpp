// The receipt file of the data folder, mixed with the package's "receiptKey". What reads, or what is salvaged from a
// damaged file, must write and read to the same receipts.
#include "core/game_data.h"
#include "fuzz/fuzz.h"

namespace {

uint8_t g_key = 0;

void CheckStored(const std::vector<payinfo>& receipts) {
  const std::string file = ReceiptFile::Mix(ReceiptFile::Write(receipts), g_key);
  FUZZ_CHECK(ReceiptFile::Read(ReceiptFile::Mix(file, g_key)) == receipts);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_key = GameData::ReadConfig().receiptKey;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = ReceiptFile::Mix(std::string(fuzz::Text(data, size)), g_key);
  std::vector<payinfo> receipts;
  try {
    receipts = ReceiptFile::Read(text);
  } catch (const std::runtime_error&) {
    receipts = ReceiptFile::Salvage(text);
  }
  CheckStored(receipts);
  return 0;
}
