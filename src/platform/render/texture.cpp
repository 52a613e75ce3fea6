#include "platform/render/texture.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>

#include "platform/os/clock.h"
#include "platform/os/screen.h"
#include "platform/os/side_by_side.h"
#include "platform/render/atlas.h"
#include "platform/render/packed_picture.h"

namespace {

constexpr int kMaxSide = 4096;
constexpr int kPageWidth = 2048, kPageHeight = 2560;
// The atlas keeps to one page, so that all of a screen's pictures can share their draw calls. Sprites that find it full
// use their own texture until it is emptied, which a screen that needs more than a page must not cause in every frame.
constexpr int64_t kFramesBetweenEmptyings = 60;
// A large picture goes to the card in strips, so that it is never whole in memory twice.
using packed_picture::kStripRows;
// A picture is halved at most so often for the atlas. Its strips then halve as the whole does, their rows pairing up
// as the whole's do.
constexpr int kMostHalvings = 2;
static_assert(kStripRows % (1 << kMostHalvings) == 0);
// What the buffers of strips unpacked ahead of the one going to the card may take, about eight strips of the widest
// pictures, and how many there may be. Each strip's buffer is used again by a later strip.
constexpr size_t kStripBufferBytes = 4 << 20;
constexpr size_t kFewestStripBuffers = 2, kMostStripBuffers = 16;
// Workers that unpack a picture's strips side by side. Four unpack a strip in about the time its upload takes, which
// more would not shorten; the rest of the threads are left to the rasteriser and the bundles.
constexpr size_t kStripUnpackers = 4;
// Runs are mostly a few pixels long.
constexpr size_t kShortPiece = 8;
using packed_picture::kMaxAtlasedSide;
// What sprites' own textures may take before those not drawn for longest are given up.
constexpr size_t kOwnTextureBudget = 24 << 20;
// A pixel at least this large has the whole of its alpha byte set.
constexpr uint32_t kOpaqueAlpha = 0xFF000000;

// Never freed, like the atlas: statics may hold sprites until the process exits.
std::vector<Sprite*>& Uploaded() {
  static auto* sprites = new std::vector<Sprite*>;
  return *sprites;
}

struct SpriteAtlas {
  Atlas atlas{kPageWidth, kPageHeight};
  // By content, so that a sprite that is unloaded and loaded again finds its old place.
  std::map<std::tuple<std::string, size_t, int>, TextureRegion> placed;
  int epoch = 0;
  int64_t emptiedAt = 0;
  bool overflowed = false;
};

// What a render target that went left behind.
struct SpareTarget {
  int width = 0;
  int height = 0;
  bool hasDepth = false;
  unsigned texture = 0;
  unsigned framebuffer = 0;
  unsigned depth = 0;

  void Free() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (depth) glDeleteRenderbuffers(1, &depth);
    if (texture) glDeleteTextures(1, &texture);
    *this = {};
  }
};

SpareTarget& Spare() {
  static auto* spare = new SpareTarget;
  return *spare;
}

// The last frame in which pictures were bound, and the one before it: what that one bound is still on the screen,
// however many frames since have gone undrawn, as they do while the window is minimised.
int64_t g_boundFrame = 0;
int64_t g_shownFrame = 0;

void NoteBound(int64_t& lastBound) {
  const int64_t frame = Clock::Frame();
  if (g_boundFrame != frame) g_shownFrame = std::exchange(g_boundFrame, frame);
  lastBound = frame;
}

SpriteAtlas& TheAtlas() {
  static auto* atlas = new SpriteAtlas;
  return *atlas;
}

// What Bitmap::Halved leaves of a side.
int HalvedSide(int side, int halvings) {
  for (int i = 0; i < halvings; ++i) side = (side + 1) / 2;
  return side;
}

size_t ByteSize(const Texture& texture) { return size_t{4} * texture.Width() * texture.Height(); }

[[noreturn]] void FailDamaged() { throw std::runtime_error("the picture is damaged"); }

// A run's head comes in groups of seven bits, low group first, each byte but the last with its top bit set.
constexpr int kGroupBits = 7;
constexpr unsigned kMoreBit = 0x80;
constexpr int kLastShift = 28;

