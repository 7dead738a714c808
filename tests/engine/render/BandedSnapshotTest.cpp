// An offscreen snapshot at the frame's own size is drawn and written a band
// of rows at a time; the file must be what writing the whole frame gives,
// byte for byte, whatever crosses a band's edges, and the frames after it
// must not build on the pages the bands gave back.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/FrameImage.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RenderMode.h"
#include "engine/ui/RenderTexture.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

namespace {

using engine::FrameImage;

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the PNG writer makes of a captured frame.
std::string PngOf(const FrameImage& frame, const std::filesystem::path& file) {
    std::vector<FrameImage::Pixel> pixels = frame.pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), frame.width, frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGBA32);
    EXPECT_NE(surface, nullptr);
    if (surface == nullptr)
        return {};
    std::FILE* out = std::fopen(file.c_str(), "wb");
    std::string error;
    EXPECT_TRUE(out != nullptr && engine::WritePng(*surface, out, error)) << error;
    if (out != nullptr)
        std::fclose(out);
    SDL_FreeSurface(surface);
    return FileBytes(file);
}

// The rows of a PNG file that differ from the frame, for a failure's
// message: where a band's edge changed pixels.
std::string DifferingRows(const std::filesystem::path& file, const FrameImage& frame) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr)
        return "unreadable";
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::string rows;
    int shown = 0;
    for (int y = 0; y < rgba->h && y < frame.height && shown < 12; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        int differ = 0, first = -1;
        for (int x = 0; x < rgba->w && x < frame.width; ++x) {
            const FrameImage::Pixel p = frame.At(x, y);
            const FrameImage::Pixel read{row[x * 4], row[x * 4 + 1], row[x * 4 + 2],
                                         row[x * 4 + 3]};
            if (!(p == read)) {
                ++differ;
                first = first < 0 ? x : first;
            }
        }
        if (differ > 0) {
            rows += " row " + std::to_string(y) + ": " + std::to_string(differ) + " from x " +
                    std::to_string(first) + ";";
            ++shown;
        }
    }
    SDL_FreeSurface(rgba);
    return rows.empty() ? "no pixel differs" : rows;
}

class BandedSnapshotTest : public EngineFixture {
protected:
    std::shared_ptr<engine::Sprite> Art(const std::string& name, std::array<float, 4> border = {}) {
        return std::make_shared<engine::Sprite>(
            std::filesystem::path(GONDEL_SOURCE_DIR) / "assets" / "gondel" / "cards" / name,
            engine::Vector2{0.5f, 0.5f}, border, 100.0f);
    }

    engine::Text& MakeText(engine::Transform& parent, const std::string& name, engine::Rect area,
                           const std::string& value, float size) {
        engine::Text& text = MakeRect(parent, name, area).GameObject().AddComponent<engine::Text>();
        text.SetText(value);
        text.SetFontSize(size);
        text.SetColor({1, 1, 0.8f, 1});
        return text;
    }

    // A table's worth of drawing on a width x height screen, scaled from a
    // 640 x 360 layout: a skybox colour and world sprites, real card art stretched, turned and
    // overlapping, a sliced and a tiled picture, a translucent radial fill, texts of several sizes
    // and styles, a mask over larger content, a faded group, particles, and a camera layer drawn
    // into a render texture that a raw image stretches across many bands.
    void BuildTable(int width, int height) {
        m_renderer = UseOffscreenRenderer(width, height);
        ASSERT_NE(m_renderer, nullptr);
        const float sx = static_cast<float>(width) / 640, sy = static_cast<float>(height) / 360;
        const auto at = [&](float x, float y, float w, float h) {
            return engine::Rect{x * sx, y * sy, w * sx, h * sy};
        };

        engine::GameObject* layerObject = engine::GameObject::Create("LayerCamera");
        layerObject->Transform().SetPosition({0, 0, -10});
        engine::Camera& layerCamera = layerObject->AddComponent<engine::Camera>();
        auto layerTexture = std::make_shared<engine::RenderTexture>(width / 4 + 1, height / 4 + 3);
        layerCamera.SetTargetTexture(layerTexture);
        UiRoot layer = MakeUi();
        layer.canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        layer.canvas->SetWorldCamera(&layerCamera);
        MakeImage(*layer.rect, "LayerLeft", at(0, 0, 330, 360)).SetColor({0.9f, 0.2f, 0.1f, 1});
        MakeImage(*layer.rect, "LayerCard", at(200, 60, 180, 240)).SetSprite(Art("B3.png"));
        MakeText(*layer.rect, "LayerText", at(20, 150, 600, 80), "Layer 42", 60 * sy);

        // Beneath the canvases: the scene's skybox colour and world sprites,
        // one of them turned.
        engine::GameObject* worldObject = engine::GameObject::Create("WorldCamera");
        worldObject->Transform().SetPosition({0, 0, -10});
        m_worldCamera = &worldObject->AddComponent<engine::Camera>();
        m_worldCamera->SetOrthographicSize(1.7f);
        worldObject->Scene()->SetSkybox({{0.1f, 0.1f, 0.3f, 1}, nullptr});
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* object = engine::GameObject::Create("World" + std::to_string(i));
            object->Transform().SetPosition({-1.3f + 2.1f * static_cast<float>(i), 1.1f, 0});
            object->Transform().SetLocalEulerAngles({0, 0, 17.0f * static_cast<float>(i)});
            object->AddComponent<engine::SpriteRenderer>().SetSprite(
                Art("B" + std::to_string(i + 2) + ".png"));
        }

