/*
 * Draws small UI scenes offscreen and checks the resulting pixels, from plain colours, sprites and
 * text to masks, fills, cameras, render textures and PNG snapshots. A typical test builds a scene
 * with the fixture's helpers, calls Frame to lay it out, render it and read it back, and then
 * probes single pixels or counts lit ones. A captured frame does not follow later changes, so a
 * changed property needs another Frame. Frame coordinates run from the bottom left, while SDL
 * surfaces and PNG files store their top row first.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/assets/TextSpriteSet.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RenderTexture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/WarpImage.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

using engine::Color;
using engine::FrameImage;
using engine::Image;
using engine::Rect;
using engine::Vector2;
using Pixel = engine::FrameImage::Pixel;

namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// The 8-bit channels are promoted to int before the subtraction, so a negative difference does not
// wrap. The tolerance absorbs blending and rounding: against 127, a channel of 125 passes and 124
// fails.
bool Near(Pixel a, Pixel b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// Goes through std::to_string because streaming 8-bit channels directly would print them as
// characters.
std::string Show(Pixel p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) +
           ", " + std::to_string(p.a) + ")";
}

// The frame argument appears again in the failure message, so passing a call such as Frame()
// renders once more when the check fails. An expected Pixel written with braces needs parentheses
// around it, or the preprocessor splits it at its commas.
#define EXPECT_PIXEL(frame, x, y, expected)                                           \
    EXPECT_TRUE(Near((frame).At(x, y), expected))                                     \
        << "at (" << (x) << ", " << (y) << "): " << Show((frame).At(x, y)) << " not " \
        << Show(expected)

// Renders the test's world offscreen on a small screen (origin bottom left).
class RenderTest : public EngineFixture {
protected:
    // The base fixture is set up before a renderer is asked of it. A fatal failure here keeps the
    // test body from running with a null renderer.
    void SetUp() override {
        EngineFixture::SetUp();
        m_renderer = UseOffscreenRenderer(200, 120);
        ASSERT_NE(m_renderer, nullptr);
    }

    // Steps one frame (layout, then the render phase) and reads it back.
    FrameImage Frame() {
        // Stepping comes first, since Capture reads back what the render phase has drawn.
        Step();
        auto frame = m_renderer->Capture();
        EXPECT_TRUE(frame.has_value());
        // A failed capture is recorded and an empty image returned, because the fatal ASSERT
        // macros cannot be used in a function that returns a value.
        return frame ? *frame : FrameImage{};
    }

    // Counts the pixels of `area` (screen pixels) that are not black.
    static int Lit(const FrameImage& frame, Rect area) {
        // The area is half open: {20, 40, 160, 40} counts x 20 to 179 and y 40 to 79. The
        // threshold of 40 leaves out very faint pixels, such as the outermost edges of text.
        int lit = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                const Pixel p = frame.At(x, y);
                lit += (p.r > 40 || p.g > 40 || p.b > 40) ? 1 : 0;
            }
        }
        return lit;
    }

    // A PNG file of `width` x `height` pixels in `inner` with a `border`-pixel
    // frame of `outer`; returns a sprite of it with that border.
    std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name, int width, int height,
                                               Pixel outer, Pixel inner, int border = 0) {
        // The border serves twice, as the width of the painted frame and as the sprite's own
        // border, so slicing cuts exactly where the colours change. The name becomes the file
        // name, so sprites of one test need different names.
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        const Uint32 o = SDL_MapRGBA(s->format, outer.r, outer.g, outer.b, outer.a);
        const Uint32 i = SDL_MapRGBA(s->format, inner.r, inner.g, inner.b, inner.a);
        SDL_FillRect(s, nullptr, o);
        // With a border of 0 the middle covers the whole surface and nothing of the outer colour
        // remains.
        SDL_Rect middle{border, border, width - 2 * border, height - 2 * border};
        SDL_FillRect(s, &middle, i);
        const auto file = PersistentDir() / (name + ".png");
        EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
        SDL_FreeSurface(s);
        const float b = static_cast<float>(border);
        return std::make_shared<engine::Sprite>(file, engine::Vector2{0.5f, 0.5f},
                                                std::array<float, 4>{b, b, b, b}, 100.0f);
    }

    // Not deleted here. A test may replace it by asking for an offscreen renderer of another size.
    engine::SdlRenderer* m_renderer = nullptr;
};

TEST_F(RenderTest, ImageOfAColourFillsExactlyItsRect) {
    UiRoot ui = MakeUi();
    MakeImage(*ui.rect, "Red", {20, 30, 50, 40}).SetColor({1, 0, 0, 1});
    const FrameImage frame = Frame();
    ASSERT_EQ(frame.width, 200);
    ASSERT_EQ(frame.height, 120);
    // The rect covers x 20 to 69 and y 30 to 69. The probes take the first and last pixel inside
    // and the first one outside on each side, so a shift by one pixel fails.
    EXPECT_PIXEL(frame, 20, 30, kRed);
    EXPECT_PIXEL(frame, 45, 50, kRed);
    EXPECT_PIXEL(frame, 69, 69, kRed);
    EXPECT_PIXEL(frame, 19, 50, kBlack);
    EXPECT_PIXEL(frame, 70, 50, kBlack);
    EXPECT_PIXEL(frame, 45, 29, kBlack);
    EXPECT_PIXEL(frame, 45, 70, kBlack);
}

TEST_F(RenderTest, ImageShowsItsSpriteTintedByItsColour) {
    UiRoot ui = MakeUi();
    Image& image = MakeImage(*ui.rect, "Sprite", {0, 0, 100, 100});
    image.SetSprite(MakeSprite("white", 8, 8, {255, 255, 255, 255}, {255, 255, 255, 255}));
    // The tint multiplies the sprite's colour, so white times blue gives pure blue.
    image.SetColor({0, 0, 1, 1});
    const FrameImage frame = Frame();
    EXPECT_PIXEL(frame, 50, 50, kBlue);
}

TEST_F(RenderTest, SpriteOfADecodedTextureShowsItsRectangle) {
    // 2 x 2 pixels, rows from the top: red green / blue white.
    auto texture = std::make_shared<engine::Texture>(
        2, 2, engine::TextureFormat::RGB24,
        std::vector<uint8_t>{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
    UiRoot ui = MakeUi();
    struct Case {
        Rect rect;  // in texture pixels from the bottom left
        Pixel expected;
    };
    // Sprite rectangles count y from the bottom while the bytes above start with the top row, so y
    // = 1 picks red and green and y = 0 picks blue.
    const Case cases[] = {{{0, 1, 1, 1}, kRed}, {{1, 1, 1, 1}, kGreen}, {{0, 0, 1, 1}, kBlue}};
    for (int i = 0; i < 3; ++i) {
        // The parts start at x = 0, 60 and 120 and are 50 wide, so i * 60 + 25 below is the middle
        // of each.
        Image& image = MakeImage(*ui.rect, "Part" + std::to_string(i), {i * 60.0f, 0, 50, 50});
        image.SetSprite(engine::Sprite::Create(texture, cases[i].rect, {0.5f, 0.5f}));
    }
    const FrameImage frame = Frame();
    for (int i = 0; i < 3; ++i)
        EXPECT_PIXEL(frame, i * 60 + 25, 25, cases[i].expected);
}

TEST_F(RenderTest, SlicedImageKeepsItsBordersAndStretchesTheMiddle) {
    UiRoot ui = MakeUi();
    Image& image = MakeImage(*ui.rect, "Panel", {10, 10, 160, 80});
    // 30 x 30 pixels with a 10-pixel red frame around green; the canvas
    // and the sprite both count 100 pixels per unit, so borders stay 10 px.
    image.SetSprite(MakeSprite("panel", 30, 30, {255, 0, 0, 255}, {0, 255, 0, 255}, 10));
    // Without slicing, the frame would stretch with the picture to 10 / 30 * 160, about 53 pixels,
    // and the probe at x = 22 would be red.
    image.SetType(Image::ImageType::Sliced);
    const FrameImage frame = Frame();
    // The panel covers x 10 to 169 and y 10 to 89, so 14 and 165 lie within the 10-pixel side
    // borders, and 22 and 157 just past them.
    EXPECT_PIXEL(frame, 14, 50, kRed);
    EXPECT_PIXEL(frame, 165, 50, kRed);
    EXPECT_PIXEL(frame, 90, 14, kRed);
    EXPECT_PIXEL(frame, 90, 85, kRed);
    EXPECT_PIXEL(frame, 22, 50, kGreen);
    EXPECT_PIXEL(frame, 157, 50, kGreen);
    EXPECT_PIXEL(frame, 90, 22, kGreen);
}

TEST_F(RenderTest, TextDrawsItsPixelsInsideItsRect) {
    UiRoot ui = MakeUi();
    engine::RectTransform& rect = MakeRect(*ui.rect, "Label", {20, 40, 160, 40});
    engine::Text& text = rect.GameObject().AddComponent<engine::Text>();
    text.SetText("Hello <color=#FF0000>red</color>");
    text.SetFontSize(24);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    const FrameImage frame = Frame();
    // The counts are lower bounds well under what the words should cover, so they do not depend on
    // the exact shapes of the glyphs.
    EXPECT_GT(Lit(frame, {20, 40, 160, 40}), 150);
    // The rect covers y 40 to 79. The empty areas start two pixels away from it, which leaves room
    // for soft edges.
    EXPECT_EQ(Lit(frame, {0, 0, 200, 38}), 0);
    EXPECT_EQ(Lit(frame, {0, 82, 200, 38}), 0);
    // The coloured word is red; the rest white.
    int red = 0, white = 0;
    for (int y = 40; y < 80; ++y) {
        for (int x = 20; x < 180; ++x) {
            const Pixel p = frame.At(x, y);
            // The limits leave a gap between the two colours, so blended edge pixels count for
            // neither.
            red += p.r > 200 && p.g < 60 && p.b < 60;
            white += p.r > 200 && p.g > 200 && p.b > 200;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_GT(white, 20);
}

TEST_F(RenderTest, TextShowsItsInlineSprite) {
    UiRoot ui = MakeUi();
    engine::RectTransform& rect = MakeRect(*ui.rect, "Label", {10, 40, 180, 40});
    engine::Text& text = rect.GameObject().AddComponent<engine::Text>();
    auto set = std::make_shared<engine::TextSpriteSet>();
    // The sprite is found by this name, which the tag in the text repeats.
    set->sprites.push_back({"gem", MakeSprite("gem", 8, 8, kGreen, kGreen)});
    text.SetSpriteSet(set);
    text.SetText("Gem <sprite name=\"gem\">");
    text.SetFontSize(30);
    const FrameImage frame = Frame();
    int green = 0;
    for (int y = 40; y < 80; ++y) {
        for (int x = 10; x < 190; ++x) {
            const Pixel p = frame.At(x, y);
            // The text around it is white, whose red and blue are high, so just the sprite's
            // pixels count as green.
            green += p.g > 200 && p.r < 60 && p.b < 60;
        }
    }
    // One em square of the sprite, most of 30 x 30 pixels.
    EXPECT_GT(green, 600);
}

TEST_F(RenderTest, MaskClipsItsChildren) {
    UiRoot ui = MakeUi();
    engine::RectTransform& viewport = MakeRect(*ui.rect, "Viewport", {50, 30, 60, 40});
    viewport.GameObject().AddComponent<engine::RectMask2D>();
    // The child's position is relative to the viewport: -40 + 50 and -20 + 30 put it at (10, 10)
    // on the screen, reaching to (149, 89). It sticks out of the mask, which covers (50, 30) to
    // (109, 69), on all four sides.
    MakeImage(viewport, "Content", {-40, -20, 140, 80}).SetColor({0, 0, 1, 1});
    const FrameImage frame = Frame();
    EXPECT_PIXEL(frame, 51, 31, kBlue);
    EXPECT_PIXEL(frame, 108, 68, kBlue);
    EXPECT_PIXEL(frame, 30, 20, kBlack);  // inside the child, outside the mask
    EXPECT_PIXEL(frame, 120, 50, kBlack);
    EXPECT_PIXEL(frame, 80, 75, kBlack);

    // A disabled mask clips nothing.
    viewport.GameObject().GetComponent<engine::RectMask2D>()->SetEnabled(false);
    const FrameImage unclipped = Frame();
    EXPECT_PIXEL(unclipped, 30, 20, kBlue);
}

TEST_F(RenderTest, GroupAtHalfAlphaBlendsWithWhatIsBelow) {
    UiRoot ui = MakeUi();
    MakeImage(*ui.rect, "Back", {0, 0, 200, 120}).SetColor({0, 0, 1, 1});
    engine::RectTransform& group = MakeRect(*ui.rect, "Group", {0, 0, 100, 120});
    // The alpha is set on the group and not on the image, so it has to reach the child through the
    // hierarchy.
    group.GameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    MakeImage(group, "Red", {0, 0, 100, 120}).SetColor({1, 0, 0, 1});
    const FrameImage frame = Frame();
    // Half of red over opaque blue: 255 * 0.5 gives about 128 red and leaves about 127 blue. The
    // result is opaque because the background is.
    EXPECT_PIXEL(frame, 50, 60, (Pixel{128, 0, 127, 255}));
    EXPECT_PIXEL(frame, 150, 60, kBlue);
}

TEST_F(RenderTest, CanvasesDrawInSortingOrderAndAgreeWithHitTests) {
    UiRoot low = MakeUi(0);
    UiRoot high = MakeUi(5);
    MakeImage(*high.rect, "High", {0, 0, 100, 100}).SetColor({0, 1, 0, 1});
    MakeImage(*low.rect, "Low", {50, 0, 100, 100}).SetColor({1, 0, 0, 1});
    FrameImage frame = Frame();
    // The images overlap from x = 50 to 99, so x = 75 tells which canvas is on top, while x = 125
    // belongs to the low one alone.
    EXPECT_PIXEL(frame, 75, 50, kGreen);
    EXPECT_PIXEL(frame, 125, 50, kRed);
    EXPECT_EQ(engine::UiRaycaster::Raycast({75, 50})->Name(), "High");

    // Just the sorting order changes, not the order of creation. Both the picture and the hit test
    // have to follow it, or a click would reach something other than what is seen.
    high.canvas->SetSortingOrder(-1);
    frame = Frame();
    EXPECT_PIXEL(frame, 75, 50, kRed);
    EXPECT_EQ(engine::UiRaycaster::Raycast({75, 50})->Name(), "Low");
}

TEST_F(RenderTest, CameraLayersDrawByDepthUnderOverlays) {
    // The table's Back, Default and Front layers are camera canvases; an
    // overlay canvas draws over all of them.
    auto cameraCanvas = [&](const std::string& name, float depth, Color color, Rect area) {
        engine::GameObject* object = engine::GameObject::Create(name + "Camera");
        object->Transform().SetPosition({0, 0, -10});
        engine::Camera& camera = object->AddComponent<engine::Camera>();
        camera.SetDepth(depth);
        // The orders run against the depths: Back gets 100, Default 99 and Front 98. Sorting by
        // order would put Back on top and fail the probes.
        UiRoot ui = MakeUi(100 - static_cast<int>(depth));  // order must not beat depth
        ui.canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        ui.canvas->SetWorldCamera(&camera);
        ui.canvasObject->SetName(name);
        MakeImage(*ui.rect, name + "Image", area).SetColor(color);
    };
    // Created in the order front, back, default, so drawing in order of creation would not give
    // the expected picture either.
    cameraCanvas("Front", 2, {0, 1, 0, 1}, {60, 0, 60, 120});
    cameraCanvas("Back", 0, {1, 0, 0, 1}, {0, 0, 200, 120});
    cameraCanvas("Default", 1, {0, 0, 1, 1}, {30, 0, 60, 120});
    // Its order is below those of the camera canvases, yet an overlay has to end up on top.
    UiRoot overlay = MakeUi(-50);
    MakeImage(*overlay.rect, "Overlay", {100, 0, 40, 120}).SetColor({1, 1, 1, 1});

    const FrameImage frame = Frame();
    // Each probe sits where a different layer is uppermost: Default starts at x = 30, Front at 60
    // and the overlay at 100. At 150 just Back is left.
    EXPECT_PIXEL(frame, 10, 60, kRed);
    EXPECT_PIXEL(frame, 40, 60, kBlue);
    EXPECT_PIXEL(frame, 70, 60, kGreen);
    EXPECT_PIXEL(frame, 110, 60, (Pixel{255, 255, 255, 255}));
    EXPECT_PIXEL(frame, 150, 60, kRed);
    for (auto [x, name] :
         {std::pair{10, "BackImage"}, {40, "DefaultImage"}, {70, "FrontImage"}, {110, "Overlay"}}) {
        // Hit tests have to name the image that is visible at the same point.
        EXPECT_EQ(engine::UiRaycaster::Raycast({static_cast<float>(x), 60})->Name(), name);
    }
}

TEST_F(RenderTest, RadialFillShowsItsQuarter) {
    // A 25 % fill from each origin and direction covers exactly one quadrant.
    struct Case {
        int origin;
        bool clockwise;
        int quadrant;  // 0 bottom left, 1 bottom right, 2 top right, 3 top left
    };
    // Origins 0 to 3 are the bottom, right, top and left. Clockwise from the bottom leads to the
    // left, hence the bottom left quadrant; counter-clockwise from there leads to the bottom
    // right.
    const Case cases[] = {
        {0, true, 0}, {0, false, 1}, {1, true, 1}, {2, true, 2}, {3, true, 3}, {3, false, 0},
    };
    UiRoot ui = MakeUi();
    Image& image = MakeImage(*ui.rect, "Ring", {40, 10, 100, 100});
    image.SetColor({1, 1, 0, 1});
    image.SetType(Image::ImageType::Filled);
    image.SetFillMethod(Image::FillMethod::Radial360);
    image.SetFillAmount(0.25f);
    // The centres of the four quadrants of a rect around (90, 60), in the order of the quadrant
    // numbers.
    const engine::Vector2 probes[4] = {{65, 35}, {115, 35}, {115, 85}, {65, 85}};
    for (const Case& c : cases) {
        SCOPED_TRACE("origin " + std::to_string(c.origin) + (c.clockwise ? " cw" : " ccw"));
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        const FrameImage frame = Frame();
        for (int q = 0; q < 4; ++q) {
            const Pixel p = frame.At(static_cast<int>(probes[q].x), static_cast<int>(probes[q].y));
            // The fill is yellow on black, so the red channel alone tells lit from unlit. Checking
            // all four quadrants also catches a fill that covers too much.
            EXPECT_EQ(p.r > 200, q == c.quadrant) << "quadrant " << q << " " << Show(p);
        }
        // The filled quadrant is whole: its far corner too.
        const int cx = c.quadrant == 0 || c.quadrant == 3 ? 42 : 137;
        // Together with cx this picks a point two or three pixels inside the rect's outer corner,
        // where a fill cut off as a circle would be missing.
        const int cy = c.quadrant < 2 ? 12 : 107;
        EXPECT_GT(frame.At(cx, cy).r, 200);
    }
}

TEST_F(RenderTest, HorizontalAndVerticalFills) {
    UiRoot ui = MakeUi();
    Image& image = MakeImage(*ui.rect, "Bar", {0, 0, 200, 100});
    image.SetColor({1, 0, 0, 1});
    image.SetType(Image::ImageType::Filled);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    // A quarter of 200 pixels ends at x = 50, between the probes at 45 and 55.
    image.SetFillAmount(0.25f);
    FrameImage frame = Frame();
    EXPECT_PIXEL(frame, 45, 50, kRed);
    EXPECT_PIXEL(frame, 55, 50, kBlack);
    image.SetFillMethod(Image::FillMethod::Vertical);
    // For a vertical fill, origin 1 is the top. The amount of 0.25 still holds, so the rect is
    // filled from y = 75 up to 100.
    image.SetFillOrigin(1);
    frame = Frame();
    EXPECT_PIXEL(frame, 100, 80, kRed);
    EXPECT_PIXEL(frame, 100, 70, kBlack);
}

TEST_F(RenderTest, SpriteWithoutImageIsARoundedPlaceholderWithItsName) {
    UiRoot ui = MakeUi();
    Image& image = MakeImage(*ui.rect, "Missing", {20, 20, 160, 80});
    // No such file is written here, so the sprite has a path but no picture behind it.
    image.SetSprite(std::make_shared<engine::Sprite>(PersistentDir() / "CardBack.png",
                                                     engine::Vector2{0.5f, 0.5f},
                                                     std::array<float, 4>{}, 100.0f));
    image.SetColor({0, 0, 0.6f, 1});
    const FrameImage frame = Frame();
    // The placeholder takes the image's colour: 0.6 * 255 = 153.
    EXPECT_PIXEL(frame, 30, 50, (Pixel{0, 0, 153, 255}));
    EXPECT_PIXEL(frame, 20, 20, kBlack);  // the corner is rounded off
    // The placeholder's colour has no red, so a high red channel can come just from the white
    // lettering.
    int ink = 0;
    for (int y = 20; y < 100; ++y) {
        for (int x = 20; x < 180; ++x)
            ink += frame.At(x, y).r > 200;
    }
    EXPECT_GT(ink, 50);  // the white name "CardBack"
    // The log has to name the file, so that whoever sees a placeholder can find out which picture
    // is absent.
    EXPECT_TRUE(Logs().Contains("CardBack.png"));
}

TEST_F(RenderTest, SnapshotWritesThePngAtTheAskedSize) {
    UiRoot ui = MakeUi();
    MakeImage(*ui.rect, "Left", {0, 0, 100, 120}).SetColor({1, 0, 0, 1});
    // The test saves without calling Frame, so it has to step the world itself before there is a
    // picture to write.
    Step();
    const auto full = PersistentDir() / "full.png";
    const auto half = PersistentDir() / "half.png";
    ASSERT_TRUE(m_renderer->Snapshot(full));
    // The scaled file covers the whole view at half the size and is not a 100 x 60 cut-out; a
    // cut-out of the left side would be red at its top right too.
    ASSERT_TRUE(m_renderer->Snapshot(half, 100, 60));
    for (auto [path, w, h] : {std::tuple{full, 200, 120}, {half, 100, 60}}) {
        SDL_Surface* s = IMG_Load(path.string().c_str());
        ASSERT_NE(s, nullptr) << path;
        EXPECT_EQ(s->w, w);
        EXPECT_EQ(s->h, h);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        // Just the top row is read, so no pitch is needed. The red byte of its last pixel is at (w
        // - 1) * 4, which is 796 for the full picture and 396 for the half one.
        const auto* p = static_cast<const Uint8*>(rgba->pixels);
        // Top-left is red (left half), top-right black.
        EXPECT_EQ(p[0], 255);
        EXPECT_EQ(p[(w - 1) * 4], 0);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(s);
    }
}

// The file holds what the frame shows, pixel for pixel: the channel order
// of the offscreen surface, translucent pixels and text's edges included.
TEST_F(RenderTest, SnapshotHoldsExactlyThePixelsOfTheFrame) {
    UiRoot ui = MakeUi();
    MakeImage(*ui.rect, "Red", {0, 0, 100, 120}).SetColor({1, 0, 0, 1});
    MakeImage(*ui.rect, "Glass", {50, 20, 120, 60}).SetColor({0.2f, 0.4f, 1, 0.5f});
    engine::Text& text =
        MakeRect(*ui.rect, "Label", {10, 70, 180, 40}).GameObject().AddComponent<engine::Text>();
    text.SetText("Gondel 1080");
    text.SetFontSize(28);
    text.SetColor({1, 1, 0.6f, 1});
    // The snapshot is taken without another step, so the captured frame and the file show the same
    // picture.
    const FrameImage frame = Frame();
    const auto file = PersistentDir() / "exact.png";
    ASSERT_TRUE(m_renderer->Snapshot(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // The loop below indexes both pictures by the same x and y, so different sizes have to end the
    // test here.
    ASSERT_EQ(rgba->w, frame.width);
    ASSERT_EQ(rgba->h, frame.height);
    int differing = 0, colours = 0;
    Pixel last{};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            // The pixels vector is read in the file's row order, top row first, unlike At, which
            // counts y from the bottom.
            const Pixel shown = frame.pixels[static_cast<std::size_t>(y * frame.width + x)];
            const Pixel read{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
            // An exact comparison without the tolerance of Near, as saving must not change any
            // channel.
            differing += read == shown ? 0 : 1;
            // Counts changes from one pixel to the next, not distinct colours. It guards against
            // two blank pictures that would agree with each other.
            colours += read == last ? 0 : 1;
            last = read;
        }
    }
    SDL_FreeSurface(rgba);
    EXPECT_EQ(differing, 0);
    EXPECT_GT(colours, 20) << "the picture has the text's edges and the translucent box";
}

TEST_F(RenderTest, SnapshotMakesMissingFoldersAndNamesTheReasonOfAFailure) {
    [[maybe_unused]] UiRoot ui = MakeUi();
    Step();
    const auto nested = PersistentDir() / "new" / "folder" / "shot.png";
    ASSERT_TRUE(m_renderer->Snapshot(nested));
    SDL_Surface* s = IMG_Load(nested.string().c_str());
    EXPECT_NE(s, nullptr);
    SDL_FreeSurface(s);

    // Root writes anywhere, so the failures use what stops anyone.
    const auto file = PersistentDir() / "file";
    // Writes an ordinary file. The first two cases then use it as if it were a folder, which the
    // system refuses for any user.
    ASSERT_TRUE(m_renderer->Snapshot(file));
    struct Case {
        std::filesystem::path path;
        const char* reason;
    };
    const Case cases[] = {
        {file / "below.png", "Not a directory"},
        {file / "deeper" / "below.png", "Not a directory"},
        {PersistentDir(), "Is a directory"},
    };
    ExpectErrors({"could not be written"});
    for (const Case& c : cases) {
        // Cleared before each case so that the single error counted below belongs to this path
        // alone.
        Logs().Clear();
        EXPECT_FALSE(m_renderer->Snapshot(c.path)) << c.path;
        ASSERT_EQ(Logs().Count(engine::LogType::Error), 1u) << c.path;
        EXPECT_TRUE(Logs().Contains("Snapshot '" + c.path.string() + "' could not be written"))
            << c.path;
        // The system's own reason has to be in the log, not just the fact that writing failed.
        EXPECT_TRUE(Logs().Contains(c.reason)) << c.path;
    }
}

TEST_F(RenderTest, OffscreenTargetFollowsTheScreenSize) {
    UiRoot ui = MakeUi();
    MakeImage(*ui.rect, "Corner", {0, 0, 10, 10}).SetColor({1, 0, 0, 1});
    // The renderer was made for 200 x 120 and is not told of the change directly. The next frame
    // has to have the new size, and the 10-pixel corner has to keep its own.
    engine::Screen::SetSize(64, 48);
    const FrameImage frame = Frame();
    EXPECT_EQ(frame.width, 64);
    EXPECT_EQ(frame.height, 48);
    EXPECT_PIXEL(frame, 5, 5, kRed);
}

TEST_F(RenderTest, RotatedAndScaledObjectsDrawWhereTheyAre) {
    UiRoot ui = MakeUi();
    engine::RectTransform& rect = MakeRect(*ui.rect, "Card", {80, 40, 40, 40});
    rect.SetPivot({0.5f, 0.5f});
    // With the pivot in the middle, this places the centre at (100, 60), so the turn and the
    // scaling below happen around that point.
    rect.SetAnchoredPosition({100, 60});
    rect.GameObject().AddComponent<Image>().SetColor({0, 1, 0, 1});
    rect.SetLocalEulerAngles({0, 0, 45});
    rect.SetLocalScale({2, 2, 1});
    const FrameImage frame = Frame();
    // A diamond of half-diagonal 40 * sqrt(2) around (100, 60).
    EXPECT_PIXEL(frame, 100, 60, kGreen);
    // The half-diagonal is about 56.6, so points 50 away from the centre along an axis are inside.
    // Without the scaling it would be 28.3 and these probes would be black.
    EXPECT_PIXEL(frame, 150, 60, kGreen);
    EXPECT_PIXEL(frame, 100, 110, kGreen);
    EXPECT_PIXEL(frame, 140, 100, kBlack);
    // Offsets of 38 and 36 add up to 74, more than 56.6, so the point is outside the diamond. A
    // square scaled but not turned would cover it.
    EXPECT_PIXEL(frame, 62, 24, kBlack);
}

TEST_F(RenderTest, TiledImageRepeatsItsSpriteAndCutsTheLastTiles) {
    UiRoot ui = MakeUi();
    // A 20 x 20 sprite: a 5-pixel red frame around green, tiled over 50 x 30.
    Image& image = MakeImage(*ui.rect, "Tiles", {10, 10, 50, 30});
    image.SetSprite(MakeSprite("tile", 20, 20, {255, 0, 0, 255}, {0, 255, 0, 255}, 5));
    image.SetType(Image::ImageType::Tiled);
    const FrameImage frame = Frame();
    // Tiles start at x = 10 and 30, so their middles are at 20 and 40, and x - 8 falls on the
    // second or third column of the 5-pixel frame.
    for (int x : {20, 40}) {
        EXPECT_PIXEL(frame, x, 20, kGreen);  // the middle of each whole tile
        EXPECT_PIXEL(frame, x - 8, 20, kRed);
    }
    // The third column starts at x = 50 and has 10 pixels left. Offset 2 lies in the red frame and
    // offset 8 in the green; a tile squeezed into the space would be red again at 58.
    EXPECT_PIXEL(frame, 52, 20, kRed) << "the cut third column keeps its left side";
    EXPECT_PIXEL(frame, 58, 20, kGreen);
    // The second row starts at y = 30 and is cut to 10 pixels in the same way, keeping the part
    // nearest the bottom.
    EXPECT_PIXEL(frame, 20, 32, kRed) << "the cut second row keeps its bottom";
    EXPECT_PIXEL(frame, 20, 38, kGreen);
    EXPECT_PIXEL(frame, 61, 20, kBlack);
    EXPECT_PIXEL(frame, 20, 41, kBlack);
}

TEST_F(RenderTest, RadialNinetyAndHundredEightyFillFromTheirOrigins) {
    UiRoot ui = MakeUi();
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        std::vector<std::pair<Vector2, bool>> probes;  // fractions of the rect; lit?
    };
    using M = Image::FillMethod;
    // What an origin means depends on the method: 2 is the top right corner for Radial90 but the
    // top edge for Radial180, where 1 is the left edge.
    const std::vector<Case> cases = {
        // A quarter turn of 90 degrees from the bottom-left corner, starting
        // at its left edge going clockwise: the part near the left edge.
        {"90 bottom left clockwise",
         M::Radial90,
         0,
         true,
         {{{0.1f, 0.8f}, true}, {{0.8f, 0.1f}, false}}},
        {"90 bottom left counter-clockwise",
         M::Radial90,
         0,
         false,
         {{{0.8f, 0.1f}, true}, {{0.1f, 0.8f}, false}}},
        {"90 top right clockwise",
         M::Radial90,
         2,
         true,
         {{{0.9f, 0.2f}, true}, {{0.2f, 0.9f}, false}}},
        // Half of 180 degrees around the bottom edge's middle: the left half.
        {"180 bottom clockwise",
         M::Radial180,
         0,
         true,
         {{{0.2f, 0.5f}, true}, {{0.8f, 0.5f}, false}}},
        {"180 left clockwise",
         M::Radial180,
         1,
         true,
         {{{0.5f, 0.8f}, true}, {{0.5f, 0.2f}, false}}},
        {"180 top counter-clockwise",
         M::Radial180,
         2,
         false,
         {{{0.2f, 0.5f}, true}, {{0.8f, 0.5f}, false}}},
    };
    Image& image = MakeImage(*ui.rect, "Gauge", {50, 10, 100, 100});
    image.SetColor({1, 1, 1, 1});
    image.SetType(Image::ImageType::Filled);
    // Stays the same for all cases: 45 degrees for the quarter turns and 90 for the half turns.
    image.SetFillAmount(0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        const FrameImage frame = Frame();
        for (const auto& [at, lit] : c.probes) {
            const Pixel p =
                frame.At(50 + static_cast<int>(at.x * 100), 10 + static_cast<int>(at.y * 100));
            EXPECT_EQ(p.r > 200, lit) << at.x << ", " << at.y;
        }
        // Half of 100 x 100 pixels is 5000, and the margin of 300 allows for pixels along the
        // slanted edge. The count catches fills that pass both probes but have the wrong extent.
        const int half = Lit(frame, {50, 10, 100, 100});
        EXPECT_NEAR(half, 5000, 300) << "half the area";
    }
}

TEST_F(RenderTest, GreyScaleMaterialTintAndAlphaCut) {
    UiRoot ui = MakeUi();
    // Red fading to transparent: left half opaque red, right half red at
    // alpha 64.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_Rect right{4, 0, 4, 8};
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 255, 0, 0, 64));
    const auto file = PersistentDir() / "fade.png";
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
    auto sprite = std::make_shared<engine::Sprite>(file, Vector2{0.5f, 0.5f},
                                                   std::array<float, 4>{0, 0, 0, 0}, 100.0f);
    Image& plain = MakeImage(*ui.rect, "Plain", {0, 0, 80, 50});
    plain.SetSprite(sprite);
    Image& grey = MakeImage(*ui.rect, "Grey", {100, 0, 80, 50});
    grey.SetSprite(sprite);
    // Both images share one sprite, so the grey has to come from this image's own setting and must
    // leave the plain one red.
    grey.SetGreyScale(true);
    FrameImage frame = Frame();
    EXPECT_PIXEL(frame, 20, 25, kRed);
    const Pixel g = frame.At(120, 25);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    // Red weighs about 0.299 in the usual luminance formula, and 0.299 * 255 is about 76.
    EXPECT_NEAR(g.r, 76, 2) << "red's luminance";
    EXPECT_GT(frame.At(160, 25).r, 0) << "the faint half still shows";

    // A material shared by both, then changed on one: the copy is its own.
    auto material = std::make_shared<engine::Material>("UI/Default");
    material->SetColor("_Color", {0, 0, 1, 1});
    // As an alpha of 0 to 255 the limit is about 128. The sprite's right half has 64, about 0.25,
    // and is dropped entirely; the opaque left half stays.
    material->SetFloat("_Cutoff", 0.5f);
    material->SetFloat("_GlowPower", 2);
    plain.SetSharedMaterial(material);
    grey.SetSharedMaterial(material);
    grey.SetGreyScale(false);
    // GetMaterial gives this image a copy of its own, whereas SetSharedMaterial left both with the
    // same object. The new tint therefore stays out of the plain image.
    grey.GetMaterial().SetColor("_Color", {0, 1, 0, 1});
    // The colour was set on the material and not through the image, so the image is told about the
    // change explicitly.
    grey.MaterialChanged();
    EXPECT_EQ(material->GetColor("_Color"), (engine::Color{0, 0, 1, 1}))
        << "the shared one is untouched";
    EXPECT_NE(grey.SharedMaterial(), material);
    frame = Frame();
    EXPECT_PIXEL(frame, 20, 25, kBlack) << "red tinted blue has no blue";
    EXPECT_PIXEL(frame, 60, 25, kBlack) << "cut: alpha 64 is under 0.5";
    EXPECT_PIXEL(frame, 120, 25, kBlack);
    // Tinted red is black and looks the same as nothing drawn. Without sprites the images are
    // white, so each tint shows up as itself.
    plain.SetSprite(nullptr);
    grey.SetSprite(nullptr);
    frame = Frame();
    EXPECT_PIXEL(frame, 20, 25, kBlue) << "white tinted by the shared material";
    EXPECT_PIXEL(frame, 120, 25, kGreen) << "its own tint";
    EXPECT_TRUE(Logs().Contains("_GlowPower")) << "an unknown property is named";
}

TEST_F(RenderTest, WarpImageBendsWithItsGrid) {
    UiRoot ui = MakeUi();
    engine::RectTransform& rect = MakeRect(*ui.rect, "Card", {20, 20, 100, 60});
    auto& warp = rect.GameObject().AddComponent<engine::WarpImage>();
    warp.SetColor({1, 1, 1, 1});
    // Three columns by two rows of points, so there is one point in the middle of the top edge
    // that can be lifted.
    warp.SetGrid(3, 2);
    FrameImage frame = Frame();
    // An untouched grid fills the plain rect of 100 x 60 = 6000 pixels.
    EXPECT_NEAR(Lit(frame, {20, 20, 100, 60}), 6000, 50);
    // Lifting the middle top point makes a roof.
    warp.SetPoint(1, 1, {50, 90});
    frame = Frame();
    // The raised point lies at (20 + 50, 20 + 90) = (70, 110) on the screen, 30 above the old top
    // edge at 80, so y = 100 is inside the roof.
    EXPECT_GT(frame.At(70, 100).r, 200) << "under the raised point";
    // The roof rises evenly from the left edge, and at x = 22 it has reached just about y = 81.
    EXPECT_PIXEL(frame, 22, 95, kBlack) << "beside the roof";

    Logs().Clear();
    // More columns than allowed are cut down to the limit with a single warning instead of being
    // refused.
    warp.SetGrid(100, 2);
    EXPECT_EQ(warp.Columns(), engine::WarpImage::kMaxPoints);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 1u);
}

TEST_F(RenderTest, PerspectiveCameraDrawsNearPlanesLargerAndOnTop) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Village Camera");
    cameraObject->Transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject->AddComponent<engine::Camera>();
    camera.SetOrthographic(false);
    camera.SetFieldOfView(90);  // 120 px cover twice the distance
    // A card of 2 x 2 world units on a world canvas at z.
    auto plane = [&](const std::string& name, float z, Color color) {
        engine::GameObject* object = engine::GameObject::Create(name, nullptr, true);
        auto& canvas = object->AddComponent<engine::Canvas>();
        canvas.SetRenderMode(engine::RenderMode::WorldSpace);
        canvas.SetWorldCamera(&camera);
        // The canvas object needs a RectTransform for this, which the third argument of Create
        // asks for.
        engine::RectTransform& rect = *object->RectTransformOrNull();
        rect.SetSizeDelta({2, 2});
        rect.SetPosition({0, 0, z});
        auto& image = object->AddComponent<Image>();
        image.SetColor(color);
    };
    // The far card is made last: without distance sorting it would cover.
    plane("Near", 0, {1, 0, 0, 1});
    plane("Far", 10, {0, 1, 0, 1});
    const FrameImage frame = Frame();
    auto width = [&](Pixel color) {
        int n = 0;
        for (int x = 0; x < frame.width; ++x)
            n += frame.At(x, 60) == color ? 1 : 0;
        return n;
    };
    // At distance 10 one unit is 6 px, at distance 20 three.
    EXPECT_PIXEL(frame, 100, 60, kRed) << "the near card covers the far one";
    // At 90 degrees the view is twice as high as the distance: 20 units over 120 pixels at
    // distance 10. The card's 2 units therefore take 12 pixels.
    EXPECT_NEAR(width(kRed), 12, 1);
    EXPECT_EQ(width(kGreen), 0) << "the far card (6 px) hides behind the near one";
    // The camera stands at z = -10, so the cards are 10 and 20 away and a far plane at 5 cuts off
    // both.
    camera.SetFarClipPlane(5);
    camera.SetFieldOfView(60);
    EXPECT_EQ(Lit(Frame(), {0, 0, 200, 120}), 0) << "both beyond the far plane now";
    // The narrower field of view stays, so it is the far plane alone that brings the cards back.
    camera.SetFarClipPlane(100);
    const FrameImage wide = Frame();
    EXPECT_PIXEL(wide, 100, 60, kRed);
}

TEST_F(RenderTest, RawImageShowsItsTextureOrAPartOfIt) {
    // 4 x 4 pixels in quadrants, rows from the top: red green / blue white.
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool right = x >= 2;
            const bool bottom = y >= 2;
            const Pixel p =
                !bottom ? (right ? kGreen : kRed) : (right ? Pixel{255, 255, 255, 255} : kBlue);
            pixels.insert(pixels.end(), {p.r, p.g, p.b});
        }
    }
    auto texture = std::make_shared<engine::Texture>(4, 4, engine::TextureFormat::RGB24, pixels);
    UiRoot ui = MakeUi();
    engine::RectTransform& whole = MakeRect(*ui.rect, "Whole", {0, 0, 100, 100});
    auto& raw = whole.GameObject().AddComponent<engine::RawImage>();
    raw.SetTexture(texture);
    engine::RectTransform& part = MakeRect(*ui.rect, "Part", {120, 0, 60, 60});
    auto& corner = part.GameObject().AddComponent<engine::RawImage>();
    corner.SetTexture(texture);
    // Texture coordinates start at the bottom left: x from 0.5 to 1 and y from 0 to 0.5 select the
    // white quarter, which is stored last in the bytes.
    corner.SetUvRect({0.5f, 0, 0.5f, 0.5f});  // the bottom-right texel
    const FrameImage frame = Frame();
    EXPECT_PIXEL(frame, 25, 75, kRed);
    EXPECT_PIXEL(frame, 75, 75, kGreen);
    EXPECT_PIXEL(frame, 25, 25, kBlue);
    EXPECT_PIXEL(frame, 150, 30, (Pixel{255, 255, 255, 255}));
    // Without a texture the image falls back to its colour, so blue replaces the green seen at
    // this point before.
    raw.SetTexture(nullptr);
    raw.SetColor({0, 0, 1, 1});
    EXPECT_PIXEL(Frame(), 75, 75, kBlue) << "a plain rectangle without a texture";
}

// A render texture stretched by a raw image over a large screen shows the
// layer's view in place (SDL's software renderer misplaces, and reads past,
// a textured triangle many times larger than its texture).
TEST_F(RenderTest, ARawImageStretchesARenderTextureOverALargeScreen) {
    // Replaces the small renderer from SetUp before any object is created, so the whole scene is
    // laid out for the large screen.
    m_renderer = UseOffscreenRenderer(1920, 1080);
    ASSERT_NE(m_renderer, nullptr);
    engine::GameObject* object = engine::GameObject::Create("LayerCamera");
    object->Transform().SetPosition({0, 0, -10});
    engine::Camera& camera = object->AddComponent<engine::Camera>();
    // A quarter of the screen's width and height, so the raw image enlarges it four times each
    // way.
    auto target = std::make_shared<engine::RenderTexture>(480, 270);
    camera.SetTargetTexture(target);
    UiRoot layer = MakeUi();
    layer.canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    layer.canvas->SetWorldCamera(&camera);
    // The layer is laid out in screen pixels and not in those of the texture, so the edge at 960
    // falls on texture column 240.
    MakeImage(*layer.rect, "Left", {0, 0, 960, 1080}).SetColor({1, 0, 0, 1});
    MakeImage(*layer.rect, "Right", {960, 0, 960, 1080}).SetColor({0, 1, 0, 1});

    UiRoot overlay = MakeUi(-50);
    auto& shown = MakeRect(*overlay.rect, "Shown", {0, 0, 1920, 1080})
                      .GameObject()
                      .AddComponent<engine::RawImage>();
    shown.SetRenderTexture(target);

    const FrameImage frame = Frame();
    EXPECT_PIXEL(frame, 100, 540, kRed);
    // The probes at 900 and 1020 lie 60 pixels to either side of the colour edge at 960, so a
    // misplaced stretch would show.
    EXPECT_PIXEL(frame, 900, 100, kRed);
    EXPECT_PIXEL(frame, 1020, 980, kGreen);
    EXPECT_PIXEL(frame, 1800, 540, kGreen);
}

// A camera layer with a target texture draws into it instead of onto the
// screen; a raw image shows it, and it is redrawn only with the frame.
TEST_F(RenderTest, ARenderTextureNothingShowsIsDrawnOnlyWhenRead) {
    engine::GameObject* object = engine::GameObject::Create("HiddenLayerCamera");
    object->Transform().SetPosition({0, 0, -10});
    engine::Camera& camera = object->AddComponent<engine::Camera>();
    auto target = std::make_shared<engine::RenderTexture>(100, 60);
    camera.SetTargetTexture(target);
    UiRoot layer = MakeUi();
    layer.canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    layer.canvas->SetWorldCamera(&camera);
    MakeImage(*layer.rect, "Layer", {0, 0, 200, 120}).SetColor({1, 0, 0, 1});
    // A hidden screen: its picture's group is transparent.
    UiRoot screen = MakeUi(-50);
    engine::RectTransform& holder = MakeRect(*screen.rect, "Screen", {100, 60, 100, 60});
    auto& group = holder.GameObject().AddComponent<engine::CanvasGroup>();
    // The raw image stays in the scene and keeps its reference to the texture; it is merely
    // invisible.
    group.SetAlpha(0);
    auto& shown =
        MakeRect(holder, "Picture", {0, 0, 100, 60}).GameObject().AddComponent<engine::RawImage>();
    shown.SetRenderTexture(target);
    Image& moving = MakeImage(*screen.rect, "Moving", {10, 10, 20, 20});
    moving.SetColor({0, 1, 0, 1});

    Frame();
    // Changes something unrelated to the layer, so the next step has a small change to draw.
    moving.RectTransform()->SetAnchoredPosition({14, 10});
    Step();
    // An empty damage list means that the whole frame was redrawn, so it must list areas here.
    EXPECT_FALSE(m_renderer->LastDamage().empty()) << "a layer nobody sees makes every frame whole";
    // The layer has not been visible so far. Reading the texture has to bring it up to date, or
    // the capture would lack the red image.
    std::optional<FrameImage> picture = m_renderer->Capture(target);
    ASSERT_TRUE(picture.has_value());
    EXPECT_PIXEL(*picture, 50, 30, kRed) << "a capture of the texture draws it";

    group.SetAlpha(1);
    const FrameImage visible = Frame();
    EXPECT_PIXEL(visible, 150, 90, kRed) << "shown again, the layer is drawn";
}

TEST_F(RenderTest, CameraLayerDrawsIntoARenderTextureThatARawImageShows) {
    engine::GameObject* object = engine::GameObject::Create("LayerCamera");
    object->Transform().SetPosition({0, 0, -10});
    engine::Camera& camera = object->AddComponent<engine::Camera>();
    auto target = std::make_shared<engine::RenderTexture>(100, 60);
    camera.SetTargetTexture(target);
    UiRoot layer = MakeUi();
    layer.canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    layer.canvas->SetWorldCamera(&camera);
    Image& left = MakeImage(*layer.rect, "Left", {0, 0, 100, 120});
    left.SetColor({1, 0, 0, 1});
    MakeImage(*layer.rect, "Right", {100, 0, 100, 120}).SetColor({0, 1, 0, 1});
    // The layer showing its own texture cannot: it draws its colour.
    auto& self =
        MakeRect(*layer.rect, "Self", {0, 0, 20, 20}).GameObject().AddComponent<engine::RawImage>();
    // A layer that shows its own target would have to read the texture while drawing into it, so
    // the image falls back to its blue colour.
    self.SetRenderTexture(target);
    self.SetColor({0, 0, 1, 1});

    UiRoot overlay = MakeUi(-50);
    auto& shown = MakeRect(*overlay.rect, "Shown", {100, 60, 100, 60})
                      .GameObject()
                      .AddComponent<engine::RawImage>();
    shown.SetRenderTexture(target);

    const FrameImage frame = Frame();
    EXPECT_PIXEL(frame, 50, 30, kBlack) << "the layer is not drawn onto the screen";
    EXPECT_PIXEL(frame, 150, 30, kBlack);
    // The 200 x 120 view is halved into the texture and shown from (100, 60). Screen point (130,
    // 90) is therefore texture point (30, 30), in the red half that ends at 50.
    EXPECT_PIXEL(frame, 130, 90, kRed) << "the layer's view, scaled into the raw image";
    EXPECT_PIXEL(frame, 170, 90, kGreen);
    // The 20-pixel blue square is 10 pixels wide in the texture, so it covers x 100 to 109 and y
    // 60 to 69 on the screen.
    EXPECT_PIXEL(frame, 103, 63, kBlue);
    EXPECT_EQ(engine::UiRaycaster::Raycast({50, 30}), nullptr) << "an off-screen layer is not hit";

    std::optional<FrameImage> picture = m_renderer->Capture(target);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 100);
    EXPECT_EQ(picture->height, 60);
    EXPECT_PIXEL(*picture, 30, 30, kRed);
    EXPECT_PIXEL(*picture, 80, 30, kGreen);

    // This counts frames that were drawn, not steps, so two steps without a change must leave it
    // alone.
    const int64_t drawn = m_renderer->FrameCount();
    Step();
    Step();
    EXPECT_EQ(m_renderer->FrameCount(), drawn) << "an unchanged layer is no change";
    // Nothing on the screen's own canvas changes here. The change has to travel through the
    // texture to the raw image and cause a redraw.
    left.SetColor({1, 1, 0, 1});
    const FrameImage changed = Frame();
    EXPECT_GT(m_renderer->FrameCount(), drawn) << "a changed layer is";
    EXPECT_PIXEL(changed, 130, 90, (Pixel{255, 255, 0, 255}));

    // Without a target the camera draws onto the screen again, and its layer can be hit once more.
    camera.SetTargetTexture(nullptr);
    const FrameImage direct = Frame();
    EXPECT_PIXEL(direct, 50, 30, (Pixel{255, 255, 0, 255})) << "back on the screen";
    EXPECT_EQ(engine::UiRaycaster::Raycast({50, 30})->Name(), "Left");
    // The layer's right half would be green here. Yellow shows that the overlay's raw image still
    // lies on top with the picture the texture last received.
    EXPECT_PIXEL(direct, 130, 90, (Pixel{255, 255, 0, 255})) << "under the last picture";
}

}  // namespace
