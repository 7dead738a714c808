// The experience trail from its shipped template, as the Lobby holds it: under
// a lobby interface with the real LobbyAnimationController and the popups
// manager of LobbyPlatformFixture, the player signed in on the fake game
// server, the remote setting "AntTrail" from the fake device's cloud values.
// The layout of the steps, the avatar's place from the experience, hops of
// the steps won, the wait for the first placement, the fades with the
// lobby's entry and exit, and the setting that shows the trail.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LobbyPlatformFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "gondel/lobby/journey/AntTrailDrawerView.h"
#include "gondel/lobby/journey/AntTrailProgressionView.h"
#include "gondel/lobby/journey/AntTrailStepView.h"
#include "gondel/lobby/journey/AntTrailViewHandler.h"
#include "gondel/presentation/screens/GondelEndGameView.h"
#include "lobby/manager/LobbyAnimationController.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/UiTestHelpers.h"
#include "ui/MessagePopupView.h"

namespace {

using namespace std::chrono_literals;

// The drawer's log line for a good set of slots. The tests count it to tell a trail that was built
// anew from one that was only hopped along.
constexpr const char* VALIDATED = "AntTrailDrawerView validated with no errors :)";

// A task that lasts the given time on the engine's clock, so it advances only while a test steps.
// The hop test returns it from the landing callback to see that the callback's task is awaited.
engine::Task<void> GameSeconds(double seconds) {
    co_await engine::Delay(engine::Seconds(seconds));
}

// Each test sets the player's experience, makes a trail with MakeTrail, reads it through the slot
// helpers and drops it again. The lobby interface stays for the whole test, so its shown or hidden
// state carries over from one trail to the next.
class AntTrailTest : public LobbyPlatformFixture {
protected:
    void SetUp() override {
        LobbyPlatformFixture::SetUp();
        // Set before any trail exists, because the handler reads the setting once and keeps the
        // answer.
        device.SetRemoteValues(FakeDevice::Remote::Cloud, {{"AntTrail", true}});
        // The Lobby's interface, whose entry and exit the trail follows.
        lobby = &MakeRect(*ui.rect, "LobbyInterface", engine::Rect(0, 0, 1920, 1080));
        engine::Animator& animator = lobby->GameObject().AddComponent<engine::Animator>();
        animator.SetController(
            engine::AssetResolver::Resolve<engine::AnimatorController>("Anim/LobbyInterface"));
        lobby->GameObject().AddComponent<LobbyAnimationController>();
        Step();
    }

    // The shipped trail in the lobby interface; placed once it settled.
    void MakeTrail(bool settle = true) {
        // A fatal assertion in here ends only this helper and not the calling test. The experience
        // and the remote setting have to be in place before the call, since the trail takes them
        // up as it starts.
        engine::GameObject* object = engine::Instantiate("AntTrail", lobby);
        ASSERT_NE(object, nullptr);
        handler = object->GetComponent<AntTrailViewHandler>();
        ASSERT_NE(handler, nullptr);
        trail = handler->_antTrailProgressionView.Get();
        ASSERT_NE(trail, nullptr);
        // Inactive objects are searched too: with the remote setting off the trail is hidden, and
        // the drawer must still be found.
        drawer = trail->GameObject().GetComponentInChildren<AntTrailDrawerView>(
            engine::IncludeInactive::Yes);
        ASSERT_NE(drawer, nullptr);
        // Half a second covers the first placement. A test that wants to see the trail before its
        // avatar stands passes false.
        if (settle)
            StepFor(engine::Seconds(0.5));
    }
    // The step lets the destruction take effect before another trail is made. Afterwards handler,
    // trail and drawer must not be used until MakeTrail fills them again.
    void DropTrail() {
        engine::Destroy(&handler->GameObject());
        Step();
    }
    // The experience in the level as the login answer gave it to the model.
    void SetExperience(int64_t xp, int64_t total) { User().SetLevel(3, total, xp, false); }

