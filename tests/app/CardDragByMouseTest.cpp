// A card of the hand dragged by the mouse through the window's own input
// path (SDL events into the engine's SDL backend), in the whole app at two
// window sizes: a gradual drag up from the card plays it, offline and online
// against the loopback peer; a drag let go below the play line puts the card
// back in the hand.
#include "OnlineMatchFixture.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "engine/input/SdlInputBackend.h"

namespace {

using namespace std::chrono_literals;
using offline_match::OfflineModeTest;
using offline_match::OnlineMatchFixture;

struct WindowSize {
    int width;
    int height;
};

std::string SizeName(const testing::TestParamInfo<WindowSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

const WindowSize kSizes[] = {{1280, 720}, {1920, 1080}};

// The mouse as SDL reports it to the window: window pixels, y down, fed to
// the engine's SDL backend one event at a time, a frame after each.
class SdlMouse {
public:
    explicit SdlMouse(std::function<void()> step) : m_step(std::move(step)) {}

    // To the point, then the left button down there.
    void Press(engine::Vector2 screen) {
        m_at = screen;
        Send(SDL_MOUSEMOTION);
        Send(SDL_MOUSEBUTTONDOWN);
    }
    // Up the screen in steps of stepPixels, a frame each.
    void RiseBy(int steps, float stepPixels) {
        for (int i = 0; i < steps; ++i) {
            m_at.y += stepPixels;
            Send(SDL_MOUSEMOTION);
        }
    }
    void Release() { Send(SDL_MOUSEBUTTONUP); }
    engine::Vector2 At() const { return m_at; }

private:
    void Send(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        const int x = static_cast<int>(std::floor(m_at.x));
        const int y =
            static_cast<int>(std::floor(static_cast<float>(engine::Screen::Height()) - m_at.y));
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = m_down ? SDL_BUTTON_LMASK : 0;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            m_down = type == SDL_MOUSEBUTTONDOWN;
        }
        m_backend.Handle(e);
        m_step();
    }

    engine::SdlInputBackend m_backend;
    std::function<void()> m_step;
    engine::Vector2 m_at;
    bool m_down = false;
};

// The hand's drags, the same offline and online: the card under the mouse
// rises 25 px (below the line at both sizes) and is let go after a hold,
// then 30 steps of 5 px and let go.
template <typename Road>
class CardDragRoad : public Road, public testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        Road::SetUp();
        if (this->HasFatalFailure())
            return;
        this->renderer = UseSnapshotRenderer(GetParam().width, GetParam().height);
    }
    // A drag that stays below the play line and is let go after a hold: the
    // card is back at its place in the hand.
    void DragBelowTheLine(BaseCardPresenter& card) {
        const engine::Vector3 rest = card.Transform().Position();
        SdlMouse mouse([this] { this->Step(); });
        mouse.Press(PointerInjector::ScreenCenterOf(card.GameObject()));
        mouse.RiseBy(5, 5);
        this->StepFor(500ms);
        mouse.Release();
        this->StepFor(1s);
        const engine::Vector3 now = card.Transform().Position();
        EXPECT_NEAR(now.x, rest.x, 1);
        EXPECT_NEAR(now.y, rest.y, 1);
    }
    // The gradual drag that plays the card.
    void DragUpAndLetGo(BaseCardPresenter& card) {
        SdlMouse mouse([this] { this->Step(); });
        mouse.Press(PointerInjector::ScreenCenterOf(card.GameObject()));
        mouse.RiseBy(30, 5);
        mouse.Release();
    }
};

using OfflineCardDragTest = CardDragRoad<OfflineModeTest>;

TEST_P(OfflineCardDragTest, AGradualMouseDragUpPlaysTheCardAndOneBelowTheLinePutsItBack) {
    ASSERT_NO_FATAL_FAILURE(ToFirstTurn());
    GondelPlayer* client = Client();
    ASSERT_NE(client, nullptr);
    BaseCardPresenter* card = CardOf(*client, kHand.front());
    ASSERT_NE(card, nullptr);

    DragBelowTheLine(*card);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(Hand(*client), kHand);

    const int turnsBefore = turns;
    DragUpAndLetGo(*card);
    ASSERT_TRUE(PumpForGameTime([&] { return answers == 1; }, 20s)) << "the card was not played";
    ASSERT_TRUE(PumpForGameTime([&] { return turns > turnsBefore && ClientMayMove(); }, 40s));
    EXPECT_EQ(CardOf(*client, kHand.front()), nullptr);
    EXPECT_EQ(Hand(*client).size(), kHand.size() - 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, OfflineCardDragTest, testing::ValuesIn(kSizes), SizeName);

using OnlineCardDragTest = CardDragRoad<OnlineMatchFixture>;

TEST_P(OnlineCardDragTest, AGradualMouseDragUpPlaysTheCardAndOneBelowTheLinePutsItBack) {
    ASSERT_NO_FATAL_FAILURE(ToTheTable());
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            return ClientMayMove() && TurnRecord() != nullptr &&
                   !TurnRecord()->PlayableCards.IsEmpty();
        },
        240s))
        << "the client's turn with a card to play";
    StepFor(1s);
    const std::string text = TurnRecord()->PlayableCards.Cards.front().ToString();
    GondelPlayer* client = Client();
    ASSERT_NE(client, nullptr);
    BaseCardPresenter* card = CardOf(*client, text);
    ASSERT_NE(card, nullptr) << text;

    DragBelowTheLine(*card);
    EXPECT_TRUE(tcp.Received("S1").empty());
    EXPECT_EQ(CardOf(*client, text), card);

    DragUpAndLetGo(*card);
    ASSERT_TRUE(PumpForGameTime([&] { return !tcp.Received("S1").empty(); }, 40s))
        << "the card was not played";
    EXPECT_NE(tcp.Received("S1").front().find(text), std::string::npos)
        << tcp.Received("S1").front();
}

INSTANTIATE_TEST_SUITE_P(Windows, OnlineCardDragTest, testing::ValuesIn(kSizes), SizeName);

}  // namespace