// Calls visit(kind, first, count, literal bytes) for each run from byte `from` to the end, having checked that it lies
// within the `total` pixels that they make and looks back no further than their first.
template <class Visit>
void ForEachRun(std::string_view bytes, size_t from, size_t width, size_t total, Visit visit) {
  using packed_picture::Run;
  const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t done = 0;
  for (size_t at = from; at < bytes.size();) {
    // Most heads are a single byte, which is all the loop asks of them.
    size_t head = data[at++];
    if (head & kMoreBit) {
      head &= ~kMoreBit;
      for (int shift = kGroupBits, more = 1; more; shift += kGroupBits) {
        if (at == bytes.size() || shift > kLastShift) FailDamaged();
        more = data[at] & kMoreBit;
        head |= static_cast<size_t>(data[at++] & ~kMoreBit) << shift;
      }
    }
    const auto kind = static_cast<Run>(head & ((1 << packed_picture::kKindBits) - 1));
    const size_t count = head >> packed_picture::kKindBits;
    const size_t literalBytes = kind == Run::Literal ? count * sizeof(uint32_t) : 0;
    const size_t looksBack = kind == Run::Literal ? 0 : kind == Run::Repeat ? 1 : width;
    if (count == 0 || count > total - done || literalBytes > bytes.size() - at || looksBack > done) FailDamaged();
    visit(kind, done, count, bytes.data() + at);
    at += literalBytes;
    done += count;
  }
  if (done != total) FailDamaged();
}

using Take = std::function<void(int, const Bitmap&)>;

// Unpacks the runs from byte `from` on, which make `total` pixels, into `strip` (whose pixels hold `rows` rows), and
// gives each strip as take(y, strip), counting rows from `firstRow`; the last may have fewer rows.
void UnpackRuns(std::string_view packed, size_t from, size_t width, size_t total, int rows, int firstRow, Bitmap& strip,
                const Take& take) {
  using packed_picture::Run;
  const size_t stripSize = width * rows;
  // The strip is a ring: a run that looks back from its first row finds the last row of the strip before. Runs are
  // short, so the place in the row and in the strip is carried along rather than divided out for each piece.
  uint32_t* const pixels = strip.pixels.data();
  const char* const packedEnd = packed.data() + packed.size();
  size_t column = 0, inStrip = 0;
  ForEachRun(packed, from, width, total, [&](Run kind, size_t at, size_t count, const char* literals) {
    while (count > 0) {
      const size_t piece = std::min(count, width - column);
      uint32_t* out = pixels + inStrip;
      // A short piece is copied at a fixed length, which spares a call and its branches. What it writes past its end
      // stays in its own row, where nothing is read before later pieces write it; with one row to a strip, though,
      // the rest of the row still holds the row before, which is yet to be read.
      const bool isShort = rows > 1 && piece <= kShortPiece && column + kShortPiece <= width;
      if (kind == Run::Literal) {
        if (isShort && literals + kShortPiece * sizeof *out <= packedEnd) {
          std::memcpy(out, literals, kShortPiece * sizeof *out);
        } else {
          std::memcpy(out, literals, piece * sizeof *out);
        }
        literals += piece * sizeof *out;
      } else if (kind == Run::Repeat) {
        const uint32_t last = pixels[inStrip > 0 ? inStrip - 1 : stripSize - 1];
        std::fill_n(out, isShort ? kShortPiece : piece, last);
      } else {
        // Then the row before lies a whole row or more away, and the two cannot overlap.
        const uint32_t* before = pixels + (inStrip >= width ? inStrip - width : inStrip + stripSize - width);
        if (isShort) {
          std::memcpy(out, before, kShortPiece * sizeof *out);
        } else {
          std::memmove(out, before, piece * sizeof *out);
        }
      }
      count -= piece;
      at += piece;
      inStrip += piece;
      column += piece;
      if (column == width) column = 0;
      if (inStrip != stripSize && at != total) continue;
      strip.height = static_cast<int>((inStrip - 1) / width + 1);
      take(firstRow + static_cast<int>(at / width) - strip.height, strip);
      if (inStrip == stripSize) inStrip = 0;
    }
  });
}