    // Looks the slot up by name and dereferences the result directly, so the name has to be one of
    // the template's: "Step0" to "Step9" or "LastStep".
    engine::RectTransform& Slot(const std::string& name) const {
        return static_cast<engine::RectTransform&>(*drawer->Transform().FindChild(name));
    }
    // This overload would hide the inherited Step() that advances a frame; the using declaration
    // below it keeps both callable.
    AntTrailStepView& Step(const std::string& name) const {
        return *Slot(name).GameObject().GetComponent<AntTrailStepView>();
    }
    using EngineFixture::Step;
    // The drawer's active slots in layout order.
    std::vector<std::string> ActiveSlots() const {
        std::vector<std::string> names;
        for (engine::Transform* child : drawer->Transform().Children())
            if (child->GameObject().ActiveSelf())
                names.push_back(child->GameObject().Name());
        return names;
    }
    // The names expected for a count of steps: Slots(2) is "Step0", "Step1", "LastStep". The end
    // slot is not counted, so a trail always has one slot more than its steps.
    static std::vector<std::string> Slots(int steps) {
        std::vector<std::string> names;
        for (int i = 0; i < steps; ++i)
            names.push_back("Step" + std::to_string(i));
        names.push_back("LastStep");
        return names;
    }
    // The slots whose highlight shows.
    std::vector<std::string> Highlighted() const {
        // Inactive slots are looked at as well, so a highlight left on behind a shortened trail
        // would show up in the list.
        std::vector<std::string> names;
        for (engine::Transform* child : drawer->Transform().Children()) {
            auto* step = child->GameObject().GetComponent<AntTrailStepView>();
            if (step != nullptr && step->_highlightedStepGraphic->ActiveSelf())
                names.push_back(child->GameObject().Name());
        }
        return names;
    }
    // The slot whose graphic the avatar stands on, or "".
    std::string AvatarOn() const {
        // Compares x and y within 0.01 and ignores z. Slots out of use are passed over, since an
        // inactive one may still lie at an old place.
        const engine::Vector3 at = trail->_avatarHolder->Position();
        for (engine::Transform* child : drawer->Transform().Children()) {
            auto* step = child->GameObject().GetComponent<AntTrailStepView>();
            if (step == nullptr || !child->GameObject().ActiveSelf())
                continue;
            const engine::Vector3 graphic = step->GetPosition();
            if (std::abs(graphic.x - at.x) < 0.01f && std::abs(graphic.y - at.y) < 0.01f)
                return child->GameObject().Name();
        }
        return "";
    }
    float Alpha() const { return trail->GameObject().GetComponent<engine::CanvasGroup>()->Alpha(); }
    std::size_t Validations() { return CountLines(VALIDATED); }

    // A popup shown and closed: the lobby's exit, then its entry.
    void ShowPopup() {
        // The popup's task is not awaited here; the helper waits for the popup to stand on top
        // instead and then lets the lobby's animation settle.
        engine::Forget(popups->ShowMessagePopup("A popup", std::nullopt, std::nullopt,
                                                QuarloPopupAddMode::AddToQueueEnd, nullptr, nullptr,
                                                true, false, false, false, ""),
                       "popup");
        ASSERT_TRUE(StepUntil([&] { return TopMessage() != nullptr; }, engine::Seconds(2)));
        Settle();
    }
    void ClosePopup() {
        ASSERT_NE(TopMessage(), nullptr);
        TopMessage()->Close();
        Settle();
    }

    // The lobby is made once in SetUp. The other three point into the current trail, whose objects
    // belong to the engine, and hold only between MakeTrail and DropTrail.
    engine::RectTransform* lobby = nullptr;
    AntTrailViewHandler* handler = nullptr;
    AntTrailProgressionView* trail = nullptr;
    AntTrailDrawerView* drawer = nullptr;
};

}  // namespace

