/*
 * Plays a node's clips through the active sound manager. On creation the first widget found, in
 * the order form, toggle, button, gets PlaySound as a listener. Other code may call PlaySound
 * itself, with or without an index.
 */
#include "core/ui_sound.h"

#include "platform/os/clock.h"
#include "platform/ui/controls.h"
#include "ui/ui_base_form.h"

COMPONENT(UISound);

void UISound::OnCreate() {
  if (m_ClipsName.empty() || m_Type == PlayType::ManualType) return;
  const auto play = [this] { PlaySound(); };
  if (const Ref<UIBaseForm> form = node()->Get<UIBaseForm>()) {
    form->openEvent.Add(this, play);
  } else if (const Ref<Toggle> toggle = node()->Get<Toggle>()) {
    toggle->onChange.Add(this, play);
  } else if (const Ref<Button> button = node()->Get<Button>()) {
    button->onClick.Add(this, play);
  }
}

void UISound::PlaySound(int index) {
  const Ref<SoundManager> player = SoundManager::Active;
  const int count = static_cast<int>(m_ClipsName.size());
  if (!player || count == 0 || index >= count) return;
  // A negative index leaves the choice to the play type; NormalType and ManualType both take clip
  // 0.
  if (index < 0) {
    if (m_Type == PlayType::TogetherType) return player->PlaySoundEffect(m_ClipsName, m_fxSettings, false);
    index = m_Type == PlayType::RandomType ? Random::Range(0, count) : 0;
  }
  if (m_isBGM) return player->PlayBGM(m_ClipsName[index]);
  player->PlaySoundEffect(m_ClipsName[index], m_fxSettings, false);
}
