#pragma once
// Errors of the JSON model. Every accessor error is a JInvalidTypeException or a
// JIndexOutOfRangeException; the reader and writer raise JsonException. All derive from
// JException (a std::runtime_error), so one catch covers the whole JSON layer.

#include <stdexcept>
#include <string>
#include <string_view>

namespace Framework {

enum class JType : int;

class JException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Try to do {op}() on {type} token! (name=\"{name}\")" or "Can not cast from {from} to {to}!".
class JInvalidTypeException : public JException {
 public:
  using JException::JException;
  static JInvalidTypeException Operation(std::string_view operation, JType type,
                                         std::string_view name);
  static JInvalidTypeException Cast(std::string_view from, std::string_view to);
};

// "Index {index} out of array range! (count={count},name=\"{name}\")".
class JIndexOutOfRangeException : public JException {
 public:
  JIndexOutOfRangeException(long long index, int count, std::string_view name);
};

// Malformed text ("Invalid character 'x' in input string", "Invalid token '...' in input
// string", "Input doesn't evaluate to proper JSON text") and writer misuse.
class JsonException : public JException {
 public:
  using JException::JException;
};

}  // namespace Framework