// Hands the strips of a picture whose strips unpack alone from the workers that unpack them to the thread that takes
// them, in order. A strip waits for its buffer until the strip that used it before has been taken.
class StripRelay {
 public:
  StripRelay(std::string_view packed, const std::vector<uint32_t>& starts, size_t width, size_t height)
      : m_packed(packed),
        m_starts(starts),
        m_width(width),
        m_height(height),
        m_buffers(std::clamp(kStripBufferBytes / (width * kStripRows * sizeof(uint32_t)), kFewestStripBuffers,
                             kMostStripBuffers)),
        m_states(starts.size()) {}

  std::vector<std::function<void()>> Jobs() {
    std::vector<std::function<void()>> jobs;
    for (size_t strip = 0; strip < m_starts.size(); ++strip) jobs.emplace_back([this, strip] { Unpack(strip); });
    return jobs;
  }

  // On the taking thread, while the workers unpack: runs `meanwhile`, then takes each strip as it comes, and stops at
  // one that failed, whose failure the jobs report.
  void Drain(const std::function<void()>& meanwhile, const Take& take) {
    // Whatever ends the draining, strips still waiting for a buffer must not wait for good.
    struct Stop {
      StripRelay& relay;
      ~Stop() {
        const std::scoped_lock lock(relay.m_mutex);
        relay.m_stopped = true;
        relay.m_changed.notify_all();
      }
    } stop{*this};
    meanwhile();
    for (size_t strip = 0; strip < m_starts.size(); ++strip) {
      {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_states[strip] != State::Waiting; });
        if (m_states[strip] == State::Failed) return;
      }
      take(static_cast<int>(strip) * kStripRows, m_buffers[strip % m_buffers.size()]);
      const std::scoped_lock lock(m_mutex);
      m_taken = strip + 1;
      m_changed.notify_all();
    }
  }

 private:
  enum class State : uint8_t { Waiting, Unpacked, Failed };

  void Unpack(size_t strip) {
    {
      std::unique_lock lock(m_mutex);
      m_changed.wait(lock, [&] { return strip < m_taken + m_buffers.size() || m_stopped; });
      if (m_stopped) return;
    }
    State state = State::Failed;
    struct Report {
      StripRelay& relay;
      size_t strip;
      const State& state;
      ~Report() {
        const std::scoped_lock lock(relay.m_mutex);
        relay.m_states[strip] = state;
        relay.m_changed.notify_all();
      }
    } report{*this, strip, state};
    // The buffer is made by the job that first uses it, so that its pages are faulted in on a worker.
    Bitmap& buffer = m_buffers[strip % m_buffers.size()];
    if (buffer.pixels.empty())
      buffer = {static_cast<int>(m_width), kStripRows, std::vector<uint32_t>(m_width * kStripRows)};
    const size_t firstRow = strip * kStripRows, rows = std::min<size_t>(kStripRows, m_height - firstRow);
    const size_t end = strip + 1 < m_starts.size() ? m_starts[strip + 1] : m_packed.size();
    UnpackRuns(m_packed.substr(0, end), m_starts[strip], m_width, m_width * rows, kStripRows, 0, buffer,
               [](int, const Bitmap&) {});
    state = State::Unpacked;
  }

  const std::string_view m_packed;
  const std::vector<uint32_t>& m_starts;
  const size_t m_width;
  const size_t m_height;
  std::vector<Bitmap> m_buffers;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<State> m_states;
  size_t m_taken = 0;
  bool m_stopped = false;
};

const AssetType kSprites(".png", Sprite::Decode, true);
const AssetType kMaps(".jpg", Sprite::Decode, true);

}  // namespace

