// Frames that redraw only what changed leave the picture a whole redraw
// would draw.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RenderMode.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

namespace {

using engine::FrameImage;

class DamageTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_renderer = UseOffscreenRenderer(200, 120);
        ASSERT_NE(m_renderer, nullptr);
        UiRoot ui = MakeUi();
        // A stretched two-colour texture under everything: what a redrawn
        // piece clips of it must match the whole.
        engine::Image& back = MakeImage(*ui.rect, "Back", {3, 2, 193, 115});
        back.SetSprite(MakeSprite("back", 7, 5));
        back.SetColor({0.6f, 0.6f, 0.7f, 1});
        m_card = &MakeImage(*ui.rect, "Card", {21, 19, 41, 57});
        m_card->SetSprite(MakeSprite("card", 9, 13));
        MakeText(*m_card->RectTransform(), "Rank", {2, 30, 36, 24}, "7");
        m_other = &MakeImage(*ui.rect, "Other", {118, 31, 33, 29});
        m_other->SetColor({1, 0.3f, 0.1f, 0.6f});
        m_label = &MakeText(*ui.rect, "Label", {88, 78, 104, 30}, "Score 10");
        m_panel = &MakeRect(*ui.rect, "Panel", {61, 9, 71, 52});
        m_mask = &m_panel->GameObject().AddComponent<engine::RectMask2D>();
        MakeImage(*m_panel, "Content", {-20, -10, 120, 80}).SetColor({0.1f, 0.2f, 0.9f, 0.8f});
        MakeText(*m_panel, "Inside", {-5, 20, 90, 24}, "Masked words");
        engine::RectTransform& holder = MakeRect(*ui.rect, "Holder", {150, 5, 45, 40});
        m_group = &holder.GameObject().AddComponent<engine::CanvasGroup>();
        MakeImage(holder, "Grouped", {4, 4, 30, 30}).SetColor({0.1f, 0.9f, 0.3f, 1});
    }

    engine::Text& MakeText(engine::Transform& parent, const std::string& name, engine::Rect area,
                           const std::string& value) {
        engine::Text& text = MakeRect(parent, name, area).GameObject().AddComponent<engine::Text>();
        text.SetText(value);
        text.SetFontSize(18);
        text.SetColor({1, 1, 0.8f, 1});
        return text;
    }

    // A PNG whose left half is one colour and right half another.
    std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name, int width, int height) {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 250, 240, 200, 255));
        SDL_Rect right{width / 2, 0, width - width / 2, height};
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 40, 90, 160, 200));
        const auto file = PersistentDir() / (name + ".png");
        EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
        SDL_FreeSurface(s);
        return std::make_shared<engine::Sprite>(file, engine::Vector2{0.5f, 0.5f},
                                                std::array<float, 4>{0, 0, 0, 0}, 100.0f);
    }

    FrameImage Shown() {
        auto frame = m_renderer->Capture();
        EXPECT_TRUE(frame.has_value());
        return frame ? *frame : FrameImage{};
    }

    // The same world drawn whole by a renderer that never drew it before
    // (in a frame of no time, so that nothing moves on).
    FrameImage Redrawn() {
        m_renderer = UseOffscreenRenderer(engine::Screen::Width(), engine::Screen::Height());
        EXPECT_NE(m_renderer, nullptr);
        Step(engine::Duration{0});
        EXPECT_TRUE(m_renderer->LastDamage().empty());
        return Shown();
    }

    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // Each change, made on a settled picture: it reaches the target (drawn as
    // its damage when `asDamage`), the frames after it with nothing changed
    // keep what it left, and that is what a whole redraw draws.
    void ExpectEachDrawnAsAWholeRedraw(const std::vector<Change>& changes, bool asDamage);

    engine::SdlRenderer* m_renderer = nullptr;
    engine::Image* m_card = nullptr;
    engine::Image* m_other = nullptr;
    engine::Text* m_label = nullptr;
    engine::RectTransform* m_panel = nullptr;
    engine::RectMask2D* m_mask = nullptr;
    engine::CanvasGroup* m_group = nullptr;
};

int64_t Area(const std::vector<SDL_Rect>& rects) {
    int64_t area = 0;
    for (const SDL_Rect& r : rects)
        area += static_cast<int64_t>(r.w) * r.h;
    return area;
}

