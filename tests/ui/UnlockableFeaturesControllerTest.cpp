/*
 * Runs the controller of level-gated features through reading its login list, answering queries,
 * storing the last viewed record and playing the view flow. Most tests feed a JSON list through
 * ReadLogin, which parses it and hands the result to Init, and then compare answers that depend on
 * the player's level, 4 unless a test sets another. The record tests use Restart to force a read
 * from the stored settings instead of memory. The flow tests register view tasks by hand and
 * finish them one at a time to see the order of calls.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UnlockableFeaturesFixture.h"
#include "engine/core/Component.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "ui/UnlockableFeatureMetaParams.h"
#include "ui/UnlockableFeatureModel.h"
#include "ui/UnlockableFeatureViewTask.h"

namespace {

using Model = UnlockableFeatureModel;

// The game's feature ids, as its lobby manager hands them over.
const UnlockableFeaturesController::FeatureIdsToNames kGameTable = {
    {100, "Crown"},      {101, "Lucky"},         {102, "WildDiscardAll"}, {103, "Freeze"},
    {104, "SuperCube"},  {105, "Momentum"},      {106, "Phases"},         {107, "DrawTwo"},
    {108, "GoldenKing"}, {109, "GoldenDrawFour"}};

// Collects the names in the controller's order by asking for position 0, 1, 2 and so on until one
// has no feature. Without hidden ones the positions count displayed features alone, so the walk
// doesn't stop at a hidden one.
std::vector<std::string> Names(const UnlockableFeaturesController& controller, bool hidden) {
    std::vector<std::string> names;
    for (int32_t order = 0;; ++order) {
        const auto feature = controller.GetFeatureByOrder(order, hidden);
        if (!feature)
            return names;
        names.push_back(feature->FeatureName);
    }
}

class UnlockableFeaturesControllerTest : public UnlockableFeaturesFixture {};

TEST_F(UnlockableFeaturesControllerTest, TheLoginListGatesFeaturesByTheCurrentLevel) {
    // Id 1 is Missions and id 2 is BattlePass, both known without a game table. The entries are
    // given out of level order on purpose: the controller sorts them, and BattlePass with "cDd" 0
    // is hidden.
    ReadLogin(R"([{"mLl": 5, "fIs": [1]}, {"mLl": 3, "cDd": 0, "fIs": [2]}])");
    UnlockableFeaturesController& features = Controller();

    EXPECT_TRUE(features.IsFeatureLocked("Missions"));
    EXPECT_FALSE(features.IsFeatureLocked("BattlePass"));
    EXPECT_EQ(features.GetNextFeatureToUnlock(false), Model("Missions", 5, true));
    EXPECT_EQ(features.GetLatestFeatureUnlocked(false), std::nullopt)
        << "the hidden one is left out";
    EXPECT_EQ(features.GetLatestFeatureUnlocked(true), Model("BattlePass", 3, false));
    // No displayed feature is unlocked yet, so the count starts at level 0: 4 levels done out of
    // the 5 that Missions needs.
    EXPECT_EQ(features.GetRelativeProgress(), std::make_pair(4, 5));
    EXPECT_EQ(features.GetFeatureByOrder(0, false), Model("Missions", 5, true));
    // The position by name counts hidden features too: BattlePass at level 3 is 0 and Missions is
    // 1, although Missions is 0 in the displayed order above.
    EXPECT_EQ(features.GetFeatureOrderByName("Missions"), 1);
    EXPECT_EQ(features.GetFeatureOrderByName("Crown"), -1);
    EXPECT_EQ(features.GetFeaturesAmount(), 2);
    EXPECT_FALSE(features.IsFeatureJustUnlocked("Missions"));

    // The level is read at every query.
    SetLevel(5);
    // Reaching the unlock level exactly is enough: 5 against 5 is no longer locked.
    EXPECT_FALSE(features.IsFeatureLocked("Missions"));
    EXPECT_TRUE(features.IsFeatureJustUnlocked("Missions"));
    EXPECT_EQ(features.GetNextFeatureToUnlock(true), std::nullopt);
    EXPECT_EQ(features.GetLatestFeatureUnlocked(false), Model("Missions", 5, true));
}

TEST_F(UnlockableFeaturesControllerTest, TheGameTableAddsIdsButNeverRenamesThePlatformOnes) {
    // A copy with two conflicting names, so that the shared table stays as it is for the other
    // tests.
    auto table = kGameTable;
    table.emplace_back(1, "Crown");
    table.emplace_back(2, "Lucky");
    // Ids may be numbers or decimal strings: "102" gives WildDiscardAll, while 7 has no name and
    // is dropped. The last entry has a level but no ids and so adds nothing.
    ReadLogin(R"([{"mLl": 2, "fIs": [101, 100]}, {"mLl": 2, "fIs": ["7", "102"]},
                 {"mLl": 1, "fIs": [103, 1]}, {"fIs": [104]}, {"mLl": 9}])",
              table);

    EXPECT_TRUE(Logged("Feature ID 1 is already mapped to Missions. Not changing."));
    EXPECT_TRUE(Logged("Feature ID 2 is already mapped to BattlePass. Not changing."));
    EXPECT_TRUE(Logged("Could not find feature name matching feature ID 7"));
    // Equal levels keep the order of the list; an entry without "mLl" is level 0.
    EXPECT_EQ(Names(Controller(), true),
              (std::vector<std::string>{"SuperCube", "Freeze", "Missions", "Lucky", "Crown",
                                        "WildDiscardAll"}));
    // Id 1 keeps its platform name in spite of the table's Crown, and takes level 1 from the third
    // entry.
    EXPECT_EQ(Controller().GetFeatureData("Missions"), Model("Missions", 1, true));
    EXPECT_EQ(Controller().GetFeatureNameFromId(102), "WildDiscardAll");

    // Every later Lobby load hands the same table in again: no conflict.
    const std::size_t warned = Logs().CountContaining("is already mapped to");
    ReadLogin(R"([{"mLl": 2, "fIs": [101]}])", kGameTable);
    // The same id with the same name is no conflict, so repeated reading adds no warnings to the
    // two from above.
    EXPECT_EQ(Logs().CountContaining("is already mapped to"), warned);
    // Id 102 is not in the second list. Its name still resolves because the id table outlives a
    // reading of the features.
    EXPECT_EQ(Controller().GetFeatureNameFromId(102), "WildDiscardAll");
}

TEST_F(UnlockableFeaturesControllerTest, TheDisplayFlagHidesOnlyForNumbersOtherThanOne) {
    // Five forms of the flag at rising levels: 2 and 0 hide the feature, while null, an absent
    // flag and 1 leave it displayed.
    ReadLogin(R"([{"mLl": 1, "cDd": 2, "fIs": [100]}, {"mLl": 2, "cDd": null, "fIs": [101]},
                 {"mLl": 3, "fIs": [102]}, {"mLl": 4, "cDd": 1, "fIs": [103]},
                 {"mLl": 5, "cDd": 0, "fIs": ["104"]}])",
              kGameTable);
    struct Case {
        const char* name;
        bool displayed;
    };
    for (const Case& c : {Case{"Crown", false}, Case{"Lucky", true}, Case{"WildDiscardAll", true},
                          Case{"Freeze", true}, Case{"SuperCube", false}}) {
        const auto feature = Controller().GetFeatureData(c.name);
        // Stops here if the feature is absent, since the next line dereferences the optional.
        ASSERT_TRUE(feature) << c.name;
        EXPECT_EQ(feature->ClientDisplayed, c.displayed) << c.name;
    }
    EXPECT_EQ(Names(Controller(), false),
              (std::vector<std::string>{"Lucky", "WildDiscardAll", "Freeze"}));
}

TEST_F(UnlockableFeaturesControllerTest, UntrackedNamesAreUnlockedWithTheReasonLogged) {
    ExpectErrors({"Cannot search for unlockable features using an empty string",
                  "tried to initialize UnlockableFeaturesController with null list of features"});
    UnlockableFeaturesController& features = Controller();
    // Queries are allowed before Init. They answer "not locked" and leave a log line, so a feature
    // without data never blocks the player.
    EXPECT_FALSE(features.IsFeatureLocked("Missions"));
    EXPECT_TRUE(Logged(
        "UnlockableFeaturesController is not initialized yet. Cannot provide feature model."));

    // A login without "jFs" (or with one that is not a list) passes no data.
    features.Init(std::nullopt);
    EXPECT_TRUE(features.IsInitialized());
    EXPECT_FALSE(features.IsFeatureLocked("Missions"));
    EXPECT_TRUE(Logged("model has no list of gated types"));
    EXPECT_EQ(features.GetNextFeatureToUnlock(true), std::nullopt);
    // With no features both ends of the range count as 0, which leaves the player's level 4 and a
    // threshold of 0. Callers must therefore expect a threshold that is not positive.
    EXPECT_EQ(features.GetRelativeProgress(), std::make_pair(4, 0));

    ReadLogin(R"([{"mLl": 9, "fIs": [1]}])");
    EXPECT_FALSE(features.IsFeatureLocked("Crown"));
    EXPECT_FALSE(features.IsFeatureJustUnlocked("Crown"));
    EXPECT_FALSE(features.HasFeature("Crown"));
    // One line for each of the three queries above.
    EXPECT_EQ(Logs().CountContaining("Could not find feature model by string 'Crown'"), 3u);
    EXPECT_FALSE(features.HasFeature("  "));

    // An empty list is refused and keeps the features there were.
    ReadLogin("[]");
    // Level 4 is below Missions' level 9, so "locked" proves that the former list is still there.
    // Had it been cleared, the name would be untracked and the answer false.
    EXPECT_TRUE(features.IsFeatureLocked("Missions"));
    EXPECT_EQ(features.ParseUnlockableFeatureModels(engine::Json(), {}), std::nullopt);
    EXPECT_TRUE(Logged("this is certainly a parsing error"));
}

TEST_F(UnlockableFeaturesControllerTest, ABadEntryOrIdIsSkippedAndTheRestIsRead) {
    ExpectErrors({"already exists in the unlockable features dictionary"});
    // The first entry mixes good and bad ids: "x7", 2.5, 4294967296 (one more than 32 bits can
    // hold), the empty string and null are dropped one by one, and 1 and 100 remain. A wrong type
    // of "mLl" or "cDd" costs the whole entry, so 101 and 102 are never tracked.
    ReadLogin(R"([{"mLl": 3, "fIs": [1, "x7", 2.5, 4294967296, "", null, 100]},
                 {"mLl": "five", "fIs": [101]},
                 {"mLl": 6, "cDd": "yes", "fIs": [102]},
                 "not an entry",
                 {"mLl": 7, "fIs": [103, 1]},
                 {"mLl": 8, "fIs": [2]}])",
              kGameTable);

    EXPECT_EQ(Names(Controller(), true),
              (std::vector<std::string>{"Missions", "Crown", "Freeze", "BattlePass"}));
    EXPECT_EQ(Logs().CountContaining("is not a decimal 32-bit integer"), 5u);
    // Entries are numbered from 0 in the log, so entry 1 is the second in the list.
    EXPECT_TRUE(Logged(R"(Skipping unlockable features entry 1 ({"mLl":"five","fIs":[101]}))"));
    EXPECT_TRUE(Logged("Skipping unlockable features entry 2"));
    EXPECT_TRUE(Logged("Skipping unlockable features entry 3"));
    EXPECT_TRUE(
        Logged("Feature Missions already exists in the unlockable features dictionary. Skipping "
               "duplicate."));
    // The first occurrence wins: Missions stays at level 3 and isn't moved to 7 by the later
    // entry.
    EXPECT_EQ(Controller().GetFeatureData("Missions"), Model("Missions", 3, true));
}

TEST_F(UnlockableFeaturesControllerTest, RelativeProgressCountsFromTheLatestDisplayedFeature) {
    // Sorted, these are Crown 3, Lucky 5, WildDiscardAll 7 (hidden) and Freeze 9.
    ReadLogin(R"([{"mLl": 9, "fIs": [103]}, {"mLl": 3, "fIs": [100]}, {"mLl": 5, "fIs": [101]},
                 {"mLl": 7, "cDd": 0, "fIs": [102]}])",
              kGameTable);
    struct Case {
        int32_t level;
        std::pair<int32_t, int32_t> progress;
    };
    // The pair is the level less the latest displayed unlock, and the next displayed unlock less
    // the same base. Level 6 gives 6-5 and 9-5; the hidden 7 does not count. Level 2 has no unlock
    // behind it and counts from 0. Level 10 has none ahead, so the next level counts as 0 and the
    // threshold becomes 0-9.
    for (const Case& c : {Case{6, {1, 4}}, Case{2, {2, 3}}, Case{10, {1, -9}}, Case{5, {0, 4}}}) {
        SetLevel(c.level);
        EXPECT_EQ(Controller().GetRelativeProgress(), c.progress) << "level " << c.level;
    }
}

TEST_F(UnlockableFeaturesControllerTest, TheLastViewedRecordIsStoredPerUserAndSurvivesARestart) {
    const Model missions("Missions", 5, true);
    UnlockableFeatureMetaParams fresh = Controller().GetLastViewedUnlockableFeature();
    // -1 marks "nothing seen yet" and stays distinct from a real progress of 0.
    EXPECT_EQ(fresh.LastVisibleProgress, -1);
    EXPECT_EQ(fresh.LastVisibleThreshold, -1);
    EXPECT_EQ(fresh.LastSeenFeatureModel, std::nullopt);
    EXPECT_FALSE(fresh.IsValid());
    EXPECT_EQ(Controller().GetUnlockableFeatureMetaKey(), "PlayerJourney_4711");

    Controller().SaveLastVisibleUnlockableFeatureState(2, 4, missions);
    // The text is compared whole because it is the stored format: renaming or reordering its
    // fields fails here, and records already saved depend on the names.
    EXPECT_EQ(Stored(), R"({"LastVisibleProgress":2,"LastVisibleThreshold":4,)"
                        R"("LastSeenFeatureModel":{"FeatureName":"Missions","UnlockLevel":5,)"
                        R"("ClientDisplayed":true}})");
    // Drops the controller and reopens the store, so the values below can't come from memory.
    Restart();
    const UnlockableFeatureMetaParams read = Controller().GetLastViewedUnlockableFeature();
    EXPECT_TRUE(read.IsValid());
    EXPECT_EQ(read.LastVisibleProgress, 2);
    EXPECT_EQ(read.LastVisibleThreshold, 4);
    EXPECT_EQ(read.LastSeenFeatureModel, missions);
    // This test reads no login list, so the answer rests on the stored record, which names
    // Missions as last seen.
    EXPECT_TRUE(Controller().FeatureUnlockFlowYetToOccur("Missions"));

    Controller().ResetLastInvisibleUnlockableFeatureState();
    EXPECT_FALSE(engine::Prefs::Store().HasKey("PlayerJourney_4711"));
    Restart();
    EXPECT_FALSE(Controller().GetLastViewedUnlockableFeature().IsValid());
    EXPECT_FALSE(Controller().FeatureUnlockFlowYetToOccur("Missions")) << "untracked: not locked";
}

TEST_F(UnlockableFeaturesControllerTest, ADamagedStoredRecordCountsAsNoneAndIsDeleted) {
    // Five kinds of damage: no JSON, a wrong type, an array instead of an object, a damaged model
    // inside, and a number too large for 32 bits.
    for (const char* text : {"not json", R"({"LastVisibleProgress": "two"})", "[1, 2]",
                             R"({"LastSeenFeatureModel": {"FeatureName": 5}})",
                             R"({"LastVisibleThreshold": 99999999999})"}) {
        engine::Prefs::Store().SetString("PlayerJourney_4711", text);
        // Needed in each round: a controller that is still alive would answer from the record it
        // holds in memory and not look at the new text.
        Restart();
        const UnlockableFeatureMetaParams read = Controller().GetLastViewedUnlockableFeature();
        EXPECT_EQ(read.LastVisibleProgress, -1) << text;
        EXPECT_EQ(read.LastSeenFeatureModel, std::nullopt) << text;
        EXPECT_FALSE(engine::Prefs::Store().HasKey("PlayerJourney_4711")) << text;
    }
    EXPECT_EQ(Logs().CountContaining(
                  "Stored PlayerJourney_4711 is not a last seen unlockable feature record"),
              5u);
}

TEST_F(UnlockableFeaturesControllerTest, TheRecordInMemoryIsDroppedWhenAnotherUserSignsIn) {
    const Model missions("Missions", 5, true);
    Controller().SaveLastVisibleUnlockableFeatureState(1, 2, missions);

    // There is no Restart here; the controller itself has to notice that the signed-in id has
    // changed.
    User().SetID(4712);
    EXPECT_FALSE(Controller().GetLastViewedUnlockableFeature().IsValid());
    Controller().SaveLastVisibleUnlockableFeatureState(3, 6, Model("Crown", 9, true));
    EXPECT_NE(engine::Prefs::Store().GetString("PlayerJourney_4712").find("Crown"),
              std::string::npos);
    // Stored always reads the key of user 4711, so this checks that the save for 4712 went under
    // its own key.
    EXPECT_NE(Stored().find("Missions"), std::string::npos) << "the first user's record is kept";

    User().SetID(kUserId);
    const UnlockableFeatureMetaParams back = Controller().GetLastViewedUnlockableFeature();
    EXPECT_EQ(back.LastSeenFeatureModel, missions);
    EXPECT_EQ(back.LastVisibleProgress, 1);
}

// A view of the flow: each call waits for the test to finish it.
struct FlowView {
    // Notes the call and returns a task that stays open until the test completes the matching
    // source: the first call's is pending[0], the second's pending[1].
    engine::Task<void> Play() {
        ++calls;
        order->push_back(name);
        return pending.emplace_back().Task();
    }
    std::string name;
    std::vector<std::string>* order = nullptr;
    int calls = 0;
    std::vector<engine::TaskCompletionSource<void>> pending;
};

class FlowComponent : public engine::Component {
public:
    // The default task counts as completed, so a flow made of this step ends without a frame being
    // run.
    engine::Task<void> Play() {
        ++calls;
        return {};
    }
    // Counted past the view's end.
    static inline int calls = 0;
};

TEST_F(UnlockableFeaturesControllerTest, TheViewFlowAwaitsItsTasksOneAfterAnother) {
    UnlockableFeaturesController& features = Controller();
    EXPECT_TRUE(features.PlayFeatureViewFlow().Completed()) << "nothing registered";

    std::vector<std::string> order;
    // The views must outlive the flows, since the registered tasks hold plain pointers to them.
    // All three write into one shared order list.
    FlowView a{"a", &order, 0, {}}, b{"b", &order, 0, {}}, c{"c", &order, 0, {}};
    features.AddFlowViewTask(UnlockableFeatureViewTask(&a, &FlowView::Play));
    features.AddFlowViewTask(UnlockableFeatureViewTask(&b, &FlowView::Play));
    features.AddFlowViewTask(UnlockableFeatureViewTask(&a, &FlowView::Play));

    // The first step starts inside this call. Later ones start as soon as their predecessor is
    // completed, so no Step is needed between the checks.
    auto flow = features.PlayFeatureViewFlow();
    EXPECT_EQ(order, std::vector<std::string>{"a"});
    // Registered during the flow: the next flow runs it.
    features.AddFlowViewTask(UnlockableFeatureViewTask(&c, &FlowView::Play));
    a.pending[0].TrySetResult();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    b.pending[0].TrySetResult();
    a.pending[1].TrySetResult();
    EXPECT_TRUE(flow.Completed());
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a"}));

    // Removing takes the first equal entry; a failure ends the flow for its caller.
    features.RemoveFlowViewTask(UnlockableFeatureViewTask(&a, &FlowView::Play));
    // A flow doesn't use up its entries. The list was a, b, a, c; without its first a it is b, a,
    // c.
    EXPECT_EQ(features.FlowViewTaskCount(), 3u);
    order.clear();
    auto failing = features.PlayFeatureViewFlow();
    // pending[1] because this is b's second call; its first belongs to the flow above.
    b.pending[1].TrySetException(std::make_exception_ptr(std::runtime_error("view failed")));
    ASSERT_TRUE(failing.Completed());
    EXPECT_THROW(failing.Result(), std::runtime_error);
    // Neither a nor c was called after b had failed.
    EXPECT_EQ(order, std::vector<std::string>{"b"});
}

TEST_F(UnlockableFeaturesControllerTest, AFlowNeverCallsTheTaskOfADestroyedView) {
    // The counter is static and keeps its value between tests in one process, so it is reset
    // first.
    FlowComponent::calls = 0;
    engine::GameObject* object = engine::GameObject::Create("View");
    auto& view = object->AddComponent<FlowComponent>();
    Controller().AddFlowViewTask(UnlockableFeatureViewTask(&view, &FlowComponent::Play));
    EXPECT_TRUE(Controller().PlayFeatureViewFlow().Completed());
    EXPECT_EQ(FlowComponent::calls, 1);

    engine::Destroy(object);
    // The frame after Destroy, so that the object is gone before the flow is played again.
    Step();
    // The entry of the destroyed view is passed over and the flow still completes instead of
    // failing or waiting.
    EXPECT_TRUE(Controller().PlayFeatureViewFlow().Completed());
    EXPECT_EQ(FlowComponent::calls, 1);
}

}  // namespace