        UiRoot ui = MakeUi(-10);
        engine::Image& felt = MakeImage(*ui.rect, "Felt", at(0, 0, 640, 190));
        felt.SetSprite(Art("RC.png"));
        felt.SetColor({0.5f, 0.8f, 0.6f, 1});

        engine::Image& panel = MakeImage(*ui.rect, "Panel", at(13, 211, 197, 131));
        m_panel = panel.RectTransform();
        panel.SetSprite(Art("FP1.png", {20, 20, 20, 20}));
        panel.SetType(engine::Image::ImageType::Sliced);
        engine::Image& tiles = MakeImage(*ui.rect, "Tiles", at(430, 250, 197, 97));
        tiles.SetSprite(Art("B1.icon.png"));
        tiles.SetType(engine::Image::ImageType::Tiled);

        engine::RectTransform& hand = MakeRect(*ui.rect, "Hand", at(150, 10, 340, 160));
        for (int i = 0; i < 5; ++i) {
            engine::Image& card = MakeImage(hand, "Card" + std::to_string(i),
                                            at(10.0f + 57.3f * static_cast<float>(i), 7, 96, 144));
            card.SetSprite(Art("B" + std::to_string(i + 1) + ".png"));
            card.RectTransform()->SetPivot({0.5f, 0});
            card.RectTransform()->SetLocalEulerAngles(
                {0, 0, 23.0f - 11.5f * static_cast<float>(i)});
            engine::Text& rank = MakeText(*card.RectTransform(), "Rank", {4, 100 * sy, 40, 40},
                                          std::to_string(i + 7), 27 * sy);
            rank.SetColorGradient({1, 1, 1, 1}, {0.9f, 0.3f, 0.1f, 1});
        }

        engine::Image& ring = MakeImage(*ui.rect, "Ring", at(500, 120, 113, 113));
        ring.SetType(engine::Image::ImageType::Filled);
        ring.SetFillMethod(engine::Image::FillMethod::Radial360);
        ring.SetFillOrigin(2);
        ring.SetFillAmount(0.71f);
        ring.SetColor({0.2f, 0.5f, 1, 0.55f});

        engine::RectTransform& masked = MakeRect(*ui.rect, "Masked", at(230, 190, 171, 87));
        masked.GameObject().AddComponent<engine::RectMask2D>();
        MakeImage(masked, "Under", at(-40, -25, 260, 150)).SetSprite(Art("B4.png"));
        MakeText(masked, "Inside", at(-10, 20, 220, 50), "Masked <b>bold</b> words", 31 * sy)
            .SetRichText(true);

        engine::RectTransform& holder = MakeRect(*ui.rect, "Holder", at(20, 20, 110, 150));
        holder.GameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.45f);
        MakeImage(holder, "Faded", at(5, 5, 100, 140)).SetSprite(Art("B2.png"));

        MakeText(*ui.rect, "Title", at(40, 290, 560, 60), "Gondel 1080 <i>turn</i>", 45 * sy)
            .SetRichText(true);

        auto& sparks = MakeRect(*ui.rect, "Sparks", at(320, 180, 0, 0))
                           .GameObject()
                           .AddComponent<engine::ParticleSystem>();
        sparks.SetBursts({{0, 12}});
        sparks.SetStartSpeed({40 * sy, 60 * sy});
        sparks.SetStartSize({5 * sy, 9 * sy});
        sparks.SetStartColor({{1, 1, 1, 0.7f}, {0.2f, 1, 0.4f, 1}});

        UiRoot overlay = MakeUi(-50);
        auto& shown = MakeRect(*overlay.rect, "Shown", at(371, 17, 243, 139))
                          .GameObject()
                          .AddComponent<engine::RawImage>();
        shown.SetRenderTexture(layerTexture);
        m_layer = &shown;
        StepFrames(3);
    }

    FrameImage Shown() {
        auto frame = m_renderer->Capture();
        EXPECT_TRUE(frame.has_value());
        return frame ? *frame : FrameImage{};
    }

public:
    const std::filesystem::path& Dir() const { return PersistentDir(); }

protected:
    engine::SdlRenderer* m_renderer = nullptr;
    engine::Camera* m_worldCamera = nullptr;
    engine::RectTransform* m_panel = nullptr;
    engine::RawImage* m_layer = nullptr;
};

