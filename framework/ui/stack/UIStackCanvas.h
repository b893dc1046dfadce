#pragma once
// The stack's use of the toolkit's canvases: one canvas per shown item, sorted above the
// stack's own canvas. Kept apart so the stack logic reads without toolkit details.

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace UI::StackCanvas {

// The canvas on the stack object itself (none when it has none).
Engine::Handle<Engine::Component> FindOwn(Engine::GameObject* stackObject);
// The canvas's sorting order (0 without a canvas).
int Order(Engine::Component* canvas);
// A rectangle over the whole parent: anchors 0,0 to 1,1, pivot at the centre, offsets 0.
void StretchOverParent(Engine::GameObject* object);
// The object's canvas, added when missing. (Hits need no extra component in our toolkit:
// every graphic with raycastTarget takes part.)
Engine::Handle<Engine::Component> EnsureItemCanvas(Engine::GameObject* object);
// Item canvas: overrides sorting, takes the stack canvas's sorting layer and this order.
void ApplyOrder(Engine::Component* itemCanvas, Engine::Component* stackCanvas, int order);

}  // namespace UI::StackCanvas