Bitmap Bitmap::Halved() const {
  Bitmap half{(width + 1) / 2, (height + 1) / 2};
  half.pixels.reserve(half.width * half.height);
  for (int y = 0; y < height; y += 2) {
    for (int x = 0; x < width; x += 2) {
      // Two channels are summed at a time, each in sixteen bits.
      constexpr uint32_t kEveryOther = 0x00FF00FF;
      uint32_t even = 0, odd = 0;
      for (int corner = 0; corner < 4; ++corner) {
        const uint32_t pixel =
            pixels[std::min(y + corner / 2, height - 1) * width + std::min(x + corner % 2, width - 1)];
        even += pixel & kEveryOther;
        odd += pixel >> 8 & kEveryOther;
      }
      half.pixels.push_back((even >> 2 & kEveryOther) | (odd >> 2 & kEveryOther) << 8);
    }
  }
  return half;
}

void Bitmap::SavePng(const std::string& file) const {
  std::vector<uint32_t> topFirst;
  for (int y = height; y > 0; --y)
    topFirst.insert(topFirst.end(), pixels.begin() + (y - 1) * width, pixels.begin() + y * width);
  for (uint32_t& pixel : topFirst) pixel |= 0xFF000000;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(topFirst.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
}

Texture::~Texture() { Release(); }

const std::shared_ptr<Texture>& Texture::White() {
  static const auto white = [] {
    auto texture = std::make_shared<Texture>(1, 1);
    texture->Upload(0, 0, {1, 1, {0xFFFFFFFF}});
    return texture;
  }();
  return white;
}

void Texture::Bind(int unit) {
  NoteBound(m_lastBoundFrame);
  glActiveTexture(GL_TEXTURE0 + unit);
  if (m_handle) return glBindTexture(GL_TEXTURE_2D, m_handle);
  glGenTextures(1, &m_handle);
  glBindTexture(GL_TEXTURE_2D, m_handle);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  Allocate();
}

void Texture::KeepAsDrawn() { NoteBound(m_lastBoundFrame); }

void Texture::Allocate() { glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, m_width, m_height); }

