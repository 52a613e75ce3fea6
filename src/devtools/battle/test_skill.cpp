// The harness for skill scripts: it stores a made-up report as if a fight reply had come, and can start its battle.
#include "core/game_config_data.h"
#include "core/load_scene.h"
#include "core/state/battle_state.h"
#include "devtools/battle/test_report.h"
#include "devtools/typed_number.h"
#include "resources/rows/hero_rows.h"
#include "resources/table_wrapper.h"

namespace {

// Its scene has loaded the tables before it starts.
class TestSkill final : public Component {
  // These outlast the scene, so that the inputs keep their values and the automatic run goes on.
  static inline TestDuel duel;
  static inline std::optional<std::vector<int>> ids;
  static inline size_t i = 0;

  void OnCreate() override {
    m_go->onClick.Add(this, &TestSkill::Fight);
    m_auto->onClick.Add(this, &TestSkill::AutoFight);
    m_start->onClick.Add(this, StartBattle);
    for (const auto& [input, value] : Inputs()) input->SetText(std::to_string(*value));
    m_relive->SetOn(duel.relive);
    m_buff->SetOn(duel.buff);
    m_relive->onChange.Add(this, [](bool on) { duel.relive = on; });
    m_buff->onChange.Add(this, [](bool on) { duel.buff = on; });
    Scenes::onLoaded.Add(this, [this](Ref<Node> battle, bool) { Instantiate(m_overlay, battle); });
  }

  void OnStart() override {
    if (ids) AutoFight();
  }

  void Update() override { m_start->SetInteractable(BattleState::BattleReportJsonData.IsObject()); }

  std::array<std::pair<Ref<InputField>, int*>, 4> Inputs() const {
    return {{{m_attackid, &duel.aid}, {m_attackpos, &duel.apos}, {m_defendid, &duel.did}, {m_defendpos, &duel.dpos}}};
  }

  void Fight() {
    for (const auto& [input, value] : Inputs()) *value = TypedNumber(*input);
    const std::optional<JsonData> report = MakeTestReport(duel);
    if (!report) return;
    BattleState::InitBattleMapId(GameConfigData::ArenaMapid);
    BattleState::InitBattleReport(*report, FightType::FRIEND);
  }

  void AutoFight() {
    if (!ids) {
      ids.emplace();
      for (const HeroData& hero : TableWrapper<HeroData>::GetDictionary()) ids->push_back(hero._id);
    }
    if (i >= ids->size()) return;
    const std::string id = std::to_string((*ids)[i++]);
    m_attackid->SetText(id);
    m_defendid->SetText(id);
    Fight();
  }

  static void StartBattle() { LoadScene::ChangeScene(LoadScene::kBattleScene, true); }

  WIDGET(InputField, m_attackid);
  WIDGET(InputField, m_attackpos);
  WIDGET(InputField, m_defendid);
  WIDGET(InputField, m_defendpos);
  WIDGET(Toggle, m_relive);
  WIDGET(Toggle, m_buff);
  WIDGET(Button, m_go);
  WIDGET(Button, m_auto);
  WIDGET(Button, m_start);
  // Put into the battle scene.
  PROPERTY(std::shared_ptr<Prefab>, m_overlay);
};
COMPONENT(TestSkill);

}  // namespace
