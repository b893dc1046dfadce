// JToken to and from text: the tree builder over JsonReader, Write, ToString.

#include <charconv>
#include <iterator>

#include "framework/json/JNumber.h"
#include "framework/json/JToken.h"
#include "framework/json/JTokenDetail.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"

namespace Framework {

namespace {

// Builds the tree of the collection the reader is positioned on, without recursion: members
// and elements collect on two stacks and each collection is made, at its exact size, when it
// closes.
JToken BuildTree(JsonReader& reader, Detail::JArena* arena) {
  struct Frame {
    bool object;
    std::size_t valueStart;
    std::size_t nameStart;
  };
  std::vector<Frame> frames;
  std::vector<JToken> values;
  std::vector<std::string> names;
  values.reserve(64);
  names.reserve(32);
  while (true) {
    JToken value;
    switch (reader.Token()) {
      case JsonToken::ObjectStart:
        frames.push_back(Frame{true, values.size(), names.size()});
        reader.Read();
        continue;
      case JsonToken::ArrayStart:
        frames.push_back(Frame{false, values.size(), names.size()});
        reader.Read();
        continue;
      case JsonToken::PropertyName:
        names.emplace_back(reader.StringValue());
        reader.Read();
        continue;
      case JsonToken::ObjectEnd: {
        Frame frame = frames.back();
        frames.pop_back();
        std::size_t count = values.size() - frame.valueStart;
        auto* rep = Detail::NewObjectRep(count, arena);
        JObject object = JTokenAccess::AdoptObject(rep);
        JTokenAccess::ReserveIndex(*rep, count);
        for (std::size_t i = 0; i < count; ++i) {
          // A repeated name replaces the earlier value in place.
          JTokenAccess::SetMember(*rep, std::move(names[frame.nameStart + i]),
                                  std::move(values[frame.valueStart + i]));
        }
        values.resize(frame.valueStart);
        names.resize(frame.nameStart);
        value = std::move(object);
        break;
      }
      case JsonToken::ArrayEnd: {
        Frame frame = frames.back();
        frames.pop_back();
        auto* rep = Detail::NewArrayRep(values.size() - frame.valueStart, arena);
        JArray array = JTokenAccess::AdoptArray(rep);
        for (std::size_t i = frame.valueStart; i < values.size(); ++i) {
          rep->items.push_back(std::move(values[i]));
        }
        values.resize(frame.valueStart);
        value = std::move(array);
        break;
      }
      // Scalars are made in place (they only occur inside a collection).
      case JsonToken::Int:
        values.emplace_back(reader.IntValue());
        reader.Read();
        continue;
      case JsonToken::Long:
        values.emplace_back(reader.LongValue());
        reader.Read();
        continue;
      case JsonToken::Float:
        values.emplace_back(reader.FloatValue());
        reader.Read();
        continue;
      case JsonToken::Double:
        values.emplace_back(reader.DoubleValue());
        reader.Read();
        continue;
      case JsonToken::String:
        values.push_back(JTokenAccess::MakeText(reader.StringValue(), arena));
        reader.Read();
        continue;
      case JsonToken::Boolean:
        values.emplace_back(reader.BoolValue());
        reader.Read();
        continue;
      case JsonToken::Null:
        values.emplace_back(nullptr);
        reader.Read();
        continue;
      case JsonToken::None: return JToken();
    }
    if (frames.empty()) return value;
    values.push_back(std::move(value));
    reader.Read();
  }
}

}  // namespace

JToken JToken::Parse(std::string_view text) {
  JsonReader reader(text);
  if (!reader.Read()) return JToken();
  // The parse holds the arena until it ends; the nodes keep it alive afterwards.
  struct ArenaHold {
    Detail::JArena* arena = new Detail::JArena();
    ~ArenaHold() { Detail::JArena::Release(arena); }
  } hold;
  JToken root = BuildTree(reader, hold.arena);
  reader.Read();  // the look-ahead after the top-level value
  return root;
}

JToken JToken::OptParse(std::string_view text, const JToken& def) {
  try {
    return Parse(text);
  } catch (...) {
    return def;
  }
}

void JToken::Write(JsonWriter& writer) const {
  switch (rep_.v.kind) {
    case Kind::None:
    case Kind::NoneLongName:
    case Kind::Null: writer.WriteNull(); break;
    case Kind::Bool: writer.Write(rep_.v.payload.b); break;
    case Kind::Int: writer.Write(rep_.v.payload.i); break;
    case Kind::Long: writer.Write(rep_.v.payload.l); break;
    case Kind::Float: writer.Write(rep_.v.payload.f); break;
    case Kind::Double: writer.Write(rep_.v.payload.d); break;
    case Kind::ShortString:
    case Kind::LongString: writer.Write(TextOf()); break;
    case Kind::Object:
      writer.WriteObjectStart();
      for (const JMember& member : ObjectRep()->members) {
        writer.WritePropertyName(member.Name);
        member.Value.Write(writer);
      }
      writer.WriteObjectEnd();
      break;
    case Kind::Array:
      writer.WriteArrayStart();
      for (const JToken& item : ArrayRep()->items) item.Write(writer);
      writer.WriteArrayEnd();
      break;
  }
}

std::string JToken::ToString() const {
  switch (rep_.v.kind) {
    case Kind::None:
    case Kind::NoneLongName:
    case Kind::Null: return "null";
    case Kind::Bool: return rep_.v.payload.b ? "True" : "False";
    case Kind::Int: return std::to_string(rep_.v.payload.i);
    case Kind::Long: return std::to_string(rep_.v.payload.l);
    case Kind::Float: return JNumber::FloatText(rep_.v.payload.f);
    case Kind::Double: return JNumber::DoubleText(rep_.v.payload.d);
    case Kind::ShortString:
    case Kind::LongString: return std::string(TextOf());
    case Kind::Object:
    case Kind::Array: break;
  }
  std::string text;
  JsonWriter writer(text);
  Write(writer);
  return text;
}

std::string JToken::ToFormatString() const {
  std::string text;
  JsonWriter writer(text);
  writer.SetPrettyPrint(true);
  Write(writer);
  return text;
}

}  // namespace Framework
