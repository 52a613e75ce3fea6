// Puts the pictures of the battle's map behind and in front of the field.
#include "core/game_manager.h"
#include "core/state/battle_state.h"
#include "platform/render/quad.h"
#include "presentation/screen_shape.h"
#include "resources/load_manager.h"
#include "resources/rows/battle_rows.h"
#include "resources/table_wrapper.h"

namespace {

const MapDesData& BattleMap() { return TableWrapper<MapDesData>::At(BattleState::MapId); }

bool WantsHighDetail() {
  constexpr int kLeastShortSide = 1080;
  return ResolutionChecker::Active->ScreenHeight >= kLeastShortSide && GameManager::enableHD();
}

Task<> ShowPicture(Ref<Node> holder, std::string path, const char* shader, const char* failure) {
  const std::shared_ptr<Texture> texture = co_await LoadManager::LoadAsset<Texture>(path);
  const Ref<ViewPicture> picture = holder->Get<ViewPicture>();
  if (!texture || !picture) co_return Log::Info("{}", failure);
  picture->material.SetShader(shader);
  picture->material.SetTexture("_MainTex", texture);
}

// Loads the map's backdrop when it starts.
class BackgroundController final : public Component {
  WIDGET(Node, Background);

  void OnStart() override {
    const std::string& path = WantsHighDetail() ? BattleMap().FightMapHD : BattleMap().FightMap;
    StartRoutine(ShowPicture(Background, path, "Unlit/Texture", "背景图片加载失败，请检查路径或场景文件"));
  }
};
COMPONENT(BackgroundController);

// Loads the map's foreground, if it has one, when it starts.
class ForegroundController final : public Component {
  WIDGET(Node, Foreground);

  void OnStart() override {
    const std::string& path = WantsHighDetail() ? BattleMap().ForeFightMapHD : BattleMap().ForeFightMap;
    if (path.empty()) return;
    StartRoutine(ShowPicture(Foreground, path, "Unlit/Transparent", "前景图片加载失败，请检查路径或场景文件"));
  }
};
COMPONENT(ForegroundController);

}  // namespace