// Every case builds a fresh trail from the model's values and checks the slots in use, the
// avatar's place, the highlight and the exact errors logged.
TEST_F(AntTrailTest, TheAvatarStandsOnTheStepOfThePlayersExperience) {
    ExpectErrors({"bad init data!", "out of bounds"});
    struct Case {
        int64_t xp;
        int64_t total;
        int steps;
        const char* avatarOn;
        std::vector<std::string> highlighted;
        const char* error;  // or null
    };
    // The total gives the number of steps, kept between 2 and 10: 1 becomes 2 and 12 becomes 10.
    // An experience equal to the total stands on "LastStep". Beyond it the index wraps, 13 to step
    // 3. 4294967298 is first limited to 2147483647, which wraps to step 7, while plain truncation
    // to 32 bits would have given a valid-looking 2.
    const Case cases[] = {
        {0, 10, 10, "Step0", {"Step0"}, nullptr},
        {3, 5, 5, "Step3", {"Step3"}, nullptr},
        {5, 5, 5, "LastStep", {"LastStep"}, nullptr},
        {0, 1, 2, "Step0", {"Step0"}, nullptr},
        {2,
         12,
         10,
         "Step2",
         {"Step2"},
         "bad init data! number of steps 12 exceeds the maximum of 10."},
        // Beyond the trail: the step at the index modulo ten, with no highlight.
        {13,
         10,
         10,
         "Step3",
         {},
         "step 13 is out of bounds at max num of steps of 10. Most likely bad configuration from "
         "login data."},
        // Past 32 bits: still beyond the trail, not cut to step 2.
        {4294967298,
         10,
         10,
         "Step7",
         {},
         "step 2147483647 is out of bounds at max num of steps of 10. Most likely bad "
         "configuration from login data."},
        // A negative experience: the first step.
        {-1,
         10,
         10,
         "Step0",
         {},
         "step -1 is out of bounds at max num of steps of 10. Most likely bad configuration from "
         "login data."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.xp) + " of " + std::to_string(c.total));
        SetExperience(c.xp, c.total);
        // Taken before the trail is made, as the errors of earlier cases stay in the log.
        const std::size_t errors = Logs().Count(engine::LogType::Error);
        MakeTrail();
        EXPECT_TRUE(trail->DidFinishInit());
        EXPECT_EQ(ActiveSlots(), Slots(c.steps)) << "the last step follows the steps in use";
        EXPECT_EQ(AvatarOn(), c.avatarOn);
        EXPECT_EQ(Highlighted(), c.highlighted);
        const engine::RectTransform& last = Slot("LastStep");
        // The end slot has to lie to the right of the last step in use, also when the trail is
        // shorter than ten steps.
        EXPECT_GT(last.Position().x, Slot("Step" + std::to_string(c.steps - 1)).Position().x);
        for (const std::string& name : ActiveSlots())
            EXPECT_EQ(Step(name)._stepGraphicHolder->AnchoredPosition().y, 0) << name;
        if (c.error != nullptr) {
            EXPECT_TRUE(Logs().Contains(c.error));
        } else {
            EXPECT_EQ(Logs().Count(engine::LogType::Error), errors);
        }
        // Beyond the trail: the position's line and the highlight's.
        const int64_t index = std::clamp<int64_t>(c.xp, INT32_MIN, INT32_MAX);
        // An empty highlight list marks the cases beyond the trail, and those log the line twice.
        // The total of 12 logs a different error, so it expects none of these.
        EXPECT_EQ(Logs().CountContaining("step " + std::to_string(index) + " is out of bounds"),
                  c.highlighted.empty() ? 2u : 0u);
        EXPECT_EQ(Alpha(), 0) << "the lobby has not played its entry";
        DropTrail();
    }
}

