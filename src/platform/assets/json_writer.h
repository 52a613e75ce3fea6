// Writes compact JSON text: writer.BeginObject().Name("a").Integer(1).EndObject().Text().
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class JsonWriter {
 public:
  JsonWriter& BeginObject() { return Open('{'); }
  JsonWriter& EndObject() { return Close('}'); }
  JsonWriter& BeginArray() { return Open('['); }
  JsonWriter& EndArray() { return Close(']'); }
  JsonWriter& Name(std::string_view name);
  JsonWriter& String(std::string_view value);
  JsonWriter& Integer(int64_t value);
  // Always reads back as a double; what is not finite is written as null.
  JsonWriter& Number(double value);
  JsonWriter& Boolean(bool value) { return Raw(value ? "true" : "false"); }
  JsonWriter& Null() { return Raw("null"); }

  const std::string& Text() const { return m_text; }

 private:
  JsonWriter& Raw(std::string_view value);
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);

  std::string m_text;
  bool m_needsComma = false;
};
