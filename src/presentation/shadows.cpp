/*
 * Applies the chosen type of shadow and, for the projected type, redraws a texture of the actors'
 * silhouettes before each frame. Enabling picks the type and subscribes RenderObjects, which makes
 * the camera and the texture when they are first needed. Disabling unsubscribes and lets the
 * texture go, but keeps the camera for the next time. The projector's material ties the parts
 * together: it receives the texture and the map's alpha.
 */
#include "presentation/shadows.h"

#include "core/game_manager.h"
#include "core/numbers.h"
#include "core/state/battle_state.h"
#include "platform/os/screen.h"
#include "platform/render/image_step.h"
#include "platform/render/projector.h"
#include "platform/render/shader.h"
#include "resources/battle_resources_manager.h"
#include "resources/rows/battle_rows.h"
#include "resources/table_wrapper.h"

COMPONENT(ShadowProjector);

namespace {

using ShadowType = ShadowProjector::ShadowType;

constexpr char kShadowTexture[] = "_ShadowTex";
constexpr char kShadowAlpha[] = "_ShadowAlpha";

// A shadow needs only where the actors cover the light's view, so the meshes' shared stage, which carries colours,
// normals and strokes to the lighting, would work for nothing here.
const Shader kSilhouette("Hidden/Silhouette", {.depthTest = false, .depthWrite = false}, R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_world, u_worldToClip;
void main() { gl_Position = u_worldToClip * (u_world * vec4(a_position, 1.0)); })",
                         "out vec4 fragColor;\nvoid main() { fragColor = vec4(0.0, 0.0, 0.0, 1.0); }");

// Softens the shadow camera's picture.
class BlurGenerator final : public ImageStep {
 public:
  BlurGenerator(const Material& material, float offset, int times) : blurMat(material), times(times) {
    blurMat.SetFloat("offset", offset);
  }

 private:
  void OnRenderImage(Texture& source, RenderTexture* destination) override {
    if (destination) Blit(Reduce(source, blurMat, blurMat, times + 1), destination, blurMat);
  }

  Material blurMat;
  int times;
};

// Gives the ground its material for the type of shadows, once the battle's assets are loaded.
class ShadowPlane final : public Component {
  void OnStart() override { StartRoutine(ChooseMaterial(ShadowProjector::Active)); }

  // The wait is needed because SetMaterial reads the manager's dictionary. Type is read only after
  // it, so a change made during the wait still counts; a later one does not reach the ground.
  Task<> ChooseMaterial(Ref<ShadowProjector> shadowProjector) {
    co_await Until([] { return BattleResourcesManager::Active && BattleResourcesManager::Active->IsReady(); });
    SetMaterial(shadowProjector->Type);
  }

  void SetMaterial(ShadowType type) {
    const Ref<Ground> ground = node()->Get<Ground>();
    if (!ground) return;
    ground->material = BattleResourcesManager::Active->ShadowMaterialDict.at(
        type == ShadowType::Projector ? "Assets/ArtRes/Materials/PlaneShadowProjector.mat"
                                      : "Assets/ArtRes/Materials/PlaneShadowPoint.mat");
  }
};
COMPONENT(ShadowPlane);

}  // namespace

void ShadowProjector::OnEnable() {
  Type = GameManager::enableHD() ? ShadowType::Projector : ShadowType::Point;
  Check();
  Camera::onBeforeFrame.Add(this, &ShadowProjector::RenderObjects);
}

void ShadowProjector::OnStart() {
  InitShadowAlpha();
  GetLightDirect();
}

void ShadowProjector::OnDisable() {
  Camera::onBeforeFrame.Remove(this);
  Clear();
}

// The node's z axis in the world; the 0 in w leaves the node's position out. A zero vector means
// that it is not worked out yet, and later turns of the node are not followed.
Vec4 ShadowProjector::GetLightDirect() {
  if (LightDirect == Vec4(0)) LightDirect = node()->WorldMatrix() * Vec4(0, 0, 1, 0);
  return LightDirect;
}

// Without a row for the map, a projector or the shader's property, the material keeps the alpha
// that it has.
void ShadowProjector::InitShadowAlpha() {
  const Ref<Projector> projector = node()->Get<Projector>();
  const MapDesData* map = TableWrapper<MapDesData>::GetData(BattleState::MapId);
  if (map && projector && projector->material->Has(kShadowAlpha)) {
    projector->material->SetFloat(kShadowAlpha, map->ShadowAlpha);
  }
}

void ShadowProjector::Check() {
  // Both types start as Projector, so a first call in high detail changes nothing and raises no
  // event.
  if (Type == _type) return;
  if (const Ref<Projector> projector = node()->Get<Projector>()) projector->SetEnabled(Type == ShadowType::Projector);
  if (Type != ShadowType::Projector) Clear();
  ShadowTypeChangedHandler(Type);
  _type = Type;
}

void ShadowProjector::Clear() {
  // The texture is held here, by the camera and by the projector's material. All three let go of
  // it, and a second call finds nothing to do.
  if (!std::exchange(shadowTexture, nullptr)) return;
  if (currentCamera) currentCamera->target = nullptr;
  if (const Ref<Projector> projector = node()->Get<Projector>()) projector->material->SetTexture(kShadowTexture, {});
}

void ShadowProjector::RenderObjects() {
  const Ref<Projector> projector = node()->Get<Projector>();
  if (Type == ShadowType::Projector && projector) CreateLightSpaceCamera(*projector).Render();
}

Camera& ShadowProjector::CreateLightSpaceCamera(const Projector& projector) {
  if (!currentCamera) {
    currentCamera = Node::Create("ProjectorCam", node())->Add<Camera>();
    // Disabled, since RenderObjects draws it by hand. As a child of the projector's node it moves
    // and turns with the light.
    currentCamera->SetEnabled(false);
    if (useBlur && blurMat) UseBlur(*currentCamera->node());
    InitCamera(*currentCamera, projector);
  }
  // Tested apart from the camera, because Clear drops only the texture. The size is fixed until
  // then: a factor of 0.5 on a screen of 1920 x 1080 gives 960 x 540, and a tiny factor still
  // gives one pixel.
  if (!shadowTexture) {
    const Vec2 size = glm::max(Screen::Size() * shadowSize, 1.f);
    shadowTexture = std::make_shared<RenderTexture>(TruncateToInt(size.x), TruncateToInt(size.y), /*depth=*/false);
    projector.material->SetTexture(kShadowTexture, shadowTexture);
    currentCamera->target = shadowTexture;
  }
  return *currentCamera;
}

void ShadowProjector::InitCamera(Camera& camera, const Projector& projector) const {
  // Clear where no actor stands; the silhouettes are drawn in opaque black.
  camera.background = Color{1, 1, 1, 0};
  // The camera must see just the volume that the projector throws, or the shadows would not lie
  // under their actors. The values are copied once, when the camera is made.
  camera.nearPlane = projector.nearPlane;
  camera.farPlane = projector.farPlane;
  camera.orthographic = true;
  camera.aspect = projector.aspect;
  camera.halfHeight = projector.halfHeight;
  camera.layerMask = 1u << kActorLayer;
  camera.replacement = std::make_shared<Material>(kSilhouette.Name());
}

void ShadowProjector::UseBlur(Node& cameraNode) const {
  constexpr float kOffsetUnit = 1.f / 128;
  cameraNode.Add<BlurGenerator>(*blurMat, blurOffset * kOffsetUnit, blurTimes);
}
