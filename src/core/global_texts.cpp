// Global's texts: the language, names, amounts and the descriptions of equipment.
#include <algorithm>

#include "core/global.h"
#include "core/player_prefs_keys.h"
#include "core/state/hero_rules.h"
#include "platform/os/host.h"
#include "platform/os/stores.h"
#include "platform/scene/geometry.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/item_rows.h"
#include "resources/rows/system_rows.h"

namespace {

constexpr int kAttributeNames = 900;
constexpr int kBonusHeading = 5300;  // the camp names follow it

// The name of a value that counts from 1.
std::string NameOf(int value, std::initializer_list<int> textIds) {
  // Value 1 takes the first id. Zero, negative values and values past the end of the list give an
  // empty name.
  return value >= 1 && value <= std::ssize(textIds) ? Global::FindString(std::data(textIds)[value - 1]) : "";
}

// How an item's name is drawn.
struct QualityLook {
  // Hex digits that are put directly after "<color=#" in the tag.
  const char* color;
  unsigned outline;
};

// A quality outside 1 to 6 gets the first look, so 0 and 7 are drawn like 1.
const QualityLook& LookOf(int quality) {
  static constexpr QualityLook kLooks[] = {
      {"F8F7EBFF", 0x0B0B0B}, {"38F879FF", 0x062F0D}, {"37DAFBFF", 0x06062F},
      {"E853F9FF", 0x21062F}, {"F89447FF", 0x2B0303}, {"FD4343FF", 0x200404},
  };
  return kLooks[quality >= 1 && quality <= std::ssize(kLooks) ? quality - 1 : 0];
}

// Yellow, with the detail directly after the text. A missing text shows as its id, as GetString
// does it.
std::string Heading(int textId, const std::string& detail) {
  return FormatText("<color=#FFFF00>{0}{1}</color>\r\n", Global::GetString(textId), detail);
}

// "+5%", the gap and the text; grey when the hero does not get the bonus.
std::string BonusLine(int attrType, float value, std::string_view gap, int textId, bool active = true) {
  // The line is built first and wrapped second, so active and grey lines differ only in the tag.
  // Type 5 with the value 0.5 begins with "+50%".
  const std::string line =
      FormatText("+{0}{1}{2}", Global::AttrValueText(attrType, value), gap, Global::GetString(textId));
  return FormatText(active ? "{0}\r\n" : "<color=#838383FF>{0}</color>\r\n", line);
}

// A heroId of 0 or less means that no hero is given: the heading then ends in "(4)" and the
// bonuses are grey. With two pieces worn it ends in "(2/4)"; a bonus with TriggerNumber 2 is
// active and one with 4 stays grey.
std::string SuitLines(const EquipData& row, int64_t heroId) {
  constexpr size_t kShownBonuses = 3;
  const bool onHero = heroId > 0;
  const int worn = onHero ? Utility::WearSuitNum(row.SuitId, heroId) : 0;
  std::string text = Heading(row.SuitName, onHero ? FormatText("({0}/4)", worn) : "(4)");
  // The minimum keeps the index inside Trigger when a row has fewer than three bonuses.
  for (size_t i = 0; i < std::min(kShownBonuses, row.Trigger.size()); ++i) {
    const auto& bonus = row.Trigger[i];
    text += BonusLine(bonus.SuitAttr, bonus.SuitAttrNum, " ", bonus.SuitAttrDes, onHero && worn >= bonus.TriggerNumber);
  }
  return text;
}

// One comparison of careers decides for the whole block, so its lines are all active or all grey.
// The heading appears even if each bonus is left out for want of a description.
std::string CareerLines(const EquipData& row, int64_t heroId) {
  const bool active = Utility::GetRoleCarrer(heroId) == row.Job;
  std::string text = Heading(kBonusHeading, Global::GetCareerName(row.Job));
  for (const auto& bonus : row.JobAttr) {
    if (bonus.JobAttrDes > 0) text += BonusLine(bonus.JobAttr, bonus.JobAttrNum, "", bonus.JobAttrDes, active);
  }
  return text;
}

}  // namespace

void Global::GetLanguageSetting() {
  // The -1 stands for a missing value and fails the range test like any other number that is no
  // language. Max is excluded, so 0 to 8 are valid. In the other cases the system's language is
  // taken and stored, and later starts no longer ask the system.
  const int stored = SettingsStore::GetInt(PlayerPrefsKeys::lang, -1);
  if (stored >= 0 && stored < ToInt(Language::Max)) {
    CurrLanguage = static_cast<Language>(stored);
  } else {
    StoreLanguageSetting(LanguageOfLocale(Host::SystemLanguage()));
  }
}

void Global::StoreLanguageSetting(Language language) {
  CurrLanguage = language;
  // The enum's number is what is stored, so reordering Language would change the meaning of
  // settings already saved.
  SettingsStore::SetInt(PlayerPrefsKeys::lang, ToInt(language));
}

Global::Language Global::LanguageOfLocale(std::string_view locale) {
  using enum Language;
  // The first match holds.
  static constexpr std::pair<std::string_view, Language> kLocales[] = {
      {"zh_TW", ChineseTraditional},
      {"zh_HK", ChineseTraditional},
      {"zh_MO", ChineseTraditional},
      {"zh_Hant", ChineseTraditional},
      {"zh", ChineseSimplified},
      {"th", Thai},
      {"ko", Korean},
      {"ru", Russian},
      {"vi", Vietnamese},
      {"id", Indonesia},
  };
  // Cuts off the encoding and modifier and adds an underscore, so "zh_TW.UTF-8" becomes "zh_TW_"
  // and a bare "th" becomes "th_". The end of the name then looks like the end of any other part.
  const std::string name = std::string(locale.substr(0, locale.find_first_of(".@"))) + '_';
  for (const auto& [prefix, language] : kLocales) {
    // The underscore after the prefix makes it match whole parts only: "id" fits "id_ID_" but not
    // a longer language code that begins with it. The longer Chinese entries must stay before
    // "zh", which would fit "zh_TW_" too.
    if (name.starts_with(prefix) && name[prefix.size()] == '_') return language;
  }
  return English;
}

