#pragma once
// The screen stack demo scene (--scene stackdemo): the menu stack with its home page, the tip
// stack above it, the black fader, the busy overlay and the sound manager.

namespace UI::StackDemo {

constexpr int kMenuOrder = 0;
constexpr int kTipOrder = 100;
constexpr int kOverlayOrder = 200;

void Build();

}  // namespace UI::StackDemo
