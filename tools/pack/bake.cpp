// Turns a PNG on standard input into a packed picture on standard output; the arguments are its nine-slice border.
// src/platform/render/packed_picture.h describes the format.
#define SDL_MAIN_HANDLED
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/packed_picture.h"

namespace {

using packed_picture::Run;

std::vector<uint32_t> PremultipliedBottomUp(const SDL_Surface& surface) {
  std::vector<uint32_t> pixels;
  for (int y = surface.h - 1; y >= 0; --y) {
    const auto* source = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
    for (int x = 0; x < surface.w; ++x, source += 4) {
      const uint32_t alpha = source[3];
      const auto scaled = [&](int channel) { return (source[channel] * alpha + 127) / 255 << 8 * channel; };
      pixels.push_back(scaled(0) | scaled(1) | scaled(2) | alpha << 24);
    }
  }
  return pixels;
}

// How many pixels from `at` on, up to `end`, equal those `distance` before them, which must lie at `start` or later.
size_t MatchLength(const std::vector<uint32_t>& pixels, size_t at, size_t distance, size_t start, size_t end) {
  if (at < start + distance) return 0;
  size_t matched = at;
  while (matched < end && pixels[matched] == pixels[matched - distance]) ++matched;
  return matched - at;
}

void WriteRun(Run kind, size_t count) {
  size_t head = count << packed_picture::kKindBits | static_cast<size_t>(kind);
  for (; head >= 0x80; head >>= 7) std::putchar(static_cast<int>(head & 0x7F) | 0x80);
  std::putchar(static_cast<int>(head));
}

// Packs the pixels in runs that stay within strips of `stripSize` pixels and look back only within their own strip.
void WritePixels(const std::vector<uint32_t>& pixels, size_t width, size_t stripSize) {
  const auto stripStart = [stripSize](size_t at) { return at / stripSize * stripSize; };
  const auto stripEnd = [&](size_t at) { return std::min(stripStart(at) + stripSize, pixels.size()); };
  size_t written = 0;
  const auto writeLiterals = [&](size_t end) {
    for (size_t piece = 0; written < end; written += piece) {
      piece = std::min(end, stripEnd(written)) - written;
      WriteRun(Run::Literal, piece);
      std::fwrite(&pixels[written], sizeof(uint32_t), piece, stdout);
    }
  };
  for (size_t at = 0; at < pixels.size();) {
    const size_t start = stripStart(at), end = stripEnd(at);
    const size_t repeated = MatchLength(pixels, at, 1, start, end), copied = MatchLength(pixels, at, width, start, end);
    if (repeated == 0 && copied == 0) {
      ++at;
      continue;
    }
    writeLiterals(at);
    WriteRun(repeated >= copied ? Run::Repeat : Run::RowBefore, std::max(repeated, copied));
    written = at += std::max(repeated, copied);
  }
  writeLiterals(pixels.size());
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::string png(std::istreambuf_iterator<char>(std::cin), {});
  SDL_Surface* loaded = IMG_LoadPNG_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())));
  const SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (!surface) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }
  packed_picture::Head head{.width = static_cast<uint16_t>(surface->w), .height = static_cast<uint16_t>(surface->h)};
  for (int side = 0; side < 4 && side + 1 < argc; ++side) {
    head.border[side] = static_cast<uint16_t>(std::stoi(argv[side + 1]));
  }
  std::fwrite(&head, sizeof head, 1, stdout);
  const size_t width = surface->w, height = surface->h;
  // A small picture goes to the atlas whole, so its runs may run on.
  const bool inStrips = std::max(width, height) > packed_picture::kMaxAtlasedSide;
  WritePixels(PremultipliedBottomUp(*surface), width, inStrips ? width * packed_picture::kStripRows : width * height);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