std::size_t DifferingPixels(const FrameImage& a, const FrameImage& b) {
    if (a.width != b.width || a.height != b.height)
        return a.pixels.size() + b.pixels.size();
    std::size_t differ = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        differ += a.pixels[i] == b.pixels[i] ? 0 : 1;
    return differ;
}

void DamageTest::ExpectEachDrawnAsAWholeRedraw(const std::vector<Change>& changes, bool asDamage) {
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Step();
        Step();
        const FrameImage before = Shown();
        c.apply();
        Step();
        if (asDamage)
            EXPECT_FALSE(m_renderer->LastDamage().empty()) << "drawn whole, not its damage";
        const FrameImage shown = Shown();
        EXPECT_NE(shown.pixels, before.pixels) << "the change is not on the target";
        StepFrames(2);
        EXPECT_EQ(Shown().pixels, shown.pixels) << "an unchanged frame changed the picture";
        EXPECT_EQ(DifferingPixels(shown, Redrawn()), 0u) << "pixels unlike a whole redraw";
    }
}

TEST_F(DamageTest, AFrameRedrawsOnlyItsDamageAndMatchesAWholeRedraw) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool whole;  // the change is drawn in full
    };
    const std::vector<Case> cases = {
        {"move",
         [&] {
             m_card->RectTransform()->SetAnchoredPosition({27.5f, 24});
         },
         false},
        {"move under the mask",
         [&] {
             m_card->RectTransform()->SetAnchoredPosition({66, 40});
         },
         false},
        {"colour fade",
         [&] {
             m_other->SetColor({1, 0.3f, 0.1f, 0.25f});
         },
         false},
        {"group fade", [&] { m_group->SetAlpha(0.35f); }, false},
        {"text change", [&] { m_label->SetText("Score 2,500"); }, false},
        {"mask moved",
         [&] {
             m_panel->SetSizeDelta({55, 40});
         },
         false},
        {"mask disabled", [&] { m_mask->SetEnabled(false); }, false},
        {"reparent", [&] { m_card->Transform().SetParent(m_panel, engine::KeepWorld::No); }, false},
        {"graphic destroyed", [&] { engine::Destroy(&m_other->GameObject()); }, false},
        {"particles",
         [&] {
             auto& sparks = MakeRect(*m_panel, "Sparks", {30, 20, 0, 0})
                                .GameObject()
                                .AddComponent<engine::ParticleSystem>();
             sparks.SetEmissionRate(20);
             sparks.SetBursts({{0, 5}});
             sparks.SetStartSpeed({15, 15});
             sparks.SetStartSize({4, 6});
             sparks.SetStartColor({{1, 1, 1, 0.7f}, {0.2f, 1, 0.4f, 1}});
         },
         false},
        {"window resized", [&] { engine::Screen::SetSize(180, 100); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Step();
        Step();
        const FrameImage before = Shown();
        c.change();
        Step();
        const std::vector<SDL_Rect> damage = m_renderer->LastDamage();
        const FrameImage shown = Shown();
        if (c.whole) {
            EXPECT_TRUE(damage.empty()) << "drawn whole";
        } else {
            EXPECT_FALSE(damage.empty()) << "drawn whole, not its damage";
            EXPECT_LT(Area(damage), int64_t{200} * 120 / 2) << "more than the change redrawn";
            EXPECT_NE(shown.pixels, before.pixels) << "the change is not on the target";
        }
        EXPECT_EQ(DifferingPixels(shown, Redrawn()), 0u) << "pixels unlike a whole redraw";
    }
}

// Changes that reach a graphic only through what holds it: an ancestor with
// no graphic of its own moved, resized or turned, a group or mask above it,
// a layout that places it, a child shown again after it moved while hidden.
// The frame that draws the change, and the frames after it with nothing
// changed, leave the picture a whole redraw draws.
TEST_F(DamageTest, ChangesThatReachAGraphicOnlyThroughWhatHoldsItMatchAWholeRedraw) {
    engine::Transform& root = *m_card->Transform().Parent();
    // A hand on a table: holders with no graphic of their own, a group on
    // the table, a face stretched over the hand with a text on it, and a
    // hidden badge.
    engine::RectTransform& table = MakeRect(root, "Table", {8, 62, 110, 54});
    auto& tableGroup = table.GameObject().AddComponent<engine::CanvasGroup>();
    engine::RectTransform& hand = MakeRect(table, "Hand", {4, 4, 60, 44});
    engine::Image& face = MakeImage(hand, "Face", {3, 3, 0, 0});
    face.RectTransform()->SetAnchorMax({1, 1});
    face.RectTransform()->SetSizeDelta({-6, -6});
    face.SetColor({0.9f, 0.85f, 0.7f, 0.9f});
    MakeText(*face.RectTransform(), "Pips", {2, 2, 40, 20}, "9");
    engine::Image& badge = MakeImage(hand, "Badge", {40, 30, 14, 10});
    badge.SetColor({0.8f, 0.1f, 0.2f, 1});
    badge.GameObject().SetActive(false);
    // A masked strip whose window sits in a frame with no graphic.
    engine::RectTransform& frame = MakeRect(table, "Frame", {70, 4, 36, 44});
    engine::RectTransform& window = MakeRect(frame, "Window", {2, 2, 32, 30});
    window.GameObject().AddComponent<engine::RectMask2D>();
    MakeImage(window, "Strip", {-10, 5, 60, 12}).SetColor({0.2f, 0.6f, 0.9f, 1});
    // Three tiles a layout places side by side.
    engine::RectTransform& row = MakeRect(root, "Row", {120, 64, 76, 20});
    auto& layout = row.GameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(2);
    layout.SetChildControlWidth(true);
    layout.SetChildForceExpandWidth(false);
    std::vector<engine::LayoutElement*> tiles;
    for (int i = 0; i < 3; ++i) {
        engine::Image& tile = MakeImage(row, "Tile" + std::to_string(i), {0, 0, 10, 16});
        tile.SetColor({0.3f + 0.2f * static_cast<float>(i), 0.8f, 0.4f, 1});
        auto& element = tile.GameObject().AddComponent<engine::LayoutElement>();
        element.SetPreferredWidth(14);
        tiles.push_back(&element);
    }

    const std::vector<Change> changes = {
        {"the hand moved",
         [&] {
             hand.SetAnchoredPosition({9, 2});
         }},
        // The second move comes with the hand's world values not read again
        // since the first.
        {"the hand moved on two frames running",
         [&] {
             hand.SetAnchoredPosition({12, 3});
             Step();
             hand.SetAnchoredPosition({14, 5});
         }},
        {"the hand turned",
         [&] {
             hand.SetLocalEulerAngles({0, 0, 8});
         }},
        {"the hand resized",
         [&] {
             hand.SetSizeDelta({48, 36});
         }},
        {"the table scaled",
         [&] {
             table.SetLocalScale({0.9f, 0.9f, 1});
         }},
        {"the table's group faded", [&] { tableGroup.SetAlpha(0.4f); }},
        {"the table's group disabled", [&] { tableGroup.SetEnabled(false); }},
        {"the mask's frame moved",
         [&] {
             frame.SetAnchoredPosition({66, 10});
         }},
        {"the mask's window narrowed",
         [&] {
             window.SetSizeDelta({20, 30});
         }},
        {"the mask disabled",
         [&] { window.GameObject().GetComponent<engine::RectMask2D>()->SetEnabled(false); }},
        {"a tile widened by the layout", [&] { tiles[0]->SetPreferredWidth(24); }},
        {"a tile left out of the layout", [&] { tiles[1]->SetIgnoreLayout(true); }},
        {"the badge shown", [&] { badge.GameObject().SetActive(true); }},
        {"the badge moved while hidden, then shown",
         [&] {
             badge.GameObject().SetActive(false);
             Step();
             badge.RectTransform()->SetAnchoredPosition({30, 20});
             Step();
             hand.SetAnchoredPosition({6, 6});
             Step();
             badge.GameObject().SetActive(true);
         }},
        {"the face disabled, moved, then enabled",
         [&] {
             face.SetEnabled(false);
             Step();
             face.RectTransform()->SetAnchoredPosition({1, 5});
             Step();
             face.SetEnabled(true);
         }},
        {"the hand moved to the frame", [&] { hand.SetParent(&frame, engine::KeepWorld::No); }},
        {"a group added over the hand",
         [&] { hand.GameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.5f); }},
        // What was drawn under a group or mask gone is drawn without it, though
        // nothing of the graphic or its placement changed. (Destroying is done
        // at the end of the frame.)
        {"the group over the hand destroyed",
         [&] {
             engine::Destroy(hand.GameObject().GetComponent<engine::CanvasGroup>());
             Step();
         }},
        {"the mask enabled again",
         [&] { window.GameObject().GetComponent<engine::RectMask2D>()->SetEnabled(true); }},
        {"the mask destroyed",
         [&] {
             engine::Destroy(window.GameObject().GetComponent<engine::RectMask2D>());
             Step();
         }},
    };
    ExpectEachDrawnAsAWholeRedraw(changes, true);
}

