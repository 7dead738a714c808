/*
 * Checks how experiment values from the login answer are stored, replaced, read as numbers and
 * used to choose an action. A test adds the controller to a game object and logs in with a chosen
 * "ab" section on the fake server; the controller takes its values from that login, even when it
 * is created afterwards. One controller is registered for the process, and the static number
 * lookup goes through it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using json = engine::Json;

class ExperimentControllerTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        // Points the user controller at the fake server, so the logins below get the edited
        // answer. The pointer is kept for use and does not own the controller.
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
    }

    // The component belongs to its game object, so the returned pointer must not be used once that
    // object is destroyed.
    QuarloExperimentController* CreateController() {
        return &engine::GameObject::Create("Experiments")
                    ->AddComponent<QuarloExperimentController>();
    }
    // A null section removes the key from the answer altogether instead of sending a JSON null.
    // The login is awaited, so the values can be read as soon as the helper returns.
    void LogInWith(json ab) {
        server.EditLogin([&](json& login) {
            if (ab.is_null())
                login.erase("ab");
            else
                login["ab"] = ab;
        });
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    }

    QuarloPlatformUserController* users = nullptr;
};

}  // namespace

TEST_F(ExperimentControllerTest, TheLoginAssignsTheValuesAndALaterLoginReplacesThem) {
    QuarloExperimentController* experiments = CreateController();
    ASSERT_EQ(QO::C().Experiments(), experiments);
    EXPECT_EQ(experiments->TryGetValue(10), std::nullopt) << "nothing before login";

    LogInWith(json::array({{{"id", 10}, {"vVe", "1"}}, {{"id", 5}, {"vVe", "BACK_TO_LOBBY"}}}));
    EXPECT_EQ(experiments->TryGetValue(10), "1");
    EXPECT_EQ(experiments->TryGetValue(5), "BACK_TO_LOBBY");
    EXPECT_EQ(experiments->TryGetValue(4), std::nullopt);
    EXPECT_EQ(experiments->GetAllExperiments().size(), 2u);
    EXPECT_TRUE(Logged("Experiment loaded: [10:1]"));
    EXPECT_TRUE(Logged("Experiment loaded: [5:BACK_TO_LOBBY]"));

    // A login without the section clears the earlier values; they are not carried over to the next
    // login.
    LogInWith(nullptr);
    EXPECT_EQ(experiments->TryGetValue(10), std::nullopt);
    EXPECT_TRUE(experiments->GetAllExperiments().empty());
}

TEST_F(ExperimentControllerTest, AValueReadsAsAWholeNumberOnlyWhenAllOfItIsOne) {
    QuarloExperimentController* experiments = CreateController();
    // 2147483647 is the largest int32_t, so the number one above it gives no value. Leading zeros
    // and a minus sign are accepted, but a plus sign, a blank or any trailing text is not.
    const std::vector<std::pair<std::string, std::optional<int32_t>>> cases = {
        {"1", 1},
        {"01", 1},
        {"-3", -3},
        {"0", 0},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"x", std::nullopt},
        {"1x", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1.5", std::nullopt}};
    json assigned = json::array();
    // Case i gets the id 100 + i, so "-3" at index 2 is experiment 102. The same sum is used below
    // to find its value.
    for (std::size_t i = 0; i < cases.size(); ++i)
        assigned.push_back({{"id", static_cast<int32_t>(100 + i)}, {"vVe", cases[i].first}});
    LogInWith(assigned);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(experiments->TryGetWholeNumber(static_cast<int32_t>(100 + i)), cases[i].second)
            << '"' << cases[i].first << '"';
    // Id 4 lies outside the ids assigned above, which start at 100.
    EXPECT_EQ(experiments->TryGetWholeNumber(4), std::nullopt) << "unassigned";

    // A negative number switches an experiment off for the game's checks.
    Step();
    ASSERT_EQ(QO::C().Experiments(), experiments);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::optional<int32_t> whole = cases[i].second;
        // Zero still counts: "0" gives 0, while "-3", a valid whole number, gives no value here.
        const std::optional<int32_t> expected =
            whole && *whole >= 0 ? whole : std::optional<int32_t>();
        EXPECT_EQ(
            QuarloExperimentController::CurrentNonNegativeNumber(static_cast<int32_t>(100 + i)),
            expected)
            << '"' << cases[i].first << '"';
    }
    EXPECT_EQ(QuarloExperimentController::CurrentNonNegativeNumber(4), std::nullopt);
    engine::Destroy(&experiments->GameObject());
    // The step lets the destruction take effect before the static lookup is tried again.
    Step();
    // Experiment 100 had the value 1 until now, so the empty result comes from the missing
    // controller and not from the id.
    EXPECT_EQ(QuarloExperimentController::CurrentNonNegativeNumber(100), std::nullopt)
        << "no controller";
}

TEST_F(ExperimentControllerTest, RunIfComparesExactlyAndRunsAtMostOneAction) {
    QuarloExperimentController* experiments = CreateController();
    LogInWith(json::array({{{"id", 5}, {"vVe", "back_to_lobby"}}, {{"id", 7}, {"vVe", "2"}}}));
    // These three misuses are logged as errors. A plain mismatch is not in the list, since it is
    // an ordinary outcome.
    ExpectErrors({"Experiment value is empty. Ensure provided experiment id is correct.",
                  "Cannot expect a null or empty experiment value.",
                  "Cannot provide an empty action to run."});
    struct Case {
        const char* name;
        int32_t id;
        std::string expected;
        bool withIf;
        bool withElse;
        const char* ran;  // "if", "else" or ""
        const char* line;
    };
    // Besides a mismatch, an unassigned id, a blank expectation and a missing main action all lead
    // to the else action. In the "no action" case the value does match, yet the else action runs.
    for (const Case& c : {
             Case{"equal", 7, "2", true, true, "if", nullptr},
             Case{"case differs", 5, "BACK_TO_LOBBY", true, true, "else",
                  "Values do not match. Expected BACK_TO_LOBBY, experiment value is back_to_lobby"},
             Case{"no else action", 7, "3", true, false, "", "Values do not match."},
             Case{"not assigned", 4, "1", true, true, "else",
                  "Experiment value is empty. Ensure provided experiment id is correct."},
             Case{"blank expectation", 7, "  ", true, true, "else",
                  "Cannot expect a null or empty experiment value."},
             Case{"no action", 7, "2", false, true, "else",
                  "Cannot provide an empty action to run."},
         }) {
        // Both actions append to the same string, so running both would show up as "ifelse".
        std::string ran;
        Logs().Clear();
        experiments->RunIf(c.id, c.expected,
                           c.withIf ? std::function<void()>([&] { ran += "if"; }) : nullptr,
                           c.withElse ? std::function<void()>([&] { ran += "else"; }) : nullptr);
        EXPECT_EQ(ran, c.ran) << c.name;
        if (c.line != nullptr) {
            EXPECT_TRUE(Logged(c.line)) << c.name;
        }
    }
}

TEST_F(ExperimentControllerTest, BadSectionsAndElementsGiveWarningsAndKeepTheRest) {
    QuarloExperimentController* experiments = CreateController();
    // Three elements have no integer id: the one with the text "9", the one without an id and the
    // plain string. Experiment 11 has an id but a number as its value, so it gets a different
    // warning.
    LogInWith(json::array({
        {{"id", 8}, {"vVe", "1"}},
        {{"id", 8}, {"vVe", "2"}},
        {{"id", "9"}, {"vVe", "1"}},
        {{"vVe", "1"}},
        {{"id", 11}, {"vVe", 3}},
        "not an object",
        {{"id", 12}, {"vVe", "0"}},
    }));
    // For a repeated id the first value is kept, and the good element after the bad ones is still
    // read.
    EXPECT_EQ(experiments->GetAllExperiments(),
              (std::map<int32_t, std::string>{{8, "1"}, {12, "0"}}));
    EXPECT_TRUE(Logged("Experiment 8 is assigned twice; its first value 1 stays"));
    EXPECT_EQ(LinesWith("Experiment skipped: no integer \"id\"").size(), 3u);
    EXPECT_TRUE(Logged("Experiment 11 skipped: no text \"vVe\""));

    // An object, a text and a number are refused as a whole. The first of them follows a login
    // that left values for 8 and 12, so the empty result shows that a bad section clears the old
    // values too.
    for (const json& section : {json::object({{"id", 1}, {"vVe", "1"}}), json("1"), json(3)}) {
        Logs().Clear();
        LogInWith(section);
        EXPECT_TRUE(experiments->GetAllExperiments().empty()) << section.dump();
        EXPECT_TRUE(Logged("Login answer's \"ab\" is not an array")) << section.dump();
    }
}

TEST_F(ExperimentControllerTest, OneControllerServesTheProcess) {
    QuarloExperimentController* first = CreateController();
    auto* secondObject = engine::GameObject::Create("Later scene's experiments");
    secondObject->AddComponent<QuarloExperimentController>();
    // The reference tests false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> second(secondObject);
    Step();
    EXPECT_FALSE(second) << "the later one destroyed its object";
    EXPECT_EQ(QO::C().Experiments(), first);

    // Only the registered one reads the login.
    LogInWith(json::array({{{"id", 9}, {"vVe", "1"}}}));
    // If the second controller had read the login as well, the line would appear twice.
    EXPECT_EQ(LinesWith("Experiment loaded: [9:1]").size(), 1u);
}

TEST_F(ExperimentControllerTest, AControllerMadeAfterLoginReadsTheAnswerAtOnce) {
    LogInWith(json::array({{{"id", 12}, {"vVe", "3"}}}));
    // No frame is stepped between creating the controller and reading the value, so the stored
    // login answer must be read while the component is being added.
    QuarloExperimentController* experiments = CreateController();
    EXPECT_EQ(experiments->TryGetValue(12), "3");
}
