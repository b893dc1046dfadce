// JsonWriter: validation, separators and indentation, string escaping.

#include "framework/json/JsonWriter.h"

#include <array>
#include <charconv>

#include "framework/json/JNumber.h"

namespace Framework {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Bytes written as they are inside a quoted text: printable ASCII but the quote and backslash.
constexpr auto kPlain = [] {
  std::array<bool, 256> plain{};
  // DEL and every byte from 128 up stay false, so AppendQuoted can index the table with any
  // unsigned byte and stop wherever an escape is needed.
  for (int c = 32; c <= 126; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

void AppendUnit(std::string& out, uint32_t unit) {
  char escape[6] = {
      '\\',           'u', kHex[(unit >> 12) & 15], kHex[(unit >> 8) & 15], kHex[(unit >> 4) & 15],
      kHex[unit & 15]};
  out.append(escape, 6);
}

// Decodes one UTF-8 sequence at `p` (three-byte surrogates included); returns 0xFFFD and
// consumes one byte when the sequence is invalid.
uint32_t DecodeUtf8(const unsigned char*& p, const unsigned char* end) {
  unsigned char lead = *p;
  int length = lead >= 0xF0 && lead <= 0xF4  ? 4
               : lead >= 0xE0                ? 3
               : lead >= 0xC2 && lead < 0xE0 ? 2
                                             : 0;
  // Checked before any p[i] is read, so a sequence cut off by the end of the text is not read past
  // it.
  if (length == 0 || end - p < length) {
    ++p;
    return 0xFFFD;
  }
  uint32_t code = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (int i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) {
      ++p;
      return 0xFFFD;
    }
    code = (code << 6) | (p[i] & 0x3F);
  }
  // E0 80 80 decodes to 0, below 0x800, and is refused; F4 90 80 80 decodes to 0x110000, past the
  // last code point. Two-byte forms need no check because leads C0 and C1 already have length 0.
  bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  if (overlong || code > 0x10FFFF) {
    ++p;
    return 0xFFFD;
  }
  p += length;
  return code;
}

}  // namespace

// Alternates between copying a run of plain bytes in one append and escaping the one character
// that ended the run.
void JsonWriter::AppendQuoted(std::string& out, std::string_view text) {
  out.push_back('"');
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    const auto* run = p;
    while (p < end && kPlain[*p]) ++p;
    if (p > run) out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
    if (p >= end) break;
    unsigned char c = *p;
    switch (c) {
      case '"':
        out.append("\\\"");
        ++p;
        continue;
      case '\\':
        out.append("\\\\");
        ++p;
        continue;
      case 8:
        out.append("\\b");
        ++p;
        continue;
      case 9:
        out.append("\\t");
        ++p;
        continue;
      case 10:
        out.append("\\n");
        ++p;
        continue;
      case 12:
        out.append("\\f");
        ++p;
        continue;
      case 13:
        out.append("\\r");
        ++p;
        continue;
      default: break;
    }
    if (c < 0x80) {
      AppendUnit(out, c);
      ++p;
      continue;
    }
    uint32_t code = DecodeUtf8(p, end);
    // Beyond 16 bits a character takes two units: 0x1F600 less 0x10000 is 0xF600, whose upper bits
    // give D83D and whose low ten bits give DE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      AppendUnit(out, 0xD800 + (code >> 10));
      AppendUnit(out, 0xDC00 + (code & 0x3FF));
    } else {
      AppendUnit(out, code);
    }
  }
  out.push_back('"');
}

// Runs before anything is appended or counted, so a refused call leaves the output and the
// contexts unchanged. With validation off, the caller alone answers for the order of calls.
void JsonWriter::Validate(Condition condition) {
  if (!validate_) return;
  if (hasReachedEnd_) throw JsonException("A complete JSON symbol has already been written");
  const Context& context = context_.back();
  switch (condition) {
    case Condition::InArray:
      if (!context.inArray) throw JsonException("Can't close an array here");
      break;
    case Condition::InObject:
      if (!context.inObject || context.expectingValue) {
        throw JsonException("Can't close an object here");
      }
      break;
    case Condition::NotAProperty:
      if (context.inObject && !context.expectingValue) throw JsonException("Expected a property");
      break;
    case Condition::Property:
      if (!context.inObject || context.expectingValue) {
        throw JsonException("Can't add a property here");
      }
      break;
    case Condition::Value:
      if (context.inObject && !context.expectingValue) throw JsonException("Expected a property");
      // The outermost context is neither array nor object, so a bare scalar fails here, while the
      // start of an object or array is checked as NotAProperty and passes.
      if (!context.inArray && !context.expectingValue)
        throw JsonException("Can't add a value here");
      break;
  }
}

