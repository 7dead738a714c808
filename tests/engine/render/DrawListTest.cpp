/*
 * Runs a table of scene changes through one offscreen renderer, checking chosen pixels in the
 * frame before each change and the frame after it. Each row builds its scene at once and returns
 * the change as a closure, so a full frame is drawn between the two. The loop tears the scene down
 * before the next row, since the rows share one fixture. A second test counts draw order rebuilds,
 * to tell a move from a change to the tree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

using Pixel = engine::FrameImage::Pixel;

namespace {

// Pixels are compared exactly, so the scenes use only full-strength opaque colours. Black is what
// a spot with no image on it must read as.
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};

// The renderer keeps its draw order and meshes between frames: every kind
// of change made after a first frame must still show in the next one.
class DrawListTest : public EngineFixture {
protected:
    // A failed ASSERT here also keeps the test body from running, so the tests use m_renderer
    // without checking it.
    void SetUp() override {
        EngineFixture::SetUp();
        m_renderer = UseOffscreenRenderer(100, 60);
        ASSERT_NE(m_renderer, nullptr);
    }

    // Steps the engine first, so the capture includes whatever was changed since the last call. A
    // failed capture is recorded as a test failure and gives an empty image.
    engine::FrameImage Frame() {
        Step();
        auto frame = m_renderer->Capture();
        EXPECT_TRUE(frame.has_value());
        return frame ? *frame : engine::FrameImage{};
    }

    engine::SdlRenderer* m_renderer = nullptr;
};

// A second overlay canvas, destroyed with its case.
engine::GameObject* g_secondCanvas = nullptr;

// Also stores the object in g_secondCanvas, because UiRoot knows nothing of this canvas and the
// loop needs a handle to destroy it. It holds one object, so a case can make only one extra
// canvas.
engine::Canvas& MakeCanvas(int sortingOrder) {
    engine::GameObject* object = engine::GameObject::Create("Canvas2", nullptr, true);
    g_secondCanvas = object;
    engine::Canvas& canvas = object->AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

TEST_F(DrawListTest, ChangesAfterAFrameShowInTheNext) {
    // One pixel read in both frames. Equal before and after colours mark a spot that the change
    // must leave alone.
    struct Probe {
        int x, y;
        Pixel before, after;
    };
    struct Case {
        const char* name;
        // Builds on the canvas and returns the change to make after a frame.
        std::function<std::function<void()>(UiRoot&)> build;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {"sorting order",
         [](UiRoot& ui) -> std::function<void()> {
             MakeImage(*ui.rect, "Red", {0, 0, 100, 60}).SetColor({1, 0, 0, 1});
             engine::Canvas& top = MakeCanvas(1);
             MakeImage(*top.GameObject().RectTransformOrNull(), "Green", {0, 0, 100, 60})
                 .SetColor({0, 1, 0, 1});
             // Green sits on order 1 and covers red at first; raising the first canvas to 2 puts
             // red on top. The closure holds ui by reference, which works because the loop's ui
             // outlives the call.
             return [&ui] { ui.canvas->SetSortingOrder(2); };
         },
         {{50, 30, kGreen, kRed}}},
        {"new image",
         [](UiRoot& ui) -> std::function<void()> {
             return [&ui] { MakeImage(*ui.rect, "Red", {0, 0, 50, 60}).SetColor({1, 0, 0, 1}); };
         },
         {{25, 30, kBlack, kRed}, {75, 30, kBlack, kBlack}}},
        {"destroyed image",
         [](UiRoot& ui) -> std::function<void()> {
             engine::Image& image = MakeImage(*ui.rect, "Red", {0, 0, 100, 60});
             image.SetColor({1, 0, 0, 1});
             // Destroys the Image component, not its game object, so the object stays in the tree
             // with nothing to draw.
             return [&image] { engine::Destroy(&image); };
         },
         {{50, 30, kRed, kBlack}}},
        {"disabled image",
         [](UiRoot& ui) -> std::function<void()> {
             engine::Image& image = MakeImage(*ui.rect, "Red", {0, 0, 100, 60});
             image.SetColor({1, 0, 0, 1});
             return [&image] { image.SetEnabled(false); };
         },
         {{50, 30, kRed, kBlack}}},
        {"canvas group added",
         [](UiRoot& ui) -> std::function<void()> {
             engine::RectTransform& holder = MakeRect(*ui.rect, "Holder", {0, 0, 100, 60});
             MakeImage(holder, "Red", {0, 0, 100, 60}).SetColor({1, 0, 0, 1});
             // The group goes on the parent, so its zero alpha has to reach an image that was not
             // touched itself.
             return
                 [&holder] { holder.GameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0); };
         },
         {{50, 30, kRed, kBlack}}},
        {"mask added",
         [](UiRoot& ui) -> std::function<void()> {
             engine::RectTransform& holder = MakeRect(*ui.rect, "Holder", {0, 0, 50, 60});
             MakeImage(holder, "Red", {0, 0, 100, 60}).SetColor({1, 0, 0, 1});
             // The holder is 50 wide and its child 100, so the new mask cuts the child at x = 50:
             // the probe at 25 stays red and the one at 75 turns black.
             return [&holder] { holder.GameObject().AddComponent<engine::RectMask2D>(); };
         },
         {{25, 30, kRed, kRed}, {75, 30, kRed, kBlack}}},
        {"fill amount",
         [](UiRoot& ui) -> std::function<void()> {
             engine::Image& image = MakeImage(*ui.rect, "Red", {0, 0, 100, 60});
             image.SetColor({1, 0, 0, 1});
             image.SetType(engine::Image::ImageType::Filled);
             image.SetFillMethod(engine::Image::FillMethod::Horizontal);
             // Half of the 100 pixel width stays filled, from the left: 25 is inside it and 75 is
             // not. Type and method are set before the first frame, so the amount is all that
             // changes.
             return [&image] { image.SetFillAmount(0.5f); };
         },
         {{25, 30, kRed, kRed}, {75, 30, kRed, kBlack}}},
        {"moved",
         [](UiRoot& ui) -> std::function<void()> {
             engine::RectTransform& rect = MakeRect(*ui.rect, "Red", {0, 0, 50, 60});
             rect.GameObject().AddComponent<engine::Image>().SetColor({1, 0, 0, 1});
             // The rect goes from x 0..50 to 50..100, so the two probes swap colours. This also
             // shows that the old place is cleared.
             return [&rect] { rect.SetAnchoredPosition({50, 0}); };
         },
         {{25, 30, kRed, kBlack}, {75, 30, kBlack, kRed}}},
        {"sibling order",
         [](UiRoot& ui) -> std::function<void()> {
             engine::Image& red = MakeImage(*ui.rect, "Red", {0, 0, 100, 60});
             red.SetColor({1, 0, 0, 1});
             MakeImage(*ui.rect, "Green", {0, 0, 100, 60}).SetColor({0, 1, 0, 1});
             // Later siblings draw over earlier ones, so green hides red until red becomes the
             // last child.
             return [&red] { red.GameObject().Transform().SetAsLastSibling(); };
         },
         {{50, 30, kGreen, kRed}}},
        {"moved under a mask",
         [](UiRoot& ui) -> std::function<void()> {
             engine::RectTransform& holder = MakeRect(*ui.rect, "Holder", {0, 0, 50, 60});
             holder.GameObject().AddComponent<engine::RectMask2D>();
             engine::RectTransform& rect = MakeRect(*ui.rect, "Red", {0, 0, 100, 60});
             rect.GameObject().AddComponent<engine::Image>().SetColor({1, 0, 0, 1});
             // KeepWorld::Yes keeps the rect where it is on screen, so the only visible effect is
             // the clipping by its new parent at x = 50.
             return [&rect, &holder] { rect.SetParent(&holder, engine::KeepWorld::Yes); };
         },
         {{25, 30, kRed, kRed}, {75, 30, kRed, kBlack}}},
        {"resized",
         [](UiRoot& ui) -> std::function<void()> {
             engine::RectTransform& rect = MakeRect(*ui.rect, "Red", {0, 0, 50, 60});
             rect.GameObject().AddComponent<engine::Image>().SetColor({1, 0, 0, 1});
             return [&rect] { rect.SetSizeDelta({100, 60}); };
         },
         {{75, 30, kBlack, kRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiRoot ui = MakeUi();
        // The build runs here, but the change it returns must wait until the first frame has been
        // drawn, or there would be no kept state to update.
        const std::function<void()> change = c.build(ui);
        const engine::FrameImage before = Frame();
        for (const Probe& p : c.probes)
            EXPECT_EQ(before.At(p.x, p.y), p.before) << "before, at " << p.x << ", " << p.y;
        change();
        const engine::FrameImage after = Frame();
        for (const Probe& p : c.probes)
            EXPECT_EQ(after.At(p.x, p.y), p.after) << "after, at " << p.x << ", " << p.y;
        // The next case starts on an empty screen.
        engine::Destroy(ui.canvasObject);
        // The event system sits on an object of its own, so destroying the canvas does not remove
        // it.
        engine::Destroy(&ui.eventSystem->GameObject());
        if (g_secondCanvas)
            engine::Destroy(g_secondCanvas);
        // Cleared so that later cases, which make no second canvas, do not destroy the same object
        // again.
        g_secondCanvas = nullptr;
        Step();
    }
}

// Moving things keeps the draw order; changing the tree's shape rebuilds it.
TEST_F(DrawListTest, OnlyHierarchyChangesRebuildTheDrawOrder) {
    UiRoot ui = MakeUi();
    engine::RectTransform& rect = MakeRect(*ui.rect, "Red", {0, 0, 50, 60});
    rect.GameObject().AddComponent<engine::Image>().SetColor({1, 0, 0, 1});
    Frame();
    // Read after a first frame, so building the initial scene does not count towards the result.
    const int64_t rebuilds = m_renderer->DrawListRebuilds();
    for (int i = 1; i <= 3; ++i) {
        rect.SetAnchoredPosition({10.0f * i, 0});
        // The probe lies 5 pixels inside the left edge: for i = 3 the rect covers x 30..80 and the
        // probe is at 35.
        EXPECT_EQ(Frame().At(10 * i + 5, 30), kRed);
    }
    EXPECT_EQ(m_renderer->DrawListRebuilds(), rebuilds);
    // This rect has no image and changes no pixel, yet a new node alone must cause exactly one
    // rebuild.
    MakeRect(*ui.rect, "Empty", {0, 0, 10, 10});
    Frame();
    EXPECT_EQ(m_renderer->DrawListRebuilds(), rebuilds + 1);
}

}  // namespace
