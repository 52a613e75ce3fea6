/*
 * Plays one music track and a fixed number of overlapping effects, both found by clip name in
 * m_myacDic, which OnCreate fills. PlayBGM stores the wanted track in m_nextAudioClip; Update then
 * fades the old one out, starts the wanted one and fades it in. An effect can silence the music
 * and put its channel in m_checkIndex, and Update brings the music back once those channels are
 * quiet.
 */
#include "core/sound_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "platform/os/clock.h"
#include "platform/os/log.h"
#include "platform/scene/scenes.h"

COMPONENT(MyAudioClip);
COMPONENT(SoundManager);

namespace {

constexpr int kMusicPriority = 100;
constexpr int kEffectPriority = 128;
constexpr float kResumeFadeIn = 0.1f;

}  // namespace

void SoundManager::OnCreate() {
  // The first manager wins and a later one removes itself, so the music runs on across scenes.
  if (Active) return node()->Destroy();
  Active = this;
  Scenes::KeepAcrossScenes(node());
  for (Ref<AudioSource>& channel : m_sfxChannel) {
    channel = node()->Add<AudioSource>();
    channel->priority = kEffectPriority;
  }
  m_bgmSource = node()->Add<AudioSource>();
  m_bgmSource->priority = kMusicPriority;
  for (const Ref<MyAudioClip>& entry : node()->GetAllInChildren<MyAudioClip>()) {
    // Keyed by clip name: of two entries that share one, the later stays.
    if (entry->_clip) m_myacDic[entry->_clip->name] = entry;
  }
}

void SoundManager::PlayBGM(const std::string& name, bool loop, float fadeOut, float fadeIn) {
  const auto entry = m_myacDic.find(name);
  if (entry == m_myacDic.end()) return Log::Error("PlayBGM name is not found : {}", name);
  m_nextLoop = loop;
  // The same track is not restarted while it plays; it starts again if it has fallen silent.
  if (entry->second == m_nextAudioClip) return ResumeMusic();
  // Stored even while music is off, so that EnableBGM(true) can start it later.
  m_nextAudioClip = entry->second;
  PlayBGMWithFade(m_nextAudioClip, loop, fadeIn, fadeOut);
}

void SoundManager::PlayBGMWithFade(Ref<MyAudioClip> clip, bool loop, float fadeIn, float fadeOut) {
  if (!GameManager::enableMusic()) return;
  m_fadeInTime = fadeIn;
  m_fadeOutTime = fadeOut;
  m_fadeInTimer = m_fadeOutTimer = 0;
  if (m_bgmSource->IsPlaying() && fadeOut > 0) {
    // Fades from the present volume, which may be below the clip's own if a fade-in was under way.
    m_curVolume = m_bgmSource->Volume();
    m_fadeMode = FadeMode::FadeOut;
  } else {
    StartMusic(clip, loop);
  }
}

void SoundManager::StartMusic(Ref<MyAudioClip> clip, bool loop) {
  if (!clip) return StopBGM();
  const bool fades = m_fadeInTime > 0;
  // StepFadeIn runs in FadeIn mode alone, so its division by m_fadeInTime never meets 0.
  m_fadeMode = fades ? FadeMode::FadeIn : FadeMode::None;
  m_bgmSource->clip = clip->_clip;
  m_bgmSource->loop = loop;
  m_bgmSource->SetVolume(fades ? 0 : clip->_volume);
  m_bgmSource->Play();
}

void SoundManager::ResumeMusic() {
  if (!m_bgmSource->IsPlaying()) PlayBGMWithFade(m_nextAudioClip, m_nextLoop, kResumeFadeIn, 0);
}

void SoundManager::EnableBGM(bool on) { on ? ResumeMusic() : StopBGM(); }

void SoundManager::StopBGM() {
  m_fadeMode = FadeMode::None;
  m_bgmSource->Stop();
}

void SoundManager::StopAll(bool withMusic) {
  if (withMusic) StopBGM();
  for (const Ref<AudioSource>& channel : m_sfxChannel) channel->Stop();
}

void SoundManager::Update() {
  if (m_fadeMode == FadeMode::FadeIn) {
    StepFadeIn();
  } else if (m_fadeMode == FadeMode::FadeOut) {
    StepFadeOut();
  }
  if (!m_checkIndex.empty()) ResumeAfterEffects();
}

