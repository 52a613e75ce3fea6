// Plays the music and the sound effects, by clip name, as far as the player's two sound switches allow.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/fields.h"

// One entry of the sound player's clip list, which is its children.
class MyAudioClip final : public Component {
 public:
  PROPERTY(std::shared_ptr<AudioClip>, _clip);
  PROPERTY(float, _volume, 1);
};

// One music source with fades, and five effect channels. The first main scene makes it from the "Sound" template, so
// test `Active` before use; it then stays for the run. An unknown name is logged.
class SoundManager final : public Component {
 public:
  // What an effect does to the music: nothing, stop it, or stop it until the effect is over.
  enum class FXSettings { FX_Normal, FX_StopBGM, FX_StopBGMAuto };
  static constexpr int kNoChannel = -1;
  static inline Ref<SoundManager> Active;

  void PlayBGM(const std::string& name, bool loop = true, float fadeOut = 0.5f, float fadeIn = 0.5f);
  void PlayBGMWithFade(Ref<MyAudioClip> clip, bool loop, float fadeIn, float fadeOut);
  void EnableBGM(bool on);
  void StopBGM();
  void StopAll(bool withMusic);

  // Gives the channel that plays it. With `speed` the pitch follows the time scale. Asked again in the same frame, it
  // gives the same channel.
  int PlaySoundEffect(const std::string& name, bool loop = false, bool speed = false);
  void PlaySoundEffect(const std::string& name, FXSettings settings, bool loop);
  // Up to five at once.
  void PlaySoundEffect(const std::vector<std::string>& names, FXSettings settings, bool loop);

  const AudioSource& Music() const { return *m_bgmSource; }

 private:
  enum class FadeMode { None, FadeIn, FadeOut };
  static constexpr int m_sfxChannelsNumber = 5;

  void OnCreate() override;
  void Update() override;
  void StartMusic(Ref<MyAudioClip> clip, bool loop);
  void ResumeMusic();
  void StepFadeIn();
  void StepFadeOut();
  void ResumeAfterEffects();
  int ChannelStartedNow(const std::string& name) const;
  int IdleChannelHolding(const std::string& name) const;
  int IdleOrOldestChannel() const;

  std::map<std::string, Ref<MyAudioClip>> m_myacDic;
  Ref<AudioSource> m_bgmSource;
  std::array<Ref<AudioSource>, m_sfxChannelsNumber> m_sfxChannel;
  std::array<double, m_sfxChannelsNumber> m_sfxUseTime{};
  // Game time may stand still over several frames, so a frame number tells what started in this one.
  std::array<int64_t, m_sfxChannelsNumber> m_sfxStartFrame{};
  // The channels whose end resumes the music.
  std::vector<int> m_checkIndex;

  // The current music, or the one that follows the fade-out.
  Ref<MyAudioClip> m_nextAudioClip;
  bool m_nextLoop = true;
  FadeMode m_fadeMode = FadeMode::None;
  float m_curVolume = 0;  // where the fade-out started
  float m_fadeOutTime = 0;
  float m_fadeOutTimer = 0;
  float m_fadeInTime = 0;
  float m_fadeInTimer = 0;
};
