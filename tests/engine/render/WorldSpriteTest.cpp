#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RenderTexture.h"
#include "engine/ui/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

using engine::FrameImage;
using Pixel = engine::FrameImage::Pixel;

namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

bool Near(Pixel a, Pixel b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

std::string Show(Pixel p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) +
           ")";
}

#define EXPECT_PIXEL(frame, x, y, expected)                                           \
    EXPECT_TRUE(Near((frame).At(x, y), expected))                                     \
        << "at (" << (x) << ", " << (y) << "): " << Show((frame).At(x, y)) << " not " \
        << Show(expected)

// World sprites on a 200 x 120 offscreen screen through an orthographic
// camera of 100 pixels per world unit, looking at the origin from z -10
// (world (0, 0) is screen (100, 60)).
class WorldSpriteTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_renderer = UseOffscreenRenderer(200, 120);
        ASSERT_NE(m_renderer, nullptr);
        engine::GameObject* object = engine::GameObject::Create("Camera");
        object->Transform().SetPosition({0, 0, -10});
        camera = &object->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(0.6f);
    }

    FrameImage Frame() {
        Step();
        auto frame = m_renderer->Capture();
        EXPECT_TRUE(frame.has_value());
        return frame ? *frame : FrameImage{};
    }

    // A 40 x 40 pixel sprite of one colour (0.4 world units), pivot in the
    // middle.
    std::shared_ptr<engine::Sprite> Square(const std::string& name, Pixel colour) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, 255));
        const auto file = PersistentDir() / (name + ".png");
        EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
        SDL_FreeSurface(s);
        return std::make_shared<engine::Sprite>(file, engine::Vector2{0.5f, 0.5f},
                                                std::array<float, 4>{0, 0, 0, 0}, 100.0f);
    }
    engine::SpriteRenderer& Place(const std::string& name, Pixel colour, engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->Transform().SetPosition(at);
        auto& sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite(Square(name, colour));
        return sprite;
    }

    engine::SdlRenderer* m_renderer = nullptr;
    engine::Camera* camera = nullptr;
};

// Two overlapping sprites: with the custom axis (0, 1, 0) the lower one is
// in front whatever their creation order; by default the one made later;
// a higher sorting order beats both.
TEST_F(WorldSpriteTest, OverlappingSpritesDrawInTheCamerasSortOrder) {
    engine::SpriteRenderer& low = Place("Low", kRed, {0, 0, 0});
    engine::SpriteRenderer& high = Place("High", kGreen, {0.1f, 0.2f, 0});
    FrameImage frame = Frame();
    EXPECT_PIXEL(frame, 100, 50, kRed);
    EXPECT_PIXEL(frame, 125, 95, kGreen);
    EXPECT_PIXEL(frame, 105, 70, kGreen) << "by default the later one is in front";
    EXPECT_PIXEL(frame, 150, 20, kBlack);

    camera->SetTransparencySortMode(engine::TransparencySortMode::CustomAxis);
    camera->SetTransparencySortAxis({0, 1, 0});
    frame = Frame();
    EXPECT_PIXEL(frame, 105, 70, kRed) << "the lower one is in front";

    high.SetSortingOrder(1);
    frame = Frame();
    EXPECT_PIXEL(frame, 105, 70, kGreen) << "a higher order is drawn later";
    high.SetSortingOrder(0);

    // A move is drawn at once, its old place cleared.
    low.Transform().SetPosition({-0.6f, -0.3f, 0});
    frame = Frame();
    EXPECT_PIXEL(frame, 100, 50, kBlack);
    EXPECT_PIXEL(frame, 40, 30, kRed);
    EXPECT_PIXEL(frame, 105, 70, kGreen);
}

// The camera draws only the layers of its mask, only enabled sprites, and
// into its target texture instead of onto the screen; the sprites lie
// beneath the canvases.
TEST_F(WorldSpriteTest, SpritesFollowTheCamerasLayersTargetAndTheCanvasesOverThem) {
    engine::SpriteRenderer& sprite = Place("Sprite", kRed, {0, 0, 0});
    sprite.SetLayer(3);
    camera->SetCullingMask(~(1u << 3));
    EXPECT_PIXEL(Frame(), 100, 60, kBlack) << "not a layer of the camera";
    camera->SetCullingMask(1u << 3);
    EXPECT_PIXEL(Frame(), 100, 60, kRed);
    sprite.SetEnabled(false);
    EXPECT_PIXEL(Frame(), 100, 60, kBlack);
    sprite.SetEnabled(true);

    UiRoot ui = MakeUi();
    MakeImage(*ui.rect, "Over", {95, 55, 10, 10}).SetColor({0, 0, 1, 1});
    FrameImage frame = Frame();
    EXPECT_PIXEL(frame, 100, 60, kBlue) << "the canvas is over the sprite";
    EXPECT_PIXEL(frame, 110, 70, kRed);

    auto target = std::make_shared<engine::RenderTexture>(100, 60);
    camera->SetTargetTexture(target);
    frame = Frame();
    EXPECT_PIXEL(frame, 110, 70, kBlack) << "drawn into the texture, not onto the screen";
    std::optional<FrameImage> picture = m_renderer->Capture(target);
    ASSERT_TRUE(picture.has_value());
    EXPECT_PIXEL(*picture, 50, 30, kRed) << "the camera's view scaled into the texture";
    EXPECT_PIXEL(*picture, 5, 5, (Pixel{0, 0, 0, 0}));
}

}  // namespace

namespace {

// The scene's skybox fills every camera's view before its sprites: the
// screen's, and a target texture's; an empty one leaves the clear colour.
TEST_F(WorldSpriteTest, TheScenesSkyboxIsDrawnBehindEachCamerasView) {
    engine::Scene* scene = camera->GameObject().Scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->Skybox().Empty());
    Place("Sprite", kRed, {0, 0, 0});
    EXPECT_PIXEL(Frame(), 10, 10, kBlack);

    scene->SetSkybox({{0, 0, 1, 1}, nullptr});
    EXPECT_TRUE(scene->Skybox() == (engine::Skybox{{0, 0, 1, 1}, nullptr}));
    FrameImage frame = Frame();
    EXPECT_PIXEL(frame, 10, 10, kBlue) << "the colour behind";
    EXPECT_PIXEL(frame, 100, 60, kRed) << "the sprite over it";

    // A picture over the colour, stretched over the whole view.
    scene->SetSkybox({{0, 0, 1, 1}, Square("Sky", kGreen)});
    frame = Frame();
    EXPECT_PIXEL(frame, 10, 10, kGreen);
    EXPECT_PIXEL(frame, 195, 115, kGreen);
    EXPECT_PIXEL(frame, 100, 60, kRed);

    auto target = std::make_shared<engine::RenderTexture>(100, 60);
    camera->SetTargetTexture(target);
    Frame();
    std::optional<FrameImage> picture = m_renderer->Capture(target);
    ASSERT_TRUE(picture.has_value());
    EXPECT_PIXEL(*picture, 5, 5, kGreen) << "into the texture too";
    EXPECT_PIXEL(*picture, 50, 30, kRed);

    camera->SetTargetTexture(nullptr);
    scene->SetSkybox({});
    EXPECT_PIXEL(Frame(), 10, 10, kBlack) << "back to the clear colour";
}

}  // namespace
