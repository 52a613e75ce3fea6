#include "net/net_special.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

NetSpecial::Key g_defaultSend;
NetSpecial::Key g_defaultReceive;

void Chain(std::span<uint8_t> body, const NetSpecial::Key& key) {
  size_t index = 0;
  for (uint8_t& byte : body) {
    byte ^= key[index];
    index = byte % NetSpecial::keylen;
  }
}

void Replace(NetSpecial::Key& key, std::span<const uint8_t> array) {
  if (array.size() >= key.size()) std::copy_n(array.begin(), key.size(), key.begin());
}

}  // namespace

void NetSpecial::SetDefaults(std::string_view sendHex, std::string_view receiveHex) {
  g_defaultSend = ParseKey(sendHex);
  g_defaultReceive = ParseKey(receiveHex);
}

NetSpecial::Key NetSpecial::ParseKey(std::string_view hex) {
  Key key;
  bool valid = hex.size() == 2 * keylen;
  for (size_t i = 0; valid && i < keylen; ++i) {
    const char* digits = hex.data() + 2 * i;
    valid = std::from_chars(digits, digits + 2, key[i], 16).ptr == digits + 2;
  }
  if (!valid) throw std::invalid_argument("a scrambler key must be 32 hexadecimal digits");
  return key;
}

void NetSpecial::_change_earr(Key& key) {
  for (uint8_t& byte : key) byte = byte == UINT8_MAX ? 1 : byte + 1;
}

void NetSpecial::_change_darr(Key& key) {
  for (uint8_t& byte : key) byte = byte <= 1 ? UINT8_MAX : byte - 1;
}

void NetSpecial::Reset() {
  m_encode_arr = g_defaultSend;
  m_decode_arr = g_defaultReceive;
}

void NetSpecial::change_earr(std::span<const uint8_t> array) { Replace(m_encode_arr, array); }

void NetSpecial::change_darr(std::span<const uint8_t> array) { Replace(m_decode_arr, array); }

void NetSpecial::e_buffer(std::span<uint8_t> body) {
  Chain(body, m_encode_arr);
  _change_earr(m_encode_arr);
}

void NetSpecial::d_buffer(std::span<uint8_t> body) {
  Chain(body, m_decode_arr);
  _change_darr(m_decode_arr);
}
