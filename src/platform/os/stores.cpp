/*
 * Keeps two maps of text, settings and credentials, each read on first use and then served from
 * memory. A settings change rewrites the whole JSON file. Credentials are encoded as one JSON text
 * that goes to the keyring, or to a file when the keyring does not take it. Reading them also
 * decides whether the keyring is withholding a login, and Set relies on that before it stores
 * anything.
 */
#include "platform/os/stores.h"

#include <libsecret/secret.h>

#include <map>
#include <optional>

#include "platform/assets/json_reader.h"
#include "platform/assets/json_writer.h"
#include "platform/os/files.h"
#include "platform/os/host.h"
#include "platform/os/log.h"
#include "platform/os/strings.h"

namespace {

using Values = std::map<std::string, std::string>;

// No value means not read yet, which differs from a store that was read and is empty.
std::optional<Values> g_settings;
std::optional<Values> g_secrets;
// True while memory holds a change that the file lacks, so a failed write is tried again by the
// next Save.
bool g_settingsChanged = false;
bool g_useKeyring = true;
// The keyring holds this folder's login but will not give it: a login stored now would take its place.
bool g_keyringWithheld = false;

// The folder attribute tells the logins of different data folders apart in one keyring.
const SecretSchema kSchema = {
    "org.lanternkeep.Login", SECRET_SCHEMA_NONE, {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

Files::Path SettingsFile() { return Host::DataFolder() / "settings.json"; }
Files::Path SecretsFile() { return Host::DataFolder() / "credentials.json"; }
// Empty, and holds nothing secret. It tells a keyring that cannot be reached from a desktop that has none.
Files::Path KeyringMarker() { return Host::DataFolder() / "keyring-login"; }

void MarkLoginInKeyring() {
  if (!Files::Exists(KeyringMarker()) && !Files::Write(KeyringMarker(), ""))
    Log::Warning("Cannot write {}", KeyringMarker().string());
}

// Missing text gives an empty map. After a syntax error, the pairs read up to that point are
// returned.
Values Decode(const std::optional<std::string>& text, const char* what) {
  Values values;
  if (!text) return values;
  try {
    JsonReader reader(*text);
    reader.Expect(JsonToken::ObjectStart);
    while (reader.Next() == JsonToken::Name) {
      const std::string key = reader.String();
      reader.Expect(JsonToken::String);
      values[key] = reader.String();
    }
  } catch (const JsonSyntaxError& error) {
    Log::Warning("The stored {} are damaged: {}", what, error.what());
  }
  return values;
}

std::string Encode(const Values& values) {
  JsonWriter writer;
  writer.BeginObject();
  for (const auto& [key, value] : values) writer.Name(key).String(value);
  return writer.EndObject().Text();
}

Values& Settings() {
  if (!g_settings) g_settings = Decode(Files::Read(SettingsFile()), "settings");
  return *g_settings;
}

// Whether the keyring has an entry for this folder, locked or not.
bool KeyringHasEntry() {
  // This search does not ask for unlocking or for the secrets, so a locked entry is still listed.
  // Afterwards only whether the list was null matters; the freed list is not followed.
  GList* found = secret_password_search_sync(&kSchema, SECRET_SEARCH_NONE, nullptr, nullptr, "folder",
                                             Host::DataFolder().c_str(), nullptr);
  g_list_free_full(found, g_object_unref);
  return found != nullptr;
}

// A locked keyring gives nothing, and one out of reach an error: either alone would look like a first run, after which
// a new guest account would be stored over the player's own.
std::optional<std::string> ReadKeyring() {
  if (!g_useKeyring) return std::nullopt;
  GError* error = nullptr;
  // There are three outcomes: a secret, an error, or neither, which can mean a locked entry as
  // well as none at all.
  gchar* secret = secret_password_lookup_sync(&kSchema, nullptr, &error, "folder", Host::DataFolder().c_str(), nullptr);
  if (secret) {
    // Copied first, because the library's own buffer is wiped and released next.
    const std::string text = secret;
    secret_password_free(secret);
    MarkLoginInKeyring();
    return text;
  }
  if (error) {
    Log::Warning("The keyring cannot be reached: {}", error->message);
    g_error_free(error);
    // With the keyring out of reach, only the marker can tell: if it exists, a login was once
    // stored there and must not be replaced; if not, this counts as a desktop without a keyring.
    g_keyringWithheld = Files::Exists(KeyringMarker());
  } else {
    g_keyringWithheld = KeyringHasEntry();
  }
  if (g_keyringWithheld) {
    Log::Warning(
        "The keyring holds the login but will not give it, so no other is stored. Unlock the keyring or, where "
        "there is none any more, delete {}",
        KeyringMarker().string());
  }
  return std::nullopt;
}

bool WriteKeyring(const std::string& text) {
  // When the keyring is not to be used this is false at once, which sends the caller to the file.
  return g_useKeyring &&
         secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Lanternkeep login", text.c_str(), nullptr,
                                    nullptr, "folder", Host::DataFolder().c_str(), nullptr);
}

// The file exists only when the keyring refused the last change, so it is the newer of the two.
Values& Secrets() {
  if (!g_secrets)
    g_secrets = Decode(Files::Exists(SecretsFile()) ? Files::Read(SecretsFile()) : ReadKeyring(), "credentials");
  return *g_secrets;
}

}  // namespace

bool SettingsStore::Has(const std::string& key) { return Settings().contains(key); }

int SettingsStore::GetInt(const std::string& key, int fallback) {
  // Text that does not parse as a number gives the fallback, just as a missing key does.
  return ParseNumber<int>(GetString(key)).value_or(fallback);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) {
  return Has(key) ? Settings()[key] : fallback;
}

void SettingsStore::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  // A new key is inserted here and counts as a change whatever its value; setting an equal value
  // again costs no write.
  const auto [entry, isNew] = Settings().try_emplace(key, value);
  if (!isNew && entry->second == value) return;
  entry->second = value;
  g_settingsChanged = true;
  Save();
}

