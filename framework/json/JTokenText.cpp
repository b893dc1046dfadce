// JToken to and from text: OptParse, Write, ToString (Parse is in JsonTreeParser.cpp).

#include <charconv>
#include <iterator>

#include "framework/json/JNumber.h"
#include "framework/json/JToken.h"
#include "framework/json/JsonWriter.h"

namespace Framework {

// Turns tokens into text, and text into a token with a fallback. Write and AppendCompact walk the
// tree recursively, one through a JsonWriter and the other straight into a string. ToString uses
// AppendCompact for collections and bare text for scalars, while ToFormatString drives Write with
// pretty printing on. OptParse swallows every exception from Parse and returns def; empty or blank
// text throws nothing there, so it yields a default-constructed token instead of def.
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
      // Members go out in stored order. Each nesting level takes one more call; for parsed trees
      // the parser's kMaxDepth of 512 bounds the recursion.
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

void JToken::AppendCompact(std::string& out) const {
  switch (rep_.v.kind) {
    case Kind::None:
    case Kind::NoneLongName:
    case Kind::Null: out.append("null"); break;
    case Kind::Bool: out.append(rep_.v.payload.b ? "true" : "false"); break;
    case Kind::Int: JNumber::AppendInteger(out, rep_.v.payload.i); break;
    case Kind::Long: JNumber::AppendInteger(out, rep_.v.payload.l); break;
    case Kind::Float: JNumber::AppendFloat(out, rep_.v.payload.f, true); break;
    case Kind::Double: JNumber::AppendDouble(out, rep_.v.payload.d, true); break;
    case Kind::ShortString:
    case Kind::LongString: JsonWriter::AppendQuoted(out, TextOf()); break;
    case Kind::Object: {
      out.push_back('{');
      bool first = true;
      for (const JMember& member : ObjectRep()->members) {
        // The comma goes before every member but the first, so an empty object gives {} and no
        // trailing comma can arise.
        if (!first) out.push_back(',');
        first = false;
        JsonWriter::AppendQuoted(out, member.Name);
        out.push_back(':');
        member.Value.AppendCompact(out);
      }
      out.push_back('}');
      break;
    }
    case Kind::Array: {
      out.push_back('[');
      bool first = true;
      for (const JToken& item : ArrayRep()->items) {
        if (!first) out.push_back(',');
        first = false;
        item.AppendCompact(out);
      }
      out.push_back(']');
      break;
    }
  }
}

// Only sizes the reservation in ToString, so a wrong guess costs memory or a reallocation, not
// correctness. Escapes in strings and the real digit count of numbers are not looked at.
std::size_t JToken::CompactLengthGuess() const noexcept {
  switch (rep_.v.kind) {
    case Kind::None:
    case Kind::NoneLongName:
    case Kind::Null: return 4;
    case Kind::Bool: return 5;
    case Kind::Int:
    case Kind::Long: return 6;
    case Kind::Float:
    case Kind::Double: return 8;
    case Kind::ShortString:
    case Kind::LongString: return TextOf().size() + 2;
    case Kind::Object: {
      std::size_t length = 2;
      for (const JMember& member : ObjectRep()->members) {
        // The 4 covers two quotes, the colon and a comma. For {"a":1} the guess is 2 + (1 + 4 + 6)
        // = 13, against 7 characters written.
        length += member.Name.size() + 4 + member.Value.CompactLengthGuess();
      }
      return length;
    }
    case Kind::Array: {
      std::size_t length = 2;
      for (const JToken& item : ArrayRep()->items) length += 1 + item.CompactLengthGuess();
      return length;
    }
  }
  return 0;
}

std::string JToken::ToString() const {
  switch (rep_.v.kind) {
    case Kind::None:
    case Kind::NoneLongName:
    case Kind::Null: return "null";
    // A bool at the top gives "True", but the same bool inside a collection goes through
    // AppendCompact and gives "true". Likewise a string is bare here and quoted there.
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
  const std::size_t guess = CompactLengthGuess();
  text.reserve(guess + guess / 8);
  AppendCompact(text);
  return text;
}

// Every kind goes through Write, so ToString's special texts for top-level scalars do not apply.
std::string JToken::ToFormatString() const {
  std::string text;
  JsonWriter writer(text);
  writer.SetPrettyPrint(true);
  Write(writer);
  return text;
}

}  // namespace Framework
