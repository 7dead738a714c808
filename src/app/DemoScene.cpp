/*
 * Builds a small screen entirely in code: it paints three images into PNG files, lays out objects
 * under one scaled canvas and starts what moves. Build then returns, and the screen lives on
 * through callbacks: each finished tween starts its successor, and the button's listener updates a
 * label and a tint. The scene's objects own the components, so the references held here are only
 * borrowed.
 */
#include "app/DemoScene.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/input/EventSystem.h"
#include "engine/render/ColorBytes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSpriteSet.h"

using engine::Color;
using engine::Vector2;

namespace {

// A generated image: `shade(x, y)` gives each pixel's colour (y from the top).
std::shared_ptr<engine::Sprite> MakeArt(const std::filesystem::path& file, int width, int height,
                                        float border, const std::function<Color(int, int)>& shade) {
    // The sprite refers to its file by path and is made before that file exists. It is returned on
    // every path, so a caller gets a usable sprite even when no art could be written. The one
    // border value serves all four sides.
    auto sprite = std::make_shared<engine::Sprite>(
        file, Vector2{0.5f, 0.5f}, std::array<float, 4>{border, border, border, border}, 100.0f);
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any byte order, which is
    // what the writes to p[0] to p[3] below count on.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return sprite;
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color c = shade(x, y);
            // Rows are stepped by pitch, which SDL gives in bytes and which may be more than width
            // * 4. With a pitch of 480, pixel (10, 2) starts at byte 2 * 480 + 10 * 4 = 1000.
            Uint8* p = pixels + y * surface->pitch + x * 4;
            const SDL_Color bytes = engine::ColorBytes(c);
            p[0] = bytes.r;
            p[1] = bytes.g;
            p[2] = bytes.b;
            p[3] = bytes.a;
        }
    }
    // Taking the error code keeps a failure here from throwing. A folder that could not be made
    // shows up as a failed save just below, which is logged.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface, file.string().c_str()) != 0)
        engine::Log::Warn("Demo art " + file.string() + " could not be written: " + IMG_GetError());
    SDL_FreeSurface(surface);
    return sprite;
}

// A rect centred on the canvas point `centre` (canvas units from the
// middle of the screen).
engine::RectTransform& Place(engine::Transform& parent, const std::string& name, Vector2 centre,
                             Vector2 size) {
    // Passing true asks for an object with a RectTransform; the dereference on the next line
    // relies on it. Under a nested parent such as the panel, the position counts from that parent,
    // not from the screen.
    engine::GameObject* object = engine::GameObject::Create(name, &parent, true);
    engine::RectTransform& rect = *object->RectTransformOrNull();
    rect.SetAnchoredPosition(centre);
    rect.SetSizeDelta(size);
    return rect;
}

engine::Text& AddText(engine::RectTransform& rect, const std::string& text, float size,
                      Color color = Color::White()) {
    engine::Text& label = rect.GameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    // A label must not catch the pointer: "Click me" covers 400 x 100 of its 420 x 110 button and
    // would otherwise be hit in place of the button's image.
    label.SetRaycastTarget(false);
    return label;
}

// Slides the card to `x` and back, for as long as it lives (tweens die with
// their target).
void SlideForever(engine::RectTransform& card, float from, float to) {
    // Only `to` drives this leg; `from` is kept as the target of the next one, so the card must
    // already stand at `from` on the first call. With -700 and 100 the legs run to 100, to -700,
    // to 100 and so on, 1.2 seconds each.
    engine::Tweens::AnchorPosX(card, to, engine::Seconds(1.2))
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([&card, from, to] { SlideForever(card, to, from); });
}

void FillForever(engine::Image& ring) {
    // Each round has to start from empty again: the tween reads its start through the getter, and
    // without the reset the second round would run from 1 to 1.
    ring.SetFillAmount(0);
    // A tween built from a getter and a setter does not know what it works on. SetTarget ties it
    // to the ring, so that it ends with the ring and the captured references are not used after
    // that.
    engine::Tweens::To([&ring] { return ring.FillAmount(); },
                       [&ring](float v) { ring.SetFillAmount(v); }, 1.0f, engine::Seconds(2))
        .SetEase(engine::Ease::Linear)
        .SetTarget(ring)
        .OnComplete([&ring] { FillForever(ring); });
}

}  // namespace