void Texture::Upload(int x, int y, const Bitmap& bitmap) {
  if (m_handle) {
    glBindTexture(GL_TEXTURE_2D, m_handle);
  } else {
    Bind();
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

void Texture::TakeStorage(Texture& other) {
  glDeleteTextures(1, &m_handle);
  m_handle = std::exchange(other.m_handle, 0);
  glBindTexture(GL_TEXTURE_2D, m_handle);
}

void Texture::Release() {
  if (m_handle) glDeleteTextures(1, &m_handle);
  m_handle = 0;
}

std::shared_ptr<Sprite> Sprite::Decode(std::string bytes, const std::string&) {
  packed_picture::Head head{};
  if (bytes.size() < sizeof head) FailDamaged();
  std::memcpy(&head, bytes.data(), sizeof head);
  const bool sized = head.width > 0 && head.height > 0 && head.width <= kMaxSide && head.height <= kMaxSide;
  if (head.mark != packed_picture::kMark || !sized) FailDamaged();
  // Repeats copy pixels that came before, so the literal ones alone decide whether any lets light through. Their alpha
  // is the top byte of every pixel, and stays full in the bits that all of them have in common.
  uint32_t common = ~0u;
  // A strip unpacks alone when a run begins it and none in it looks back further than its first pixel. Runs are many,
  // so most are only checked against where their strip begins and ends.
  const size_t width = head.width, total = width * head.height, stripSize = width * kStripRows;
  bool alone = head.height > kStripRows;
  std::vector<uint32_t> stripStarts;
  if (alone) stripStarts.push_back(sizeof head);
  size_t stripStart = 0, stripEnd = stripSize;
  ForEachRun(bytes, sizeof head, width, total,
             [&](packed_picture::Run kind, size_t first, size_t count, const char* literals) {
               using packed_picture::Run;
               if (alone) {
                 const size_t looksBack = kind == Run::Literal ? 0 : kind == Run::Repeat ? 1 : width;
                 alone = first >= stripStart + looksBack;
                 if (first + count >= stripEnd && first + count < total) {
                   alone = alone && first + count == stripEnd;
                   const size_t literalBytes = kind == Run::Literal ? count * sizeof(uint32_t) : 0;
                   stripStarts.push_back(static_cast<uint32_t>(literals - bytes.data() + literalBytes));
                   stripStart = stripEnd;
                   stripEnd += stripSize;
                 }
               }
               if (kind != Run::Literal || common < kOpaqueAlpha) return;
               for (size_t i = 0; i < count; ++i) {
                 uint32_t pixel;
                 std::memcpy(&pixel, literals + i * sizeof pixel, sizeof pixel);
                 common &= pixel;
               }
             });
  auto sprite = std::make_shared<Sprite>(head.width, head.height);
  sprite->m_border = Vec4(head.border[0], head.border[1], head.border[2], head.border[3]);
  if (sprite->IsAtlased()) sprite->m_contentHash = std::hash<std::string>()(bytes);
  sprite->m_opaque = common >= kOpaqueAlpha;
  if (alone) {
    sprite->m_stripStarts = std::move(stripStarts);
    sprite->m_packedSize = bytes.size();
  }
  sprite->m_packed = std::move(bytes);
  return sprite;
}

Sprite::~Sprite() { std::erase(Uploaded(), this); }

void Sprite::Unpack(int rows, const std::function<void(int, const Bitmap&)>& take) const {
  const std::string reread = m_packed.empty() && m_reread ? m_reread() : std::string();
  Bitmap strip{Width(), rows, std::vector<uint32_t>(static_cast<size_t>(Width()) * rows)};
  UnpackRuns(m_packed.empty() ? reread : m_packed, sizeof(packed_picture::Head), Width(),
             static_cast<size_t>(Width()) * Height(), rows, 0, strip, take);
}

void Sprite::UnpackInStrips(const std::function<void()>& meanwhile, const Take& take) const {
  const std::string reread = m_packed.empty() && m_reread ? m_reread() : std::string();
  const std::string& packed = m_packed.empty() ? reread : m_packed;
  // Bytes read again are those that were decoded, unless the file has changed; each strip checks its runs anyway.
  if (m_stripStarts.empty() || packed.size() != m_packedSize || SideBySide::Helpers() == 0) {
    meanwhile();
    Bitmap strip{Width(), kStripRows, std::vector<uint32_t>(static_cast<size_t>(Width()) * kStripRows)};
    return UnpackRuns(packed, sizeof(packed_picture::Head), Width(), static_cast<size_t>(Width()) * Height(),
                      kStripRows, 0, strip, take);
  }
  StripRelay relay(packed, m_stripStarts, Width(), Height());
  SideBySide::Run(
      relay.Jobs(), [&] { relay.Drain(meanwhile, take); }, kStripUnpackers);
}

void Sprite::Allocate() {
  std::vector<Sprite*>& uploaded = Uploaded();
  std::sort(uploaded.begin(), uploaded.end(),
            [](Sprite* a, Sprite* b) { return a->m_lastBoundFrame > b->m_lastBoundFrame; });
  // Most large pictures are backdrops of one size. Making storage for one costs more than unpacking another again,
  // since fresh memory is cleared and faulted in page by page: the picture of the same size that has been off the
  // screen longest hands its storage on instead, to be covered by the new pixels, whether or not it would be given up.
  const auto unseen = std::find_if(uploaded.rbegin(), uploaded.rend(), [this](Sprite* sprite) {
    return sprite->Size() == Size() && sprite->m_lastBoundFrame < g_shownFrame;
  });
  const bool tookStorage = HasPixels() && unseen != uploaded.rend();
  if (tookStorage) {
    TakeStorage(**unseen);
    uploaded.erase(std::next(unseen).base());
  }
  size_t total = ByteSize(*this);
  std::erase_if(uploaded, [&total](Sprite* sprite) {
    total += ByteSize(*sprite);
    const bool surplus = total > kOwnTextureBudget && sprite->m_lastBoundFrame < g_shownFrame;
    if (surplus) sprite->Release();
    return surplus;
  });
  uploaded.push_back(this);
  const auto makeStorage = [this, tookStorage] {
    if (!tookStorage) Texture::Allocate();
  };
  if (HasPixels()) {
    // Fresh storage is cleared and faulted in page by page as it is made, while the workers unpack the first strips.
    UnpackInStrips(makeStorage, [this](int y, const Bitmap& strip) { Upload(0, y, strip); });
  } else {
    makeStorage();
  }
  DropPacked();
}

void Sprite::Prepare() {
  if (!m_handle) Bind();
  KeepAsDrawn();
}

void Sprite::ReadyAhead() {
  if (!IsAtlased()) Prepare();
}

void Sprite::SetSource(std::function<std::string()> reread) { m_reread = std::move(reread); }

bool Sprite::IsAtlased() const { return std::max(Width(), Height()) <= kMaxAtlasedSide; }

bool Sprite::HasPixels() const { return !m_packed.empty() || m_reread; }

void Sprite::DropPacked() {
  if (m_reread) std::string().swap(m_packed);
}

TextureRegion Sprite::Region(float scale) {
  if (!IsAtlased()) return {this};
  // Filtering is smooth down to half the size; below that, a halved copy takes over.
  const int halvings = scale >= 0.45f ? 0 : scale >= 0.22f ? 1 : kMostHalvings;
  SpriteAtlas& shared = TheAtlas();
  if (std::exchange(m_regionsEpoch, shared.epoch) != shared.epoch) m_regions = {};
  if (m_regions[halvings].texture || !HasPixels()) return m_regions[halvings];

  TextureRegion& region = shared.placed[{path, m_contentHash, halvings}];
  if (!region.texture) {
    if (!shared.atlas.HasRoomFor((Width() >> halvings) + 1, (Height() >> halvings) + 1)) {
      shared.overflowed = true;
      return {this};
    }
    // Strip by strip, halved as the whole would be, since a whole picture would be fresh memory each time.
    const auto strips = [&](const Atlas::Put& put) {
      Unpack(kStripRows, [&](int y, const Bitmap& strip) {
        if (halvings == 0) return put(y, strip);
        Bitmap bitmap = strip.Halved();
        for (int i = 1; i < halvings; ++i) bitmap = bitmap.Halved();
        put(y >> halvings, bitmap);
      });
    };
    region = shared.atlas.Add(HalvedSide(Width(), halvings), HalvedSide(Height(), halvings), strips);
  }
  DropPacked();
  return m_regions[halvings] = region;
}

void Sprite::TrimAtlas() {
  SpriteAtlas& shared = TheAtlas();
  if (!shared.overflowed || Clock::Frame() < shared.emptiedAt + kFramesBetweenEmptyings) return;
  shared.atlas.Clear();
  shared.placed.clear();
  shared.overflowed = false;
  shared.emptiedAt = Clock::Frame();
  ++shared.epoch;
}

int Sprite::AtlasEpoch() { return TheAtlas().epoch; }

RenderTexture::~RenderTexture() {
  if (!m_framebuffer) return;
  SpareTarget& spare = Spare();
  spare.Free();
  spare = {Width(), Height(), m_hasDepth, std::exchange(m_handle, 0), m_framebuffer, m_depth};
}

bool RenderTexture::TakeSpare() {
  SpareTarget& spare = Spare();
  if (m_handle || !spare.framebuffer || Size() != Vec2(spare.width, spare.height) || m_hasDepth != spare.hasDepth) {
    return false;
  }
  m_handle = spare.texture;
  m_framebuffer = spare.framebuffer;
  m_depth = spare.depth;
  spare = {};
  return true;
}

Vec2 RenderTexture::DrawInto(RenderTexture* target) {
  if (!target) target = s_window;
  if (target && !target->m_framebuffer && !target->TakeSpare()) {
    ++g_targetsMade;
    target->Bind();
    glGenFramebuffers(1, &target->m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->m_handle, 0);
    if (target->m_hasDepth) {
      glGenRenderbuffers(1, &target->m_depth);
      glBindRenderbuffer(GL_RENDERBUFFER, target->m_depth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target->Width(), target->Height());
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->m_depth);
    }
  }
  const Vec2 size = target ? target->Size() : Screen::Size();
  glBindFramebuffer(GL_FRAMEBUFFER, target ? target->m_framebuffer : 0);
  glViewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
  return size;
}
