/*
 * Builds a JsonData tree from the tokens of a JsonReader and writes a tree back through a
 * JsonWriter, with one recursive function for each direction. ParseValue starts on the first token
 * of a value and returns on its last, so object and array loops can call Next straight after it.
 * WriteValue picks the writer call by node kind and hands the same writer back, so calls can be
 * chained.
 */
#include "net/json_ext.h"

#include "platform/assets/json_reader.h"
#include "platform/assets/json_writer.h"

namespace {

static_assert(JsonReader::kMaxDepth <= JsonData::kMaxDepth, "the reader's limit is what bounds the recursion here");

// The value whose first token was just read.
JsonData ParseValue(JsonReader& reader) {
  switch (reader.Token()) {
    case JsonToken::ObjectStart: {
      JsonData object = JsonData::Object();
      while (reader.Next() != JsonToken::ObjectEnd) {
        // The name is copied out before Next moves the reader on to the value. A repeated name
        // replaces the earlier value in place: {"a":1,"a":2} gives one member with 2.
        const std::string name = reader.String();
        reader.Next();
        object.Set(name, ParseValue(reader));
      }
      return object;
    }
    case JsonToken::ArrayStart: {
      JsonData array = JsonData::Array();
      while (reader.Next() != JsonToken::ArrayEnd) {
        // Dropping nulls moves later elements forward: [1,null,2] becomes two elements, with 2 at
        // index 1.
        if (reader.Token() != JsonToken::Null) array.Add(ParseValue(reader));
      }
      return array;
    }
    // The cast decides the kind of the node, since JsonData makes an int32_t an Int and a 64-bit
    // integer a Long.
    case JsonToken::Int: return static_cast<int32_t>(reader.Integer());
    case JsonToken::Long: return reader.Integer();
    case JsonToken::Double: return reader.Number();
    case JsonToken::String: return reader.String();
    case JsonToken::Boolean: return reader.Boolean();
    default: return {};
  }
}

JsonWriter& WriteValue(const JsonData& node, JsonWriter& writer) {
  switch (node.Type()) {
    case JsonType::Object:
      writer.BeginObject();
      for (const auto& [key, value] : node.Members()) {
        // The test comes before Name, because a name once written needs a value after it.
        if (!value.IsNone()) WriteValue(value, writer.Name(key));
      }
      return writer.EndObject();
    case JsonType::Array:
      writer.BeginArray();
      for (const JsonData& element : node) WriteValue(element, writer);
      return writer.EndArray();
    case JsonType::String: return writer.String(node.String());
    case JsonType::Int:
    case JsonType::Long: return writer.Integer(node.Long());
    case JsonType::Double: return writer.Number(node.Double());
    case JsonType::Boolean: return writer.Boolean(node.Bool());
    case JsonType::None: break;
  }
  // Reached for a None root or a None array element. The null keeps later elements in position in
  // the text, although Parse drops it again.
  return writer.Null();
}

}  // namespace

JsonData JsonExt::Parse(std::string_view text) {
  JsonReader reader(text);
  // ParseValue looks at the current token first, so one has to be read before the call.
  reader.Next();
  return ParseValue(reader);
}

std::string JsonExt::Write(const JsonData& node) {
  JsonWriter writer;
  return WriteValue(node, writer).Text();
}
