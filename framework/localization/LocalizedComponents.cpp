/*
 * Applies the current language to scene objects: it fills text elements from the dictionary, shows
 * or hides objects, and picks sprites from language folders. Each component does its work in
 * Awake, so the language must be set before the scene objects wake. Only TextHelper also
 * subscribes to the refresh event and follows later switches.
 */
#include "framework/localization/LocalizedComponents.h"

#include <algorithm>

#include "engine/render/Atlas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"

namespace Framework {

UI::Text* TextHelper::Element() const { return gameObject()->GetComponent<UI::Text>(); }

void TextHelper::Awake() {
  // The handler holds a handle instead of the raw pointer, and does nothing when the handle no
  // longer yields a helper.
  Engine::Handle<TextHelper> self(this);
  subscription_ = Localization::AddRefreshAllText([self] {
    if (TextHelper* helper = self.Get()) helper->RefreshText();
  });
  // The designed text has to be saved before RefreshText overwrites it; a value already present is
  // kept.
  if (UI::Text* text = Element(); text && OriginStringValue.empty()) OriginStringValue = text->text;
  RefreshText();
}

void TextHelper::OnDestroy() { Localization::RemoveRefreshAllText(subscription_); }

void TextHelper::RefreshText() {
  UI::Text* text = Element();
  // Without a key the element keeps its designed text.
  if (text != nullptr && !Key.empty()) text->text = LocalizedUtil::T(Key);
}

void TextHelper::DebugClean() {
  if (UI::Text* text = Element()) text->text.clear();
}

void TextHelper::DebugRecover() {
  if (UI::Text* text = Element(); text && text->text.empty()) text->text = OriginStringValue;
}

void ShowByLang::Awake() {
  const bool listed =
      std::find(langs.begin(), langs.end(), Localization::Language()) != langs.end();
  // With langs holding zh and zht, show false and the language en, listed is false and equals
  // show, so the targets are shown.
  const bool active = listed == show;
  if (Targets.empty()) {
    gameObject()->SetActive(active);
    return;
  }
  for (const auto& target : Targets) {
    if (Engine::GameObject* obj = target.Get()) obj->SetActive(active);
  }
}

namespace {

// The first of language folder, "en/", bare path whose atlas folder or sprite exists.
std::shared_ptr<const Engine::Sprite> LocalizedSprite(const std::string& atlasPath,
                                                      const std::string& spriteName) {
  const std::string candidates[] = {Localization::CurrentPath(),
                                    LanguagePath(LanguageEnum::en), ""};
  for (const std::string& prefix : candidates) {
    if (atlasPath.empty()) {
      const size_t slash = spriteName.rfind('/');
      // A sprite path without a folder part cannot name an atlas, whatever the prefix, so the
      // search ends with no sprite.
      if (slash == std::string::npos) break;
      const std::string folder = prefix + spriteName.substr(0, slash);
      if (Engine::FindResourceFile(folder, "").empty()) continue;
      auto atlas = Engine::Sprites::GetAtlas(folder);
      if (atlas && atlas->HasSprite(spriteName.substr(slash + 1))) {
        return atlas->GetSprite(spriteName.substr(slash + 1));
      }
      continue;
    }
    const std::string folder = prefix + atlasPath;
    if (Engine::FindResourceFile(folder, "").empty()) continue;
    // Here the first atlas found settles the matter: unlike the branch above, a sprite it lacks is
    // not looked for under the next prefix.
    if (auto atlas = Engine::Sprites::GetAtlas(folder)) return atlas->GetSprite(spriteName);
  }
  return nullptr;
}

}  // namespace

void ImageSpriteReassign::Awake() {
  if (!image) image = gameObject()->GetComponent<UI::Image>();
  UI::Image* target = image.Get();
  if (target == nullptr) return;
  target->sprite = LocalizedSprite(atlasPath, spriteName);
  // Must follow the assignment, since the native size comes from the sprite.
  if (autoResize) target->SetNativeSize();
}

}  // namespace Framework
