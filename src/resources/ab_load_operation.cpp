/*
 * Carries a load from waiting for its bundle to its end. Update asks the manager until the bundle
 * is finished, then calls the subclass's Start. A missing bundle, asset or scene ends the
 * operation without a result, so waiters still go on.
 */
#include "resources/ab_load_operation.h"

#include "platform/scene/event.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scenes.h"
#include "resources/ab_manager.h"

bool ABLoadOperation::Update() {
  // Disposed while it waited: it must not start any more.
  if (m_ForceDone) return false;
  const LoadedAB* loaded = ABManager::Active->GetFinishedAB(m_AssetBundleName);
  if (!loaded) return true;
  if (loaded->m_AssetBundle) {
    Start(*loaded->m_AssetBundle);
  } else {
    Dispose();
  }
  return false;
}

Wait ABLoadOperation::Done() {
  // The captured pointer keeps the operation alive while someone waits, so it must be owned by a
  // shared_ptr.
  return Until([self = shared_from_this()] { return self->IsDone(); });
}

void ABLoadAssetOperation::Start(Bundle& bundle) {
  m_asset = bundle.Load<Asset>(m_AssetName);
  if (!m_asset) return Dispose();
  // What goes wrong in it is logged: the load itself has succeeded.
  if (m_loaded) Guarded([this] { m_loaded(*m_asset); });
}

void ABLoadSceneOperation::Start(Bundle& bundle) {
  const std::shared_ptr<Prefab> scene = bundle.Load<Prefab>(Bundle::ScenePath(m_SceneName));
  if (!scene) return Dispose();
  m_Request = Scenes::Load(scene, m_IsAdditive);
}
