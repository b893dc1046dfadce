#pragma once
// The small JSON reader of screen templates (the engine layer sits below the framework's JSON
// library, so it carries its own). Reads objects, arrays, strings (with \u escapes), numbers,
// true/false/null; errors carry the line and column.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace UI {

class TemplateJson {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  // Parses `text`; on failure returns nothing and sets `error` ("line 3, column 7: ...").
  static std::optional<TemplateJson> Parse(const std::string& text, std::string& error);

  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsObject() const { return kind_ == Kind::Object; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsBool() const { return kind_ == Kind::Bool; }

  // Member of an object (a null value when missing or not an object).
  const TemplateJson& operator[](const std::string& key) const;
  bool Has(const std::string& key) const;
  // Members in file order.
  const std::vector<std::pair<std::string, TemplateJson>>& Members() const { return members_; }
  const std::vector<TemplateJson>& Items() const { return items_; }

  double Number(double fallback = 0) const { return kind_ == Kind::Number ? number_ : fallback; }
  bool Bool(bool fallback = false) const { return kind_ == Kind::Bool ? boolean_ : fallback; }
  const std::string& String() const { return string_; }
  std::string String(const std::string& fallback) const {
    return kind_ == Kind::String ? string_ : fallback;
  }
  // [x, y] as a vector; `fallback` when not an array of two numbers.
  Engine::Vec2 Vec2(Engine::Vec2 fallback = {}) const;

 private:
  friend class TemplateJsonParser;
  Kind kind_ = Kind::Null;
  bool boolean_ = false;
  double number_ = 0;
  std::string string_;
  std::vector<TemplateJson> items_;
  std::vector<std::pair<std::string, TemplateJson>> members_;
};

}  // namespace UI
