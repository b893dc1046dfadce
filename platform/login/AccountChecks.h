#pragma once
// What the account dialog accepts as typed, checked by form only (the whole text must match):
//
//   registration user name   6 to 16 of A-Z a-z 0-9 _
//   registration password    6 to 16 of A-Z a-z 0-9 and + = - _ . , < > ?
//   card holder's name       2 to 20 CJK ideographs (U+4E00-U+9FA5, U+F900-U+FA2D) or the
//                            middle dot "·" of transcribed names
//   identity-card number     18 characters: area (first digit 1-9, five more), birth year
//                            18xx, 19xx, 2xxx or 3xxx, month 01-12, day 01-31 as below, three
//                            digits and a check character 0-9, X or x (not computed); or the
//                            older 15 digits: area, two-digit year, month, day, three digits
//   day                      01-09, 11-19, 21-29 (as [0-2][1-9]), 10, 20, 30, 31

#include <string>

namespace GameClient::AccountChecks {

bool IsUserName(const std::string& text);
bool IsPassword(const std::string& text);
bool IsCardName(const std::string& text);
bool IsCardNumber(const std::string& text);

}  // namespace GameClient::AccountChecks
