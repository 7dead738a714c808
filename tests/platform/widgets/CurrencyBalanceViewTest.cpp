/*
 * Signs a user in against the fake server, changes the user's balances and checks what a currency
 * view shows, stores and signals. A login shows a balance without rolling; a later change rolls
 * from the last seen balance to the new one, and the end of that roll is what gets stored. The
 * recording view keeps the whole sequence of shown values, while the start and end counters tell
 * replaced rolls from finished ones. The fields a view needs at login must be set before LogIn
 * runs.
 */
#include "platform/widgets/CurrencyBalanceView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BalanceViewFixture.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "platform/user/QuarloUserModel.h"

namespace {

using engine::Seconds;

// Remembers every balance it showed, in order.
class RecordingBalanceView : public CurrencyBalanceView {
public:
    // Records first and then passes the value on, so the real text is updated as well and can be
    // checked beside the list.
    void SetBalanceText(int64_t balance) override {
        shown.push_back(balance);
        CurrencyBalanceView::SetBalanceText(balance);
    }
    std::vector<int64_t> shown;
};

class CurrencyBalanceViewTest : public BalanceViewFixture {
protected:
    // Built inactive, as a template builds it, so that the fields are set
    // when it registers for the login.
    RecordingBalanceView& MakeView(const std::string& currency = "C") {
        engine::RectTransform& rect = MakeRect(*ui.rect, "Coins", {0, 0, 300, 80});
        rect.GameObject().SetActive(false);
        auto& view = rect.GameObject().AddComponent<RecordingBalanceView>();
        view.balanceText = &rect.GameObject().AddComponent<engine::Text>();
        view.CurrencyType = currency;
        view.OnBalanceAnimationStart.AddListener([this] { ++starts; });
        view.OnBalanceAnimationEnded.AddListener([this] { ++ends; });
        rect.GameObject().SetActive(true);
        return view;
    }

    static engine::KeyValueStore& Store() { return engine::Prefs::Store(); }
    // The default key is made up of the word Currency, the currency type C and the user id 555. An
    // absent key gives nullopt, which keeps it apart from a stored empty text.
    static std::optional<std::string> Stored(const std::string& key = "CurrencyC555") {
        if (!Store().HasKey(key))
            return std::nullopt;
        return Store().GetString(key);
    }

    int starts = 0;
    int ends = 0;
};

TEST_F(CurrencyBalanceViewTest, TheLoginShowsTheLastSeenOrTheCurrentBalance) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        int64_t current;
        bool overrideWhenDecreased;
        int64_t shown;
        std::string storedAfter;
    };
    // A stored balance below the current one is shown and kept, which leaves the gain to be rolled
    // later. When the stored one is higher, the override decides: with it 1000 replaces 1500,
    // without it 1500 stays. Text that doesn't parse counts as a first login.
    const Case cases[] = {
        {"first login", std::nullopt, 1500, true, 1500, "1500"},
        {"earned elsewhere", "1000", 1500, true, 1000, "1000"},
        {"spent, with the override", "1500", 1000, true, 1000, "1000"},
        {"spent, without the override", "1500", 1000, false, 1500, "1500"},
        {"not a number", "12x4", 1500, true, 1500, "1500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The user, the store and, at the end of the pass, the view are cleared, so that a case
        // starts without the last one's stored balance and without an older view reacting to its
        // login.
        users->Clear();
        Store().DeleteAll();
        if (c.stored)
            Store().SetString("CurrencyC555", *c.stored);
        server.SetPlayer("cBe", c.current);
        RecordingBalanceView& view = MakeView();
        // Set after the view is active but before the login, which is when the choice between the
        // two balances is made.
        view.overrideShowLastSeenWhenDecreased = c.overrideWhenDecreased;
        LogIn();
        EXPECT_EQ(view.shown, (std::vector<int64_t>{c.shown}));
        EXPECT_EQ(Stored(), c.storedAfter);
        StepFor(Seconds(2));
        EXPECT_EQ(starts, 0) << "no roll at login";
        engine::Destroy(&view.GameObject());
        Step();
    }
    EXPECT_TRUE(Logged("is not a number (12x4); reading it as absent"));
}

