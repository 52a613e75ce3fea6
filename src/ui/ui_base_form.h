// The base of every form of the main scene. The form manager owns the forms: it makes one on first use, keeps it after
// it closes and may then destroy it. A hidden or closed form stays active; only its canvas group is off.
//
// The settings are attributes of the layout's root (the first word is the default), and OnCreate may change them:
//   formType="Normal|PopUp"  showMode="Normal|Auto"  lucency="ImPenetrable|Lucency|Translucence|Pentrate"
//   fixed="Hide|Show|Keep"   animation="true|false"
// A button with id="m_CloseForm" closes the form. No override has to call the base, except one of Read.
#pragma once

#include <string>

#include "platform/platform.h"
#include "ui/args.h"
#include "ui/ui_form_const.h"

// A Normal form fills the screen and hides the forms below; a PopUp lies over them, on the mask.
enum class UIFormType { Normal, PopUp };
// With Auto, a click on the mask closes the pop-up.
enum class UIFormShowMode { Normal, Auto };
// The mask behind a pop-up: clear, light, dark, or none, so that clicks pass.
enum class UIFormLucenyType { Lucency, Translucence, ImPenetrable, Pentrate };
// What a form asks of the fixed layer.
enum class UIFixedType { Hide, Show, Keep };

struct UIType {
  ::UIFormType UIFormType = ::UIFormType::Normal;
  ::UIFormShowMode UIFormShowMode = ::UIFormShowMode::Normal;
  UIFormLucenyType UIFormLucencyType = UIFormLucenyType::ImPenetrable;
};

class UIBaseForm : public Component {
 public:
  static constexpr int kNotShown = -1;

  ::UIType UIType;
  UIFixedType m_needFixed = UIFixedType::Hide;
  bool m_needAnimation = true;
  // Raised after OnInitedData, OnClose, OnHiding and OnDisplay.
  Event<> openEvent, closeEvent, hideEvent, showEvent;

  UIFormConst Id() const { return m_id; }
  // Whether it is visible.
  bool IsActive() const { return _isActive; }
  // Whether it is in the show list, visible or covered.
  bool IsShown() const { return m_inShowIndex != kNotShown; }
  // Whether it is still growing to its size.
  bool IsOpening() const { return _tween.IsPlaying(); }
  // Whether it grows to its size when it opens with an animation.
  bool GrowsIn() const { return static_cast<bool>(_tween); }
  bool IsPopUp() const { return UIType.UIFormType == UIFormType::PopUp; }
  // The arguments of the last show.
  const Args& Params() const { return _params; }

  // Only the top form closes.
  void CloseUIForm();
  // The text of an id, or the id in decimal. It shows nothing.
  static std::string Show(int textId);
  // Replaces the click callback of the descendant with that name, if there is one.
  void RigisterButtonObjectEvent(std::string_view childName, Action onClick);

  void Read(Attributes& attributes) override;

 protected:
  // After each show, and again for every shown form after a battle.
  virtual void OnInitedData(const Args&) {}
  // Reaches visible forms and the main form. The first argument is, by convention, a refresh code.
  virtual void OnRefreshData(const Args&) {}
  // In every frame while it is visible.
  virtual void OnUpdate() {}
  virtual void OnClose() {}
  // When another form covers it, and when it is uncovered.
  virtual void OnHiding() {}
  virtual void OnDisplay() {}
  // Reaches visible forms and the main form.
  virtual void OnReconnect() {}
  void Update() override;

  OPTIONAL_WIDGET(Button, m_CloseForm);

 private:
  friend class UIManager;

  void Adopt(UIFormConst id);
  void CreateAnimation();
  void SetGrowth(float fraction);
  void HideWhenPreload();
  void Open(int showIndex, bool animation);
  void Display();
  void Hiding();
  void Close();
  void ApplyFixed() const;
  bool SetActiveByCanvasGroup(bool visible);

  UIFormConst m_id = UIFormConst::Null;
  int m_inShowIndex = kNotShown;
  bool _isActive = false;
  Ref<CanvasGroup> _canvasGroup;
  Args _params;
  Tween _tween;
};
