/*
 * Checks how IMS controllers turn documents, events and clicks into popups, actions and reports. A
 * document goes in through UpdateModel; TriggerEvent takes an event from the model and starts its
 * decisions; decision 1 shows its zones through a registered popup handler, whose callback lets
 * the next decision run. ExecuteAction is a separate path, from a zone and an index to the handler
 * of the action's id. Handlers append to a shared list, whose order is compared along with log
 * lines and adapter reports. The clock is manual: what is seen without a step happened inside the
 * call itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "RecordingGeneralAdapter.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/tasks/Forget.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSActionValue.h"
#include "messaging/IMSEvent.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloRestClient.h"
#include "support/EngineFixture.h"
#include "support/RecordingPopupAdapter.h"
#include "support/TestZones.h"

namespace {

using ::testing::ElementsAre;
using Mode = QuarloPopupAddMode;

// Turns both hooks on, so the adapter also gets the lines that the plain controller keeps back:
// IMS_action_handled and IMS_Action for actions, IMS_decision_handled and IMS_Decision for
// decisions. IMS_event_triggered does not depend on these hooks.
class ReportingController : public QuarloIMSController {
public:
    using QuarloIMSController::QuarloIMSController;
    bool ShouldReportActions() const override { return true; }
    bool ShouldReportDecisions() const override { return true; }
};

// An action without values, and the zone "Z" with a single action and a list.
std::shared_ptr<IMSAction> Action(int32_t id) {
    return TestZones::Action(id, {});
}

// The two parts are independent, so a case can build a zone with a single action, a list, both or
// neither. A nullopt list means no list at all, which matters: with a list beside the single
// action, the index is checked against the list.
std::shared_ptr<IMSInteractionZone> Zone(std::shared_ptr<IMSAction> single,
                                         TestZones::ActionList list) {
    return TestZones::Zone("Z", std::nullopt, std::move(single), std::move(list));
}

// A world on the manual clock; the error lines that the cases provoke are
// counted here instead of failing the test.
class IMSControllerTest : public EngineFixture {
protected:
    // The minimum level is set on the logger class and not on the fixture, so it would outlast the
    // test; TearDown puts Info back.
    void SetUp() override {
        EngineFixture::SetUp();
        DisableLogCheck();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    }
    void TearDown() override {
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        EngineFixture::TearDown();
    }

    // These count over the log as it stands, so a table test clears the log before each row to see
    // that row's lines alone.
    std::size_t Errors() { return Logs().Count(engine::LogType::Error); }
    std::size_t Warnings() { return Logs().Count(engine::LogType::Warning); }
    std::size_t LinesWith(std::string_view text) { return Logs().CountContaining(text); }

    // Registers a handler for each id that records "id@index".
    void Handle(QuarloIMSController& controller, std::vector<int32_t> ids) {
        // The id is captured by value and the fixture by pointer, so a controller may run these
        // handlers only while the fixture lives. Registration is not forced: an id that already
        // has a handler keeps it.
        for (int32_t id : ids)
            controller.AddActionHandler(id, [this, id](const auto& zone, int32_t index,
                                                       std::optional<Mode> mode, auto callback) {
                // The mode is written only when the caller gave one: action 5 at index 1 with
                // AddToQueueEnd gives "5@1 mode 1", while index 0 without a mode gives "5@0".
                ran.push_back(std::to_string(id) + "@" + std::to_string(index) +
                              (mode ? " mode " + std::to_string(static_cast<int>(*mode)) : "") +
                              (zone ? "" : " no zone"));
                // Tests pass nullptr when they need no answer, so the callback is checked before
                // it is called.
                if (callback)
                    callback(true);
            });
    }

    // Shared by all handlers of a test, so it shows the order across handlers and not just that
    // each one ran.
    std::vector<std::string> ran;
};

}  // namespace

TEST_F(IMSControllerTest, ExecuteActionRunsTheHandlerOfTheActionsId) {
    QuarloIMSController controller;
    Handle(controller, {2, 5});
    std::vector<std::string> handled;
    controller.OnActionHandled.Add([&](const std::string& id) { handled.push_back(id); });
    int callbacks = 0;
    const auto listed = Zone(nullptr, std::vector{Action(2), Action(5)});
    // Index 1 of the list {2, 5} is action 5, so handler 5 runs and receives the index and the
    // mode unchanged.
    controller.ExecuteAction(listed, 1, Mode::AddToQueueEnd, [&](bool) { ++callbacks; });
    controller.ExecuteAction(listed, 0, std::nullopt, nullptr);
    // The single action is the zone's action at index 0.
    controller.ExecuteAction(Zone(Action(5), std::nullopt), 0, std::nullopt, nullptr);
    EXPECT_THAT(ran, ElementsAre("5@1 mode 1", "2@0", "5@0"));
    EXPECT_THAT(handled, ElementsAre("5", "2", "5"));
    // Only the first of the three calls passed a callback.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(IMSControllerTest, ExecuteActionRefusesWhatItCannotRun) {
    QuarloIMSController controller;
    Handle(controller, {2});
    struct Case {
        const char* name;
        std::shared_ptr<IMSInteractionZone> zone;
        int32_t index;
        // Null where the refusal is silent: a missing zone or one with nothing to run logs no
        // error, while a bad index or an id without a handler logs exactly one.
        const char* error;
    };
    const std::vector<Case> cases = {
        {"no zone", nullptr, 0, nullptr},
        {"no actions", Zone(nullptr, std::nullopt), 0, nullptr},
        {"an empty action list", Zone(nullptr, std::vector<std::shared_ptr<IMSAction>>{}), 0,
         nullptr},
        {"index past the list", Zone(nullptr, std::vector{Action(2)}), 1,
         "Provided action index 1, but iZone contains 1 actions"},
        {"negative index", Zone(nullptr, std::vector{Action(2)}), -1,
         "Provided action index -1, but iZone contains 1 actions"},
        {"no handler", Zone(nullptr, std::vector{Action(2), Action(77)}), 1,
         "Quarlo IMS does not know how to handle action Id 77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Logs().Clear();
        // A refused call must not report back, not even with false, so any use of the callback
        // fails the row.
        controller.ExecuteAction(c.zone, c.index, std::nullopt, [](bool) { FAIL(); });
        EXPECT_EQ(Errors(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_EQ(LinesWith(c.error), 1u);
        }
    }
    // The list is not cleared inside the loop, so this one check covers all the rows.
    EXPECT_TRUE(ran.empty());
}

TEST_F(IMSControllerTest, HandlersAreKeptUnlessForcedAndAThrowingOneIsContained) {
    QuarloIMSController controller;
    Handle(controller, {2});
    // Without the force argument the first handler stays, which the "2@0" below proves: had this
    // one replaced it, nothing would be recorded.
    controller.AddActionHandler(2, [](auto&&...) { throw std::runtime_error("handler failed"); });
    EXPECT_EQ(
        LinesWith("Quarlo already has a handler for the action with ID 2. Cannot add new handler"),
        1u);
    const auto zone = Zone(Action(2), std::nullopt);
    controller.ExecuteAction(zone, 0, std::nullopt, nullptr);
    EXPECT_THAT(ran, ElementsAre("2@0"));

    controller.AddActionHandler(
        2, [](auto&&...) { throw std::runtime_error("handler failed"); }, true);
    // The exception must stay inside ExecuteAction, or the test would end here; only its message
    // reaches the log.
    controller.ExecuteAction(zone, 0, std::nullopt, nullptr);
    EXPECT_EQ(LinesWith("handler failed"), 1u);
}

TEST_F(IMSControllerTest, ActionsAreReportedOnlyWhenTheControllerAsks) {
    RecordingGeneralAdapter adapter;
    QuarloIMSController quiet(&adapter);
    ReportingController reporting(&adapter);
    Handle(quiet, {6});
    Handle(reporting, {6});
    quiet.ExecuteAction(Zone(Action(6), std::nullopt), 0, std::nullopt, nullptr);
    EXPECT_TRUE(adapter.reported.empty());
    reporting.ExecuteAction(Zone(Action(6), std::nullopt), 0, std::nullopt, nullptr);
    // No handler is registered for 9, so it adds no report; both expected lines come from action
    // 6.
    reporting.ExecuteAction(Zone(Action(9), std::nullopt), 0, std::nullopt, nullptr);
    EXPECT_THAT(adapter.reported,
                ElementsAre(R"(IMS_action_handled {"action_id":"6"})", R"(IMS_Action {"aId":6})"));
}

TEST_F(IMSControllerTest, ThePlatformControllerTakesOnlyObjectsAndSetsUpOnce) {
    QuarloPlatformIMSController controller(nullptr, nullptr);
    std::vector<std::string> parsed;
    controller.OnImsDataParsed.Add(
        [&](const engine::Json& json) { parsed.push_back(json.dump()); });
    // Valid JSON that is not an object is refused with one log line per call, and OnImsDataParsed
    // is not raised for it.
    for (const char* bad : {"[]", "null", "\"ims\"", "3"})
        controller.UpdateModel(engine::Json::parse(bad), true);
    EXPECT_EQ(LinesWith("Cannot update ims."), 4u);
    EXPECT_TRUE(parsed.empty());

    controller.UpdateModel(engine::Json::parse(R"({"evs": {"1": {"des": []}, "2": {"des": []}}})"),
                           false);
    EXPECT_EQ(parsed.size(), 1u);
    ASSERT_NE(controller.Model().GetEvent("1"), nullptr);
    // With false as the second argument the event stays in the model and can be triggered again.
    engine::Forget(controller.TriggerEvent("1", false));
    EXPECT_NE(controller.Model().GetEvent("1"), nullptr);
    // With true the event is removed. No frame is stepped before the check, so the removal is done
    // by the time the call returns.
    engine::Forget(controller.TriggerEvent("1", true));
    EXPECT_EQ(controller.Model().GetEvent("1"), nullptr);
    engine::Forget(controller.TriggerEvent("unknown", true));
    // A cleared cache starts from the new document only.
    controller.UpdateModel(engine::Json::parse(R"({"evs": {"3": {"des": []}}})"), true);
    EXPECT_EQ(controller.Model().GetEvent("2"), nullptr);
    EXPECT_NE(controller.Model().GetEvent("3"), nullptr);

    EXPECT_FALSE(controller.IsInitialized());
    controller.Initialize();
    controller.Initialize();
    EXPECT_TRUE(controller.IsInitialized());
}

namespace {

// Weight, not the position in the list, decides the running order. The zones are ids and may name
// one that the document does not define, which is how the tests reach a missing zone.
struct DecisionSpec {
    int32_t id;
    int32_t weight;
    std::vector<std::string> zones;
};

// A document of one event with those decisions, and the zones named (popups
// that lead nowhere).
engine::Json EventDocument(const std::string& eventId, const std::vector<DecisionSpec>& decisions,
                           const std::vector<std::string>& zones = {}) {
    // Starting from an explicit array keeps "des" an array even when there are no decisions; the
    // zone map below starts as an object for the same reason.
    engine::Json list = engine::Json::array();
    for (const DecisionSpec& d : decisions)
        list.push_back({{"id", d.id}, {"wet", d.weight}, {"iZs", d.zones}});
    engine::Json zoneMap = engine::Json::object();
    for (const std::string& zone : zones)
        zoneMap[zone] = {{"tId", "PO"}, {"mTe", "P"}};
    // For event "1" with the decision {7, 3, {}} and no zones this gives {"evs": {"1": {"des":
    // [{"id": 7, "wet": 3, "iZs": []}]}}, "iZMp": {}}.
    return {{"evs", {{eventId, {{"des", list}}}}}, {"iZMp", zoneMap}};
}

// A shown popup: a root object and the content added to it.
class TestPopup : public IQuarloPopupRef {
public:
    explicit TestPopup(engine::GameObject* root) : m_root(root) {}
    void Close() override {}
    // Only the pointer is stored and the object is not attached to the root, so a parent that a
    // test finds on the content was not set here. The popup owns neither the root nor the content.
    void AddContent(engine::GameObject* content) override { m_content = content; }
    engine::GameObject* Content() const override { return m_content; }
    engine::GameObject* RootObject() const override { return m_root; }

private:
    engine::GameObject* m_root;
    engine::GameObject* m_content = nullptr;
};

// The recording popup adapter showing each overlay as a new root object, or
// none when showsOverlay is off.
struct TestPopupAdapter : RecordingPopupAdapter {
    TestPopupAdapter() {
        // The lambda holds a pointer to this adapter, so the adapter must stay where it was built.
        makeOverlay = [this](engine::GameObject*) -> IQuarloPopupRef* {
            if (!showsOverlay)
                return nullptr;
            // The list owns the popups through unique_ptr, so the raw pointers handed out stay
            // valid while the vector grows, up to the end of the adapter.
            shown.push_back(
                std::make_unique<TestPopup>(engine::GameObject::Create("Overlay", nullptr, true)));
            return shown.back().get();
        };
    }
    // Each overlay's arguments, as one line.
    std::vector<std::string> Asked() const {
        // An optional flag that was not set is written as "-", which keeps it apart from false:
        // darken true and block unset give "darken 1 block -".
        std::vector<std::string> lines;
        for (const Overlay& o : overlays)
            lines.push_back("'" + o.title + "' close " + std::to_string(o.showCloseButton) +
                            (o.content ? " content" : "") + " mode " +
                            std::to_string(static_cast<int>(o.addMode)) + " darken " +
                            (o.darken ? std::to_string(*o.darken) : "-") + " block " +
                            (o.block ? std::to_string(*o.block) : "-"));
        return lines;
    }

    bool showsOverlay = true;
    std::vector<std::unique_ptr<TestPopup>> shown;
};

// The controller with a popup-showing handler that takes every zone and
// records "show <zone> mode <n>", keeping each callback for the test to call.
class DecisionsTest : public IMSControllerTest {
protected:
    void SetUp() override {
        IMSControllerTest::SetUp();
        // The controller is created after the base has set up its world and, in TearDown,
        // destroyed before the base takes it down.
        ims = std::make_unique<QuarloIMSController>(&adapter);
        ims->AddPopupShowingHandler(
            [this](const std::shared_ptr<IMSInteractionZone>& zone, Mode mode,
                   const QuarloIMSController::ActionCallback& callback) {
                ran.push_back("show " + zone->Id() + " mode " +
                              std::to_string(static_cast<int>(mode)));
                // Kept in the order of showing, so popupCallbacks[0] answers the popup shown
                // first. The callback is stored even when it is also answered at once.
                popupCallbacks.push_back(callback);
                if (answerPopups && callback)
                    callback(true);
                return true;
            },
            200);
        ims->OnDecisionHandled.Add([this](const std::string& id) { handled.push_back(id); });
    }
    void TearDown() override {
        ims.reset();
        IMSControllerTest::TearDown();
    }
    // A decision handler for id that records its id and finishes at once.
    void Finishing(int32_t id) {
        // Registration is forced, so this also works for an id that already has a handler. Calling
        // done inside the handler means the decision never waits for a popup or the time-out.
        ims->AddDecisionHandler(
            id,
            [this](const std::shared_ptr<IMSDecision>& decision,
                   QuarloIMSController::DecisionCallback done) {
                ran.push_back(std::to_string(decision->Id()));
                done();
            },
            true);
    }

    RecordingGeneralAdapter adapter;
    std::unique_ptr<QuarloIMSController> ims;
    // Off by default, so a decision that shows popups stays open until the test calls a stored
    // callback or the time-out passes.
    bool answerPopups = false;
    std::vector<QuarloIMSController::ActionCallback> popupCallbacks;
    std::vector<std::string> handled;
};

}  // namespace

TEST_F(DecisionsTest, StandardDecisionsRunByAscendingWeightOneAtATime) {
    Finishing(7);
    // Decision 7 is listed first but has weight 3, so decision 1 with weight 1 runs before it. The
    // zone "gone" is not in the zone map and is passed over without an error line.
    ims->UpdateModel(EventDocument("1", {{7, 3, {}}, {1, 1, {"Z1", "gone", "Z2"}}}, {"Z1", "Z2"}),
                     true);
    engine::Task<void> trigger = ims->TriggerEvent("1", false);
    EXPECT_TRUE(trigger.Completed()) << "the trigger does not wait for its decisions";
    // Decision 1 offers all its stored zones at once, queued.
    EXPECT_THAT(ran, ElementsAre("show Z1 mode 1", "show Z2 mode 1"));
    EXPECT_EQ(ims->Model().GetInteractionZone("Z1")->OpeningEvent(), ims->Model().GetEvent("1"));
    // These frames must stay within the decision time-out, or decision 7 would start without any
    // popup having reported.
    StepFrames(10);
    EXPECT_EQ(ran.size(), 2u) << "decision 7 waits for decision 1";

    // The reports arrive in the reverse order of showing, both before the next frame, yet decision
    // 1 is counted as handled once.
    popupCallbacks[1](true);
    popupCallbacks[0](true);  // a later report changes nothing
    Step();
    EXPECT_THAT(ran, ElementsAre("show Z1 mode 1", "show Z2 mode 1", "7"));
    // Decision 7 finishes inside its handler, but its handled event is looked for only after one
    // more frame.
    Step();
    EXPECT_THAT(handled, ElementsAre("1", "7"));
    EXPECT_THAT(adapter.reported, ElementsAre(R"(IMS_event_triggered {"event_id":"1"})"));
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(DecisionsTest, InsufficientFundsPopupsRunBesideTheOthersByDescendingWeight) {
    Finishing(7);
    // Under event "4" the two decisions with id 1 form a sequence of their own: B with weight 2,
    // then A with weight 1. Decision 7 has the largest weight but is alone in the other sequence,
    // so it waits for nobody.
    ims->UpdateModel(EventDocument("4", {{1, 1, {"A"}}, {1, 2, {"B"}}, {7, 3, {}}}, {"A", "B"}),
                     true);
    engine::Forget(ims->TriggerEvent("4", false));
    // Both sequences start at once: decision 7 alone, and weight 2 before 1,
    // whose popup waits for the first one's report.
    EXPECT_THAT(ran, ElementsAre("7", "show B mode 3"));
    StepFrames(3);
    EXPECT_EQ(ran.size(), 2u);
    // Index 0 is the popup of B, the only one shown so far; its report is what lets A appear.
    popupCallbacks[0](true);
    Step();
    EXPECT_THAT(ran, ElementsAre("7", "show B mode 3", "show A mode 3"));
    popupCallbacks[1](true);
    Step();
    // The repeated "1" stands for B and then A, as the handled event carries the decision's id and
    // not its zone.
    EXPECT_THAT(handled, ElementsAre("7", "1", "1"));
}

TEST_F(DecisionsTest, TheEventDecidesTheAddModeOfDecisionOnePopups) {
    // Each popup is answered at once, so no row leaves a decision waiting into the next one.
    answerPopups = true;
    const std::vector<std::pair<std::string, Mode>> cases = {
        {"4", Mode::ShowImmediatelyAndKeepOther},
        {"25", Mode::ShowImmediatelyAndKeepOther},
        {"102", Mode::ShowImmediatelyAndKeepOther},
        {"52", Mode::ShowImmediatelyAndKeepOther},
        {"11", Mode::AddToQueueEnd},
        {"2", Mode::AddToQueueEnd},
    };
    for (const auto& [eventId, mode] : cases) {
        SCOPED_TRACE(eventId);
        ran.clear();
        ims->UpdateModel(EventDocument(eventId, {{1, 0, {"Z"}}}, {"Z"}), true);
        engine::Forget(ims->TriggerEvent(eventId, false));
        EXPECT_THAT(ran, ElementsAre("show Z mode " + std::to_string(static_cast<int>(mode))));
        // The same choice seen from the other side: the decision counts as an insufficient-funds
        // popup exactly in the rows whose mode is ShowImmediatelyAndKeepOther.
        EXPECT_EQ(ims->IsInsufficientFundsPopupDecision(
                      *ims->Model().GetEvent(eventId)->Decisions().front()),
                  mode == Mode::ShowImmediatelyAndKeepOther);
        // Lets what remains of this trigger finish before the next row replaces the model.
        StepFrames(2);
    }
}

TEST_F(DecisionsTest, ADecisionThatNeverFinishesTimesOutInScaledGameTimeAndTheNextRuns) {
    struct Case {
        const char* name;
        bool throws;
        double timeScale;
        float timeoutSeconds;  // 0: the default
    };
    const std::vector<Case> cases = {
        {"a handler that never calls back", false, 1.0, 0},
        {"a handler that throws", true, 1.0, 0},
        {"at half speed", false, 0.5, 0},
        {"a time-out of its own", false, 1.0, 0.5f},
    };
    Finishing(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ran.clear();
        handled.clear();
        Logs().Clear();
        SetTimeScale(c.timeScale);
        if (c.timeoutSeconds > 0)
            ims->SetExecuteDecisionTimeout(c.timeoutSeconds);
        // The handler below refers to this variable and to the current row, so it may run only
        // during this pass. The forced registration replaces it in the next pass before decision 9
        // is triggered again.
        QuarloIMSController::DecisionCallback late;
        ims->AddDecisionHandler(
            9,
            [&](const std::shared_ptr<IMSDecision>&, QuarloIMSController::DecisionCallback done) {
                ran.push_back("9");
                // Stored before the throw, so the late call further down can be made in the
                // throwing row too.
                late = done;
                if (c.throws)
                    throw std::runtime_error("decision handler failed");
            },
            true);
        ims->UpdateModel(EventDocument("11", {{9, 1, {}}, {7, 2, {}}}), true);
        engine::Forget(ims->TriggerEvent("11", false));

        const float timeout = c.timeoutSeconds > 0 ? c.timeoutSeconds : 2.0f;
        // The time-out counts scaled time, while the steps are unscaled: the default of 2 seconds
        // at a time scale of 0.5 needs 2 / 0.5 = 4 seconds of stepping, and 0.5 seconds at normal
        // speed needs 0.5.
        const auto gameTimeout = std::chrono::duration_cast<engine::Duration>(
            std::chrono::duration<double>(timeout / c.timeScale));
        // Stops two frames short of the limit and then steps three, ending one frame past it. This
        // brackets the time-out from both sides without relying on the exact frame in which it
        // fires.
        StepFor(gameTimeout - 2 * kFrame);
        EXPECT_THAT(ran, ElementsAre("9"));
        EXPECT_EQ(LinesWith("Execution of decision 9 timed out."), 0u);
        StepFor(3 * kFrame);
        EXPECT_EQ(LinesWith("Execution of decision 9 timed out."), 1u);
        // The time-out releases the sequence, so decision 7 follows. A throwing handler does not
        // shorten the wait: its exception is logged, but the decision still ends by the time-out.
        EXPECT_THAT(ran, ElementsAre("9", "7"));
        EXPECT_EQ(LinesWith("decision handler failed"), c.throws ? 1u : 0u);
        // A call back after the time-out changes nothing.
        ASSERT_TRUE(late);
        late();
        StepFrames(2);
        // A decision that timed out is still announced as handled, and only once despite the late
        // call.
        EXPECT_THAT(handled, ElementsAre("9", "7"));
        // Rows with 0 rely on the default, so a row's own time-out must not carry over.
        ims->SetExecuteDecisionTimeout(QuarloIMSController::DefaultExecuteDecisionTimeout);
    }
    SetTimeScale(1.0);
}

TEST_F(DecisionsTest, DecisionHandlersAreKeptUnlessForcedAndUnknownIdsAreSkipped) {
    answerPopups = true;
    // Decision 1 already has a handler from the controller itself, the one that shows the zones,
    // so this unforced registration is refused.
    ims->AddDecisionHandler(1, [this](const auto&, auto done) {
        ran.push_back("replacement");
        done();
    });
    EXPECT_EQ(
        LinesWith(
            "Quarlo already has a handler for the decision with ID 1. Cannot add new handler"),
        1u);
    // Decision 55 has the lowest weight and comes first, so the popup of decision 1 appears only
    // if the missing handler does not hold up the sequence.
    ims->UpdateModel(EventDocument("11", {{55, 0, {}}, {1, 1, {"Z"}}}, {"Z"}), true);
    engine::Forget(ims->TriggerEvent("11", false));
    EXPECT_EQ(LinesWith("Quarlo IMS does not know how to handle decisions with ID 55"), 1u);
    EXPECT_THAT(ran, ElementsAre("show Z mode 1")) << "the default stays; 55 is skipped at once";

    ims->AddDecisionHandler(
        1,
        [this](const auto&, auto done) {
            ran.push_back("replacement");
            done();
        },
        true);
    // The first trigger kept the event, so the same document serves again, now with the replaced
    // handler.
    engine::Forget(ims->TriggerEvent("11", false));
    StepFrames(2);
    EXPECT_THAT(ran, ElementsAre("show Z mode 1", "replacement"));
    EXPECT_THAT(handled, ElementsAre("1", "1")) << "no report of a decision without a handler";
}

TEST_F(DecisionsTest, AnEventDeletedAfterTriggeringIsUnknownToTheNextTrigger) {
    Finishing(7);
    ims->UpdateModel(EventDocument("2", {{7, 0, {}}}), true);
    // Removing the event does not cancel its decisions: 7 still runs, once. The second trigger
    // finds no event, logs a line and sends no report.
    engine::Forget(ims->TriggerEvent("2", true));
    EXPECT_EQ(ims->Model().GetEvent("2"), nullptr);
    engine::Forget(ims->TriggerEvent("2", true));
    EXPECT_EQ(LinesWith("Unknown IMS event: 2"), 1u);
    StepFrames(2);
    EXPECT_THAT(ran, ElementsAre("7"));
    EXPECT_THAT(adapter.reported, ElementsAre(R"(IMS_event_triggered {"event_id":"2"})"));
}

TEST_F(IMSControllerTest, DecisionsAndActionsAreReportedWhenTheControllerAsks) {
    RecordingGeneralAdapter adapter;
    ReportingController ims(&adapter);
    ims.AddDecisionHandler(7, [](const auto&, auto done) { done(); });
    Handle(ims, {6});
    ims.UpdateModel(EventDocument("11", {{7, 0, {}}}), true);
    engine::Forget(ims.TriggerEvent("11", false));
    StepFrames(2);
    ims.ExecuteAction(Zone(Action(6), std::nullopt), 0, std::nullopt, nullptr);
    // The order differs between the two kinds: IMS_Decision comes before its handled report,
    // whereas IMS_Action comes after its own.
    EXPECT_THAT(adapter.reported,
                ElementsAre(R"(IMS_event_triggered {"event_id":"11"})", R"(IMS_Decision {"dId":7})",
                            R"(IMS_decision_handled {"decision_id":"7"})",
                            R"(IMS_action_handled {"action_id":"6"})", R"(IMS_Action {"aId":6})"));
}

// The single action wins over the list, but the list still sets the valid range. With a single
// action 2 and a list of two, index 0 runs action 2 and index 2 is refused, because the count of 2
// covers the list alone.
TEST_F(IMSControllerTest, ASingleActionWithoutAListRunsAtAnyIndex) {
    QuarloIMSController controller;
    Handle(controller, {2, 3});
    struct Case {
        const char* name;
        std::shared_ptr<IMSInteractionZone> zone;
        int32_t index;
        const char* ran;    // null: nothing runs
        const char* error;  // null: no error line
    };
    const std::vector<Case> cases = {
        {"a single action, index past it", Zone(Action(2), std::nullopt), 3, "2@3", nullptr},
        {"a single action, negative index", Zone(Action(2), std::nullopt), -1, "2@-1", nullptr},
        {"a single action beside a list, index in the list",
         Zone(Action(2), std::vector{Action(3)}), 0, "2@0", nullptr},
        {"a single action beside a list, index past the list",
         Zone(Action(2), std::vector{Action(3), Action(3)}), 2, nullptr,
         "Provided action index 2, but iZone contains 2 actions"},
        {"an index equal to the count of three", Zone(nullptr, {{Action(3), Action(3), Action(3)}}),
         3, nullptr, "Provided action index 3, but iZone contains 3 actions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ran.clear();
        Logs().Clear();
        controller.ExecuteAction(c.zone, c.index, std::nullopt, nullptr);
        if (c.ran) {
            EXPECT_THAT(ran, ElementsAre(c.ran));
        } else {
            EXPECT_TRUE(ran.empty());
        }
        EXPECT_EQ(Errors(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_EQ(LinesWith(c.error), 1u);
        }
    }
}

TEST_F(IMSControllerTest, ActionFourOpensTheFirstChildWithTheClickedZonesMetadata) {
    QuarloIMSController ims;
    std::vector<std::string> shown;
    ims.AddPopupShowingHandler(
        [&](const std::shared_ptr<IMSInteractionZone>& zone, Mode mode, const auto& callback) {
            shown.push_back(zone->Id() + " mode " + std::to_string(static_cast<int>(mode)) +
                            " origin " + zone->OriginMetadata().value_or("none"));
            callback(true);
            return true;
        },
        200);
    // Zone "B" has two children, of which only the first, "P", may open. "Lost" names a child that
    // the document does not define and "Bare" has none, so both leave the action with nothing to
    // show.
    ims.UpdateModel(engine::Json::parse(R"({"iZMp": {
        "B": {"tId": "S1", "mTe": "B", "lon": "L1", "mDa": "banner-meta", "chn": ["P", "Q"],
              "acn": {"aId": 4}},
        "Lost": {"tId": "S1", "mTe": "B", "lon": "L1", "chn": ["missing"], "acn": {"aId": 4}},
        "Bare": {"tId": "S1", "mTe": "B", "lon": "L1", "acn": {"aId": 4}},
        "P": {"tId": "PO", "mTe": "P"}, "Q": {"tId": "PO", "mTe": "P"}}})"),
                    true);
    int callbacks = 0;
    const auto count = [&](bool) { ++callbacks; };
    ims.ExecuteAction(ims.Model().GetInteractionZone("B"), 0, std::nullopt, count);
    // A mode given by the caller is passed on to the popup, here 0 for AddToQueueStart; the call
    // above gives none and ends up with mode 2.
    ims.ExecuteAction(ims.Model().GetInteractionZone("B"), 0, Mode::AddToQueueStart, count);
    ims.ExecuteAction(ims.Model().GetInteractionZone("Lost"), 0, std::nullopt, count);
    ims.ExecuteAction(ims.Model().GetInteractionZone("Bare"), 0, std::nullopt, count);
    EXPECT_THAT(shown, ElementsAre("P mode 2 origin banner-meta", "P mode 0 origin banner-meta"));
    // Only the two popups of "B" report back; "Lost" and "Bare" neither show a popup nor call the
    // callback.
    EXPECT_EQ(callbacks, 2);

    // The default stays unless replaced by force.
    Handle(ims, {4});
    EXPECT_EQ(
        LinesWith("Quarlo already has a handler for the action with ID 4. Cannot add new handler"),
        1u);
    ims.ExecuteAction(ims.Model().GetInteractionZone("B"), 0, std::nullopt, nullptr);
    // The third popup shows that the controller's own handler for action 4 is still the one in
    // use.
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(IMSControllerTest, ShowPopupRunsTheBeforePopupLogicThenTheHandlersByPriority) {
    QuarloIMSController ims;
    std::vector<std::string> asked;
    // Registered out of order on purpose: 200, 5, 100 must be asked as 5, 100, 200. Each handler
    // returns false to decline the zone, so the next one is asked.
    for (int16_t priority : {200, 5, 100})
        ims.AddPopupShowingHandler(
            [&asked, priority](const auto&, Mode, const auto&) {
                asked.push_back(std::to_string(priority));
                return false;
            },
            priority);
    ims.AddBeforePopupShowingLogic(
        [&](const auto& zone) { asked.push_back("before " + zone->Id()); });
    // Throws after the first logic has run; the message is logged and the popup handlers are still
    // asked.
    ims.AddBeforePopupShowingLogic([&](const auto&) { throw std::runtime_error("logic failed"); });

    ims.ShowPopup(nullptr, Mode::AddToQueueEnd, [](bool) { FAIL(); });
    EXPECT_TRUE(asked.empty()) << "an empty zone runs nothing";
    // The zone is declined by all three handlers, and then the callback is not called at all.
    ims.ShowPopup(Zone(nullptr, std::nullopt), Mode::AddToQueueEnd, [](bool) { FAIL(); });
    EXPECT_THAT(asked, ElementsAre("before Z", "5", "100", "200"));
    EXPECT_EQ(LinesWith("logic failed"), 1u);
}

TEST_F(IMSControllerTest, AGenericPopupHoldsAnEmptyContentOrIsNoneWithoutAnOverlay) {
    TestPopupAdapter popups;
    QuarloIMSController ims(nullptr, &popups);
    // The second and third arguments reach the overlay as darken and block; the last one makes the
    // content fill its parent.
    IQuarloPopupRef* stretched = ims.CreateGenericImsPopup(Mode::AddToQueueEnd, true, false, true);
    ASSERT_NE(stretched, nullptr);
    engine::GameObject* content = stretched->Content();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->Name(), "Content");
    EXPECT_EQ(content->Transform().Parent(), &stretched->RootObject()->Transform());
    engine::RectTransform* rect = content->RectTransformOrNull();
    ASSERT_NE(rect, nullptr);
    // Anchors at (0, 0) and (1, 1) with zero offsets tie the corners of the content to those of
    // its parent, so it follows any change of the parent's size.
    EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rect->OffsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->OffsetMax(), engine::Vector2(0, 0));
    EXPECT_EQ(content->Transform().LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(content->Transform().LocalScale(), engine::Vector3(1, 1, 1));

    // Flags left unset must reach the adapter unset and not as false, which Asked shows as "-".
    IQuarloPopupRef* plain = ims.CreateGenericImsPopup(Mode::ShowImmediatelyAndKeepOther,
                                                       std::nullopt, std::nullopt, false);
    ASSERT_NE(plain, nullptr);
    const engine::RectTransform* plainRect = plain->Content()->RectTransformOrNull();
    ASSERT_NE(plainRect, nullptr);
    EXPECT_NE(plainRect->AnchorMax(), engine::Vector2(1, 1)) << "not stretched";
    EXPECT_THAT(popups.Asked(), ElementsAre("'' close 1 mode 1 darken 1 block 0",
                                            "'' close 1 mode 3 darken - block -"));

    popups.showsOverlay = false;
    // Here the adapter is present but yields no overlay; below there is no adapter. Each gives
    // null and one warning, and since the log was not cleared, the count of 2 also shows that the
    // successful calls above gave none.
    EXPECT_EQ(ims.CreateGenericImsPopup(Mode::AddToQueueEnd, true, true, true), nullptr);
    QuarloIMSController noAdapter;
    EXPECT_EQ(noAdapter.CreateGenericImsPopup(Mode::AddToQueueEnd, true, true, true), nullptr);
    EXPECT_EQ(Warnings(), 2u);
}

TEST_F(IMSControllerTest, TheLastControllerIsTheInstanceUntilTheWorldEnds) {
    EXPECT_EQ(QuarloIMSController::Instance(), nullptr);
    // Asked for before any controller exists, so the task stays open; the constructor of the first
    // controller completes it without a frame being stepped.
    engine::Task<void> initialized = QuarloIMSController::WaitUntilInitialization();
    EXPECT_FALSE(initialized.Completed());
    QuarloIMSController first;
    EXPECT_TRUE(initialized.Completed());
    EXPECT_EQ(QuarloIMSController::Instance(), &first);
    {
        QuarloIMSController second;
        EXPECT_EQ(QuarloIMSController::Instance(), &second);
        EXPECT_TRUE(QuarloIMSController::WaitUntilInitialization().Completed());
    }
    // The end of the second controller does not bring back the first, although that one is still
    // alive: the instance becomes null.
    EXPECT_EQ(QuarloIMSController::Instance(), nullptr) << "never a controller that is gone";

    QuarloIMSController third;
    { engine::World next; }  // the end of a world forgets both
    EXPECT_EQ(QuarloIMSController::Instance(), nullptr);
    EXPECT_FALSE(QuarloIMSController::WaitUntilInitialization().Completed());
}

TEST_F(IMSControllerTest, TheHostTheModelAndTheDocumentsEvents) {
    QuarloIMSController ims(nullptr, nullptr, nullptr, nullptr, nullptr, "http://ims.test/");
    EXPECT_EQ(ims.Model().ImsHost(), "http://ims.test/");
    EXPECT_EQ(ims.RestClient().URL(), "http://ims.test/");
    ims.Model().SetImsHost("http://other.test/");
    // The REST client has its own URL, so changing the host in the model has no effect on it until
    // ImsHostChanged is called.
    EXPECT_EQ(ims.RestClient().URL(), "http://ims.test/");
    ims.ImsHostChanged();
    EXPECT_EQ(ims.RestClient().URL(), "http://other.test/");

    std::vector<std::string> parsed;
    ims.OnImsDataParsed.Add([&](const engine::Json& json) { parsed.push_back(json.dump()); });
    // With false the new document is added to the model, so event "1" outlives the second update;
    // OnImsDataParsed is raised for each of the two.
    ims.UpdateModel(EventDocument("1", {{7, 0, {}}}), false);
    ims.UpdateModel(EventDocument("2", {{7, 0, {}}}), false);
    EXPECT_EQ(parsed.size(), 2u);
    EXPECT_NE(ims.Model().GetEvent("1"), nullptr) << "merged";
    ims.ClearIMSData();
    EXPECT_TRUE(ims.Model().GetEvents().empty());
}

TEST_F(DecisionsTest, DecisionsStillWaitingEndQuietlyWhenTheControllerGoesAway) {
    Finishing(7);
    ims->UpdateModel(EventDocument("11", {{1, 1, {"Z"}}, {7, 2, {}}}, {"Z"}), true);
    engine::Forget(ims->TriggerEvent("11", false));
    EXPECT_THAT(ran, ElementsAre("show Z mode 1"));
    // Decision 1 is still waiting for its popup and decision 7 for decision 1 when the controller
    // is destroyed.
    ims.reset();
    // Three seconds is more than the default time-out of two, so a wait that had outlived the
    // controller would show up as a time-out line or as decision 7 running.
    StepFor(std::chrono::seconds(3));
    EXPECT_THAT(ran, ElementsAre("show Z mode 1"));
    EXPECT_TRUE(handled.empty());
    EXPECT_EQ(LinesWith("timed out"), 0u);
}