// Whatever the band height, the file holds what writing the whole frame
// gives, and the frame is whole again for the capture after it.
void ExpectBandsWriteTheWholeFrame(BandedSnapshotTest& test, engine::SdlRenderer& renderer,
                                   const std::vector<int>& bands) {
    auto frame = renderer.Capture();
    ASSERT_TRUE(frame.has_value());
    const FrameImage whole = *frame;
    const std::string expected = PngOf(whole, test.Dir() / "whole.png");
    ASSERT_FALSE(expected.empty());
    for (int rows : bands) {
        SCOPED_TRACE(std::to_string(rows) + " rows a band");
        renderer.SetSnapshotBandRows(rows);
        const auto file = test.Dir() / ("banded-" + std::to_string(rows) + ".png");
        ASSERT_TRUE(renderer.Snapshot(file));
        EXPECT_TRUE(FileBytes(file) == expected) << DifferingRows(file, whole);
        auto after = renderer.Capture();
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(after->pixels, whole.pixels)
            << "the capture after it reads the bands' given-back pages";
    }
    // The scaled snapshot is made from the whole frame, as before.
    const auto scaled = test.Dir() / "scaled.png";
    ASSERT_TRUE(renderer.Snapshot(scaled, whole.width / 2, whole.height / 2));
    SDL_Surface* s = IMG_Load(scaled.string().c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, whole.width / 2);
    EXPECT_EQ(s->h, whole.height / 2);
    SDL_FreeSurface(s);
}

// Band heights that leave most items across band edges (7 rows, a single
// row), the one the renderer uses, and one band taller than the frame.
TEST_F(BandedSnapshotTest, ABandedSnapshotIsTheWholeFramesPngByteForByte) {
    ASSERT_NO_FATAL_FAILURE(BuildTable(640, 360));
    ExpectBandsWriteTheWholeFrame(*this, *m_renderer, {7, 1, 64, 5000});
}

// The phone's portrait size the table is laid out for, at full resolution.
TEST_F(BandedSnapshotTest, ABandedSnapshotOfAFullSizePortraitFrameIsTheWholeFramesPng) {
    ASSERT_NO_FATAL_FAILURE(BuildTable(1080, 1920));
    ExpectBandsWriteTheWholeFrame(*this, *m_renderer, {7, 64});
}

// SDL samples a picture stretched over the target by a plain copy (the
// skybox's) differently where a clip cuts it: under a skybox picture the
// snapshot is drawn whole, and the file is still the frame's.
TEST_F(BandedSnapshotTest, UnderASkyboxPictureTheSnapshotIsStillTheWholeFramesPng) {
    ASSERT_NO_FATAL_FAILURE(BuildTable(640, 360));
    m_worldCamera->GameObject().Scene()->SetSkybox({{0.1f, 0.1f, 0.3f, 1}, Art("BD2.icon.png")});
    StepFrames(2);
    ExpectBandsWriteTheWholeFrame(*this, *m_renderer, {7});
}

// Frames of change under a skybox picture are drawn whole too: drawing only
// their damage, clipped, changed the picture's pixels around what moved.
TEST_F(BandedSnapshotTest, UnderASkyboxPictureAFrameOfChangeIsWhatAWholeRedrawShows) {
    ASSERT_NO_FATAL_FAILURE(BuildTable(640, 360));
    m_worldCamera->GameObject().Scene()->SetSkybox({{0.1f, 0.1f, 0.3f, 1}, Art("BD2.icon.png")});
    // A camera layer on the screen makes every frame whole: none here.
    m_layer->GameObject().SetActive(false);
    // Frames of no time: only the panel's move changes the picture.
    Step(engine::Duration{0});
    Step(engine::Duration{0});
    const FrameImage before = Shown();
    m_panel->SetAnchoredPosition(m_panel->AnchoredPosition() + engine::Vector2{9, -5});
    Step(engine::Duration{0});
    EXPECT_TRUE(m_renderer->LastDamage().empty()) << "drawn as its damage";
    const FrameImage shown = Shown();
    EXPECT_NE(shown.pixels, before.pixels) << "the move is not on the target";
    m_renderer = UseOffscreenRenderer(640, 360);
    ASSERT_NE(m_renderer, nullptr);
    Step(engine::Duration{0});
    EXPECT_TRUE(Shown().pixels == shown.pixels) << "pixels unlike a whole redraw";
}

// A snapshot that cannot be written stops drawing bands; the frame is drawn
// again whole for what reads it next, on demand too.
TEST_F(BandedSnapshotTest, AFailedBandedSnapshotLeavesNoHalfDrawnFrameBehind) {
    ASSERT_NO_FATAL_FAILURE(BuildTable(640, 360));
    const FrameImage whole = Shown();
    m_renderer->SetSnapshotBandRows(7);
    ExpectErrors({"could not be written"});
    EXPECT_FALSE(m_renderer->Snapshot("/dev/full"));
    EXPECT_TRUE(Logs().Contains("No space left on device"));
    EXPECT_EQ(Shown().pixels, whole.pixels);

    m_renderer->SetDrawOnDemand(true);
    ASSERT_TRUE(m_renderer->Snapshot(PersistentDir() / "on-demand.png"));
    // Frames of no time: the sparks stay where they are.
    Step(engine::Duration{0});
    Step(engine::Duration{0});
    EXPECT_EQ(Shown().pixels, whole.pixels) << "a frame skipped on demand after a snapshot";
}

}  // namespace
