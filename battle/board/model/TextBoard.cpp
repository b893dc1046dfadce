/*
 * Converts between a text picture of the play area and the blocks on the board. Load reads all
 * rows and checks their shape before it touches the grid, so a wrong row or cell count leaves the
 * board as it was. Tokens are checked during the fill, so after a bad one the cells before it
 * already hold the new content.
 */
#include "battle/board/model/TextBoard.h"

#include <sstream>
#include <vector>

namespace Game {

bool TextBoard::Load(BoardModel& board, const std::string& text, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<std::string> tokens;
    std::string token;
    while (words >> token) tokens.push_back(token);
    // Extraction with >> never yields an empty token, so reading the first character is valid
    // here.
    if (tokens.empty() || tokens[0][0] == '#') continue;
    if (tokens.size() != 6) return fail("row " + std::to_string(rows.size() + 1) + " has " +
                                        std::to_string(tokens.size()) + " cells, expected 6");
    rows.push_back(tokens);
  }
  if (rows.size() < 6 || rows.size() > 9)
    return fail("expected 6 to 9 rows, got " + std::to_string(rows.size()));
  BoardGrid& grid = board.MutableGrid();
  // Rows are anchored at the bottom: with kMaxY 13, six rows start at row 8 and nine at row 5.
  grid.SetMinY(BoardGrid::kMaxY + 1 - static_cast<int>(rows.size()));
  for (int y = grid.MinY(); y <= BoardGrid::kMaxY; ++y) {
    for (int x = BoardGrid::kMinX; x <= BoardGrid::kMaxX; ++x) {
      const std::string& t = rows[static_cast<size_t>(y - grid.MinY())][static_cast<size_t>(x - BoardGrid::kMinX)];
      grid.Clear({x, y});
      if (t == ".") continue;
      int level = 1;
      if (t.size() > 1) {
        if (t.size() != 2 || t[1] < '0' || t[1] > '9') return fail("bad cell token '" + t + "'");
        level = t[1] - '0';
      }
      int id = 0;
      if (t[0] == 'c') id = kCoinId;
      else if (t[0] >= 'A' && t[0] <= 'J') id = HeroId(t[0]);
      else return fail("bad cell token '" + t + "'");
      board.PlaceBlock({x, y}, id, level);
    }
  }
  return true;
}

std::string TextBoard::Dump(const BoardGrid& grid) {
  std::string out;
  for (int y = grid.MinY(); y <= BoardGrid::kMaxY; ++y) {
    for (int x = BoardGrid::kMinX; x <= BoardGrid::kMaxX; ++x) {
      const BoardBlock& b = grid.At({x, y});
      if (x > BoardGrid::kMinX) out += ' ';
      if (!b.Exists()) {
        // Two characters keep the columns aligned with tokens such as A1; Load ignores the extra
        // space.
        out += ". ";
        continue;
      }
      out += b.IsCoin() ? 'c' : static_cast<char>('A' + (b.id - 200001));
      // One digit, so the text is right for levels 0 to 9 only.
      out += static_cast<char>('0' + b.level);
    }
    out += '\n';
  }
  return out;
}

}  // namespace Game