TEST_F(CurrencyBalanceViewTest, AChangeRollsFromTheLastSeenBalanceAndStoresTheEnd) {
    Store().SetString("CurrencyC555", "1000");
    server.SetPlayer("cBe", 1500);
    RecordingBalanceView& view = MakeView();
    LogIn();
    ASSERT_EQ(view.shown, (std::vector<int64_t>{1000}));

    // The roll starts from the stored 1000, not from the 1500 the server reported at login, so the
    // player sees the whole gain.
    User().SetBalance("C", 2000);
    EXPECT_EQ(starts, 1);
    StepFor(Seconds(1.6));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(view.shown.front(), 1000);
    EXPECT_EQ(view.shown[1], 1000) << "the first frame shows the last seen balance itself";
    EXPECT_EQ(view.shown.back(), 2000);
    EXPECT_TRUE(std::is_sorted(view.shown.begin(), view.shown.end()));
    EXPECT_GT(view.shown.size(), 60u) << "one step per frame over 1.5 s";
    EXPECT_EQ(Stored(), "2000");
    EXPECT_EQ(view.balanceText->GetText(), "2,000");
}

TEST_F(CurrencyBalanceViewTest, ASecondChangeReplacesTheRoll) {
    Store().SetString("CurrencyC555", "1000");
    server.SetPlayer("cBe", 1000);
    RecordingBalanceView& view = MakeView();
    LogIn();
    User().SetBalance("C", 2000);
    StepFrames(20);
    // Drops what the first 20 frames showed, so the list holds just the values from the second
    // change on. They must rise from 1000, and a late write by the old roll would break the order.
    view.shown.clear();
    User().SetBalance("C", 3000);
    StepFor(Seconds(2));
    // Only the end of a roll stores: the new roll starts at 1000 again and
    // no value of the old one shows after it.
    EXPECT_EQ(view.shown.front(), 1000);
    EXPECT_TRUE(std::is_sorted(view.shown.begin(), view.shown.end()));
    EXPECT_EQ(view.shown.back(), 3000);
    EXPECT_EQ(starts, 2);
    // Both rolls signal a start, but the replaced one never signals an end.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Stored(), "3000");
}

TEST_F(CurrencyBalanceViewTest, AnInactiveViewRollsWhenItBecomesActive) {
    server.SetPlayer("cBe", 1000);
    RecordingBalanceView& view = MakeView();
    LogIn();
    view.GameObject().SetActive(false);
    User().SetBalance("C", 1200);
    // The change is kept for later instead of being rolled or stored, so the stored balance is
    // still the one from the login.
    EXPECT_TRUE(view.HasDeferredRoll());
    StepFor(Seconds(2));
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(Stored(), "1000");

    view.GameObject().SetActive(true);
    StepFor(Seconds(2));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(view.HasDeferredRoll());
    EXPECT_EQ(Stored(), "1200");
}

TEST_F(CurrencyBalanceViewTest, AReactivationPlaysTheLatestRollNotTheOneDeferredBeforeIt) {
    server.SetPlayer("cBe", 1000);
    RecordingBalanceView& view = MakeView();
    LogIn();
    view.GameObject().SetActive(false);
    User().SetBalance("C", 1200);
    view.GameObject().SetActive(true);
    StepFrames(10);
    // Replaces the roll to 1200 that was deferred and has been playing for 10 frames. If that
    // deferred roll were kept, the next activation could play it again and end on 1200.
    User().SetBalance("C", 1500);
    StepFrames(10);
    // Cut off mid-roll, then shown again: the roll to 1500 ends it.
    view.GameObject().SetActive(false);
    view.GameObject().SetActive(true);
    StepFor(Seconds(2));
    EXPECT_EQ(view.shown.back(), 1500);
    EXPECT_EQ(Stored(), "1500");
    EXPECT_FALSE(view.HasDeferredRoll());
}

TEST_F(CurrencyBalanceViewTest, NoRollForNoChangeAndAtOnceForAZeroDuration) {
    server.SetPlayer("cBe", 1000);
    RecordingBalanceView& view = MakeView();
    // One threshold of 100000 with a duration of 0 covers both changes below, so the change of 700
    // is over within SetBalance and no frame needs to run before the check.
    view.differenceToDuration.keyData = {100000};
    view.differenceToDuration.valueData = {0};
    LogIn();
    User().SetBalance("C", 1000);
    Step();
    EXPECT_EQ(starts, 0);

    view.shown.clear();
    User().SetBalance("C", 1700);
    EXPECT_EQ(view.shown, (std::vector<int64_t>{1000, 1700}))
        << "the final value on the first step";
    EXPECT_EQ(ends, 1);
}