// A board on a world canvas seen through a camera: what the camera's move,
// turn or settings change is drawn again though nothing on the board did.
TEST_F(DamageTest, ACameraMovedOrChangedRedrawsWhatItSeesAsAWholeRedrawWould) {
    // The overlay would hide the board.
    m_card->Transform().Parent()->GameObject().SetActive(false);
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->Transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject->AddComponent<engine::Camera>();
    camera.SetOrthographicSize(60);  // a unit a pixel
    engine::GameObject* board = engine::GameObject::Create("Board", nullptr, true);
    auto& canvas = board->AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetWorldCamera(&camera);
    board->RectTransformOrNull()->SetSizeDelta({30, 20});
    board->RectTransformOrNull()->SetPosition({-20, 10, 0});
    board->AddComponent<engine::Image>().SetColor({0.2f, 0.8f, 0.3f, 1});

    const std::vector<Change> changes = {
        {"moved",
         [&] {
             cameraObject->Transform().SetPosition({6, -3, -10});
         }},
        {"turned",
         [&] {
             cameraObject->Transform().SetLocalEulerAngles({0, 0, 12});
         }},
        {"zoomed", [&] { camera.SetOrthographicSize(45); }},
        {"in perspective",
         [&] {
             camera.SetOrthographic(false);
             camera.SetFieldOfView(100);
         }},
        {"the board beyond its far plane", [&] { camera.SetFarClipPlane(5); }},
    };
    ExpectEachDrawnAsAWholeRedraw(changes, false);
}

