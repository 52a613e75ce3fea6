/*
 * Turns a JsonData tree into the bytes of a message body and back, in two classes that must agree
 * on every mark. Writer walks the tree recursively and appends to the caller's buffer; Reader
 * consumes the body from the front and finishes each node after its children. Both number the keys
 * from 1 in the order in which they are spelt out, so neither may skip or reorder one. That state
 * belongs to a single body, so each call makes its own Writer or Reader.
 */
#include "net/bson_msg.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "net/json_body.h"
#include "net/json_number.h"

namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied to the wire as they lie in memory");

constexpr uint8_t bson_head = 188;
// A key's first byte is either its length, up to this value, or one of the marks above it, so the
// two ranges must not overlap.
constexpr uint8_t max_key_len = 250;
constexpr uint8_t key_index_1 = 251;
constexpr uint8_t key_index_2 = 252;
constexpr uint8_t key_dummy_len = 255;
constexpr int64_t double_safe_max = 9007199254740991;
constexpr int64_t double_safe_min = -double_safe_max;
// A longer text would take more room than the eight bytes of the number.
constexpr size_t kMaxDoubleText = 7;

enum class Value_Type : uint8_t {
  String1 = 1,
  String2 = 2,
  String4 = 3,
  Int1 = 4,
  Int2 = 5,
  Int4 = 6,
  Uint1 = 7,
  Uint2 = 8,
  Uint4 = 9,
  Double = 10,
  Doublestr = 11,
  Long = 12,
  Arr = 20,
  Obj = 30,
  // Shares 255 with key_dummy_len, so a nested object closes with two such bytes and an array with
  // one.
  End = 255,
};

// The root counts as 1 and each nested array or object adds 1. The limit bounds the recursion in
// both directions.
void CheckDepth(int depth) {
  if (depth > JsonData::kMaxDepth) throw JsonError("bson nesting is deeper than max");
}

}  // namespace

// Writes one body.
class BsonMsg::Writer {
 public:
  explicit Writer(std::span<uint8_t> buffer) : m_buffer(buffer) {}

  size_t Serialize(const JsonData& tree) {
    Write(bson_head);
    // The root gets neither an Obj mark nor an end mark; the body's length ends it.
    Serialize_obj(tree, 1);
    return m_size;
  }

 private:
  void Serialize_obj(const JsonData& object, int depth) {
    CheckDepth(depth);
    object.Expect(JsonType::Object);
    if (object.IsNone()) return;
    for (const auto& [key, value] : object.m_body->members) {
      // A None member is left out together with its key, which then takes no number. In an array a
      // None keeps its place as an empty object.
      if (value.IsNone()) continue;
      Serialize_key(key);
      Serialize_value(value, depth);
    }
  }

  void Serialize_arr(const JsonData& array, int depth) {
    CheckDepth(depth);
    for (const JsonData& element : array.m_body->elements) Serialize_value(element, depth);
  }

  void Serialize_key(std::string_view key) {
    if (key.size() > max_key_len) throw JsonError("bson object key length is more than max");
    // The number is worked out before the insertion, so the first key gets 1. The cache holds
    // views of the tree's own key texts, so the tree must not change while it is written.
    const auto [entry, isNew] = m_skey_cache.try_emplace(key, m_skey_cache.size() + 1);
    const size_t number = entry->second;
    // A repeat takes two bytes up to number 255, for instance 251 and 7 for the seventh key, and
    // three bytes from 256 on.
    if (isNew) {
      Write(static_cast<uint8_t>(key.size()));
      WriteBytes(key.data(), key.size());
    } else if (!TryWrite<uint8_t>(key_index_1, number) && !TryWrite<uint16_t>(key_index_2, number)) {
      throw JsonError("bson object total different key is more than max : 65535");
    }
  }

  void Serialize_value(const JsonData& value, int depth) {
    switch (value.Type()) {
      case JsonType::String: return WriteString(value.m_body->text);
      case JsonType::Int:
      case JsonType::Long:
      case JsonType::Boolean: return WriteInteger(value.m_integer);
      case JsonType::Double: return WriteDouble(value.m_double);
      case JsonType::Array:
        Write(Value_Type::Arr);
        Serialize_arr(value, depth + 1);
        return Write(Value_Type::End);
      case JsonType::Object:
      case JsonType::None:
        Write(Value_Type::Obj);
        Serialize_obj(value, depth + 1);
        Write(key_dummy_len);
        return Write(Value_Type::End);
    }
  }

