// Figures inside forms. A form declares WIDGET(UI3D, m_ui3D) and has one view, from content/presentation/pieces:
//   <ModelView at="bottom" pos="-360 280" zoom="260"/>     then m_ui3D->load(heroId, true)
// Further figures stand on a <ModelSpot holder="m_leftModel"/>: m_ui3D->load(heroId, m_leftModel, false).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/fields.h"

class Bloom;
class Camera;
class CanvasGroup;
class UIBaseForm;

// A form's view. It shows and hides with the form, and its models are unloaded when the form closes. A model idles and
// turns under a drag; with `click`, a tap makes it attack or cheer.
class UI3D final : public Component {
 public:
  // The form's backdrop. A full-screen form that names it has it, and the default holder, moved to the stage behind all
  // its widgets, where bloom reaches them. Otherwise the models stay where the layout has them.
  OPTIONAL_WIDGET(Node, bg);
  // The default holder.
  WIDGET(Node, model);
  PROPERTY(bool, needPostEffects, false);
  Ref<CanvasGroup> group;
  Ref<UIBaseForm> bform;

  // Loading what the holder has already does nothing. An unknown hero, or a failed load, leaves the holder empty.
  void load(int heroId, Ref<Node> holder, bool click);
  void load(const std::string& path, Ref<Node> holder, bool click);
  void load(int heroId, bool click) { load(heroId, model, click); }
  void load(const std::string& path, bool click) { load(path, model, click); }
  void unload(Ref<Node> holder);
  void unload() { unload(model); }
  void unloadAll();
  Ref<Node> getModel(Ref<Node> holder) const;
  Ref<Node> getModel() const { return getModel(model); }
  void SetModelVisible(bool visible) { model->SetActive(visible); }

 private:
  struct ModelInfo;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void Follow(bool shown);
  std::shared_ptr<ModelInfo> getinfo(Ref<Node> holder) const;
  void Load(int heroId, const std::string& path, Ref<Node> holder, bool click);
  static Task<> LoadModel(std::shared_ptr<ModelInfo> info);

  std::vector<std::shared_ptr<ModelInfo>> modelInfo;
};

// The stage that all views share, with its camera's bloom and the lights of forms and of the mini battle.
class UI3DHelper final : public Component {
 public:
  // Logs an error when there is none.
  static Ref<UI3DHelper> GetInstance();

  void Init(UI3D& view);
  void Show(UI3D& view);
  void Hide(UI3D& view);
  // Bloom comes on only in high detail. Answers whether it was on.
  bool SetPostEffect(bool enable);
  // Switches every light but the two main ones.
  void ShadowEnable(bool flag);
  void ChangeLight(bool battle);

 private:
  void OnCreate() override;

  static inline Ref<UI3DHelper> _instance;

  WIDGET(Node, m_transNormal3D);
  WIDGET(Node, ui_mlight);
  WIDGET(Node, mb_mlight);
  WIDGET(Node, ui_lightRoot);
  WIDGET(Node, mb_lightRoot);
  WIDGET(Camera, m_3dNormalCamera);
  Ref<Bloom> m_bo;
};