// A plain radial fill counting down under turned cards (a seat's timer
// ring under its hand): each step of the fill redraws a thin wedge of it,
// not its box, and the picture stays the one a whole redraw draws.
TEST_F(DamageTest, ARadialFillCountingDownRedrawsAWedgeAndMatchesAWholeRedraw) {
    engine::Transform& root = *m_card->Transform().Parent();
    engine::Image& ring = MakeImage(root, "Ring", {60, 10, 96, 96});
    ring.SetColor({0.95f, 0.7f, 0.2f, 1});
    ring.SetType(engine::Image::ImageType::Filled);
    ring.SetFillMethod(engine::Image::FillMethod::Radial360);
    ring.SetFillOrigin(2);
    ring.SetFillClockwise(true);
    ring.SetFillAmount(0.97f);
    const std::shared_ptr<engine::Sprite> face = MakeSprite("face", 9, 13);
    for (int i = 0; i < 4; ++i) {
        engine::Image& card =
            MakeImage(root, "Turned" + std::to_string(i), {70.0f + 14 * i, 30.0f + 3 * i, 30, 44});
        card.RectTransform()->SetLocalEulerAngles({0, 0, -20.0f + 13 * i});
        if (i % 2 == 0)
            card.SetSprite(face);
        else
            card.SetColor({0.9f, 0.9f, 0.85f, 0.9f});
    }
    Step();
    Step();
    const int64_t ringBox = int64_t{98} * 98;
    struct FillStep {
        const char* name;
        float amount;
    };
    // Small steps (as a long timer makes every frame), a step past a
    // corner, and steps on the far side of the ring.
    const std::vector<FillStep> steps = {
        {"a little", 0.9693f}, {"a little more", 0.9681f},           {"past a corner", 0.86f},
        {"half way", 0.5004f}, {"a little less than half", 0.4991f}, {"almost none", 0.02f}};
    for (const FillStep& step : steps) {
        SCOPED_TRACE(step.name);
        ring.SetFillAmount(step.amount);
        Step();
        const std::vector<SDL_Rect> damage = m_renderer->LastDamage();
        EXPECT_FALSE(damage.empty()) << "drawn whole, not its damage";
        if (std::string(step.name).find("little") != std::string::npos)
            EXPECT_LT(Area(damage) * 4, ringBox) << "more than the wedge redrawn";
        const FrameImage shown = Shown();
        EXPECT_EQ(DifferingPixels(shown, Redrawn()), 0u) << "pixels unlike a whole redraw";
    }
}

