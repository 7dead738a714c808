#pragma once

#include <string>

#include "engine/core/Rect.h"

namespace engine {
class GameObject;
class Transform;
class RectTransform;
class Canvas;
class EventSystem;
class Image;
class Button;
class ScrollRect;
class SdlRenderer;
}  // namespace engine

// A screen-space overlay canvas (world coordinates = screen pixels) and an
// event system, as the UI tests need them. The objects belong to the active
// scene of the current world.
struct UiRoot {
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::EventSystem* eventSystem = nullptr;
};

// Builds the canvas "Canvas" and the event system "EventSystem".
UiRoot MakeUi(int sortingOrder = 0);

// A child rectangle at `area`, given in the parent's rectangle with the
// origin at its bottom-left corner (for a child of an overlay canvas: screen
// pixels). Anchors and pivot at the bottom left.
engine::RectTransform& MakeRect(engine::Transform& parent, const std::string& name,
                                engine::Rect area);
// MakeRect with an Image (a raycast target).
engine::Image& MakeImage(engine::Transform& parent, const std::string& name, engine::Rect area);
// MakeImage with a Button whose target graphic is the image.
engine::Button& MakeButton(engine::Transform& parent, const std::string& name, engine::Rect area);

// A scroll view "View" of 400 x 300 at (100, 100) onto a 1000 x 900 content
// "Content" pinned at its top left (anchors and pivot at x 0, y 1).
struct ScrollFixture {
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};
ScrollFixture MakeScroll(engine::RectTransform& parent);

// Sets the screen to width x height and gives the current world an offscreen
// SDL renderer of that size; the world owns it. Null when SDL cannot make one.
engine::SdlRenderer* UseOffscreenRenderer(int width, int height);
// The same renderer for a test that reads frames only through snapshots and
// captures (each draws its picture whole): the frames between them are not
// rasterised, which was most of a long app test's time.
engine::SdlRenderer* UseSnapshotRenderer(int width, int height);
