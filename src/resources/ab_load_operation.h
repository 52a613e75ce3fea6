// The loads that wait for a bundle. The bundle manager steps them; a routine waits with `co_await operation->Done()`.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/assets/bundle.h"
#include "platform/scene/routine.h"

// Ends when its bundle has been handed out and its own work is done, and at once when the bundle cannot be had.
class ABLoadOperation : public std::enable_shared_from_this<ABLoadOperation> {
 public:
  explicit ABLoadOperation(std::string bundleName) : m_AssetBundleName(std::move(bundleName)) {}
  virtual ~ABLoadOperation() = default;

  // True while it still waits for its bundle.
  bool Update();
  virtual bool IsDone() const = 0;
  Wait Done();
  // Ends it without a result.
  void Dispose() { m_ForceDone = true; }
  float Progress() const { return IsDone() ? 1 : 0; }

  const std::string m_AssetBundleName;

 protected:
  virtual void Start(Bundle& bundle) = 0;

  bool m_ForceDone = false;
};

// Takes one asset out of the bundle, and hands it to `loaded` in that frame; those who wait for it may go on a frame
// later.
class ABLoadAssetOperation final : public ABLoadOperation {
 public:
  ABLoadAssetOperation(std::string bundleName, std::string assetName, std::function<void(Asset&)> loaded = {})
      : ABLoadOperation(std::move(bundleName)), m_AssetName(std::move(assetName)), m_loaded(std::move(loaded)) {}

  bool IsDone() const override { return m_ForceDone || m_asset; }
  // Nothing when it is missing, not yet loaded or of another type.
  template <class T>
  std::shared_ptr<T> GetAsset() const {
    return std::dynamic_pointer_cast<T>(m_asset);
  }

 private:
  void Start(Bundle& bundle) override;

  std::string m_AssetName;
  std::function<void(Asset&)> m_loaded;
  std::shared_ptr<Asset> m_asset;
};

// Opens a scene of the bundle, on top of the open ones or in their place.
class ABLoadSceneOperation final : public ABLoadOperation {
 public:
  ABLoadSceneOperation(std::string bundleName, std::string sceneName, bool additive)
      : ABLoadOperation(std::move(bundleName)), m_SceneName(std::move(sceneName)), m_IsAdditive(additive) {}

  bool IsDone() const override { return m_ForceDone || IsOpen(); }
  bool IsOpen() const { return m_Request && m_Request(); }

 private:
  void Start(Bundle& bundle) override;

  std::string m_SceneName;
  bool m_IsAdditive;
  std::function<bool()> m_Request;
};

// Loads nothing; only waits for the bundle.
class ABPreLoadAssetOperation final : public ABLoadOperation {
 public:
  using ABLoadOperation::ABLoadOperation;
  bool IsDone() const override { return m_ForceDone; }

 private:
  void Start(Bundle&) override { Dispose(); }
};
