#pragma once
// The chapter's scene pictures: background, castle, upper picture and the ruined castle.

#include "engine/scene/Component.h"

namespace UI {
class Image;
}

namespace Game {

class MapController : public Engine::Component {
 public:
  UI::Image* imgBg = nullptr;
  UI::Image* imgCastle = nullptr;
  UI::Image* imgTop = nullptr;
  UI::Image* imgBadCastle = nullptr;

  // Dresses the scene for chapter mapID from "Atlas/Map<mapID>"; a missing atlas changes nothing.
  bool Show(int mapID);
  // The defeat: the castle goes, its ruin shows.
  void ShowExplosion();
};

}  // namespace Game
