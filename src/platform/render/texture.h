// Pictures on the graphics card. Colours are premultiplied by alpha, and v runs up: (0, 0) is the bottom left corner.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/scene/geometry.h"

// RGBA pixels, bottom row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  Bitmap Halved() const;
  // Opaque, whatever the pixels' alpha. Throws when the file cannot be written.
  void SavePng(const std::string& file) const;
};

class Texture : public Asset {
 public:
  Texture(int width, int height) : m_width(width), m_height(height) {}
  Texture(const Texture&) = delete;
  ~Texture() override;

  static const std::shared_ptr<Texture>& White();

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Vec2 Size() const { return Vec2(m_width, m_height); }
  // Nothing reaches the card before the first call of either.
  void Bind(int unit = 0);
  void Upload(int x, int y, const Bitmap& bitmap);
  // Counts as drawn in this frame although something hid it, so that it stays on the card as long as if it had been.
  void KeepAsDrawn();
  // The same, and also puts on the card what the first drawing would, so that the frame in which it comes out is spared
  // that.
  virtual void Prepare() { KeepAsDrawn(); }

 protected:
  // Gives the bound, new texture its storage.
  virtual void Allocate();
  // Gives the bound, new texture the storage of `other`, which has the same size, and leaves `other` without any.
  void TakeStorage(Texture& other);
  void Release();
  unsigned m_handle = 0;
  int64_t m_lastBoundFrame = 0;

 private:
  int m_width;
  int m_height;
};

// A rectangle of a texture.
struct TextureRegion {
  Texture* texture = nullptr;
  Rect uv{Vec2(0), Vec2(1)};
};

// A packed picture (".png" and ".jpg" assets). Widgets draw small ones from shared atlas pages; large ones have a
// texture of their own, which is given up while others need the memory more, or while it is off the screen to a
// picture of its size that needs storage. Once its pixels are on the card, a picture from a bundle keeps no copy of
// them, and reads its file again when the atlas is emptied or the texture given up.
class Sprite final : public Texture {
 public:
  static std::shared_ptr<Sprite> Decode(std::string bytes, const std::string& path);
  Sprite(int width, int height) : Texture(width, height) {}
  ~Sprite() override;

  void SetSource(std::function<std::string()> reread) override;
  void Prepare() override;
  // A picture with a texture of its own goes on the card. A small one waits for the frame that draws it, which takes
  // its place in the atlas.
  void ReadyAhead() override;

  // The nine-slice border in pixels: left, top, right, bottom.
  Vec4 Border() const { return m_border; }
  // No pixel lets anything through.
  bool IsOpaque() const { return m_opaque; }
  // Where to sample it when one of its pixels covers `scale` screen pixels.
  TextureRegion Region(float scale);
  // The engine empties the atlas between frames when it has grown large; the epoch then changes, and regions are void.
  static void TrimAtlas();
  static int AtlasEpoch();
  // Gives the picture from the bottom up, as take(y, strip) for strips of so many rows; the last may have fewer.
  void Unpack(int rows, const std::function<void(int, const Bitmap&)>& take) const;
  // The same in strips of the packed format's height, given to `take` on this thread in order once `meanwhile` has run
  // here. When each strip unpacks alone, the workers unpack them meanwhile.
  void UnpackInStrips(const std::function<void()>& meanwhile,
                      const std::function<void(int, const Bitmap&)>& take) const;
  // Whether each strip unpacks alone, as the packer makes large pictures, so that strips can unpack side by side.
  bool StripsStandAlone() const { return !m_stripStarts.empty(); }

 private:
  void Allocate() override;
  // Whether widgets draw it from the atlas, when there is room, rather than from a texture of its own.
  bool IsAtlased() const;
  bool HasPixels() const;
  // Lets the packed bytes go when they can be read again.
  void DropPacked();

  // Held from decoding until the pixels are on the card, and for good when there is no file to read again.
  std::string m_packed;
  std::function<std::string()> m_reread;
  // Where each strip begins among the packed bytes, and how many they are, when every strip unpacks alone.
  std::vector<uint32_t> m_stripStarts;
  size_t m_packedSize = 0;
  // Of the packed bytes of an atlased picture, which tell apart the pictures that a path has had.
  size_t m_contentHash = 0;
  Vec4 m_border{0};
  bool m_opaque = false;
  // By how often it is halved.
  std::array<TextureRegion, 3> m_regions;
  int m_regionsEpoch = 0;
};

// A texture that cameras draw into. The last one to go keeps its storage for the next of its size and kind, since
// fresh memory is cleared and faulted in page by page, and a pop-up over the city makes one of the screen's size.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height, bool depth = true) : Texture(width, height), m_hasDepth(depth) {}
  ~RenderTexture() override;

  // Makes `target` (the window when null) the place to draw, with a viewport over all of it; returns its size.
  static Vec2 DrawInto(RenderTexture* target);
  // For the engine: takes the window's place while it is set.
  static inline RenderTexture* s_window = nullptr;

 private:
  // Gives this new target the storage that the last one to go left, when it fits.
  bool TakeSpare();

  bool m_hasDepth;
  unsigned m_framebuffer = 0;
  unsigned m_depth = 0;
};

// Every render target that is given fresh storage, rather than a spare's, adds one.
inline int g_targetsMade = 0;
