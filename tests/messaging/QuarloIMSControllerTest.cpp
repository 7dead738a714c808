#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/tasks/Forget.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSActionValue.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/QuarloPlatformIMSController.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "support/EngineFixture.h"

namespace {

using ::testing::ElementsAre;
using Mode = QuarloPopupAddMode;

// Records the events reported through it; the rest is never asked for.
class ReportingAdapter : public IGeneralGameAdapter {
public:
    std::optional<std::string> GetLoginToken() override { return std::nullopt; }
    std::optional<std::string> GetCdnBasePath() override { return std::nullopt; }
    void InitializePlayerAvatar(engine::GameObject*) override {}
    void InitializeAvatar(engine::GameObject*, const std::string&) override {}
    QuarloFeatureUserData GetUserData() override { return {}; }
    void ReportEvent(const std::string& eventName, const engine::Json& eventData,
                     std::optional<int32_t>) override {
        reported.push_back(eventName + " " + eventData.dump());
    }
    void TryReportIssue(const std::string&, const std::string&, const std::string&) override {}
    void InsufficientGoods(int64_t, int64_t, const std::string&, int32_t) override {}

    std::vector<std::string> reported;
};

class ReportingController : public QuarloIMSController {
public:
    using QuarloIMSController::QuarloIMSController;
    bool ShouldReportActions() const override { return true; }
};

std::shared_ptr<IMSAction> Action(int32_t id) {
    return std::make_shared<IMSAction>(id, std::vector<std::shared_ptr<const IMSActionValue>>{},
                                       nullptr);
}

std::shared_ptr<IMSInteractionZone> Zone(
    std::shared_ptr<IMSAction> single,
    std::optional<std::vector<std::shared_ptr<IMSAction>>> list) {
    IMSInteractionZone::Fields fields;
    fields.id = "Z";
    fields.action = std::move(single);
    fields.actions = std::move(list);
    return std::make_shared<IMSInteractionZone>(std::move(fields));
}

// A world on the manual clock; the error lines that the cases provoke are
// counted here instead of failing the test.
class IMSControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DisableLogCheck();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    }
    void TearDown() override {
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        EngineFixture::TearDown();
    }

    std::size_t Errors() { return Logs().Count(engine::LogType::Error); }
    std::size_t LinesWith(std::string_view text) {
        std::size_t n = 0;
        for (const auto& line : Logs().Lines())
            n += line.message.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    // Registers a handler for each id that records "id@index".
    void Handle(QuarloIMSController& controller, std::vector<int32_t> ids) {
        for (int32_t id : ids)
            controller.AddActionHandler(id, [this, id](const auto& zone, int32_t index,
                                                       std::optional<Mode> mode, auto callback) {
                ran.push_back(std::to_string(id) + "@" + std::to_string(index) +
                              (mode ? " mode " + std::to_string(static_cast<int>(*mode)) : "") +
                              (zone ? "" : " no zone"));
                if (callback)
                    callback(true);
            });
    }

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
    controller.ExecuteAction(listed, 1, Mode::AddToQueueEnd, [&](bool) { ++callbacks; });
    controller.ExecuteAction(listed, 0, std::nullopt, nullptr);
    // The single action is the zone's action at index 0.
    controller.ExecuteAction(Zone(Action(5), std::nullopt), 0, std::nullopt, nullptr);
    EXPECT_THAT(ran, ElementsAre("5@1 mode 1", "2@0", "5@0"));
    EXPECT_THAT(handled, ElementsAre("5", "2", "5"));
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
        controller.ExecuteAction(c.zone, c.index, std::nullopt, [](bool) { FAIL(); });
        EXPECT_EQ(Errors(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_EQ(LinesWith(c.error), 1u);
        }
    }
    EXPECT_TRUE(ran.empty());
}

TEST_F(IMSControllerTest, HandlersAreKeptUnlessForcedAndAThrowingOneIsContained) {
    QuarloIMSController controller;
    Handle(controller, {2});
    controller.AddActionHandler(2, [](auto&&...) { throw std::runtime_error("handler failed"); });
    EXPECT_EQ(
        LinesWith("Quarlo already has a handler for the action with ID 2. Cannot add new handler"),
        1u);
    const auto zone = Zone(Action(2), std::nullopt);
    controller.ExecuteAction(zone, 0, std::nullopt, nullptr);
    EXPECT_THAT(ran, ElementsAre("2@0"));

    controller.AddActionHandler(
        2, [](auto&&...) { throw std::runtime_error("handler failed"); }, true);
    controller.ExecuteAction(zone, 0, std::nullopt, nullptr);
    EXPECT_EQ(LinesWith("handler failed"), 1u);
}

TEST_F(IMSControllerTest, ActionsAreReportedOnlyWhenTheControllerAsks) {
    ReportingAdapter adapter;
    QuarloIMSController quiet(&adapter);
    ReportingController reporting(&adapter);
    Handle(quiet, {6});
    Handle(reporting, {6});
    quiet.ExecuteAction(Zone(Action(6), std::nullopt), 0, std::nullopt, nullptr);
    EXPECT_TRUE(adapter.reported.empty());
    reporting.ExecuteAction(Zone(Action(6), std::nullopt), 0, std::nullopt, nullptr);
    reporting.ExecuteAction(Zone(Action(9), std::nullopt), 0, std::nullopt, nullptr);
    EXPECT_THAT(adapter.reported,
                ElementsAre(R"(IMS_action_handled {"action_id":"6"})", R"(IMS_Action {"aId":6})"));
}

TEST_F(IMSControllerTest, ThePlatformControllerTakesOnlyObjectsAndSetsUpOnce) {
    QuarloPlatformIMSController controller(nullptr, nullptr);
    std::vector<std::string> parsed;
    controller.OnImsDataParsed.Add(
        [&](const engine::Json& json) { parsed.push_back(json.dump()); });
    for (const char* bad : {"[]", "null", "\"ims\"", "3"})
        controller.UpdateModel(engine::Json::parse(bad), true);
    EXPECT_EQ(LinesWith("Cannot update ims."), 4u);
    EXPECT_TRUE(parsed.empty());

    controller.UpdateModel(engine::Json::parse(R"({"evs": {"1": {"des": []}, "2": {"des": []}}})"),
                           false);
    EXPECT_EQ(parsed.size(), 1u);
    ASSERT_NE(controller.Model().GetEvent("1"), nullptr);
    engine::Forget(controller.TriggerEvent("1", false));
    EXPECT_NE(controller.Model().GetEvent("1"), nullptr);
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
