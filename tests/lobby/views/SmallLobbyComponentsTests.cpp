// The small lobby components as a finger uses them: the tap bounce on game
// time, the swipe detector's directions, the tables list's row and the
// animator base's event following.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "lobby/model/LobbyModels.h"
#include "lobby/views/LobbyEventAnimatorBase.h"
#include "lobby/views/SwipeHandler.h"
#include "lobby/views/TabTablesTableView.h"
#include "lobby/views/TapEffect.h"
#include "support/EngineFixture.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

using json = engine::Json;
using Direction = SwipeHandler::swipeDirections;

namespace {

// Builds small widgets in code on a bare UI root, moves them with an injected finger and checks
// the scale, events or callbacks that result. The finger advances frames through the fixture's
// Step, so input and game time move together. Most tests run a table of cases; where a case makes
// its own widget, it destroys it before the next one is placed on the same spot. The animator test
// needs no finger: CountingAnimator counts the calls of its two hooks while its object is switched
// off and on.
class SmallLobbyComponentsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ui = MakeUi();
    }

    UiRoot ui;
    PointerInjector finger{[this] { Step(); }};
};

// Counts the subscriptions as the lobby's events would see them.
class CountingAnimator : public LobbyEventAnimatorBase {
public:
    int subscribed = 0;
    int unsubscribed = 0;

protected:
    // The overrides only count and leave out the base versions, so no real lobby event is
    // involved.
    void SubscribeToEvents() override { ++subscribed; }
    void UnsubscribeFromEvents() override { ++unsubscribed; }
};

}  // namespace

TEST_F(SmallLobbyComponentsTest, TapsWithinTheDoubleTapIntervalBounceOnce) {
    struct Case {
        double apart;
        int bounces;
        // The button is back at rest for good by then (seconds after the
        // first press): one bounce lasts 2 x 0.17 s.
        double restsFrom;
    };
    // With 0.3 s between presses the second tap is swallowed: one bounce ends at 0.34 s, under the
    // limit of 0.36. With 0.6 s a second bounce starts at 0.6 and ends at 0.94, under 0.96.
    for (const Case c : {Case{0.3, 1, 0.36}, Case{0.6, 2, 0.96}}) {
        SCOPED_TRACE(c.apart);
        engine::Image& button = MakeImage(*ui.rect, "Button", {100, 100, 200, 100});
        auto& tap = button.GameObject().AddComponent<TapEffect>();
        StepFrames(1);
        const engine::Vector2 at = PointerInjector::ScreenCenterOf(button.GameObject());

        // Frames of game time, counting each time the button leaves its rest.
        int bounces = 0;
        bool resting = true;
        float smallest = 1;
        double elapsed = 0;
        double lastAway = 0;
        const auto watch = [&](double seconds) {
            // The 1e-9 keeps rounding in the summed steps from adding a frame: 0.3 s less one
            // frame is 17 steps, not 18.
            for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
                Step();
                elapsed += 1.0 / 60;
                const float scale = button.Transform().LocalScale().x;
                smallest = std::min(smallest, scale);
                // A bounce counts only on the step from rest to away, so the many frames of one
                // bounce add a single count. The 0.999 leaves room for float error around the rest
                // scale of 1.
                if (resting && scale < 0.999f)
                    ++bounces;
                resting = scale >= 0.999f;
                if (!resting)
                    lastAway = elapsed;
            }
        };
        finger.Down(at);
        watch(1.0 / 60);
        finger.Up(at);
        // The frame already spent on the press is taken off, so the second press comes c.apart
        // seconds of watched time after the first.
        watch(c.apart - 1.0 / 60);
        finger.Down(at);
        watch(1.0 / 60);
        finger.Up(at);
        // Watches well past restsFrom in both cases, so a late bounce would show up in lastAway
        // and in the count.
        watch(1.5);
        EXPECT_EQ(bounces, c.bounces);
        EXPECT_LT(lastAway, c.restsFrom);
        EXPECT_NEAR(smallest, tap.tapScaleFactor, 0.01f) << "down to 0.9 of the start scale";
        EXPECT_FLOAT_EQ(button.Transform().LocalScale().x, 1) << "and back";
        // The next case puts its button on the same rectangle, so this one must be gone before the
        // finger presses there again.
        engine::Destroy(&button.GameObject());
        StepFrames(1);
    }
}