// A turn: a timer ring counting down under a hand of turned opaque cards.
// What the top cards hide is not drawn again, and the frame still matches a
// whole redraw where the ring shows and where it is hidden.
TEST_F(DamageTest, CardsThatHideAChangeAreAllThatIsDrawnOverIt) {
    engine::Transform& root = *m_card->Transform().Parent();
    engine::Image& ring = MakeImage(root, "Ring", {125, 60, 50, 50});
    ring.SetColor({0.95f, 0.7f, 0.2f, 1});
    ring.SetType(engine::Image::ImageType::Filled);
    ring.SetFillMethod(engine::Image::FillMethod::Radial360);
    ring.SetFillOrigin(2);
    ring.SetFillAmount(0.97f);
    // Faces of one plain opaque colour, each turned a little more, all over
    // the ring's top half; a translucent shadow under each.
    for (int i = 0; i < 6; ++i) {
        const engine::Rect at{75.0f + 2 * i, 75.0f, 150, 160};
        engine::Image& shadow = MakeImage(root, "Shadow" + std::to_string(i), at);
        shadow.SetColor({0, 0, 0, 0.3f});
        shadow.RectTransform()->SetLocalEulerAngles({0, 0, -9.0f + 3 * i});
        engine::Image& face = MakeImage(root, "Face" + std::to_string(i), at);
        face.SetColor({0.97f, 0.95f, 0.9f - 0.1f * i, 1});
        face.RectTransform()->SetLocalEulerAngles({0, 0, -9.0f + 3 * i});
    }
    Step();
    Step();
    struct FillStep {
        const char* name;
        float amount;
        bool hidden;  // the ring's change lies under the cards
    };
    // Clockwise from the top: the first steps change the ring under the
    // cards, the last ones at its bottom, which shows below them.
    const std::vector<FillStep> steps = {{"a little", 0.965f, true},
                                         {"a little more", 0.955f, true},
                                         {"half way", 0.5004f, false},
                                         {"a little less than half", 0.4991f, false}};
    for (const FillStep& step : steps) {
        SCOPED_TRACE(step.name);
        ring.SetFillAmount(step.amount);
        Step();
        const std::vector<SDL_Rect> damage = m_renderer->LastDamage();
        EXPECT_FALSE(damage.empty()) << "drawn whole, not its damage";
        // The top face is a call in each piece of a damaged rectangle; the
        // ring and the faces and shadows under it would be many more.
        if (step.hidden)
            EXPECT_LE(m_renderer->DrawCalls(), static_cast<int>(3 * damage.size()))
                << "the cards under the top one drawn again";
        const FrameImage shown = Shown();
        EXPECT_EQ(DifferingPixels(shown, Redrawn()), 0u) << "pixels unlike a whole redraw";
    }
}

// A translucent timer ring half run down under a fan of opaque turned cards,
// over a textured background: at half way some of its triangles are drawn
// by SDL and some blended here, at a little less all are blended here. The
// ring is one colour on both sides of its diagonal, and the damaged frame
// that follows leaves the picture a whole redraw draws.
TEST_F(DamageTest, ATranslucentRadialFillUnderTurnedCardsIsOneColourAndMatchesAWholeRedraw) {
    engine::Transform& root = *m_card->Transform().Parent();
    engine::Image& ring = MakeImage(root, "Ring", {120, 60, 50, 50});
    ring.SetColor({0.95f, 0.7f, 0.2f, 0.8f});
    ring.SetType(engine::Image::ImageType::Filled);
    ring.SetFillMethod(engine::Image::FillMethod::Radial360);
    ring.SetFillOrigin(2);
    ring.SetFillClockwise(true);
    ring.SetFillAmount(0.5f);
    for (int i = 0; i < 6; ++i) {
        engine::Image& card =
            MakeImage(root, "Turned" + std::to_string(i), {105.0f + 3 * i, 75.0f, 80, 60});
        card.SetColor({0.97f, 0.95f, 0.9f - 0.1f * i, 1});
        card.RectTransform()->SetLocalEulerAngles({0, 0, -9.0f + 3 * i});
    }
    Step();
    Step();
    // Target pixels (y down) of the ring's lower right quarter below the
    // cards, either side of the diagonal from its centre to its corner.
    const auto at = [](const FrameImage& f, int x, int y) {
        return f.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(f.width) +
                        static_cast<std::size_t>(x)];
    };
    const FrameImage half = Shown();
    EXPECT_EQ(at(half, 150, 56), at(half, 168, 56)) << "the fill drawn in two colours";
    ring.SetFillAmount(0.49f);
    Step();
    EXPECT_FALSE(m_renderer->LastDamage().empty()) << "drawn whole, not its damage";
    const FrameImage shown = Shown();
    EXPECT_EQ(DifferingPixels(shown, Redrawn()), 0u) << "pixels unlike a whole redraw";
}