// Calls the drawer directly with its own height, frequency and phase, as the template's values
// leave all graphics at height 0.
TEST_F(AntTrailTest, TheStepsInUseSitOnTheWave) {
    ExpectErrors({"bad init data!"});
    MakeTrail();
    struct Case {
        int32_t asked;
        int steps;
    };
    // The count asked for and the count used: 12 is cut to 10, 1 is raised to 2, and 7 stays.
    for (const Case c : {Case{12, 10}, Case{1, 2}, Case{7, 7}}) {
        SCOPED_TRACE(c.asked);
        // Heights come from the slots' places when the steps are laid out:
        // a second layout of one count reads the places the first settled.
        for (int pass = 0; pass < 2; ++pass) {
            auto laid = drawer->Init(c.asked, 30, 0.02f, 0.5f);
            ASSERT_TRUE(StepUntil([&] { return laid.Completed(); }, engine::Seconds(1)));
            // This frame lets the slots take their new places, which the second pass then reads
            // for its heights.
            Step();
        }
        EXPECT_EQ(ActiveSlots(), Slots(c.steps));
        EXPECT_EQ(drawer->NumOfSteps(), c.steps);
        const float x0 = Slot("Step0").AnchoredPosition().x;
        for (const std::string& name : ActiveSlots()) {
            const float x = Slot(name).AnchoredPosition().x;
            // The height depends on the distance from the first slot: "Step0" sits at 30 *
            // sin(0.5), about 14.4, and a slot 100 units further right at 30 * sin(2.5), about 18.
            EXPECT_NEAR(Step(name)._stepGraphicHolder->AnchoredPosition().y,
                        30 * std::sin(0.5f + 0.02f * (x - x0)), 1e-3)
                << name;
        }
    }
    EXPECT_TRUE(Logs().Contains("bad init data! number of steps 12 exceeds the maximum of 10."));
}

