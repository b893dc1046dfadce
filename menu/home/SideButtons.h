#pragma once
// The battle tab's two columns of side buttons (tasks, newcomer tasks, the season pass, the
// fund, the growth bundle): one button "UI/Home/SideButton" per entry the client's home entry
// providers show now (ClientServices::homeEntries), with its picture, label and red dot.
//
//   side.Bind(leftColumn, rightColumn);
//   side.Refresh();            // on every refresh of the tab: entries come and go
//
// A column is rebuilt only when its entries change; a tap runs the entry's latest action.

#include <map>
#include <string>
#include <vector>

#include "client/core/ClientServices.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Text;
}

namespace GameClient {

class SideButtons {
 public:
  static constexpr const char* kTemplate = "UI/Home/SideButton";

  SideButtons() = default;
  SideButtons(const SideButtons&) = delete;
  SideButtons& operator=(const SideButtons&) = delete;
  ~SideButtons() { Clear(); }

  void Bind(Engine::GameObject* left, Engine::GameObject* right);
  void Refresh();
  void RefreshTexts();
  // Destroys the buttons and lets go of the red-dot marks.
  void Clear();
  // The shown button of an entry, or null.
  Engine::GameObject* Button(const std::string& name) const;

 private:
  struct Shown {
    std::string name;
    std::string labelKey;
    NotifyMark* mark = nullptr;
    int listener = 0;
    Engine::Handle<Engine::GameObject> object;
    UI::Text* label = nullptr;  // lives as long as `object`
  };
  void Build(const std::vector<HomeEntry>& entries);

  Engine::GameObject* columns_[2] = {nullptr, nullptr};
  std::vector<Shown> shown_;
  std::vector<std::string> key_;  // "side:name" of the shown entries, in order
  std::map<std::string, std::function<void()>> actions_;
};

}  // namespace GameClient
