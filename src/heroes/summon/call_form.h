// The summon form. It keeps the energy bar and the last draw; its two pages follow its events.
#pragma once

#include "ui/form.h"
#include "ui/widgets/decorations.h"

// The three ways to summon, and the two buttons of each. Layouts give both by number.
enum class CallTable { Normal, Diamond, Friendship };
enum class CallCount { Single, TenFold };
enum class CallPage { Select, Result };

// Opens on the summon page, and turns to the result page for every draw.
class UI_CallHeroPanel final : public UIBaseForm {
 public:
  static inline Ref<UI_CallHeroPanel> mInstance;

  void ShowCallWin() { ShowPage(CallPage::Select); }
  void ShowCallResultWin() { ShowPage(CallPage::Result); }

  Event<CallPage> OnClickTag;
  Event<CallPage> OnRefreshWin;
  Event<> OnCloseWin;
  // The hero table ids of the last draw.
  std::vector<int> mAwarItems;
  // The last press on the summon page, which the result page offers again.
  CallTable mClickTableType = CallTable::Normal;
  CallCount mClickBtnIndex = CallCount::Single;

 private:
  void OnCreate() override;
  void OnInitedData(const Args&) override;
  void OnRefreshData(const Args& args) override;
  void ShowPage(CallPage page);
  void ClosePanel();
  void SetSlider();
  void SetDiamondNum();
  void ClickGetHero();

  WIDGET(Button, mCloseBtn);
  WIDGET(Button, mAddDiamondBtn);
  WIDGET(Button, mGetHeroBtn);
  WIDGET(Button, mRuleBtn);
  WIDGET(Slider, mSlider);
  WIDGET(Text, mSliderNum);
  WIDGET(Node, mEyeObj);
  WIDGET(UI_BlinkingBlinking, mBling);
  WIDGET(Text, mOwnerDiamond);
  bool m_energyReady = false;
};
