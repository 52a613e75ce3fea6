// Opens, refreshes and closes the forms of the main scene, by number. It loads a form on first use, keeps closed ones
// in a cache and keeps the show list in stacking order. Without a manager in the scene every operation does nothing.
// An error in a form's hook is logged and goes no further.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "ui/frame_rate_probe.h"
#include "ui/ui_base_form.h"

// One form of a jump.
struct UIJumpParams {
  UIFormConst id;
  Args data = {};
};

class UIManager final : public Component {
 public:
  // A loaded form opens inside the call, any other later. Showing a form that is in the show list does nothing. During
  // a battle only the last request is kept, and it opens afterwards.
  static void ShowUIForms(UIFormConst form, Args args = {});
  // A jump opens its forms over the main form, hiding what lay there; closing the last of them closes them all.
  static void JumpUIForms(UIFormConst form, Args args = {});
  static void JumpUIForms(std::vector<UIJumpParams> forms);
  static void JumpUIFormsNotHide(std::vector<UIJumpParams> forms);
  // Reaches a visible form, and the main form also while it is hidden.
  static void RefreshUIForms(UIFormConst form, const Args& args = {});
  // Only the top form closes.
  static void CloseUIForms(UIFormConst form);
  static void CloseUIForms(UIBaseForm& form);
  // Whether the form table has a row for the form, without which it can never be shown.
  static bool CanOpen(UIFormConst form);
  // Whether the form is loaded and visible.
  static bool isUIActive(UIFormConst form);
  // Empty when it is not loaded.
  static Ref<UIBaseForm> LoadedForm(UIFormConst form);
  // Whether a show waits for the form's template. Another show meanwhile is refused with an error, so that code which
  // may run more than once for one opening asks first.
  static bool isUILoading(UIFormConst form);
  // Bottom first.
  static std::vector<Ref<UIBaseForm>> ShownForms();

  // Loads, hidden, the forms that the bundle table lists for this level; only once.
  static Task<> Preload(int level);
  // Must come before any other show. It ends by closing the loading screen.
  static void ShowMainUI(UIFormConst form);
  static void ShowFixed(bool show);
  // Around a battle.
  static void ChangeSceneBefore();
  static void ChangeSceneAfter();
  // Destroys every closed form but the main one.
  static void ReleaseCache();
  static bool showAnimation();
  // Logs an error when there is none.
  static Ref<UIManager> GetInstance();

  WIDGET(Node, m_transFixed);

 private:
  // Show indexes: of the top form before a jump, and of the jump's last form.
  struct JumpInfo {
    int findex;
    int tindex;
    bool operator==(const JumpInfo&) const = default;
  };

  void OnCreate() override;
  void OnDisable() override;
  void Update() override;
  void Reconnected();

  Task<> ShowLocked(UIJumpParams request);
  Task<> ShowMain(UIFormConst id);
  Task<bool> Show(UIJumpParams request);
  void Open(UIBaseForm& form, const Args& args);
  void HideCovered();
  void PlaceMask(const Ref<UIBaseForm>& form);

  // `toShow` when the form is to be shown as soon as it is made, rather than kept for later.
  Task<Ref<UIBaseForm>> Load(UIFormConst id, bool toShow = false);
  Ref<UIBaseForm> MakeForm(UIFormConst id, const std::shared_ptr<const Prefab>& prefab);
  Task<> PreloadForm(UIFormConst id);

  Task<> Jump(std::vector<UIJumpParams> forms, bool needHide);
  void HideForJump(int floor);
  void ShortenJump(JumpInfo jump, int opened);
  int JumpFloor() const { return _jumpStack.empty() ? 0 : _jumpStack.back().tindex; }

  void Close(UIBaseForm& form);
  void CloseJump();
  void CloseTop();
  void UncoverAfterJump();
  void TrimCache();
  std::vector<UIFormConst> ClosedForms() const;
  void DestroyForm(UIFormConst id);

  Ref<UIBaseForm> Find(UIFormConst id) const;
  Ref<UIBaseForm> Top() const { return _listShowUIForms.empty() ? nullptr : _listShowUIForms.back(); }
  int TopIndex() const { return static_cast<int>(_listShowUIForms.size()) - 1; }
  std::vector<Ref<UIBaseForm>> FromTopDownTo(int index) const;
  bool TakesUpdates(const UIBaseForm& form) const { return form.Id() == m_mainUI || form.IsActive(); }
  void SetMainVisible(bool visible);

  static inline Ref<UIManager> _instance;

  WIDGET(Canvas, m_transCanvas);
  WIDGET(Node, m_transNormal);
  WIDGET(Node, m_transPopUp);
  WIDGET(EventSystem, m_es);

  std::map<UIFormConst, Ref<UIBaseForm>> _dictALLUIForms;
  // How often each form was shown again; it outlives the form.
  std::map<UIFormConst, unsigned> _dictALLCount;
  std::vector<Ref<UIBaseForm>> _listShowUIForms;
  std::vector<JumpInfo> _jumpStack;
  // The forms whose template is on its way, and those of them that a show waits for.
  std::set<UIFormConst> m_loading;
  std::set<UIFormConst> m_awaited;
  UIFormConst m_mainUI = UIFormConst::Null;
  bool m_showAnimation = true;
  bool m_preload = false;
  // A battle is on, and what was asked for meanwhile.
  bool m_changed = false;
  std::optional<UIJumpParams> m_changedUI;
  FrameRateProbe m_probe;
};