TEST_F(AntTrailTest, BadPositionsAndASlotWithoutItsGraphicAreLogged) {
    ExpectErrors({"out of bounds", "missing step graphic"});
    MakeTrail();
    struct Case {
        int32_t index;
        const char* at;
        const char* error;
    };
    // With ten steps, index 10 is still valid and means the end slot. 11 wraps to step 1, and a
    // negative index falls back to the first step instead of wrapping.
    const Case cases[] = {
        {10, "LastStep", nullptr},
        {11, "Step1", "step 11 is out of bounds at max num of steps of 10. Most likely bad"},
        {-3, "Step0", "step -3 is out of bounds at max num of steps of 10. Most likely bad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const std::size_t before = Logs().Count(engine::LogType::Error);
        const engine::Vector3 at = drawer->GetStepPosition(c.index);
        const engine::Vector3 slot = Step(c.at).GetPosition();
        EXPECT_EQ(at.x, slot.x);
        EXPECT_EQ(at.y, slot.y);
        // The difference must be exact: one error for a bad index, none for a good one.
        EXPECT_EQ(Logs().Count(engine::LogType::Error) - before, c.error ? 1u : 0u);
        if (c.error != nullptr) {
            EXPECT_TRUE(Logs().Contains(c.error));
        }
    }
    for (int32_t index : {11, -1}) {
        drawer->HighlightSteps(index, true);
        EXPECT_TRUE(Logs().Contains("step " + std::to_string(index) +
                                    " is out of bounds at max num of steps of 10"));
    }
    // The refused calls changed nothing: the highlight from the first placement is still the only
    // one.
    EXPECT_EQ(Highlighted(), std::vector<std::string>{"Step0"});

    // A slot whose graphic went missing is skipped; the others are placed.
    Step("Step2")._stepGraphicHolder = nullptr;
    auto laid = drawer->Init(5, 20, 0.1f, 0);
    ASSERT_TRUE(StepUntil([&] { return laid.Completed(); }, engine::Seconds(1)));
    // The message counts from one, so the slot "Step2" is reported as step 3.
    EXPECT_TRUE(Logs().Contains("missing step graphic in and step 3"));
    EXPECT_EQ(ActiveSlots(), Slots(5));
    // "Step1" is checked rather than "Step0" because the phase is 0, which puts the first graphic
    // at height 0 even when it was placed.
    EXPECT_NE(Step("Step1")._stepGraphicHolder->AnchoredPosition().y, 0);
}

// The drawer wants ten steps and an end slot. The logged number is eleven minus the children
// found: 10 children give 1 and 12 give -1. In both cases laying out ten steps must still work.
TEST_F(AntTrailTest, ADrawerWithoutElevenSlotsIsLoggedAndStillLaysOut) {
    ExpectErrors({"AntTrailDrawerView is missing"});
    struct Case {
        int children;
        const char* error;
        int steps;  // of Init(10)
    };
    for (const Case c :
         {Case{10, "AntTrailDrawerView is missing 1 steps to work correctly", 10},
          Case{12, "AntTrailDrawerView is missing -1 steps to work correctly", 10}}) {
        SCOPED_TRACE(c.children);
        engine::RectTransform& holder = MakeRect(*ui.rect, "Drawer", engine::Rect(0, 0, 800, 90));
        for (int i = 0; i < c.children; ++i) {
            engine::RectTransform& slot =
                MakeRect(holder, "Slot" + std::to_string(i), engine::Rect(i * 60.0f, 0, 40, 90));
            auto& step = slot.GameObject().AddComponent<AntTrailStepView>();
            step._stepGraphicHolder = &MakeRect(slot, "Graphic", engine::Rect(8, 30, 24, 24));
        }
        // Added only after its children stand, because the drawer counts them as it joins the
        // object; the error is looked for right after this line.
        auto& made = holder.GameObject().AddComponent<AntTrailDrawerView>();
        EXPECT_TRUE(Logs().Contains(c.error));
        // The slot list holds the first eleven children at most.
        ASSERT_EQ(made._stepsHolders.size(), 11u);
        // With ten children the eleventh entry has no child to compare with, so the loop stops at
        // ten. With twelve the last child is left out of the list.
        for (int i = 0; i < std::min(c.children, 11); ++i)
            EXPECT_EQ(made._stepsHolders[i].Get(), holder.GetChild(i)) << i;

        auto laid = made.Init(10, 10, 0.05f, 0);
        ASSERT_TRUE(StepUntil([&] { return laid.Completed(); }, engine::Seconds(1)));
        EXPECT_EQ(made.NumOfSteps(), c.steps);
        // Without a last slot the trail's end is the drawer itself.
        const engine::Vector3 end = made.GetStepPosition(10);
        const engine::Vector3 expected = c.children > 10 ? made._stepsHolders[10]
                                                               ->GameObject()
                                                               .GetComponent<AntTrailStepView>()
                                                               ->GetPosition()
                                                         : holder.Position();
        EXPECT_EQ(end.x, expected.x);
        EXPECT_EQ(end.y, expected.y);
        // The hand-made drawer is removed so that the next case starts without it.
        engine::Destroy(&holder.GameObject());
        Step();
    }
}

// A hop either stays on the current trail or needs a new one. The cases cover both, with the
// landing, the callback, the highlight and the number of trails built.
TEST_F(AntTrailTest, StepsWonHopAlongTheTrailOrStartTheNextLevelsTrail) {
    struct Case {
        const char* name;
        int64_t xp;
        int32_t gained;
        std::optional<int64_t> nextLevelTotal;  // the model's total once the match ended
        bool rebuilt;
        int steps;
        const char* avatarOn;
        int64_t lastStep;
    };
    // 3 + 2 lands on step 5 and 8 + 2 exactly on the end, both on the same trail. 9 + 2 = 11
    // passes the end, so a new trail is laid out and the avatar stands on step 2, the steps won,
    // not on the remainder 1. With none won there is also a new trail, at step 0.
    const Case cases[] = {
        {"3 of 10, 2 won", 3, 2, std::nullopt, false, 10, "Step5", 5},
        {"8 of 10, 2 won: the level's end", 8, 2, std::nullopt, false, 10, "LastStep", 10},
        {"9 of 10, 2 won", 9, 2, std::nullopt, true, 10, "Step2", 2},
        {"9 of 10, 2 won, a level of 6", 9, 2, 6, true, 6, "Step2", 2},
        {"3 of 10, none won", 3, 0, std::nullopt, true, 10, "Step0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetExperience(c.xp, 10);
        MakeTrail();
        EXPECT_EQ(trail->_pathType, engine::PathType::CatmullRom) << "read from the template";
        // Changed only after the trail was built with ten steps, so the new total can reach it
        // solely through a rebuild.
        if (c.nextLevelTotal)
            SetExperience(0, *c.nextLevelTotal);
        const std::size_t validations = Validations();
        const float startY = trail->_avatarHolder->Position().y;
        float highest = startY;
        int landed = 0;
        std::string landedOn;
        // Notes the slot at the moment of landing, before anything later can move the avatar. The
        // half-second task it returns keeps the hop open long enough to be seen unfinished.
        auto hop = trail->AddStepAdditive(c.gained, [&]() -> engine::Task<void> {
            ++landed;
            landedOn = AvatarOn();
            return GameSeconds(0.5);
        });
        const bool ended = StepUntil(
            [&] {
                // The peak is sampled inside the condition, as it is evaluated again while the
                // clock is stepped.
                highest = std::max(highest, trail->_avatarHolder->Position().y);
                return landed > 0;
            },
            engine::Seconds(2));
        ASSERT_TRUE(ended);
        EXPECT_EQ(landedOn, c.avatarOn) << "the callback runs once the avatar landed";
        EXPECT_FALSE(hop.Completed()) << "the callback's task is awaited";
        // Longer than the callback's 0.5 s, so the hop has to be over afterwards.
        StepFor(engine::Seconds(0.6));
        EXPECT_TRUE(hop.Completed());
        EXPECT_EQ(landed, 1);
        EXPECT_EQ(trail->LastStep(), c.lastStep);
        EXPECT_EQ(AvatarOn(), c.avatarOn);
        EXPECT_EQ(Highlighted(), std::vector<std::string>{c.avatarOn}) << "one step lit";
        EXPECT_EQ(ActiveSlots(), Slots(c.steps));
        EXPECT_EQ(Validations() - validations, c.rebuilt ? 1u : 0u);
        // The peak must be more than 10 units above both the start and the landing, so a slide
        // from a low slot to a high one does not pass for a jump.
        EXPECT_GT(highest, std::max(startY, trail->_avatarHolder->Position().y) + 10)
            << "the avatar jumps";
        DropTrail();
    }
}

// With no player signed in there is no experience to place the avatar by. The hop must neither run
// nor be lost: it stays pending and follows the placement that the login brings.
TEST_F(AntTrailTest, AHopAskedBeforeTheFirstPlacementWaitsForTheLogin) {
    // Signed out: the trail waits for the next login's answer.
    users->Clear();
    MakeTrail();
    EXPECT_FALSE(trail->DidFinishInit());
    auto hop = trail->AddStepAdditive(2);
    StepFor(engine::Seconds(1));
    EXPECT_FALSE(hop.Completed());
    EXPECT_EQ(Highlighted(), std::vector<std::string>{});

    // The next login answers an experience of 3 in a level of 6. The trail then has six steps, and
    // the waiting hop of 2 goes from step 3 to step 5.
    server.SetPlayer("xp", 3);
    server.SetPlayer("xTd", 6);
    ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    ASSERT_TRUE(StepUntil([&] { return hop.Completed(); }, engine::Seconds(2)));
    EXPECT_EQ(ActiveSlots(), Slots(6)) << "the answer's level total";
    EXPECT_EQ(trail->LastStep(), 5) << "from the answer's 3";
    EXPECT_EQ(AvatarOn(), "Step5");
    EXPECT_EQ(Highlighted(), std::vector<std::string>{"Step5"});
}

// Showing a popup plays the lobby's exit and closing it plays the entry. The trail starts hidden,
// so the first popup changes nothing and only its closing brings the trail in.
TEST_F(AntTrailTest, TheTrailFadesInAndOutWithTheLobby) {
    MakeTrail();
    EXPECT_EQ(Alpha(), 0) << "hidden until the lobby's entry";
    ShowPopup();
    EXPECT_EQ(Alpha(), 0);
    ClosePopup();
    EXPECT_EQ(Alpha(), 1) << "the lobby's entry";
    ShowPopup();
    EXPECT_EQ(Alpha(), 0) << "the lobby's exit";
    ClosePopup();
    EXPECT_EQ(Alpha(), 1);
    DropTrail();

    // Made while the lobby is shown: in once the avatar stands.
    MakeTrail(false);
    EXPECT_EQ(Alpha(), 0);
    StepFor(engine::Seconds(0.5));
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(AntTrailTest, TheRemoteSettingDecidesOnceWhetherTheTrailShows) {
    struct Case {
        const char* name;
        engine::Json values;
        bool shown;
    };
    // A missing setting counts as off, the same as an explicit false.
    const Case cases[] = {
        {"set", {{"AntTrail", true}}, true},
        {"off", {{"AntTrail", false}}, false},
        {"missing", engine::Json::object(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device.SetRemoteValues(FakeDevice::Remote::Cloud, c.values);
        MakeTrail();
        EXPECT_EQ(handler->ShouldShowAntTrail(), c.shown);
        EXPECT_EQ(trail->GameObject().ActiveSelf(), c.shown);
        EXPECT_EQ(trail->DidFinishInit(), c.shown) << "a hidden trail is not set up";
        // The device now holds the opposite value, so an unchanged answer shows that the handler
        // kept its first reading. The next case makes a new handler, which reads again.
        device.SetRemoteValues(FakeDevice::Remote::Cloud, {{"AntTrail", !c.shown}});
        EXPECT_EQ(handler->ShouldShowAntTrail(), c.shown) << "read once";
        DropTrail();
    }
}

// The end-game screen reaches the trail only through the hooks this room's
// type registration sets: they answer and move what the trail itself does,
// and a component of another kind in the screen's fields shows no trail.
TEST_F(AntTrailTest, TheEndGameScreensHooksReachTheTrail) {
    // The hooks have to be set before they can be called, so the test ends here if the
    // registration left either of them empty.
    ASSERT_TRUE(GondelEndGameView::ShouldShowAntTrail);
    ASSERT_TRUE(GondelEndGameView::AddStepAdditive);
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        device.SetRemoteValues(FakeDevice::Remote::Cloud, {{"AntTrail", shown}});
        MakeTrail();
        EXPECT_EQ(GondelEndGameView::ShouldShowAntTrail(*handler), shown);
        DropTrail();
    }
    // The loop ended with the setting off, and a hidden trail is not set up, so it is switched on
    // again before the trail that has to hop is made.
    device.SetRemoteValues(FakeDevice::Remote::Cloud, {{"AntTrail", true}});
    SetExperience(3, 10);
    MakeTrail();
    // Through the hook the hop gives the same result as a direct call: 3 + 2 lands on step 5.
    engine::Task<void> hop = GondelEndGameView::AddStepAdditive(*trail, 2);
    ASSERT_TRUE(StepUntil([&] { return hop.Completed(); }, engine::Seconds(2)));
    EXPECT_EQ(trail->LastStep(), 5);
    EXPECT_EQ(AvatarOn(), "Step5");

    // The two components are swapped on purpose: each hook gets the kind that the other one wants.
    // The first then answers false and the second returns a task that is already complete.
    EXPECT_FALSE(GondelEndGameView::ShouldShowAntTrail(*trail)) << "not the handler";
    engine::Task<void> none = GondelEndGameView::AddStepAdditive(*handler, 2);
    EXPECT_TRUE(none.Completed());
    // Long enough for a hop to land, so one started by mistake would show in LastStep.
    StepFor(engine::Seconds(1));
    EXPECT_EQ(trail->LastStep(), 5) << "nothing moved";
    DropTrail();
}
