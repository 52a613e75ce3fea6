/*
 * Reads both sides' figures from the stored battle report and shows a bar for each hero and pet.
 * Reset and the two tabs all end in Draw, which reads the report again through ReadReport, wraps
 * each side in a Side and takes the largest figure of both as the common scale. Bars can therefore
 * be compared across the sides as well as within one.
 */
#include "battle/result/battle_statistics.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/state/battle_state.h"
#include "core/state/player_data.h"
#include "resources/load_manager.h"
#include "resources/rows/pet_rows.h"

COMPONENT(UI_BattleHeroItem);
COMPONENT(UI_BattlePetItem);
COMPONENT(BattleStatistics);

namespace {

std::vector<formationInfo> ReadHeroes(const JsonData& entries) {
  std::vector<formationInfo> heroes;
  for (const JsonData& entry : entries) {
    // Only the star may be missing, and it then counts as 0.
    heroes.push_back({entry["actor"].Int(), entry["damage"].Int(), entry["cure"].Int(), entry.Get("star", 0)});
  }
  return heroes;
}

// False, and no change, when the side had no pet.
bool ReadPet(const JsonData& stat, std::string_view key, petInfo& pet) {
  const std::optional<JsonData> entry = stat.TryGetValue(key);
  if (entry) pet = {(*entry)["id"].Int(), (*entry)["damage"].Int(), (*entry)["cure"].Int()};
  return entry.has_value();
}

// One side's figures and the rows that show them.
struct Side {
  // Serves heroes and pets alike, since both records have a cure and a damage field.
  template <class Record>
  int ValueOf(const Record& record) const {
    return healing ? record.cure : record.damage;
  }

  int Largest() const {
    int largest = pet ? ValueOf(*pet) : 0;
    for (const formationInfo& hero : heroes) largest = std::max(largest, ValueOf(hero));
    return largest;
  }

  void Draw(int scale) const {
    // The loop walks the rows, so those left over are hidden: with five rows and three heroes, the
    // last two disappear.
    for (size_t i = 0; i < rows.size(); ++i) {
      rows[i]->SetActive(i < heroes.size());
      if (i < heroes.size()) rows[i]->Init(heroes[i].actor, heroes[i].star, ValueOf(heroes[i]), scale);
    }
    petRow->SetActive(pet != nullptr);
    if (pet) petRow->Init(pet->id, ValueOf(*pet), scale);
  }

  bool healing;
  // These refer to the player's record and the window's own lists, so a Side must not outlive the
  // Draw that builds it. A null pet means that the side had none.
  const std::vector<formationInfo>& heroes;
  const petInfo* pet;
  const std::vector<Ref<UI_BattleHeroItem>>& rows;
  Ref<UI_BattlePetItem> petRow;
};

}  // namespace

void StatisticsRow::ShowValue(int value, int maxValue) {
  Slider->SetValue(Ratio(value, maxValue));
  m_Value->SetText(std::to_string(value));
}

void UI_BattleHeroItem::Init(int heroTableId, int star, int value, int maxValue) {
  m_RoleHeadItem->SetHeroHead(heroTableId, star);
  ShowValue(value, maxValue);
}

void UI_BattlePetItem::Init(int petTableId, int value, int maxValue) {
  // For an id without a table row the icon stays as it is, and the figure is still shown.
  if (const PetBaseData* pet = TableWrapper<PetBaseData>::GetData(petTableId)) {
    LoadManager::SetImageSprite(m_PetIcon, pet->PetCard2);
  }
  ShowValue(value, maxValue);
}

void BattleStatistics::OnCreate() {
  m_damageTog->onChange.Add(this, [this] { Draw(Mode::Damage); });
  m_cureTog->onChange.Add(this, [this] { Draw(Mode::Cure); });
}

void BattleStatistics::Reset() {
  // Set silently, so that the handlers do not draw too; the single Draw below is enough.
  m_cureTog->SetOnSilently(false);
  m_damageTog->SetOnSilently(true);
  Draw(Mode::Damage);
}

void BattleStatistics::ReadReport() {
  // Without a report the record and the pet flags keep their earlier values, and Draw shows those.
  if (BattleState::BattleReportJsonData.IsNone()) return;
  const JsonData stat = BattleState::BattleReportJsonData["result"]["stat"];
  FightResult& record = *Player().m_FightResult;
  record.ourArmiesList = ReadHeroes(stat["ourArmies"]);
  record.enemiesList = ReadHeroes(stat["enemies"]);
  m_hasAllyPet = ReadPet(stat, "apet", record.ourArmiesPet);
  m_hasEnemyPet = ReadPet(stat, "dpet", record.enemiesPet);
}

void BattleStatistics::Draw(Mode mode) {
  ReadReport();
  const FightResult& record = *Player().m_FightResult;
  const bool healing = mode == Mode::Cure;
  // The flag decides, not the record: ReadPet leaves an earlier pet in place when this side had
  // none.
  const Side allies{healing, record.ourArmiesList, m_hasAllyPet ? &record.ourArmiesPet : nullptr, m_AllyDamagesList,
                    m_PetAllyDamages};
  const Side enemies{healing, record.enemiesList, m_hasEnemyPet ? &record.enemiesPet : nullptr, m_EnemyDamagesList,
                     m_PetEnemyDamages};
  // If the largest figure of both sides is 1200, a hero with 300 is shown as 300 of 1200 on either
  // side.
  const int scale = std::max(allies.Largest(), enemies.Largest());
  allies.Draw(scale);
  enemies.Draw(scale);
}
