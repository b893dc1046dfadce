#include "engine/render/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace Engine {

PackResult PackRects(const std::vector<std::pair<int, int>>& sizes, int padding, int maxPage) {
  PackResult result;
  result.placements.resize(sizes.size());
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return sizes[a].second > sizes[b].second;
  });
  int page = -1, shelfX = 0, shelfY = 0, shelfHeight = 0;
  auto newPage = [&]() {
    ++page;
    result.pageSizes.push_back({0, 0});
    shelfX = shelfY = shelfHeight = 0;
  };
  for (size_t index : order) {
    int w = sizes[index].first + 2 * padding, h = sizes[index].second + 2 * padding;
    if (page < 0) newPage();
    if (shelfX + w > maxPage && shelfX > 0) {  // next shelf
      shelfY += shelfHeight;
      shelfX = 0;
      shelfHeight = 0;
    }
    if (shelfY + h > maxPage && shelfY > 0) newPage();
    result.placements[index] = {page, shelfX + padding, shelfY + padding};
    shelfX += w;
    shelfHeight = std::max(shelfHeight, h);
    auto& size = result.pageSizes[page];
    size.first = std::max(size.first, shelfX);
    size.second = std::max(size.second, shelfY + shelfHeight);
  }
  return result;
}

}  // namespace Engine
