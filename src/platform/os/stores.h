// What is kept between runs, per data folder. A damaged store reads as empty, and never stops the start.
#pragma once

#include <string>

// Plain settings. Each change is written at once, so that a crash loses none; Save retries a write that failed.
namespace SettingsStore {

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
void Remove(const std::string& key);
void Save();
// Drops what is in memory, so that the next use reads the file again.
void Forget();

}  // namespace SettingsStore

// Credentials: one entry in the desktop's keyring or, without a keyring, a file that only the owner can read.
namespace ProtectedStore {

// Empty when nothing is stored.
std::string Get(const std::string& key);
// Stored at once; but kept for this run only while the keyring holds a login that it will not give, which would
// otherwise be lost.
void Set(const std::string& key, const std::string& value);
// Keeps away from the keyring, for runs whose data folder is thrown away.
void UseFileOnly();
void Forget();

}  // namespace ProtectedStore
