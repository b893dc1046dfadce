#pragma once
// Code-built templates of the shared overlays, registered under their resource names:
//   "UI/CommonTip"  the toast: a rounded parchment pill with one line of text
//   "UI/BlackBg"    the dimming backdrop under every dialog (takes the taps below it)
// A template file of the same name under resources/UI/ replaces them once loaded by the
// template loader (UIPrefabs prefers registered templates, so call this only as a fallback).

namespace UI {

void RegisterTipTemplates();

}  // namespace UI
