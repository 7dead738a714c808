// The pre-game popup as the controller makes it through the real popups
// manager and the shipped global canvas: the template that experiment 11
// chooses, the loading overlay of the new popup, and the run's first-popup
// flag.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PreGameFixture.h"
#include "engine/core/GameObject.h"

namespace {

using Json = engine::Json;

class PreGamePopupTest : public PreGameFixture {};

}  // namespace

TEST_F(PreGamePopupTest, ExperimentElevenChoosesTheTemplate) {
    RegisterTemplates();
    // The expected result for one value of experiment 11: the template that is made, whether the
    // global loading overlay is up afterwards, and whether the debug line with the value is
    // logged.
    struct Case {
        std::optional<const char*> value;
        const char* key;
        bool overlay;
        bool debugLine;
    };
    // Just "1" picks the old template, and it comes without the overlay. No value, "abc", "-3",
    // "0" and "2" all end at PreGamePopupV2. The first three log no debug line, while "2" is
    // logged as read although it chooses the same template as "0".
    const Case cases[] = {
        {std::nullopt, "PreGamePopupV2", true, false}, {"abc", "PreGamePopupV2", true, false},
        {"-3", "PreGamePopupV2", true, false},         {"0", "PreGamePopupV2", true, true},
        {"2", "PreGamePopupV2", true, true},           {"1", "PreGamePopup", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("absent"));
        LogIn(c.value ? Experiment11(*c.value) : Json());
        // Log lines pile up over the cases, so each case compares with the count taken before its
        // popup was made.
        const size_t lines = LinesWith("PreGamePopupView AB Testing- ExperimentData:").size();
        record = {};
        Create(57);
        ASSERT_EQ(popups->ShownPopups(), 1);
        engine::GameObject* popup = popups->Queue().front();
        EXPECT_EQ(popup->Name(), c.key);
        const PopupView* view = popup->GetComponent<PopupView>();
        EXPECT_TRUE(view->Darken());
        EXPECT_TRUE(view->Block());
        EXPECT_FALSE(view->CloseOnClickOutsideView());
        EXPECT_EQ(OverlayShown(), c.overlay);
        // InitPopup has to come before ShowPopupData, and nothing else may reach the view. The
        // false is Create's default for variantTable.
        EXPECT_EQ(record.calls, (std::vector<std::string>{std::string(c.key) + ": InitPopup(false)",
                                                          std::string(c.key) + ": ShowPopupData"}));
        const auto debug = LinesWith("PreGamePopupView AB Testing- ExperimentData:");
        ASSERT_EQ(debug.size(), lines + (c.debugLine ? 1 : 0));
        if (c.debugLine) {
            const std::string expected =
                std::string("PreGamePopupView AB Testing- ExperimentData:") + *c.value +
                " abTestingId:11";
            EXPECT_NE(debug.back().find(expected), std::string::npos) << debug.back();
        }
        // Without this the popup of this case would still be counted in the next one, which
        // expects exactly one.
        ClearScreen();
    }
}

namespace {

// One popup request of a run: whether the templates are there by then,
// whether the server refuses the data, and the first-popup flag the shown
// data carries (none: nothing shown).
struct RunStep {
    const char* name;
    bool templates;
    bool refuse;
    std::optional<bool> first;
};

class PreGameFirstPopupTest : public PreGameFixture {
protected:
    void Run(const std::vector<RunStep>& steps) {
        // The error lines of a popup without a template are announced for every run, also for runs
        // whose steps all have templates.
        ExpectErrors({"Failed fetching popup PreGamePopupV2",
                      "Couldn't instantiate PreGamePopupView object",
                      "PreGameController -_preGamePopupView is null"});
        LogIn();
        // Registered templates stay for the rest of the run, so a step without templates is
        // meaningful only before the first step with them.
        bool registered = false;
        for (const RunStep& s : steps) {
            SCOPED_TRACE(s.name);
            if (s.templates && !registered) {
                RegisterTemplates();
                registered = true;
            }
            record = {};
            const size_t requests = DataRequests().size();
            AnswerData(s.refuse ? FakeGameServer::Failure(4, "no table")
                                : FakeGameServer::DefaultPreGameData());
            Create(57);
            if (!s.templates) {
                EXPECT_TRUE(Logged("Couldn't instantiate PreGamePopupView object"));
                EXPECT_TRUE(Logged("PreGameController -_preGamePopupView is null"));
                EXPECT_EQ(DataRequests().size(), requests) << "nothing asked without a popup";
                EXPECT_EQ(popups->ShownPopups(), 0);
            }
            // This asks whether first holds a value, not whether it is true: a step with first =
            // false still expects one shown popup.
            ASSERT_EQ(record.shown.size(), s.first ? 1u : 0u);
            if (s.first) {
                EXPECT_EQ(record.shown[0].IsFirstPreGamePopupCreation, *s.first);
            }
            ClearScreen();
        }
    }
};

}  // namespace

TEST_F(PreGameFirstPopupTest, ATemplateThatDoesNotLoadLeavesTheFlag) {
    // The failed first step must not use up the flag: the step after it still carries true, and
    // the third carries false.
    Run({{"no template", false, false, std::nullopt},
         {"first made", true, false, true},
         {"second", true, false, false}});
}

TEST_F(PreGameFirstPopupTest, AFirstPopupWhoseDataFailedClearsIt) {
    // Here the popup itself was made and its data refused. That is enough to use up the flag, so
    // the next popup carries false although no data was shown before it.
    Run({{"refused", true, true, std::nullopt}, {"second", true, false, false}});
}
