// The form that sends test commands to the game server, which decides what they do.
#include "core/state/refresh_codes.h"
#include "devtools/debug_info.h"
#include "devtools/typed_number.h"
#include "net/net_game_manager.h"
#include "ui/form.h"

namespace {

// A command's word is the name of its button. An empty field repeats what it held last.
class GMTool final : public UIBaseForm {
  void OnCreate() override {
    UIType.UIFormType = UIFormType::PopUp;
    // The buttons share one handler, and the name of the clicked node is what goes to the server.
    // Renaming a button in the layout therefore changes the command it sends.
    for (const Ref<Button>& button :
         {additemButton, wearequipButton, addheroButton, m_addinstance, m_tower, m_artifact, m_dungeonBtn}) {
      button->onClick.Add(this, [this, button] { GMOnClick(button->node()->Name()); });
    }
    m_CloseBtn->onClick.Add(this, &GMTool::CloseUIForm);
    m_closeFPSGM->onClick.Add(this, &GMTool::CloseFPSGM);
  }

  // The id is taken over before the number is read. When TypedNumber throws, nothing is sent, but
  // the new id is kept and goes out with the next command that leaves the id field empty.
  void GMOnClick(const std::string& name) {
    if (!m_ItemTabId->GetText().empty()) ItemTabId = m_ItemTabId->GetText();
    if (!m_ItemNum->GetText().empty()) ItemNum = TypedNumber(*m_ItemNum);
    QuestGM(name, ItemTabId, ItemNum);
  }

  // The id travels as the text that was typed, while the number travels as an integer.
  static void QuestGM(const std::string& order, const std::string& itemTabId, int itemNum) {
    NetGameManager::sendmsg(GAME_MSG_ID_GM, {{"name", order}, {"num1", itemTabId}, {"num2", itemNum}});
  }

  void CloseFPSGM() {
    // The overlay is there only if a scene or layout has placed one, so Active can be null.
    if (DebugInfo::Active) DebugInfo::Active->SetVisible(false);
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::HideGM});
    CloseUIForm();
  }

  WIDGET(Button, additemButton);
  WIDGET(Button, wearequipButton);
  WIDGET(Button, addheroButton);
  WIDGET(Button, m_addinstance);
  WIDGET(Button, m_tower);
  WIDGET(Button, m_artifact);
  WIDGET(Button, m_dungeonBtn);
  WIDGET(InputField, m_ItemTabId);
  WIDGET(InputField, m_ItemNum);
  WIDGET(Button, m_CloseBtn);
  WIDGET(Button, m_closeFPSGM);
  std::string ItemTabId;
  // Stays 0 until a number has been typed.
  int ItemNum = 0;
};
COMPONENT(GMTool);

}  // namespace
