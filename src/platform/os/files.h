// Whole files and digests. Bytes travel as std::string. Nothing here throws; a failure is in the result.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

using Path = std::filesystem::path;

bool Exists(const Path& path);
std::optional<std::string> Read(const Path& path);
// Makes the folders, writes aside and renames, so the file is never half written. Only the owner can read it.
[[nodiscard]] bool Write(const Path& path, std::string_view bytes);
bool Rename(const Path& from, const Path& to);
bool Delete(const Path& path);

}  // namespace Files

// These give raw bytes; ToHex makes them text.
namespace Digest {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
// Unpredictable, for salts and tokens.
std::string RandomBytes(size_t count);

}  // namespace Digest
