// The bridge from the battle scene to its two forms, the battle screen and the result. Neither goes through the form
// manager, which sleeps during a battle: they are children of this node.
#pragma once

#include "platform/scene/node.h"

class UI_BattleUIPanel;

// Until Preload has made the forms, the other operations do nothing.
class UIBattle final : public Component {
 public:
  // The result form is made inactive, so its components are created when it is first shown.
  Task<> Preload();
  bool HasResult() const { return bool(m_result); }
  void ShowResult();
  void HideResult();
  void RefreshPetMp(int mp);
  // The camp restraint window is open.
  bool isPause() const;

 private:
  Ref<Node> m_result;
  Ref<UI_BattleUIPanel> m_bui;
};
