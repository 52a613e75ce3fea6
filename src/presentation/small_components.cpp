#include "presentation/small_components.h"

#include "core/game_manager.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

COMPONENT(AutoParticleScaler);
COMPONENT(NoAlpha);

void AutoParticleScaler::OnStart() {
  const float scale = glm::length(Vec3(node()->WorldMatrix()[0]));
  for (const Ref<ParticleSystem>& system : node()->GetAllInChildren<ParticleSystem>()) {
    // The other systems take their ancestors' scale, and their mirroring, as they are drawn.
    if (!system->node()->IsActiveInScene() || system->scalingMode != ParticleSystem::ScalingMode::Local) continue;
    system->ScaleBy(scale);
    if (m_needMirror) system->node()->SetScale(system->node()->Scale() * Vec3(1, 1, -1));
  }
}

void OneShotPass::OnRenderImage(Texture& source, RenderTexture* destination) {
  Blit(source, destination, *mat);
  SetEnabled(false);
}

bool NoAlpha::OnRenderInPlace(RenderTexture* target) {
  if (sha != kOwnShader) return false;
  MakeOpaque(target);
  SetEnabled(false);
  return true;
}

namespace {

// One pass through the shader that its template names.
class MyClip final : public OneShotPass {
  PROPERTY(std::string, clip, "Unlit/Texture");

  void OnCreate() override { mat = std::make_shared<Material>(clip); }
};
COMPONENT(MyClip);

// Leaves its camera's bloom on only when it is wanted and the detail is high.
class BloomChecker final : public Component {
  PROPERTY(bool, needPostEffects, false);

  void OnCreate() override {
    if (const Ref<Bloom> bloom = node()->Get<Bloom>()) bloom->SetEnabled(needPostEffects && GameManager::enableHD());
  }
};
COMPONENT(BloomChecker);

// Moves its node's mesh or particles to another place in the drawing order.
class SetRenderQ final : public Component {
  PROPERTY(int, renderQueue, RenderQueue::kTransparent);

  void OnStart() override {
    if (const Ref<MeshRenderer> mesh = node()->Get<MeshRenderer>()) {
      MeshRenderer::MaterialList materials = mesh->SharedMaterials();
      if (materials.empty() || !materials[0]) return;
      materials[0] = materials[0]->Clone();
      materials[0]->SetQueue(renderQueue);
      mesh->SetMaterials(std::move(materials));
    } else if (const Ref<ParticleSystem> particles = node()->Get<ParticleSystem>()) {
      particles->queue = renderQueue;
    }
  }
};
COMPONENT(SetRenderQ);

// Passes the animation event "callBack" on to another node, as the message `msg`.
class AnimationCallbacks final : public Component {
  WIDGET(Node, target);
  PROPERTY(std::string, msg);

  void OnMessage(const Message& message) override {
    if (message.name == "callBack") target->SendMessage({.name = msg});
  }
};
COMPONENT(AnimationCallbacks);

}  // namespace