std::string Global::GetLangTableExt() {
  switch (CurrLanguage) {
    case Language::ChineseSimplified: return "_zh_Hans";
    case Language::ChineseTraditional: return "_zh_Hant";
    case Language::Vietnamese: return "_vi";
    // The remaining languages, such as Thai and Korean, use the English tables.
    default: return "_en";
  }
}

std::string Global::GetRandomNameTableExt() {
  // The tables for simplified Chinese have no ending. Languages other than the two Chinese ones
  // share the English names.
  if (CurrLanguage == Language::ChineseSimplified) return "";
  return CurrLanguage == Language::ChineseTraditional ? "Traditional" : "English";
}

std::string Global::GetString(int id) {
  const LanguageData* row = TableWrapper<LanguageData>::GetData(id);
  return row ? row->txt : ToText(id);
}

std::string Global::FindString(int id) {
  const LanguageData* row = TableWrapper<LanguageData>::GetData(id);
  return row ? row->txt : "";
}

// The ids are listed singly because they need not be consecutive: difficulty 5 reads 1173, not
// 1165.
std::string Global::GetFacility(int difficulty) { return NameOf(difficulty, {1161, 1162, 1163, 1164, 1173}); }

// Type 1 reads text 901. Zero and below give an empty name, so no id outside the attribute names
// is looked up on that side.
std::string Global::GetVttrDescByTypeOnlyForUI(int attrType) {
  return attrType > 0 ? FindString(kAttributeNames + attrType) : "";
}

std::string Global::GetEquipTypeDesc(int slot) { return NameOf(slot, {5247, 5248, 5249, 5250, 5251}); }

std::string Global::GetItemTypeDesc(int itemType) { return NameOf(itemType, {5253, 5254, 5255, 5256}); }

std::string Global::GetCareerName(int career) { return NameOf(career, {5261, 5262, 5263, 5264}); }

// Camp 1 reads text 5301.
std::string Global::GetCampName(int camp) { return FindString(kBonusHeading + camp); }

std::string Global::GetItemColorWithQuality(int quality) {
  // Joined by hand, because the "{0}" has to remain in the result for the caller's FormatText.
  return std::string("<color=#") + LookOf(quality).color + ">{0}</color>";
}

Color Global::GetItemOutlineColorWithQuality(int quality) { return Color::Rgb(LookOf(quality).outline); }

// The division cuts off and does not round: 25999 gives "25K", 9999999 gives "9999K" and 10000000
// gives "10M". Negative amounts are written in full.
std::string Global::SetCurrencyShow(int64_t amount) {
  if (amount < 10'000) return ToText(amount);
  return amount < 10'000'000 ? ToText(amount / 1'000) + "K" : ToText(amount / 1'000'000) + "M";
}

bool Global::AttrEnumIsPercent(int attrType) {
  constexpr int kSpeed = 4;  // health, attack and armour come before it
  constexpr int kEnergy = 14;
  constexpr int kLastShare = 21;
  // Types 1 to 4, 14 and those from 22 on are plain numbers; 5 to 21 except 14 are shares. Zero
  // and below count as shares as well.
  return attrType <= 0 || (attrType > kSpeed && attrType != kEnergy && attrType <= kLastShare);
}

std::string Global::AttrValueText(int attrType, float value) {
  return AttrEnumIsPercent(attrType) ? ToText(value * 100) + "%" : ToText(value);
}

// The row's own two attributes come first and are never grey, since they do not depend on the
// hero. Suit and career lines follow. Without a row the text is empty.
std::string Global::GetEquipAttrInfo(const EquipData* row, int64_t heroId) {
  std::string text;
  if (!row) return text;
  if (row->AttrTypeDes > 0) text += BonusLine(row->AttrType, row->Number, " ", row->AttrTypeDes);
  if (row->AttrTypeDes2 > 0) text += BonusLine(row->AttrType2, row->Number2, " ", row->AttrTypeDes2);
  if (row->IsSuit > 0) text += SuitLines(*row, heroId);
  if (row->Job > 0) text += CareerLines(*row, heroId);
  return text;
}

std::string Global::GetArtifactAttrInfo(const EquipData* row, const S_Role* hero) {
  std::string text;
  if (!row) return text;
  // Without a hero this is false, and the camp bonus is shown grey.
  const bool ofItsCamp = hero && hero->m_heroData->Group == row->Group;
  for (const auto& bonus : row->ArtAttr) {
    // Tested before the heading is added, so a camp bonus without a description leaves no lone
    // heading.
    if (bonus.ArtAttrDes <= 0) continue;
    // The last entry is the camp bonus, recognised by its address. The loop must therefore go by
    // reference, since a copy would never match.
    const bool isCampBonus = &bonus == &row->ArtAttr.back();
    if (isCampBonus) text += Heading(kBonusHeading, GetCampName(row->Group));
    text += BonusLine(bonus.ArtAttr, bonus.ArtAttrNum, "", bonus.ArtAttrDes, !isCampBonus || ofItsCamp);
  }
  return text;
}