void SoundManager::StepFadeIn() {
  m_fadeInTimer += Clock::Delta();
  const float fraction = std::min(1.0f, m_fadeInTimer / m_fadeInTime);
  m_bgmSource->SetVolume(m_myacDic.at(m_bgmSource->clip->name)->_volume * fraction);
  if (fraction == 1) m_fadeMode = FadeMode::None;
}

void SoundManager::StepFadeOut() {
  m_fadeOutTimer += Clock::UnscaledDelta();
  // Takes the latest request, which may have changed during the fade.
  if (m_fadeOutTimer >= m_fadeOutTime) return StartMusic(m_nextAudioClip, m_nextLoop);
  // From 0.8, a quarter of the way through gives 0.6.
  m_bgmSource->SetVolume(m_curVolume * (1 - m_fadeOutTimer / m_fadeOutTime));
}

void SoundManager::ResumeAfterEffects() {
  for (const int channel : m_checkIndex) {
    // One listed channel that still sounds holds the music back for all.
    if (m_sfxChannel[channel]->IsPlaying()) return;
  }
  ResumeMusic();
  m_checkIndex.clear();
}

int SoundManager::IdleChannelHolding(const std::string& name) const {
  for (int i = 0; i < m_sfxChannelsNumber; ++i) {
    const AudioSource& channel = *m_sfxChannel[i];
    if (channel.clip && channel.clip->name == name && !channel.IsPlaying()) return i;
  }
  return kNoChannel;
}

int SoundManager::IdleOrOldestChannel() const {
  for (int i = 0; i < m_sfxChannelsNumber; ++i) {
    if (!m_sfxChannel[i]->IsPlaying()) return i;
  }
  // With all channels busy, the one started longest ago is taken: start times 4, 2.5 and 3 give
  // index 1.
  return static_cast<int>(std::min_element(m_sfxUseTime.begin(), m_sfxUseTime.end()) - m_sfxUseTime.begin());
}

// A clip that several fighters ask for in one frame plays once: copies in step would only add up to a louder,
// clipped version of the same sound.
int SoundManager::ChannelStartedNow(const std::string& name) const {
  for (int i = 0; i < m_sfxChannelsNumber; ++i) {
    const AudioSource& channel = *m_sfxChannel[i];
    if (channel.clip && channel.clip->name == name && channel.IsPlaying() && m_sfxStartFrame[i] == Clock::Frame()) {
      return i;
    }
  }
  return kNoChannel;
}

int SoundManager::PlaySoundEffect(const std::string& name, bool loop, bool speed) {
  if (!GameManager::enableSF()) return kNoChannel;
  if (const int playing = ChannelStartedNow(name); playing != kNoChannel) return playing;
  int index = IdleChannelHolding(name);
  if (index == kNoChannel) {
    const auto entry = m_myacDic.find(name);
    if (entry == m_myacDic.end()) {
      Log::Error("PlaySoundEffect name is not found : {}", name);
      return kNoChannel;
    }
    index = IdleOrOldestChannel();
    AudioSource& channel = *m_sfxChannel[index];
    // A channel taken from a busy effect is still playing its old clip.
    channel.Stop();
    channel.clip = entry->second->_clip;
    channel.loop = loop;
    channel.SetVolume(entry->second->_volume);
  }
  // Set on every play, since a reused channel keeps the pitch of its last use.
  m_sfxChannel[index]->pitch = speed ? Clock::Scale() : 1;
  m_sfxChannel[index]->Play();
  // Feeds the choice in IdleOrOldestChannel; the frame below feeds ChannelStartedNow.
  m_sfxUseTime[index] = Clock::GameTime();
  m_sfxStartFrame[index] = Clock::Frame();
  return index;
}

void SoundManager::PlaySoundEffect(const std::string& name, FXSettings settings, bool loop) {
  if (name.empty()) return;
  // With effects off nothing would sound, so the music is left playing.
  if (settings != FXSettings::FX_Normal && GameManager::enableSF()) StopBGM();
  const int channel = PlaySoundEffect(name, loop, false);
  if (settings == FXSettings::FX_StopBGMAuto && channel != kNoChannel) m_checkIndex.push_back(channel);
}

void SoundManager::PlaySoundEffect(const std::vector<std::string>& names, FXSettings settings, bool loop) {
  // A longer list would make its own effects take channels from one another, so it is refused
  // whole.
  if (names.size() > m_sfxChannel.size()) {
    return Log::Error("PlaySoundEffect plays at most {} effects together", m_sfxChannel.size());
  }
  for (const std::string& name : names) PlaySoundEffect(name, settings, loop);
}
