/*
 * Reads and replaces whole files, and wraps OpenSSL's digests and random bytes. The file functions
 * use the error-code forms of the filesystem calls, so a failure becomes a false or empty result.
 * Write relies on Rename to put a finished file in place and on Delete to clear up after a
 * failure.
 */
#include "platform/os/files.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>

namespace {

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    // A write may take only part of the bytes, so the loop goes on with the rest; an interrupted
    // one is tried again.
    if (written > 0) bytes.remove_prefix(written);
  }
  return fdatasync(file) == 0;
}

std::string Hash(std::string_view bytes, const EVP_MD* kind) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, kind, nullptr);
  return std::string(digest, digest + length);
}

}  // namespace

bool Files::Exists(const Path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> Files::Read(const Path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // Fails if the file has shrunk since its size was taken. An empty file gives an empty string,
  // not nullopt.
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool Files::Write(const Path& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  // In the same folder, so that the rename stays within one file system.
  const Path aside = path.string() + ".writing";
  const int file = open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  if (file < 0) return false;
  const bool written = WriteAll(file, bytes);
  // The data is synced and the file closed before the rename, so the old content is replaced only
  // once the new is complete.
  if (close(file) == 0 && written && Rename(aside, path)) return true;
  Delete(aside);
  return false;
}

bool Files::Rename(const Path& from, const Path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  return !error;
}

bool Files::Delete(const Path& path) {
  std::error_code error;
  return std::filesystem::remove(path, error);
}

std::string Digest::Md5(std::string_view bytes) { return Hash(bytes, EVP_md5()); }

std::string Digest::Sha256(std::string_view bytes) { return Hash(bytes, EVP_sha256()); }

std::string Digest::RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    throw std::runtime_error("the system has no source of randomness");
  }
  return bytes;
}