void SettingsStore::Remove(const std::string& key) {
  // The flag is only ever added to here, so removing an absent key does not hide an earlier change
  // that is still unsaved.
  g_settingsChanged |= Settings().erase(key) > 0;
  Save();
}

void SettingsStore::Save() {
  if (!g_settingsChanged) return;
  g_settingsChanged = !Files::Write(SettingsFile(), Encode(Settings()));
  if (g_settingsChanged) Log::Error("Cannot save the settings to {}", SettingsFile().string());
}

void SettingsStore::Forget() {
  // Changes that could not be saved are dropped too.
  g_settings.reset();
  g_settingsChanged = false;
}

std::string ProtectedStore::Get(const std::string& key) { return Secrets().contains(key) ? Secrets()[key] : ""; }

void ProtectedStore::Set(const std::string& key, const std::string& value) {
  // Get loads the store if need be, so the withheld flag is settled before it is tested below.
  // Setting an absent key to an empty value stores nothing.
  if (Get(key) == value) return;
  Secrets()[key] = value;
  // The new value is already in memory, so this run goes on with it while the keyring's entry
  // stays untouched.
  if (g_keyringWithheld) return;
  const std::string text = Encode(Secrets());
  if (WriteKeyring(text)) {
    // Deleted only once the keyring has the new text; a file left behind would be preferred at the
    // next read and bring back old credentials.
    Files::Delete(SecretsFile());
    MarkLoginInKeyring();
  } else if (!Files::Write(SecretsFile(), text)) {
    Log::Error("Cannot store the login in the keyring or in {}", SecretsFile().string());
  }
}

void ProtectedStore::UseFileOnly() { g_useKeyring = false; }

void ProtectedStore::Forget() {
  g_secrets.reset();
  // The next read asks the keyring afresh, for instance after it was unlocked or the data folder
  // changed.
  g_keyringWithheld = false;
}