// A scrolling list over the scene: a masked view with an opaque plain
// background, rows of a plain image, a two-colour sprite and a text, and an
// overlay drawn over part of it.
class ScrollDamageTest : public DamageTest {
protected:
    void SetUp() override {
        DamageTest::SetUp();
        m_icon = MakeSprite("icon", 7, 5);
        engine::Transform& root = *m_card->Transform().Parent();
        m_view = &MakeImage(root, "View", {14, 12, 150, 96});
        m_view->SetColor({0.15f, 0.15f, 0.2f, 1});
        m_view->GameObject().AddComponent<engine::RectMask2D>();
        m_content = &MakeRect(*m_view->RectTransform(), "Content", {0, -80, 150, 240});
        for (int i = 0; i < 10; ++i) {
            engine::RectTransform& row =
                MakeRect(*m_content, "Row", {4, static_cast<float>(i) * 24 + 2, 142, 22});
            row.GameObject().AddComponent<engine::Image>().SetColor(
                {0.3f, 0.2f + 0.05f * static_cast<float>(i), 0.5f, 0.9f});
            MakeImage(row, "Icon", {2, 2, 18, 18}).SetSprite(m_icon);
            m_rows.push_back(
                &MakeText(row, "Name", {24, 0, 110, 22}, "Table " + std::to_string(i + 1)));
        }
        m_overlay = &MakeImage(root, "Overlay", {120, 70, 60, 30});
        m_overlay->SetSprite(m_icon);
        m_overlay->SetColor({1, 1, 1, 0.7f});
    }

    std::shared_ptr<engine::Sprite> m_icon;
    engine::Image* m_view = nullptr;
    engine::RectTransform* m_content = nullptr;
    std::vector<engine::Text*> m_rows;
    engine::Image* m_overlay = nullptr;
};

TEST_F(ScrollDamageTest, AScrollMovesTheListsPixelsAndMatchesAWholeRedraw) {
    const auto scrollBy = [&](engine::Vector2 by) {
        m_content->SetAnchoredPosition(m_content->AnchoredPosition() + by);
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        bool moved;  // well under the list is drawn again
    };
    const std::vector<Case> cases = {
        {"one pixel down",
         [&] {
             scrollBy({0, -1});
         },
         true},
        {"seven pixels up",
         [&] {
             scrollBy({0, 7});
         },
         true},
        {"sideways",
         [&] {
             scrollBy({3, 0});
         },
         true},
        // The two strips meet at a corner: merged, they span the list.
        {"both ways",
         [&] {
             scrollBy({-2, 5});
         },
         false},
        {"a row's text changes too",
         [&] {
             scrollBy({0, 2});
             m_rows[4]->SetText("Table 5 full");
         },
         true},
        {"a row goes",
         [&] {
             scrollBy({0, 3});
             engine::Destroy(&m_rows[5]->Transform().Parent()->GameObject());
         },
         true},
        {"the overlay moves too",
         [&] {
             scrollBy({0, -4});
             m_overlay->RectTransform()->SetAnchoredPosition({110, 60});
         },
         true},
        {"the overlay goes as the list scrolls far",
         [&] {
             scrollBy({0, 20});
             m_overlay->SetEnabled(false);
         },
         true},
        {"half a pixel",
         [&] {
             scrollBy({0, 0.5f});
         },
         false},
        {"back to whole pixels",
         [&] {
             scrollBy({0, 0.5f});
         },
         false},
        {"a textured background",
         [&] {
             m_view->SetSprite(m_icon);
             Step();
             Step();
             scrollBy({0, 2});
         },
         false},
        {"moved further than the view",
         [&] {
             scrollBy({0, 120});
         },
         false},
    };
    const int64_t viewArea = int64_t{150} * 96;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Step();
        Step();
        c.change();
        Step();
        const std::vector<SDL_Rect> damage = m_renderer->LastDamage();
        const FrameImage shown = Shown();
        if (c.moved) {
            EXPECT_FALSE(damage.empty()) << "drawn whole";
            EXPECT_LT(Area(damage), viewArea * 3 / 4) << "the list drawn again, not moved";
        }
        EXPECT_EQ(DifferingPixels(shown, Redrawn()), 0u) << "pixels unlike a whole redraw";
    }
}

