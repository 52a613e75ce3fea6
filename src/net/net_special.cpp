#include "net/net_special.h"

#include <algorithm>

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

void NetSpecial::SetDefaults(const Key& send, const Key& receive) {
  g_defaultSend = send;
  g_defaultReceive = receive;
}

NetSpecial::Key NetSpecial::ReadKey(const JsonData& array) {
  Key key;
  for (size_t i = 0; i < keylen; ++i) key[i] = array[static_cast<int64_t>(i)].As<uint8_t>();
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