  void WriteString(std::string_view text) {
    const size_t size = text.size();
    if (!TryWrite<uint8_t>(Value_Type::String1, size) && !TryWrite<uint16_t>(Value_Type::String2, size)) {
      TryWrite<uint32_t>(Value_Type::String4, size);
    }
    WriteBytes(text.data(), size);
  }

  void WriteInteger(int64_t value) {
    // The narrowest type that fits wins, unsigned before signed, so the signed ones serve negative
    // numbers: 200 takes Uint1, 300 Uint2, -5 Int1 and -300 Int2.
    if (TryWrite<uint8_t>(Value_Type::Uint1, value) || TryWrite<uint16_t>(Value_Type::Uint2, value) ||
        TryWrite<uint32_t>(Value_Type::Uint4, value) || TryWrite<int8_t>(Value_Type::Int1, value) ||
        TryWrite<int16_t>(Value_Type::Int2, value) || TryWrite<int32_t>(Value_Type::Int4, value)) {
      return;
    }
    if (value < double_safe_min || value > double_safe_max) {
      throw JsonError("bson object number is exceed double safe value");
    }
    // What is left travels as a double, which is exact for whole numbers within the bounds checked
    // above. 5000000000 lands here.
    Write(Value_Type::Long);
    Write(static_cast<double>(value));
  }

  void WriteDouble(double value) {
    const std::string text = JsonNumber::Format(value);
    if (text.size() <= kMaxDoubleText) {
      // The length is at most 7, so it always fits its byte. Mark, length and text make 9 bytes at
      // most, no more than a mark and a raw double.
      TryWrite<uint8_t>(Value_Type::Doublestr, text.size());
      WriteBytes(text.data(), text.size());
    } else {
      Write(Value_Type::Double);
      Write(value);
    }
  }

  // Writes the mark and the number as a T, if it fits one.
  template <class T>
  bool TryWrite(auto mark, auto number) {
    if (!std::in_range<T>(number)) return false;
    Write(mark);
    Write(static_cast<T>(number));
    return true;
  }

  // Copies as many bytes as the argument's type has, so callers must pass the exact width: an int
  // in place of a uint8_t would write four bytes.
  void Write(auto value) { WriteBytes(&value, sizeof(value)); }

  void WriteBytes(const void* bytes, size_t count) {
    if (count > m_buffer.size() - m_size) throw JsonError("bson body size is more than max");
    std::memcpy(m_buffer.data() + m_size, bytes, count);
    m_size += count;
  }

  std::span<uint8_t> m_buffer;
  size_t m_size = 0;
  std::unordered_map<std::string_view, size_t> m_skey_cache;
};

// Reads one body. Every byte passes through ReadBytes, which checks it against the body's end.
class BsonMsg::Reader {
 public:
  explicit Reader(std::span<const uint8_t> body) : m_rest(reinterpret_cast<const char*>(body.data()), body.size()) {}

  JsonData Deserialize() {
    if (m_rest.empty() || Read<uint8_t>() != bson_head) throw JsonError("invalid bson head");
    return Deserialize_obj(1);
  }

 private:
  // A distinct key text of this body, and where it last stood among the pending members.
  struct Key {
    std::string_view text;
    // SIZE_MAX is no position, so a key that is not pending never passes for a duplicate.
    size_t slot = SIZE_MAX;
  };
  struct Pending {
    Key* key;
    // The key's slot before this member was pushed, put back when the object is finished.
    size_t outerSlot;
    JsonData value;
  };

  // Children are gathered on a shared stack first, so that each node allocates once and at its exact size.
  JsonData Deserialize_obj(int depth) {
    CheckDepth(depth);
    const size_t first = m_members.size();
    // Running out of bytes ends the object too, which is how the root ends.
    while (!m_rest.empty()) {
      Key* key = Deserialize_key();
      const auto tag = Read<Value_Type>();
      if (tag == Value_Type::End) break;
      if (!key) throw JsonError("bson value has no key when deserialize");
      JsonData value = Deserialize_value(tag, depth);
      // A slot from first on means that this object already has the key, and the later value
      // replaces the earlier. With a:1, b:{a:2}, the inner object starts at 1 while a's slot is 0,
      // so the inner a is pushed at 1 and remembers 0.
      if (key->slot >= first && key->slot < m_members.size()) {
        m_members[key->slot].value = std::move(value);
      } else {
        m_members.push_back({key, std::exchange(key->slot, m_members.size()), std::move(value)});
      }
    }
    return TakeMembers(first);
  }

