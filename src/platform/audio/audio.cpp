/*
 * Decodes WAV files into clips and plays them through OpenAL, sharing a small pool of voices among
 * the sources. A clip keeps its samples in memory until the first source to get a voice has them
 * uploaded. Whether a source is playing follows from the clock alone, so a source without a voice
 * still runs its course in silence.
 */
#include "platform/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/os/clock.h"
#include "platform/os/log.h"
#include "platform/scene/fields.h"

namespace {

constexpr size_t kVoices = 16;
constexpr float kLowestPitch = 0.01f;

ALCcontext* g_context = nullptr;
// The sources that hold a voice now, at most kVoices of them. The pointers own nothing, so a
// source must leave the list before it dies.
std::vector<AudioSource*> g_voiced;

template <class Number>
Number ReadAt(std::string_view bytes, size_t offset) {
  Number number{};
  if (offset + sizeof number > bytes.size()) throw std::runtime_error("the sound file is cut short");
  std::memcpy(&number, bytes.data() + offset, sizeof number);
  return number;
}

// Walks the chunks until the name matches. When none does, ReadAt throws at the end of the file,
// which is what ends the loop.
std::string_view Chunk(std::string_view wav, std::string_view name) {
  constexpr size_t kFileHead = 12, kChunkHead = 8;
  for (size_t at = kFileHead;;) {
    const size_t size = ReadAt<uint32_t>(wav, at + 4);
    if (wav.substr(at, 4) == name) return wav.substr(at + kChunkHead, size);
    // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
    at += kChunkHead + size + size % 2;
  }
}

const AssetType kClips(".wav", AudioClip::Decode, true);

}  // namespace

COMPONENT(AudioSource);

std::shared_ptr<AudioClip> AudioClip::Decode(std::string wav, const std::string&) {
  const std::string_view format = Chunk(wav, "fmt ");
  const bool plainMono = ReadAt<uint16_t>(format, 0) == 1 && ReadAt<uint16_t>(format, 2) == 1;
  auto clip = std::make_shared<AudioClip>();
  clip->m_rate = ReadAt<int32_t>(format, 4);
  if (!plainMono || ReadAt<uint16_t>(format, 14) != 16 || clip->m_rate <= 0) {
    throw std::runtime_error("a sound must be 16-bit mono");
  }
  // The samples stay where they were read, since a copy of a track's megabytes would hold up the start.
  const std::string_view samples = Chunk(wav, "data");
  // Moving a short string copies its characters elsewhere, so the view is rebuilt from its offset
  // after the move.
  const size_t offset = samples.data() - wav.data();
  clip->m_file = std::move(wav);
  clip->m_samples = std::string_view(clip->m_file).substr(offset, samples.size());
  clip->m_length = static_cast<float>(clip->m_samples.size() / sizeof(int16_t)) / static_cast<float>(clip->m_rate);
  return clip;
}

AudioClip::~AudioClip() {
  // A clip that failed its decoding on another thread never had a buffer, and reads nothing shared as it goes.
  if (m_buffer && g_context) alDeleteBuffers(1, &m_buffer);
}

unsigned AudioClip::Buffer() {
  if (!m_buffer) {
    alGenBuffers(1, &m_buffer);
    // The mask drops an odd last byte, which is half a sample.
    alBufferData(m_buffer, AL_FORMAT_MONO16, m_samples.data(), static_cast<int>(m_samples.size() & ~size_t{1}), m_rate);
    m_samples = {};
    m_file = std::string();
  }
  return m_buffer;
}

AudioSource::~AudioSource() { ReleaseVoice(); }

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  const float speed = std::max(pitch, kLowestPitch);
  m_playing = clip;
  // A clip of 3 seconds at pitch 1.5 ends after 2. Both fields must be set before TakeVoice, which
  // ranks this source by IsPlaying.
  m_endsAt = loop ? std::numeric_limits<double>::infinity() : Clock::Now() + clip->Length() / speed;
  if (!TakeVoice()) return;
  alSourcei(m_voice, AL_BUFFER, static_cast<int>(clip->Buffer()));
  alSourcei(m_voice, AL_LOOPING, loop);
  alSourcef(m_voice, AL_PITCH, speed);
  alSourcef(m_voice, AL_GAIN, m_volume);
  alSourcePlay(m_voice);
}

void AudioSource::Stop() {
  // The voice goes first, because OpenAL won't delete a buffer still attached to a source, and
  // dropping the clip may delete its buffer.
  ReleaseVoice();
  m_playing = nullptr;
}

bool AudioSource::IsPlaying() const { return m_playing && Clock::Now() < m_endsAt; }

void AudioSource::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.f, 1.f);
  if (m_voice) alSourcef(m_voice, AL_GAIN, m_volume);
}

bool AudioSource::TakeVoice() {
  if (!g_context) return false;
  if (g_voiced.size() == kVoices) {
    // Finished sources rank above playing ones, then higher priority numbers above lower, and the
    // highest rank loses its voice. A finished source of priority 0 thus yields before a playing
    // one of 200. On a tie the newcomer wins.
    const auto rank = [](const AudioSource* source) { return std::pair(!source->IsPlaying(), source->priority); };
    AudioSource* least = *std::max_element(g_voiced.begin(), g_voiced.end(),
                                           [&](const auto* a, const auto* b) { return rank(a) < rank(b); });
    if (rank(least) < rank(this)) return false;
    least->ReleaseVoice();
  }
  alGenSources(1, &m_voice);
  if (m_voice) g_voiced.push_back(this);
  return m_voice != 0;
}

void AudioSource::ReleaseVoice() {
  if (!m_voice) return;
  alDeleteSources(1, &m_voice);
  m_voice = 0;
  std::erase(g_voiced, this);
}

void AudioDevice::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  g_context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (g_context) {
    alcMakeContextCurrent(g_context);
    return;
  }
  if (device) alcCloseDevice(device);
  Log::Warning("There is no sound device, so the game is silent; connect one and start again to hear it.");
}

void AudioDevice::Close() {
  if (!g_context) return;
  // The device must be asked for while the context still exists.
  ALCdevice* device = alcGetContextsDevice(g_context);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(std::exchange(g_context, nullptr));
  alcCloseDevice(device);
}