TEST_F(CurrencyBalanceViewTest, BalancesBeyond32BitsRollThroughTrueValues) {
    server.SetPlayer("cBe", 1000);
    RecordingBalanceView& view = MakeView();
    LogIn();
    // Cut to 32 bits, 5,000,000,000 would become 705,032,704. The checks ask for rising values,
    // none below 1000, and at least one between the 32-bit limit and the target, so the steps in
    // between have to be 64-bit too.
    const int64_t big = 5'000'000'000;
    User().SetBalance("C", big);
    StepFor(Seconds(2));
    EXPECT_TRUE(std::is_sorted(view.shown.begin(), view.shown.end()));
    EXPECT_GE(*std::min_element(view.shown.begin(), view.shown.end()), 1000);
    EXPECT_TRUE(std::any_of(view.shown.begin(), view.shown.end(),
                            [](int64_t v) { return v > INT32_MAX && v < 5'000'000'000; }));
    EXPECT_EQ(view.shown.back(), big);
    EXPECT_EQ(Stored(), "5000000000");
}

TEST_F(CurrencyBalanceViewTest, DurationsFollowTheThresholdsInTheirAuthoredOrder) {
    RecordingBalanceView& view = MakeView();
    struct Case {
        std::vector<int64_t> thresholds;
        std::vector<float> seconds;
        int64_t difference;
        float expected;
    };
    // The first threshold that is at least as large as the difference gives the duration, so 100
    // still takes 0.2 s and 101 takes 0.5 s. No difference takes no time, and one above all
    // thresholds takes 1.5 s, longer than the last entry's 1.0 s.
    const Case cases[] = {
        {{100, 1000, 100000}, {0.2f, 0.5f, 1.0f}, 0, 0},
        {{100, 1000, 100000}, {0.2f, 0.5f, 1.0f}, 50, 0.2f},
        {{100, 1000, 100000}, {0.2f, 0.5f, 1.0f}, 100, 0.2f},
        {{100, 1000, 100000}, {0.2f, 0.5f, 1.0f}, 101, 0.5f},
        {{100, 1000, 100000}, {0.2f, 0.5f, 1.0f}, 1'000'000, 1.5f},
        // Not in rising order: the first that covers the change wins.
        {{1000, 100, 100000}, {0.5f, 0.2f, 1.0f}, 50, 0.5f},
        {{1000, 100, 100000}, {0.5f, 0.2f, 1.0f}, 5000, 1.0f},
    };
    for (const Case& c : cases) {
        view.differenceToDuration.keyData = c.thresholds;
        view.differenceToDuration.valueData = c.seconds;
        EXPECT_FLOAT_EQ(view.GetAnimationUpdateDurationByBalanceDiff(c.difference), c.expected)
            << c.difference;
    }
}

TEST_F(CurrencyBalanceViewTest, AMissingCurrencyIsCreatedAtZero) {
    RecordingBalanceView& view = MakeView("XG");
    LogIn();
    // The login adds the unknown currency to the user at 0, and a later change then rolls like
    // that of any other currency.
    EXPECT_EQ(view.shown, (std::vector<int64_t>{0}));
    EXPECT_TRUE(User().HasCurrencyType("XG"));
    EXPECT_TRUE(
        Logged("Attempted to initialize currency view with missing type 'XG'. Added as new "
               "currency to compensate."));
    User().SetBalance("XG", 40);
    StepFor(Seconds(2));
    EXPECT_EQ(view.shown.back(), 40);
}

TEST_F(CurrencyBalanceViewTest, ALaterLoginSetsTheViewUpAgainWithOneSubscription) {
    server.SetPlayer("cBe", 1000);
    RecordingBalanceView& view = MakeView();
    LogIn();
    LogIn();
    User().SetBalance("C", 1100);
    // Had the second login subscribed again without dropping the first subscription, this one
    // change would start two rolls.
    EXPECT_EQ(starts, 1);
    StepFor(Seconds(2));
    EXPECT_EQ(ends, 1);

    engine::Destroy(&view.GameObject());
    // Lets the destruction finish before the balance changes and the user logs in again; either
    // event would reach the destroyed view if it were still subscribed.
    Step();
    User().SetBalance("C", 1300);
    LogIn();
    EXPECT_EQ(starts, 1) << "a destroyed view neither follows nor sets up";
}

}  // namespace