  JsonData TakeMembers(size_t first) {
    JsonData object(JsonType::Object, m_members.size() - first);
    for (Pending& member : std::span(m_members).subspan(first)) {
      JsonMember& taken = object.m_body->members.emplace_back();
      taken.key = member.key->text;
      taken.value = std::move(member.value);
      // Gives the key back to the enclosing object, where a later repeat would otherwise be
      // missed.
      member.key->slot = member.outerSlot;
    }
    m_members.resize(first);
    return object;
  }

  JsonData Deserialize_arr(int depth) {
    CheckDepth(depth);
    const size_t first = m_elements.size();
    while (!m_rest.empty()) {
      const auto tag = Read<Value_Type>();
      if (tag == Value_Type::End) break;
      m_elements.push_back(Deserialize_value(tag, depth));
    }
    JsonData array(JsonType::Array, 0);
    const auto elements = std::span(m_elements).subspan(first);
    array.m_body->elements.assign(std::move_iterator(elements.begin()), std::move_iterator(elements.end()));
    m_elements.resize(first);
    return array;
  }

  // Gives null for the no-key mark.
  Key* Deserialize_key() {
    const auto form = Read<uint8_t>();
    switch (form) {
      case key_index_1: return KnownKey(Read<uint8_t>(), "bson key index1 is invalid when deserialize");
      case key_index_2: return KnownKey(Read<uint16_t>(), "bson key index2 is invalid when deserialize");
      case key_dummy_len: return nullptr;
    }
    if (form > max_key_len) throw JsonError("bson key len is invalid when deserialize");
    const std::string_view text = ReadBytes(form);
    // A text spelt out twice takes two numbers but shares one Key, so the duplicate check still
    // sees a single key.
    return m_dkey_cache.emplace_back(&m_keys.try_emplace(text, Key{text}).first->second);
  }

  Key* KnownKey(size_t number, const char* failure) const {
    if (number < 1 || number > m_dkey_cache.size()) throw JsonError(failure);
    return m_dkey_cache[number - 1];
  }

  JsonData Deserialize_value(Value_Type tag, int depth) {
    switch (tag) {
      case Value_Type::String1: return ReadBytes(Read<uint8_t>());
      case Value_Type::String2: return ReadBytes(Read<uint16_t>());
      case Value_Type::String4: return ReadBytes(Read<uint32_t>());
      case Value_Type::Int1: return Read<int8_t>();
      case Value_Type::Int2: return Read<int16_t>();
      case Value_Type::Int4: return Read<int32_t>();
      case Value_Type::Uint1: return Read<uint8_t>();
      case Value_Type::Uint2: return Read<uint16_t>();
      case Value_Type::Uint4: return Read<uint32_t>();
      case Value_Type::Double: return Read<double>();
      case Value_Type::Doublestr: return ReadDoubleText();
      case Value_Type::Long: return JsonNumber::Truncate<int64_t>(Read<double>());
      case Value_Type::Arr: return Deserialize_arr(depth + 1);
      case Value_Type::Obj: return Deserialize_obj(depth + 1);
      default: throw JsonError("bson unkowned value type when deserialize");
    }
  }

  double ReadDoubleText() {
    const std::optional<double> value = JsonNumber::Parse(ReadBytes(Read<uint8_t>()));
    if (!value) throw JsonError("bson double text is invalid when deserialize");
    return *value;
  }

  template <class T>
  T Read() {
    T value;
    std::memcpy(&value, ReadBytes(sizeof(T)).data(), sizeof(T));
    return value;
  }

  std::string_view ReadBytes(size_t count) {
    if (count > m_rest.size()) throw JsonError("bson body ends inside a value when deserialize");
    const std::string_view bytes(m_rest.data(), count);
    m_rest.remove_prefix(count);
    return bytes;
  }

  // This and the key texts are views into the body, which must outlive the reader.
  std::string_view m_rest;
  // Pointers to the map's elements survive its growth, which the Key pointers kept elsewhere rely
  // on.
  std::unordered_map<std::string_view, Key> m_keys;
  std::vector<Key*> m_dkey_cache;
  std::vector<Pending> m_members;
  std::vector<JsonData> m_elements;
};

size_t BsonMsg::Serialize(const JsonData& tree, std::span<uint8_t> buffer) { return Writer(buffer).Serialize(tree); }

JsonData BsonMsg::Deserialize(std::span<const uint8_t> body) { return Reader(body).Deserialize(); }
