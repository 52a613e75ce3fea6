/*
 * Builds JSON text by appending to one string, with a flag that tells whether the next value needs
 * a comma before it. Raw sets the flag; an opening bracket or a name's colon clears it. The caller
 * must balance brackets and pair names with values, since no nesting is kept.
 */
#include "platform/assets/json_writer.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

JsonWriter& JsonWriter::Raw(std::string_view value) {
  if (std::exchange(m_needsComma, true)) m_text += ',';
  m_text += value;
  return *this;
}

JsonWriter& JsonWriter::Open(char bracket) {
  Raw({&bracket, 1});
  m_needsComma = false;
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  m_text += bracket;
  m_needsComma = true;
  return *this;
}

JsonWriter& JsonWriter::Name(std::string_view name) {
  String(name).m_text += ':';
  m_needsComma = false;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
  Raw("\"");
  for (const char c : value) {
    if (static_cast<unsigned char>(c) < ' ') {
      m_text += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      if (c == '"' || c == '\\') m_text += '\\';
      m_text += c;
    }
  }
  m_text += '"';
  return *this;
}

JsonWriter& JsonWriter::Integer(int64_t value) { return Raw(std::to_string(value)); }

JsonWriter& JsonWriter::Number(double value) {
  if (!std::isfinite(value)) return Null();
  const std::string text = fmt::format("{}", value);
  // A whole number such as 3.0 formats as "3" and gains ".0", while 1e+20 is left alone.
  return Raw(text.find_first_of(".e") == text.npos ? text + ".0" : text);
}
