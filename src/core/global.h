// Functions that many features share: the language and its texts, names and descriptions of game things, saving a
// file, starting a purchase and going into a battle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/enums.h"
#include "core/text_format.h"

class JsonData;
struct Color;
struct EquipData;
struct S_Role;
enum class ZF_Type;

namespace Global {

enum class Language {
  ChineseSimplified,
  ChineseTraditional,
  English,
  Thai,
  XinJiang,
  Korean,
  Russian,
  Vietnamese,
  Indonesia,
  Max,
};

inline Language CurrLanguage = Language::English;

// Sets CurrLanguage from the settings; the first time, from the system's language.
void GetLanguageSetting();
void StoreLanguageSetting(Language language);
// The language for a locale name such as "zh_TW.UTF-8".
Language LanguageOfLocale(std::string_view locale);
// The endings of the names of the current language's tables.
std::string GetLangTableExt();
std::string GetRandomNameTableExt();

// The text of an id, or the id in decimal when there is none.
std::string GetString(int id);
// The same with "{0}", "{1}"... replaced by numbers or texts.
template <typename First, typename... Rest>
std::string GetString(int id, const First& first, const Rest&... rest) {
  return FormatText(GetString(id), first, rest...);
}
// The text of an id, or the empty text.
std::string FindString(int id);

// Names; empty for an unknown value.
std::string GetFacility(int difficulty);
// Here and below an attribute type counts from 1, as in the tables.
std::string GetVttrDescByTypeOnlyForUI(int attrType);
std::string GetEquipTypeDesc(int slot);
std::string GetItemTypeDesc(int itemType);
std::string GetCareerName(int career);
std::string GetCampName(int camp);

// A pattern for FormatText that gives its "{0}" the quality's colour.
std::string GetItemColorWithQuality(int quality);
Color GetItemOutlineColorWithQuality(int quality);

// An amount in short: 9999, 25K, 12M.
std::string SetCurrencyShow(int64_t amount);
// Whether the attribute's values are fractions that are shown as percentages.
bool AttrEnumIsPercent(int attrType);
// "120" or "5%".
std::string AttrValueText(int attrType, float value);
// The tagged lines that describe a piece of equipment or an artifact. Bonuses that the hero does not get are grey.
std::string GetEquipAttrInfo(const EquipData* row, int64_t heroId);
std::string GetArtifactAttrInfo(const EquipData* row, const S_Role* hero);

// Whether the player has reached a level. If not, a tip has said which level it takes.
bool RequireLevel(int level);
// Whether a friend's chat is unread.
bool FriendListRedPoint();

// Whether the host has a text entry of its own (see UWPInput); this one has not.
constexpr bool NeedSpecInput() { return false; }

// Replaces the file, making its folder if need be. A failure is logged and shown in a dialog, and gives false.
bool SaveFile(const std::string& path, std::string_view bytes);

// Starts a purchase. With several payment kinds on offer, the player chooses one first.
void DoPay(const std::string& productId);
void DoPay(const std::string& productId, ZF_Type kind);

// As GotoBattle's map: the one that was set before the request.
inline constexpr int kKeepBattleMap = -1;
// Replays the reply's "battleInfo". A reply without one is logged and changes nothing.
void GotoBattle(const JsonData& reply, FightType type, int mapId);

}  // namespace Global
