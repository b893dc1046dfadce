#pragma once
// Switches the process to a comma-decimal locale while it lives: the C locale when one is
// installed (Native() tells), and always a global C++ locale whose decimal point is ",".

#include <clocale>
#include <cstdlib>
#include <locale>
#include <string>

namespace Framework {

class CommaLocale {
 public:
  CommaLocale() {
    const char* current = std::setlocale(LC_ALL, nullptr);
    saved_ = current ? current : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
      if (std::setlocale(LC_ALL, name) != nullptr) {
        native_ = true;
        break;
      }
    }
    previous_ = std::locale::global(std::locale(std::locale::classic(), new Comma));
  }
  ~CommaLocale() {
    std::locale::global(previous_);
    std::setlocale(LC_ALL, saved_.c_str());
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool Native() const { return native_; }
  // The test script builds a comma-decimal locale and says so: then a missing one is a fault of
  // the set-up, not a reason to skip.
  static bool Required() { return std::getenv("GAME_COMMA_LOCALE_REQUIRED") != nullptr; }

 private:
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  std::string saved_;
  std::locale previous_;
  bool native_ = false;
};

}  // namespace Framework
