/*
 * Builds a zip with one stored entry in memory, so that tests need no archive tool. ZipOf joins
 * the entry, its directory record and the end record, with numbers written by LittleEndian and the
 * checksum by Crc32.
 */
#include "resources/bundle_folder.h"

namespace {

uint32_t Crc32(const std::string& bytes) {
  constexpr uint32_t kPolynomial = 0xEDB88320;
  uint32_t crc = ~0u;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
  }
  return ~crc;
}

// Gives the lowest bytes first and drops whatever does not fit: 300 in two bytes is 44, then 1.
std::string LittleEndian(size_t number, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
  return bytes;
}

std::string Zeros(size_t count) { return std::string(count, '\0'); }

}  // namespace

std::string ZipOf(const std::string& path, const std::string& content) {
  const std::string version = LittleEndian(20, 2);
  const std::string size = LittleEndian(content.size(), 4);
  // The entry and its directory record share these fields. The zeros after the version include the
  // method, where 0 means stored, so both sizes are the content's.
  const std::string header =
      version + Zeros(8) + LittleEndian(Crc32(content), 4) + size + size + LittleEndian(path.size(), 2) + Zeros(2);
  const std::string entry = "PK\3\4" + header + path + content;
  // The last four of these zeros are the entry's offset, which is 0 because the entry opens the
  // archive.
  const std::string directory = "PK\1\2" + version + header + Zeros(14) + path;
  const std::string one = LittleEndian(1, 2);
  return entry + directory + "PK\5\6" + Zeros(4) + one + one + LittleEndian(directory.size(), 4) +
         LittleEndian(entry.size(), 4) + Zeros(2);
}
