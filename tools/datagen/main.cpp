// datagen: writes the game's configuration tables (resource "Data") from the balance rules
// and tables of this folder, checks the checked-in copy, and adds the game-data texts to the
// three text tables.
//
//   datagen --out <file>                 write the "Data" JSON
//   datagen --check <file> --out <file>  regenerate into --out and compare with --check
//   datagen --texts <resources folder>   add or update the game-data texts in */ScriptText.json
//   datagen --check-texts <resources>    fail when those texts differ from the generator
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "tools/datagen/GameData.h"
#include "tools/datagen/TextMerge.h"

namespace {

// Line number and both lines at the first difference, for the failure message.
void ReportFirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string lineA, lineB;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return;
    if (lineA != lineB || moreA != moreB) {
      std::cerr << "  first difference at line " << line << ":\n"
                << "    checked in: " << (moreA ? lineA : "(end of file)") << "\n"
                << "    generated:  " << (moreB ? lineB : "(end of file)") << "\n";
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string outPath, checkPath, textsDir, checkTextsDir;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--out") outPath = argv[i + 1];
    else if (flag == "--check") checkPath = argv[i + 1];
    else if (flag == "--texts") textsDir = argv[i + 1];
    else if (flag == "--check-texts") checkTextsDir = argv[i + 1];
    else {
      std::cerr << "datagen: unknown option " << flag << "\n";
      return 2;
    }
  }
  if (outPath.empty() && textsDir.empty() && checkTextsDir.empty()) {
    std::cerr << "usage: datagen --out <file> [--check <file>] | --texts <resources>\n";
    return 2;
  }

  DataGen::Texts texts;
  const std::vector<DataGen::Table> tables = DataGen::BuildAllTables(texts);
  std::set<std::string> keys;
  for (const DataGen::Text& text : texts.entries) {
    if (!keys.insert(text.key).second) {
      std::cerr << "datagen: text key " << text.key << " is defined twice\n";
      return 1;
    }
    if (text.en.empty() || text.zh.empty() || text.zht.empty()) {
      std::cerr << "datagen: text key " << text.key << " lacks a language\n";
      return 1;
    }
  }

  if (!outPath.empty()) {
    const std::string json = DataGen::WriteTables(tables);
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    if (!(out << json)) {
      std::cerr << "datagen: cannot write " << outPath << "\n";
      return 1;
    }
    out.close();
    if (!checkPath.empty()) {
      std::string checkedIn;
      if (!DataGen::ReadWholeFile(checkPath, checkedIn)) {
        std::cerr << "datagen: cannot read " << checkPath << "\n";
        return 1;
      }
      if (checkedIn != json) {
        std::cerr << "datagen: " << checkPath << " does not match the generator's output.\n"
                  << "  Regenerate it (ninja datagen_update) after editing tools/datagen/, or\n"
                  << "  move a hand edit of the data into the generator.\n";
        ReportFirstDifference(checkedIn, json);
        return 1;
      }
      std::cout << "datagen: " << checkPath << " is up to date\n";
    }
  }
  if (!textsDir.empty() && !DataGen::MergeTexts(texts, textsDir)) return 1;
  if (!checkTextsDir.empty() && !DataGen::CheckTexts(texts, checkTextsDir)) {
    std::cerr << "datagen: the game-data texts are out of date: run ninja datagen_update\n";
    return 1;
  }
  return 0;
}