TEST_F(SmallLobbyComponentsTest, OnlyMostlyHorizontalDragsSwipeLeftOrRight) {
    // With no threshold even the shortest case, (3, 4) with a length of 5, counts as a drag and
    // reaches the handler.
    ui.eventSystem->SetDragThreshold(0);
    engine::Image& page = MakeImage(*ui.rect, "Page", {100, 100, 600, 400});
    page.GameObject().AddComponent<SwipeHandler>();
    std::vector<Direction> swipes;
    // The event is static and outlives the test. The scoped handle is declared after swipes and so
    // is released before it, and the lambda never writes to a dead vector.
    auto heard = SwipeHandler::OnSwipe().AddScoped([&](Direction d) { swipes.push_back(d); });
    struct Case {
        engine::Vector2 drag;
        std::optional<Direction> swipe;
    };
    // The horizontal part has to outweigh the vertical one: (-5, 1) swipes left, while (3, 4)
    // leans upwards and is no swipe although it also moves right.
    const Case cases[] = {
        {{3, 4}, std::nullopt},
        {{-5, 1}, Direction::LEFT},
        {{120, -30}, Direction::RIGHT},
        {{0, -200}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.drag.x) + "," + std::to_string(c.drag.y));
        swipes.clear();
        finger.Drag(page.GameObject(), c.drag);
        if (c.swipe)
            EXPECT_EQ(swipes, (std::vector<Direction>{*c.swipe}));
        else
            EXPECT_TRUE(swipes.empty());
    }

    // Shorter than 1e-5: no direction at all.
    swipes.clear();
    engine::PointerEventData tiny;
    tiny.PressPosition = {400, 300};
    tiny.Position = {400 + 4e-6f, 300};
    // The event is made by hand and passed straight in, so neither the finger nor the event
    // system's threshold has a part in the result.
    page.GameObject().GetComponent<SwipeHandler>()->OnEndDrag(tiny);
    EXPECT_TRUE(swipes.empty());
}

TEST_F(SmallLobbyComponentsTest, TheDragDirectionOfEachQuarter) {
    struct Case {
        engine::Vector2 v;
        Direction expected;
    };
    // The larger component decides and its sign picks the side, with positive y being up. (1, 1)
    // is the tie, and it goes to the vertical direction.
    for (const Case& c : {Case{{2, 1}, Direction::RIGHT}, Case{{-2, 1}, Direction::LEFT},
                          Case{{1, 2}, Direction::UP}, Case{{1, -2}, Direction::DOWN},
                          Case{{1, 1}, Direction::UP}}) {
        SCOPED_TRACE(std::to_string(c.v.x) + "," + std::to_string(c.v.y));
        EXPECT_EQ(SwipeHandler::GetDragDirection(c.v), c.expected);
    }
}

TEST_F(SmallLobbyComponentsTest, ATableRowShowsItsWholeBuyInAndHandsItsIdToTheList) {
    struct Case {
        const char* name;
        json buyIn;
        const char* shown;
    };
    // A row shows one amount: energy wins over coins when both are there, and an empty list gives
    // "0". 3,000,000,000 is above 2,147,483,647, the largest signed 32-bit value, so an amount
    // narrowed on the way would show a different number.
    const Case cases[] = {
        {"no energy: the coins", json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 2500}}}), "2500"},
        {"energy: the energy",
         json::array(
             {{{"gTe", "C"}, {"id", 1}, {"quy", 2500}}, {{"gTe", "EG"}, {"id", 1}, {"quy", 3}}}),
         "3"},
        {"coins past 32 bits", json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 3'000'000'000LL}}}),
         "3000000000"},
        {"nothing", json::array(), "0"},
    };
    std::vector<std::string> clicked;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Button& button = MakeButton(*ui.rect, "Row", {100, 100, 400, 80});
        auto& row = button.GameObject().AddComponent<TabTablesTableView>();
        // The text is assigned before Init, which writes the amount into it.
        row.buyIn = &MakeRect(*button.GameObject().RectTransformOrNull(), "BuyIn", {0, 0, 200, 80})
                         .GameObject()
                         .AddComponent<engine::Text>();
        // Capturing the row by reference is fine here because row and button sit on the same
        // object and are destroyed together.
        button.OnClick().AddListener([&row] { row.ButtonClicked(); });
        LobbyTableModel table;
        // The id is a number in the model, but the list's callback receives it as the text "42".
        table.TableId = 42;
        table.BuyIn = QuarloGoodsJsonParser::ParseGoodsList(c.buyIn);
        row.Init(table, [&](const std::string& id) { clicked.push_back(id); });
        EXPECT_EQ(row.buyIn->GetText(), c.shown);
        // clicked lives across the cases, so it is emptied to leave just this case's click for the
        // comparison.
        clicked.clear();
        finger.Click(button.GameObject());
        EXPECT_EQ(clicked, (std::vector<std::string>{"42"}));
        engine::Destroy(&button.GameObject());
        StepFrames(1);
    }
}

TEST_F(SmallLobbyComponentsTest, AnEventAnimatorFollowsItsEventsOnlyWhileEnabled) {
    engine::GameObject* banner = engine::GameObject::Create("Banner");
    auto& animator = banner->AddComponent<CountingAnimator>();
    animator.PlayEnterAnimation();  // no animator: nothing
    banner->SetActive(false);
    banner->SetActive(true);
    // Adding the component to an active object subscribes once and switching the object on again
    // makes it two; the single switch-off in between is the one unsubscription.
    EXPECT_EQ(animator.subscribed, 2);
    EXPECT_EQ(animator.unsubscribed, 1);
}
