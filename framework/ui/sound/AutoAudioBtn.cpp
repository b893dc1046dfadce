#include "framework/ui/sound/AutoAudioBtn.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/sound/AudioManager.h"

namespace UI {

void PlaySfx(const std::string& clipPath) {
  if (AudioManager* audio = AudioManager::Ins(); audio && audio->SfxPlayer)
    audio->SfxPlayer->Play(clipPath);
}

void AutoAudioBtn::Awake() {
  auto* button = gameObject()->GetComponent<Button>();
  if (button == nullptr) return;
  // A handle: the listener may outlive this component on a button that stays.
  button->onClick.AddListener([self = Engine::Handle<AutoAudioBtn>(this)] {
    if (AutoAudioBtn* component = self.Get()) PlaySfx(component->AudioClipPath);
  });
}

void PlaySfxOnEnable::OnEnable() {
  if (!clip.empty()) PlaySfx(clip);
}

}  // namespace UI
