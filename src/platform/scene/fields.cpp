/*
 * Turns the text attributes of one layout element into typed values and notes which of them were
 * asked for. The typed reads end in Find, which marks the attribute it returns, so CheckAllRead
 * makes sense only after every read is done. An absent attribute leaves the caller's value alone,
 * while a malformed one throws LayoutError through Fail.
 */
#include "platform/scene/fields.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/os/strings.h"
#include "platform/scene/prefab.h"

namespace {

// An attribute that is present replaces the list rather than adding to it.
template <class Number>
void ReadNumbers(Attributes& attributes, std::string_view name, std::vector<Number>& numbers) {
  const std::string* text = attributes.Find(name);
  if (!text) return;
  numbers.clear();
  for (const std::string& word : Split(*text, ' ')) {
    const std::optional<Number> number = ParseNumber<Number>(word);
    // Fail does not return, so the dereference below is reached only with a number.
    if (!number) attributes.Fail(fmt::format("{}=\"{}\" is not made of numbers", name, *text));
    numbers.push_back(*number);
  }
}

}  // namespace

// The field holds a bare pointer to a member inside `owner`, so the component must stay at its
// address while the field is in use.
void DeclareField(Component& owner, const Field& field) { owner.m_fields.push_back(field); }

// m_read runs parallel to the element's attributes by index. Prefab and element are held by
// reference and must outlive this object.
Attributes::Attributes(const Prefab& prefab, const Element& element)
    : m_prefab(prefab), m_element(element), m_read(element.attributes.size()) {}

// Only the first attribute of a name is found and marked; a repeated one stays unread, and
// CheckAllRead rejects it.
const std::string* Attributes::Find(std::string_view name) {
  for (size_t i = 0; i < m_read.size(); ++i) {
    if (m_element.attributes[i].first != name) continue;
    m_read[i] = true;
    return &m_element.attributes[i].second;
  }
  return nullptr;
}

void Attributes::Fail(std::string_view problem) const {
  throw LayoutError(fmt::format("{} (in {}): <{}>: {}", m_element.place, m_prefab.name, m_element.tag, problem));
}

void Attributes::CheckAllRead() const {
  for (size_t i = 0; i < m_read.size(); ++i) {
    if (!m_read[i]) Fail("nothing here takes the attribute " + m_element.attributes[i].first);
  }
}

void Attributes::Read(std::string_view name, std::string& value) {
  if (const std::string* text = Find(name)) value = *text;
}

// The order of the words matters: "false" is at place 0 and "true" at 1. A number works too, and
// any but 0 is true.
void Attributes::Read(std::string_view name, bool& value) { value = ReadChoice(name, value, {"false", "true"}); }

void Attributes::Read(std::string_view name, int& value) { value = ReadChoice(name, value, {}); }

void Attributes::Read(std::string_view name, float& value) { ReadVector(name, &value, 1); }

// ReadVector writes on from x, so the members must lie side by side in order.
void Attributes::Read(std::string_view name, Vec2& value) { ReadVector(name, &value.x, 2); }

void Attributes::Read(std::string_view name, Vec3& value) { ReadVector(name, &value.x, 3); }

void Attributes::Read(std::string_view name, Vec4& value) { ReadVector(name, &value.x, 4); }

void Attributes::Read(std::string_view name, Color& value) {
  const std::string* text = Find(name);
  if (!text) return;
  const std::optional<Color> color = Color::Parse(*text);
  if (!color) Fail(fmt::format("{}=\"{}\" is not a colour", name, *text));
  value = *color;
}

void Attributes::Read(std::string_view name, std::vector<int>& value) { ReadNumbers(*this, name, value); }

void Attributes::Read(std::string_view name, std::vector<float>& value) { ReadNumbers(*this, name, value); }

void Attributes::Read(std::string_view name, std::vector<std::string>& value) {
  if (const std::string* text = Find(name)) value = Split(*text, ' ');
}

// Two numbers leave a third member alone, and repeat to fill four: "20 10" pads 20 at the sides and 10 above and below.
void Attributes::ReadVector(std::string_view name, float* members, size_t count) {
  std::vector<float> numbers;
  Read(name, numbers);
  if (numbers.empty()) return;
  if (numbers.size() > count) Fail(fmt::format("{} takes at most {} numbers", name, count));
  // "5 6" for a Vec3 sets x and y and keeps z.
  if (count == 3 && numbers.size() == 2) count = 2;
  // The remainder repeats short lists: "20 10" fills four members as 20, 10, 20, 10, and a single
  // number fills them all.
  for (size_t i = 0; i < count; ++i) members[i] = numbers[i % numbers.size()];
}

// Words are tried before numbers, and the result is the word's place, counted from 0.
int Attributes::ReadChoice(std::string_view name, int fallback, std::initializer_list<std::string_view> words) {
  const std::string* text = Find(name);
  if (!text) return fallback;
  const auto word = std::find(words.begin(), words.end(), *text);
  if (word != words.end()) return static_cast<int>(word - words.begin());
  if (const std::optional<int> number = ParseNumber<int>(*text)) return *number;
  Fail(fmt::format("{}=\"{}\" is not one of: a whole number, {}", name, *text, fmt::join(words, ", ")));
}

std::vector<std::shared_ptr<Asset>> Attributes::ReadAssets(std::string_view name) {
  std::vector<std::shared_ptr<Asset>> assets;
  const std::string* text = Find(name);
  for (const std::string& path : Split(text ? *text : "", ';')) {
    // An empty entry throws here, so the returned list holds no null assets.
    if (!assets.emplace_back(m_prefab.Referenced(path))) Fail("cannot load " + path);
  }
  return assets;
}