void DemoScene::Build(const std::filesystem::path& artDir) {
    auto card = MakeArt(artDir / "DemoCard.png", 120, 170, 0, [](int x, int y) {
        // An 8 pixel frame: 112 is 120 - 8 and 162 is 170 - 8.
        const bool edge = x < 8 || y < 8 || x >= 112 || y >= 162;
        if (edge)
            return Color(0.85f, 0.1f, 0.15f);
        const float t = static_cast<float>(y) / 170;
        // The diamond reaches 40 pixels sideways and 60 up and down from (60, 85). At (80, 85) the
        // sum is 0.5, inside; at (100, 85) it is exactly 1, already outside.
        const bool diamond = std::abs(x - 60) / 40.0f + std::abs(y - 85) / 60.0f < 1;
        return diamond ? Color(0.95f, 0.8f, 0.2f) : Color(1 - 0.2f * t, 0.95f - 0.2f * t, 0.9f);
    });
    // The border of 16 encloses the 6 pixel edge and leaves 48 - 2 * 16 = 16 pixels in the middle
    // to stretch, so slicing keeps the edge at its width at any panel size.
    auto panel = MakeArt(artDir / "DemoPanel.png", 48, 48, 16, [](int x, int y) {
        const bool edge = x < 6 || y < 6 || x >= 42 || y >= 42;
        return edge ? Color(0.95f, 0.85f, 0.55f) : Color(0.12f, 0.14f, 0.22f, 0.92f);
    });
    auto gem = MakeArt(artDir / "DemoGem.png", 32, 32, 0, [](int x, int y) {
        // Pixels run from 0 to 31, so 15.5 is the exact middle. Pixel (15, 15) has d = 1 and is
        // painted; the corner (0, 0) has d = 31 and stays transparent.
        const float d = std::abs(x - 15.5f) + std::abs(y - 15.5f);
        return d < 15 ? Color(0.2f, 0.9f - d / 40, 0.4f + d / 40) : Color(0, 0, 0, 0);
    });
    // No file: drawn as a placeholder with its name, as any art not made yet.
    auto cardBack = std::make_shared<engine::Sprite>(artDir / "CardBack.png", Vector2{0.5f, 0.5f},
                                                     std::array<float, 4>{}, 100.0f);

    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    engine::GameObject* root = engine::GameObject::Create("DemoCanvas", nullptr, true);
    root->AddComponent<engine::Canvas>();
    engine::CanvasScaler& scaler = root->AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1920, 1080});
    // Width and height weigh equally in the scale. A 1280 x 720 window gives 2/3 for both, so 300
    // canvas units become 200 pixels.
    scaler.SetMatchWidthOrHeight(0.5f);
    engine::Transform& canvas = root->Transform();

    // With its anchors in opposite corners, a size of zero means no difference from the parent, so
    // the background fills the canvas at any size. It is created first so that the later siblings
    // draw over it.
    engine::RectTransform& background = Place(canvas, "Table", {0, 0}, {0, 0});
    background.SetAnchorMin({0, 0});
    background.SetAnchorMax({1, 1});
    background.GameObject().AddComponent<engine::Image>().SetColor({0.05f, 0.32f, 0.22f});

    AddText(Place(canvas, "Title", {0, 440}, {1400, 100}),
            "<b>Gondel</b> <size=60%>render demonstration</size>", 72);

    engine::Image& cardImage =
        Place(canvas, "Card", {-640, 120}, {240, 340}).GameObject().AddComponent<engine::Image>();
    cardImage.SetSprite(card);
    engine::Image& backImage = Place(canvas, "CardBack", {-360, 120}, {240, 340})
                                   .GameObject()
                                   .AddComponent<engine::Image>();
    backImage.SetSprite(cardBack);
    backImage.SetColor({0.3f, 0.45f, 0.85f});

    engine::RectTransform& panelRect = Place(canvas, "Panel", {300, 200}, {760, 220});
    engine::Image& panelImage = panelRect.GameObject().AddComponent<engine::Image>();
    panelImage.SetSprite(panel);
    panelImage.SetType(engine::Image::ImageType::Sliced);
    engine::RectTransform& messageRect = Place(panelRect, "Message", {0, 0}, {700, 180});
    engine::Text& message =
        AddText(messageRect,
                "Collect <sprite name=\"gem\"> gems and <color=#FFD700><b>win</b></color> the "
                "<i>phase</i>!",
                44);
    auto sprites = std::make_shared<engine::TextSpriteSet>();
    // The name has to equal the one in the message's sprite tag, or the tag finds no picture.
    sprites->sprites.push_back({"gem", gem});
    message.SetSpriteSet(sprites);

    engine::RectTransform& buttonRect = Place(canvas, "Button", {300, -20}, {420, 110});
    engine::Image& buttonImage = buttonRect.GameObject().AddComponent<engine::Image>();
    buttonImage.SetSprite(panel);
    buttonImage.SetType(engine::Image::ImageType::Sliced);
    buttonImage.SetColor({0.55f, 0.8f, 1.0f});
    engine::Button& button = buttonRect.GameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&buttonImage);
    engine::Text& buttonLabel =
        AddText(Place(buttonRect, "Label", {0, 0}, {400, 100}), "Click me", 40);
    // The count has to outlive Build, so the listener shares ownership of it; copies of the
    // listener go on counting the same number.
    auto clicks = std::make_shared<int>(0);
    // The label lives on another object, which may be destroyed before the button.
    button.OnClick().AddListener([label = engine::Ref<engine::Text>(&buttonLabel),
                                  image = engine::Ref<engine::Image>(&buttonImage), clicks] {
        if (!label || !image)
            return;
        ++*clicks;
        label->SetText("Clicked " + std::to_string(*clicks) + (*clicks == 1 ? " time" : " times"));
        // Odd counts turn the button orange, even ones bring back the blue it started with.
        image->SetColor(*clicks % 2 ? Color(1.0f, 0.75f, 0.4f) : Color(0.55f, 0.8f, 1.0f));
        engine::Log::Info("Demo button clicked (" + std::to_string(*clicks) + ")");
    });

    engine::RectTransform& slider = Place(canvas, "SlidingCard", {-700, -330}, {120, 170});
    slider.GameObject().AddComponent<engine::Image>().SetSprite(card);
    // The first end, -700, repeats the x the card was placed at, so the first leg starts without a
    // jump.
    SlideForever(slider, -700, 100);

    engine::RectTransform& ringRect = Place(canvas, "Timer", {600, -330}, {180, 180});
    engine::Image& ring = ringRect.GameObject().AddComponent<engine::Image>();
    ring.SetColor({0.95f, 0.8f, 0.2f});
    ring.SetType(engine::Image::ImageType::Filled);
    ring.SetFillMethod(engine::Image::FillMethod::Radial360);
    ring.SetFillOrigin(2);
    FillForever(ring);
    // The label is a child of the ring, so it is drawn over the fill; its dark colour keeps it
    // readable on the yellow.
    AddText(Place(ringRect, "TimerLabel", {0, 0}, {180, 60}), "timer", 32, Color(0.1f, 0.1f, 0.1f));
}
