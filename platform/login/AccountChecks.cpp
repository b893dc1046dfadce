/*
 * Tests typed account data with plain character scans, without regular expressions. The two
 * account checks compare bytes, the card name is decoded into code points, and the card number is
 * cut into fixed slices. The slice helpers index without a length check, so the total length must
 * be settled before they are called.
 */
#include "platform/login/AccountChecks.h"

#include <cstring>
#include <string_view>

#include "engine/render/Utf8.h"

namespace GameClient::AccountChecks {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Plain ASCII ranges keep the result independent of the locale and refuse the bytes of multi-byte
// UTF-8 characters.
bool IsAlnum(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// True for an empty text; the callers pass slices of fixed length.
bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

bool IsMonth(std::string_view mm) {
  return (mm[0] == '0' && mm[1] >= '1' && mm[1] <= '9') || mm == "10" || mm == "11" || mm == "12";
}

// The first pattern needs a second digit of 1 to 9, so 10, 20 and 30 are listed apart. The month
// is not considered.
bool IsDay(std::string_view dd) {
  return (dd[0] >= '0' && dd[0] <= '2' && dd[1] >= '1' && dd[1] <= '9') || dd == "10" ||
         dd == "20" || dd == "30" || dd == "31";
}

bool IsArea(std::string_view area) { return area[0] >= '1' && area[0] <= '9' && AllDigits(area); }

bool LengthWithin(const std::string& text, size_t low, size_t high) {
  return text.size() >= low && text.size() <= high;
}

}  // namespace

bool IsUserName(const std::string& text) {
  if (!LengthWithin(text, 6, 16)) return false;
  for (char c : text) {
    if (!IsAlnum(c) && c != '_') return false;
  }
  return true;
}

bool IsPassword(const std::string& text) {
  if (!LengthWithin(text, 6, 16)) return false;
  for (char c : text) {
    // strchr also finds the terminating zero of its list, so a zero byte inside the text has to be
    // excluded first.
    if (!IsAlnum(c) && (c == '\0' || !std::strchr("+=-_.,<>?", c))) return false;
  }
  return true;
}

bool IsCardName(const std::string& text) {
  int count = 0;
  for (size_t i = 0; i < text.size(); ++count) {
    // Next moves i past a whole code point, so count measures characters: two ideographs take six
    // bytes but count as 2.
    const uint32_t cp = Engine::Utf8::Next(text, i);
    const bool ideograph = (cp >= 0x4E00 && cp <= 0x9FA5) || (cp >= 0xF900 && cp <= 0xFA2D);
    if (!ideograph && cp != 0xB7) return false;
  }
  return count >= 2 && count <= 20;
}

bool IsCardNumber(const std::string& text) {
  const std::string_view t = text;
  if (t.size() == 18) {
    // Offsets: area 0-5, year 6-9, month 10-11, day 12-13, three digits 14-16, check character 17.
    const std::string_view year = t.substr(6, 4);
    const bool yearOk = AllDigits(year) && (year.substr(0, 2) == "18" || year.substr(0, 2) == "19" ||
                                            year[0] == '2' || year[0] == '3');
    const char check = t[17];
    return IsArea(t.substr(0, 6)) && yearOk && AllDigits(t.substr(10, 2)) && IsMonth(t.substr(10, 2)) &&
           AllDigits(t.substr(12, 2)) && IsDay(t.substr(12, 2)) && AllDigits(t.substr(14, 3)) &&
           (IsDigit(check) || check == 'X' || check == 'x');
  }
  if (t.size() == 15) {
    // The year has only two digits here, so month and day sit two places earlier, at 8 and 10.
    return AllDigits(t) && IsArea(t.substr(0, 6)) && IsMonth(t.substr(8, 2)) &&
           IsDay(t.substr(10, 2));
  }
  return false;
}

}  // namespace GameClient::AccountChecks