TEST_F(DamageTest, SnapshotsAndClearColoursAreWholeWhileFramesOfDamageStaySo) {
    Step();
    int whole = 0;
    for (int frame = 0; frame < 120; ++frame) {
        m_card->RectTransform()->SetAnchoredPosition({22.0f + static_cast<float>(frame % 7), 19});
        Step();
        whole += m_renderer->LastDamage().empty() ? 1 : 0;
    }
    EXPECT_EQ(whole, 0) << "an offscreen surface keeps its pixels: no frame is drawn whole";
    EXPECT_EQ(DifferingPixels(Shown(), Redrawn()), 0u) << "pixels unlike a whole redraw";

    // A clear colour counts as a change of the frame: it draws whole, and a
    // capture before the next frame already shows it.
    m_renderer->SetClearColor({0.5f, 0, 0.5f, 1});
    const FrameImage captured = Shown();
    EXPECT_EQ(captured.At(1, 1), (FrameImage::Pixel{128, 0, 128, 255}));
    const int64_t drawn = m_renderer->FrameCount();
    m_renderer->SetClearColor({0.5f, 0, 0.5f, 1});
    StepFrames(3);
    EXPECT_EQ(m_renderer->FrameCount(), drawn) << "the same colour again is no change";
    m_renderer->SetClearColor({0, 0.5f, 0, 1});
    Step();
    EXPECT_EQ(m_renderer->FrameCount(), drawn + 1);
    EXPECT_TRUE(m_renderer->LastDamage().empty());
    EXPECT_EQ(Shown().At(1, 1), (FrameImage::Pixel{0, 128, 0, 255}));

    m_card->RectTransform()->SetAnchoredPosition({30, 30});
    Step();
    ASSERT_FALSE(m_renderer->LastDamage().empty());
    const auto file = PersistentDir() / "damage.png";
    ASSERT_TRUE(m_renderer->Snapshot(file));
    EXPECT_TRUE(m_renderer->LastDamage().empty()) << "a snapshot is drawn whole";
}

}  // namespace

// A snapshot drawn in bands leaves the target as no frame: the frame after
// it is drawn whole, and the frames of damage after that build on it.
TEST_F(DamageTest, FramesOfDamageAroundABandedSnapshotMatchAWholeRedraw) {
    StepFrames(2);
    const auto file = PersistentDir() / "banded.png";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Each round's renderer is the whole redraw's of the round before.
        m_renderer->SetSnapshotBandRows(7);
        m_card->RectTransform()->SetAnchoredPosition(
            {22.0f + 5.0f * static_cast<float>(round), 19});
        Step();
        ASSERT_FALSE(m_renderer->LastDamage().empty()) << "the frame before is one of damage";
        ASSERT_TRUE(m_renderer->Snapshot(file));
        const int64_t drawn = m_renderer->FrameCount();
        m_label->SetText("Score " + std::to_string(11 + round));
        Step();
        EXPECT_EQ(m_renderer->FrameCount(), drawn + 1);
        EXPECT_TRUE(m_renderer->LastDamage().empty()) << "the frame after a snapshot is whole";
        m_other->RectTransform()->SetAnchoredPosition({117.0f - static_cast<float>(round), 33});
        Step();
        EXPECT_FALSE(m_renderer->LastDamage().empty()) << "then frames of damage again";
        const FrameImage shown = Shown();
        EXPECT_EQ(DifferingPixels(shown, Redrawn()), 0u) << "pixels unlike a whole redraw";
    }
}
