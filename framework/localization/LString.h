#pragma once
// LString: the text tables and the keys code refers to by name.

namespace Framework::LString {

inline constexpr const char* kScriptText = "ScriptText";
inline constexpr const char* kUIPrefabText = "UIPrefabText";
inline constexpr const char* kTavroText = "TavroText";

// LocalizedDict::Load of each table (language folder, then en/, then the bare path).
void Load_ScriptText();
void Load_UIPrefabText();
void Load_TavroText();
// The three, in that order (start-up).
void LoadAll();

// Keys of the framework's own screens and the development gallery.
inline constexpr const char* kCommonOk = "UI_COMMON_OK";
inline constexpr const char* kCommonCancel = "UI_COMMON_CANCEL";
inline constexpr const char* kCommonClose = "UI_COMMON_CLOSE";
inline constexpr const char* kCommonLoading = "UI_COMMON_LOADING";
inline constexpr const char* kFpsFormat = "UI_DEBUG_FPS";
inline constexpr const char* kGalleryTweens = "UI_GALLERY_TWEENS";
inline constexpr const char* kGalleryParticles = "UI_GALLERY_PARTICLES";
inline constexpr const char* kGalleryLines = "UI_GALLERY_LINES";
inline constexpr const char* kGalleryReplay = "UI_GALLERY_REPLAY";

}  // namespace Framework::LString
