/*
 * Builds small UI scenes and renderers for tests in the current world. The builders stack: a
 * button is an image with a component added, an image is a rectangle with one added, and the
 * scroll view is made of two rectangles.
 */
#include "support/UiTestHelpers.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

UiRoot MakeUi(int sortingOrder) {
    UiRoot ui;
    ui.canvasObject = engine::GameObject::Create("Canvas", nullptr, true);
    ui.canvas = &ui.canvasObject->AddComponent<engine::Canvas>();
    ui.canvas->SetSortingOrder(sortingOrder);
    ui.rect = ui.canvasObject->RectTransformOrNull();
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    ui.eventSystem = &events->AddComponent<engine::EventSystem>();
    return ui;
}

engine::RectTransform& MakeRect(engine::Transform& parent, const std::string& name,
                                engine::Rect area) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent, true);
    engine::RectTransform& rect = *object->RectTransformOrNull();
    // With both anchors on one point the size delta is the size itself, and with the pivot on the
    // same corner the position is that corner's: {100, 100, 400, 300} puts it at (100, 100), 400 x
    // 300 large.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(area.Min());
    rect.SetSizeDelta(area.Size());
    return rect;
}

engine::Image& MakeImage(engine::Transform& parent, const std::string& name, engine::Rect area) {
    return MakeRect(parent, name, area).GameObject().AddComponent<engine::Image>();
}

engine::Button& MakeButton(engine::Transform& parent, const std::string& name, engine::Rect area) {
    engine::Image& image = MakeImage(parent, name, area);
    engine::Button& button = image.GameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

ScrollFixture MakeScroll(engine::RectTransform& parent) {
    engine::RectTransform& view = MakeRect(parent, "View", {100, 100, 400, 300});
    auto& scroll = view.GameObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform& content = MakeRect(view, "Content", {0, 0, 1000, 900});
    // MakeRect pinned the content at the bottom left. The position is set again after the anchors
    // and pivot because it is measured between them; at zero, the view shows the content's top 300
    // of 900 units.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({0, 1});
    content.SetPivot({0, 1});
    content.SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    return {&scroll, &content};
}

engine::SdlRenderer* UseOffscreenRenderer(int width, int height) {
    // CreateOffscreen takes no size, so the screen must have its own first.
    engine::Screen::SetSize(width, height);
    auto renderer = engine::SdlRenderer::CreateOffscreen();
    // Taken before the move, which empties the owning pointer. On null the world keeps the
    // renderer it had, but the new screen size stays.
    engine::SdlRenderer* made = renderer.get();
    if (made != nullptr)
        engine::World::Current().SetRenderer(std::move(renderer));
    return made;
}

engine::SdlRenderer* UseSnapshotRenderer(int width, int height) {
    engine::SdlRenderer* made = UseOffscreenRenderer(width, height);
    if (made != nullptr)
        made->SetDrawOnDemand(true);
    return made;
}
