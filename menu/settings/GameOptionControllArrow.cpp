/*
 * Folds and unfolds a settings section, set up from a UI template. Registration copies the
 * starting state and two node paths out of the template, and the nodes are found in a deferred
 * step. Start and each tap invert IsExpened and then call Apply, which is the one place that
 * changes the scene.
 */
#include "menu/settings/GameOptionControllArrow.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/template/Template.h"

namespace GameClient {

void GameOptionControllArrow::RegisterType() {
  static const bool registered = [] {
    UI::Template::RegisterComponent("GameOptionControllArrow", [](UI::TemplateContext& c) {
      auto* arrow = c.object->AddComponent<GameOptionControllArrow>();
      arrow->IsExpened = c["expanded"].Bool(arrow->IsExpened);
      Engine::Handle<GameOptionControllArrow> self(arrow);
      const std::string arrowPath = c["arrow"].String("");
      const std::string foldPath = c["fold"].String("");
      UI::TemplateContext copy = c;
      // The lookup runs later, so it goes through a handle: an arrow destroyed in the meantime is
      // skipped. An empty path leaves its handle unset.
      c.Defer([copy, self, arrowPath, foldPath] {
        GameOptionControllArrow* target = self.Get();
        if (!target) return;
        if (!arrowPath.empty()) target->TransArrow = copy.Resolve(arrowPath);
        if (!foldPath.empty()) target->Fold = copy.Resolve(foldPath);
      });
    });
    return true;
  }();
  (void)registered;
}

void GameOptionControllArrow::Start() {
  if (auto* button = gameObject()->GetComponent<UI::Button>()) {
    button_ = button;
    button->onClick.AddListener([this] { OnBtnClickChangeArrow(); });
  }
  IsExpened = !IsExpened;
  Apply();
}

void GameOptionControllArrow::OnDestroy() {
  if (UI::Button* button = button_.Get()) button->onClick.RemoveAllListeners();
}

void GameOptionControllArrow::OnBtnClickChangeArrow() {
  IsExpened = !IsExpened;
  Apply();
}

void GameOptionControllArrow::Apply() {
  if (Engine::GameObject* arrow = TransArrow.Get()) {
    const Engine::Vec2 scale = arrow->transform().LocalScale();
    // Only y is overwritten; x is read back first so the arrow keeps its own horizontal scale.
    arrow->transform().SetLocalScale({scale.x, IsExpened ? 1.0f : -1.0f});
  }
  if (Engine::GameObject* fold = Fold.Get()) fold->SetActive(IsExpened);
}

}  // namespace GameClient
