#pragma once
// A streaming JSON writer; JToken::Write and the tools write through it.
//
//   JsonWriter writer;                 // compact; SetPrettyPrint(true) for the indented form
//   writer.WriteObjectStart();
//   writer.WritePropertyName("Level");
//   writer.Write(3);
//   writer.WriteObjectEnd();
//   std::string text = writer.ToString();   // {"Level":3}
//
// Texts are written with every character outside printable ASCII as \u and four upper-case hex
// digits (UTF-16 units; invalid UTF-8 becomes \uFFFD). Floats and doubles always carry a "."
// or an "E" (see JNumber.h). The indented form puts each item on its own line, indented by
// IndentValue (default 4) tab characters per level. Misuse throws JsonException
// (e.g. "Can't add a value here" for a bare number at the top level).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/JException.h"

namespace Framework {

class JsonWriter {
 public:
  JsonWriter() : out_(&own_) {}
  // Appends to `out`, which must outlive the writer.
  explicit JsonWriter(std::string& out) : out_(&out) {}
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void SetPrettyPrint(bool pretty) noexcept { pretty_ = pretty; }
  void SetIndentValue(int indent) noexcept { indentValue_ = indent; }
  void SetValidate(bool validate) noexcept { validate_ = validate; }
  bool PrettyPrint() const noexcept { return pretty_; }

  void WriteObjectStart();
  void WritePropertyName(std::string_view name);
  void WriteObjectEnd();
  void WriteArrayStart();
  void WriteArrayEnd();
  void Write(std::string_view text);
  void Write(const char* text);  // nullptr writes null
  void Write(const std::string& text) { Write(std::string_view(text)); }
  void WriteNull();
  void Write(bool value);
  void Write(int32_t value);
  void Write(int64_t value);
  void Write(uint64_t value);
  void Write(float value);
  void Write(double value);

  // The text written so far (empty when writing into a caller's string).
  const std::string& ToString() const noexcept { return own_; }
  void Reset();

  // Appends `text` as a quoted, escaped JSON string.
  static void AppendQuoted(std::string& out, std::string_view text);

 private:
  struct Context {
    int count = 0;
    bool inArray = false;
    bool inObject = false;
    bool expectingValue = false;
  };
  enum class Condition { InArray, InObject, NotAProperty, Property, Value };

  void Validate(Condition condition);
  void BeginItem();  // counting, separator and line break before an item
  void Indent();
  void EndValue() noexcept { context_.back().expectingValue = false; }
  void CloseCollection();
  template <typename Append>
  void WriteScalar(Append append);

  std::string own_;
  std::string* out_;
  std::vector<Context> context_{Context{}};
  int indentation_ = 0;
  int indentValue_ = 4;
  bool pretty_ = false;
  bool validate_ = true;
  bool hasReachedEnd_ = false;
  bool started_ = false;  // something has been written (no line break before the first item)
};

}  // namespace Framework
