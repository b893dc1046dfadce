#pragma once
// The small JSON reader of skeleton files. The engine sits below the framework's JSON tree, so
// it reads its own files with this: objects, arrays, numbers, strings, true/false/null.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine::SkeletonJson {

struct Value {
  enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<Value> items;
  std::vector<std::pair<std::string, Value>> members;  // in file order

  const Value& operator[](const std::string& name) const;  // a null value when missing
  float Num(float def = 0) const { return kind == Kind::Number ? static_cast<float>(number) : def; }
  std::string Str(const std::string& def = {}) const { return kind == Kind::String ? text : def; }
  bool IsObject() const { return kind == Kind::Object; }
  bool IsArray() const { return kind == Kind::Array; }
};

// False (with `error` naming the offset) on malformed text.
bool Parse(const std::string& text, Value& out, std::string* error = nullptr);

}  // namespace Engine::SkeletonJson
