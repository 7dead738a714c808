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
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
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
        const FrameImage whole = Redrawn();
        ASSERT_EQ(shown.width, whole.width);
        ASSERT_EQ(shown.height, whole.height);
        std::size_t differ = 0;
        for (std::size_t i = 0; i < shown.pixels.size(); ++i)
            differ += shown.pixels[i] == whole.pixels[i] ? 0 : 1;
        EXPECT_EQ(differ, 0u) << "pixels unlike a whole redraw";
    }
}

TEST_F(DamageTest, SnapshotsClearColoursAndEverySixtiethFrameAreWhole) {
    Step();
    int whole = 0;
    for (int frame = 0; frame < 120; ++frame) {
        m_card->RectTransform()->SetAnchoredPosition({21.0f + static_cast<float>(frame % 7), 19});
        Step();
        whole += m_renderer->LastDamage().empty() ? 1 : 0;
    }
    EXPECT_EQ(whole, 2) << "one whole frame in sixty";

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
