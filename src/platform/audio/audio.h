// Sound. Playing is timed by the clock and not by the device, so everything behaves the same without one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/scene/node.h"

// A 16-bit mono WAV file.
class AudioClip final : public Asset {
 public:
  static std::shared_ptr<AudioClip> Decode(std::string wav, const std::string& path);
  ~AudioClip() override;

  float Length() const { return m_length; }

 private:
  friend class AudioSource;
  unsigned Buffer();

  // The file as read, until the device has its samples.
  std::string m_file;
  std::string_view m_samples;
  int m_rate = 0;
  float m_length = 0;
  unsigned m_buffer = 0;
};

// Plays one clip at a time. When the device runs out of voices, the source with the highest priority number goes mute.
class AudioSource final : public Component {
 public:
  // These take effect at the next Play.
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float pitch = 1;
  int priority = 128;

  ~AudioSource() override;
  void Play();
  void Stop();
  bool IsPlaying() const;
  float Volume() const { return m_volume; }
  void SetVolume(float volume);

 private:
  void OnDisable() override { Stop(); }
  bool TakeVoice();
  void ReleaseVoice();

  std::shared_ptr<AudioClip> m_playing;
  double m_endsAt = 0;
  float m_volume = 1;
  unsigned m_voice = 0;
};

// For the engine.
namespace AudioDevice {
void Open();
void Close();
}  // namespace AudioDevice
