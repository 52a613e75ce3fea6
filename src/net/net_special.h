// The body scrambler of one connection: a rolling XOR whose two arrays move on after every body.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The two directions are not symmetric: the next index always comes from the byte that the client writes, which is the
// scrambled one when it sends and the clear one when it receives.
class NetSpecial {
 public:
  static constexpr size_t keylen = 16;
  using Key = std::array<uint8_t, keylen>;

  // Sets the arrays of a fresh connection from "sendKey" and "receiveKey" of "GameConfig". Throws on bad text.
  static void SetDefaults(std::string_view sendHex, std::string_view receiveHex);
  static Key ParseKey(std::string_view hex);
  // How each array moves on after a body.
  static void _change_earr(Key& key);
  static void _change_darr(Key& key);

  NetSpecial() { Reset(); }

  void Reset();
  // An array shorter than `keylen` is ignored.
  void change_earr(std::span<const uint8_t> array);
  void change_darr(std::span<const uint8_t> array);
  void e_buffer(std::span<uint8_t> body);
  void d_buffer(std::span<uint8_t> body);

 private:
  Key m_encode_arr;
  Key m_decode_arr;
};
