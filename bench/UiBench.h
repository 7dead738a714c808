/*
 * Sets up a world with a hand-driven clock, a fixed screen size and an offscreen renderer, and
 * offers helpers that put a canvas and plainly measured rectangles into it.
 */
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"

// What the UI benchmarks share: a world drawn offscreen in software, and
// rectangles placed in it.
namespace bench {

struct BenchWorld {
    engine::World world;
    engine::Loop loop{world};
    // Borrowed: the world owns the renderer. Null if none could be created, so check it before
    // drawing.
    engine::SdlRenderer* renderer = nullptr;

    explicit BenchWorld(int width = 1920, int height = 1080) {
        world.SetClockSource(std::make_unique<engine::ManualClock>());
        engine::Screen::SetSize(width, height);
        auto made = engine::SdlRenderer::CreateOffscreen();
        renderer = made.get();
        world.SetRenderer(std::move(made));
    }
};

// With anchors and pivot all at zero, the area's minimum is the offset from the parent's zero
// corner and its size is the size delta unchanged.
inline engine::RectTransform& Place(engine::Transform& parent, engine::Rect area) {
    engine::GameObject* object = engine::GameObject::Create("Item", &parent, true);
    engine::RectTransform& rect = *object->RectTransformOrNull();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(area.Min());
    rect.SetSizeDelta(area.Size());
    return rect;
}

inline engine::GameObject& MakeCanvas() {
    engine::GameObject* root = engine::GameObject::Create("Canvas", nullptr, true);
    root->AddComponent<engine::Canvas>();
    return *root;
}

}  // namespace bench
