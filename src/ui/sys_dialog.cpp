/*
 * Keeps a single request and shows it; a new one overwrites it, except that Interrupt saves the
 * one on show inside its own Cancel.
 */
#include "ui/sys_dialog.h"

COMPONENT(SysDialog);

void SysDialog::OnCreate() {
  if (!mInstance) mInstance = this;
  for (const Ref<Button>& ok : {m_OkBtn, m_OneOkBtn}) ok->onClick.Add(this, [this] { Answer(m_request.ok); });
  m_CancelBtn->onClick.Add(this, [this] { Answer(m_request.cancel.value()); });
  SetActive(false);
}

void SysDialog::ShowMsgBox1(int textId, Action ok) {
  if (mInstance) mInstance->Show({textId, std::move(ok)});
}

void SysDialog::ShowMsgBox2(int textId, Action ok, Action cancel) {
  if (mInstance) mInstance->Show({textId, std::move(ok), std::move(cancel)});
}

void SysDialog::Interrupt(int textId, Action ok) {
  if (!mInstance) return;
  SysDialog* dialog = mInstance.Get();
  Action cancel;
  if (dialog->node()->IsActive()) {
    const Request displaced = dialog->m_request;
    // An interruption of an interruption takes over its Cancel: if B and then C interrupt A,
    // Cancel on C brings back A.
    cancel = displaced.interrupts ? *displaced.cancel : Action(dialog, [=] { dialog->Show(displaced); });
  }
  dialog->Show({textId, std::move(ok), cancel, true});
}

void SysDialog::Show(Request request) {
  m_request = std::move(request);
  const bool twoButtons = m_request.cancel.has_value();
  m_Des->SetTextId(m_request.textId);
  m_OkBtn->SetActive(twoButtons);
  m_CancelBtn->SetActive(twoButtons);
  m_OneOkBtn->SetActive(!twoButtons);
  SetActive(true);
}

void SysDialog::Answer(Action callback) {
  // Hiding comes first because the callback may show the next dialog, and the callback is a copy
  // because Show overwrites m_request.
  SetActive(false);
  callback();
}
