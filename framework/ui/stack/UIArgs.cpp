/*
 * Turns C++ type information into readable names for log messages.
 */
#include "framework/ui/stack/UIArgs.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace UI {

std::string TypeName(const std::type_info& type) {
  // Demangling would give the long basic_string template name instead.
  if (type == typeid(std::string)) return "std::string";
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ArgTypeName(const std::any& value) {
  return value.has_value() ? TypeName(value.type()) : "empty";
}

}  // namespace UI
