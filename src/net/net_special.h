// The body scrambler of one connection: a rolling XOR whose two arrays move on after every body.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "net/json_data.h"

// The two directions are not symmetric: the next index always comes from the byte that the client writes, which is the
// scrambled one when it sends and the clear one when it receives.
class NetSpecial {
 public:
  static constexpr size_t keylen = 16;
  using Key = std::array<uint8_t, keylen>;

  // Sets the arrays of a fresh connection from "sendKey" and "receiveKey" of "GameConfig".
  static void SetDefaults(const Key& send, const Key& receive);
  // The first `keylen` numbers of a message's array. Throws when there are fewer.
  static Key ReadKey(const JsonData& array);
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