void JsonWriter::BeginItem() {
  Context& context = context_.back();
  // A value belongs to the item its property name already counted, so it gets no comma or line
  // break. In {"a":1,"b":2} count is 1 at "a" and 2 at "b", which brings the single comma.
  if (context.expectingValue) return;
  ++context.count;
  if (context.count > 1) out_->push_back(',');
  if (pretty_ && started_) out_->push_back('\n');
}

void JsonWriter::Indent() {
  // Set here, after BeginItem has tested it, so that the very first item gets no line break before
  // it.
  started_ = true;
  if (pretty_ && !context_.back().expectingValue && indentation_ > 0) {
    out_->append(static_cast<std::size_t>(indentation_), '\t');
  }
}

void JsonWriter::WriteObjectStart() {
  Validate(Condition::NotAProperty);
  BeginItem();
  Indent();
  out_->push_back('{');
  // The parent's expectingValue stays set while this object is open; CloseCollection clears it.
  context_.push_back(Context{0, false, true, false});
  indentation_ += indentValue_;
}

void JsonWriter::WriteArrayStart() {
  Validate(Condition::NotAProperty);
  BeginItem();
  Indent();
  out_->push_back('[');
  context_.push_back(Context{0, true, false, false});
  indentation_ += indentValue_;
}

void JsonWriter::WriteObjectEnd() {
  Validate(Condition::InObject);
  CloseCollection();
  out_->push_back('}');
}

void JsonWriter::WriteArrayEnd() {
  Validate(Condition::InArray);
  CloseCollection();
  out_->push_back(']');
}

// Everything of a collection's end but its bracket.
void JsonWriter::CloseCollection() {
  if (pretty_) out_->push_back('\n');
  // The outermost context is never popped, so context_.back() stays valid even for surplus closing
  // calls with validation off.
  if (context_.size() > 1) context_.pop_back();
  if (context_.size() == 1) {
    hasReachedEnd_ = true;
  }
  // Both the parent's flag and the level must change before Indent: a set flag would suppress the
  // tabs, and the old level would put the bracket as deep as the items.
  context_.back().expectingValue = false;
  indentation_ -= indentValue_;
  if (indentation_ < 0) indentation_ = 0;
  Indent();
}

void JsonWriter::WritePropertyName(std::string_view name) {
  Validate(Condition::Property);
  BeginItem();
  Indent();
  AppendQuoted(*out_, name);
  out_->append(pretty_ ? ": " : ":");
  context_.back().expectingValue = true;
}

template <typename Append>
void JsonWriter::WriteScalar(Append append) {
  Validate(Condition::Value);
  BeginItem();
  Indent();
  append(*out_);
  EndValue();
}

void JsonWriter::Write(std::string_view text) {
  WriteScalar([&](std::string& out) { AppendQuoted(out, text); });
}

// The null test is needed because a string_view cannot be built from a null pointer.
void JsonWriter::Write(const char* text) {
  if (text == nullptr) {
    WriteNull();
  } else {
    Write(std::string_view(text));
  }
}

void JsonWriter::WriteNull() {
  WriteScalar([](std::string& out) { out.append("null"); });
}

void JsonWriter::Write(bool value) {
  WriteScalar([&](std::string& out) { out.append(value ? "true" : "false"); });
}

void JsonWriter::Write(int32_t value) {
  WriteScalar([&](std::string& out) { JNumber::AppendInteger(out, value); });
}
void JsonWriter::Write(int64_t value) {
  WriteScalar([&](std::string& out) { JNumber::AppendInteger(out, value); });
}
void JsonWriter::Write(uint64_t value) {
  WriteScalar([&](std::string& out) { JNumber::AppendInteger(out, value); });
}
void JsonWriter::Write(float value) {
  WriteScalar([&](std::string& out) { JNumber::AppendFloat(out, value, true); });
}
void JsonWriter::Write(double value) {
  WriteScalar([&](std::string& out) { JNumber::AppendDouble(out, value, true); });
}

// Clears only the writer's own buffer: text in a caller's string stays and out_ still points to
// it. The pretty, indent and validation settings are kept.
void JsonWriter::Reset() {
  own_.clear();
  context_.assign(1, Context{});
  indentation_ = 0;
  hasReachedEnd_ = false;
  started_ = false;
}

}  // namespace Framework
