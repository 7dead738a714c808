// The entry sequence on the manual clock, accumulation of changed goods,
// and the sounds and haptics handed to the manager's adapters.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "GoodsViewsFixture.h"
#include "engine/core/Destroy.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/views/QuarloGoodCoinsView.h"

namespace {

using namespace std::chrono_literals;

// Sounds and haptics that write into one shared list, so that a test sees
// their order.
struct Journal {
    std::vector<std::string> lines;
};
// The line is written before the call is passed to the base class, so one call leaves its place in
// the shared order and its clip and loop flag in the base's own list.
class JournalSounds : public RecordingSoundsAdapter {
public:
    explicit JournalSounds(Journal& journal) : journal(journal) {}
    void PlayAudioClip(std::shared_ptr<engine::AudioClip> clip, bool loop) override {
        // A null clip is logged as "none" and not dropped, so an entry without a sound still
        // leaves a line. The name has to be read here, because the next statement moves the
        // pointer away.
        journal.lines.push_back("clip " + (clip ? clip->Name() : std::string("none")));
        RecordingSoundsAdapter::PlayAudioClip(std::move(clip), loop);
    }
    using RecordingSoundsAdapter::PlayAudioClip;
    // Held by reference, so the journal must outlive the adapter.
    Journal& journal;
};
class JournalHaptics : public RecordingHapticsAdapter {
public:
    explicit JournalHaptics(Journal& journal) : journal(journal) {}
    void PlayHapticPattern(const std::vector<float>& a, const std::vector<float>& t,
                           const std::vector<float>& f) override {
        // Only the length of the first list is logged: two pulses give "pattern 2". The values
        // themselves are read from the base class's record.
        journal.lines.push_back("pattern " + std::to_string(a.size()));
        RecordingHapticsAdapter::PlayHapticPattern(a, t, f);
    }
    Journal& journal;
};

class QuarloGoodViewEntryTest : public GoodsViewsFixture {
protected:
    void SetUp() override {
        GoodsViewsFixture::SetUp();
        // The manager is given addresses of this fixture's members. GoogleTest builds a new
        // fixture for each test, so this has to run in each SetUp, after the base fixture's own.
        QuarloGoodsViewManager::Initialize(nullptr, &containers, nullptr, nullptr, &sounds,
                                           &haptics);
    }

    // Leaves Init to the test, so that a parent or a configuration can be prepared first. The true
    // argument asks for a view with an animator.
    QuarloGoodCoinsView& Coins(engine::GameObject* parent = nullptr) {
        auto& view = MakeView<QuarloGoodCoinsView>(true, parent);
        view.coinsBalanceText = AddText(view, "Balance");
        return view;
    }

    FixedContentContainerAdapter containers;
    // Declared before both adapters, because members are built in declaration order and each
    // adapter binds a reference to the journal.
    Journal journal;
    JournalSounds sounds{journal};
    JournalHaptics haptics{journal};
};

}  // namespace

TEST_F(QuarloGoodViewEntryTest, WithoutAConfigurationTheEntryPlaysAndNoIdleFollows) {
    auto& view = Coins();
    // Init without a record still leaves the view with a configuration, as the next two checks
    // show.
    view.Init(GoodCoins(100, 0));
    ASSERT_NE(view.Config(), nullptr);
    EXPECT_TRUE(view.Config()->showIcon);
    EXPECT_TRUE(view.iconHolder->GameObject().ActiveInHierarchy());
    EXPECT_EQ(Shown(view.coinsBalanceText), "100");
    EXPECT_EQ(State(*view.animator), "PreEntry");

    StepFor(200ms);
    EXPECT_EQ(State(*view.animator), "Entry");
    EXPECT_EQ(journal.lines, std::vector<std::string>{"clip none"})
        << "an absent clip is still handed over; no pattern without pulses";
    // Brings the clock to 1.7 s after Init, so a late idle or a second sound would show up here.
    StepFor(1500ms);
    EXPECT_EQ(State(*view.animator), "Entry") << "no idle without playIdleAnimation";
    EXPECT_EQ(journal.lines.size(), 1u);
}

TEST_F(QuarloGoodViewEntryTest, WithoutEntryOnShowTheViewGoesToIdleAtOnce) {
    for (bool idle : {false, true}) {
        SCOPED_TRACE(idle);
        auto& view = Coins();
        auto config = std::make_shared<QuarloGoodViewConfig>(true, idle);
        config->playEnterAnimationOnShow = false;
        view.Init(GoodCoins(100, 0), config);
        // Read before the clock moves: Init itself sets the idle trigger. With idle false neither
        // trigger is set and the animator stays in PreEntry.
        EXPECT_EQ(view.animator->GetTriggerSet("Idle"), idle);
        EXPECT_FALSE(view.animator->GetTriggerSet("Entry"));
        StepFor(1s);
        EXPECT_EQ(State(*view.animator), idle ? "Idle" : "PreEntry");
    }
    // Checked after both passes, so skipping the entry also skips the handover to the sounds and
    // haptics, with or without idle.
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(QuarloGoodViewEntryTest, TheConfigurationsTriggerNamesReplaceTheViewsOwn) {
    auto& view = Coins();
    auto config = std::make_shared<QuarloGoodViewConfig>(true, true);
    config->triggerEntryOverride = "Pop";
    config->triggerIdleOverride = "";  // empty keeps the view's name
    view.Init(GoodCoins(1, 0), config);
    StepFor(200ms);
    EXPECT_EQ(State(*view.animator), "Pop");
    // The override is written into the view's own field, not just used for one trigger.
    EXPECT_EQ(view.triggerEntry, "Pop");
    EXPECT_EQ(view.triggerIdle, "Idle");
    StepFor(500ms);
    EXPECT_EQ(State(*view.animator), "Idle") << "after the overriding state's length";
    EXPECT_EQ(view.Config(), config) << "the very record given";
}

TEST_F(QuarloGoodViewEntryTest, AViewInAnInactiveParentStopsAfterAFrameAndReplaysWhenEnabled) {
    engine::GameObject* parent = engine::GameObject::Create("Hidden", nullptr, true);
    // The parent is switched off before the view is made, so Init runs on a view that is not
    // active in the hierarchy.
    parent->SetActive(false);
    auto& view = Coins(parent);
    view.Init(GoodCoins(100, 0));
    StepFor(1s);
    EXPECT_TRUE(journal.lines.empty());
    // A silent journal would not reveal a trigger left set on the animator, so it is checked on
    // its own.
    EXPECT_FALSE(view.animator->GetTriggerSet("Entry"));

    // Enabling the parent is enough to start the entry; Init is not called again. The single
    // journal line below shows that it played just once.
    parent->SetActive(true);
    StepFor(200ms);
    EXPECT_EQ(State(*view.animator), "Entry");
    EXPECT_EQ(journal.lines.size(), 1u);
}

TEST_F(QuarloGoodViewEntryTest, TheEntryWaitsForItsDelayThenHandsOverClipAndPatternInOrder) {
    auto clip = std::make_shared<engine::AudioClip>("Chime", engine::Duration(1s));
    auto config = std::make_shared<QuarloGoodViewConfig>();
    // The two steps below straddle this delay: at 400 ms nothing has happened, at 700 ms the entry
    // has started.
    config->entryDelayInSeconds = 0.5f;
    config->goodEntryClip = clip;
    config->goodEntryHaptic = HapticPattern({Haptic(0.5f, 0.1f, 0.2f), Haptic(1, 0.2f, 0.3f)});
    auto& view = Coins();
    view.Init(GoodCoins(100, 0), config);

    StepFor(400ms);
    EXPECT_TRUE(journal.lines.empty()) << "still in the delay";
    EXPECT_EQ(State(*view.animator), "PreEntry");
    StepFor(300ms);
    EXPECT_EQ(State(*view.animator), "Entry");
    // Comparing the whole list fixes the order as well as the content: the clip goes first, then
    // the pattern with its two pulses.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"clip Chime", "pattern 2"}));
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].clip, clip);
    EXPECT_FALSE(sounds.played[0].loop);
    ASSERT_EQ(haptics.patterns.size(), 1u);
    EXPECT_EQ(haptics.patterns[0].amplitude, (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(haptics.patterns[0].time, (std::vector<float>{0.1f, 0.2f}));
}

TEST_F(QuarloGoodViewEntryTest, AnAbsentAdapterSilencesOnlyItsOwnEffect) {
    // Replaces the setup made in SetUp, this time with a null sounds adapter. The journal then
    // holds the pattern line with no clip line before it.
    QuarloGoodsViewManager::Initialize(nullptr, &containers, nullptr, nullptr, nullptr, &haptics);
    auto config = std::make_shared<QuarloGoodViewConfig>();
    config->goodEntryHaptic = HapticPattern({Haptic(0.5f, 0.1f, 0.2f)});
    auto& view = Coins();
    view.Init(GoodCoins(100, 0), config);
    StepFor(200ms);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"pattern 1"});
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(QuarloGoodViewEntryTest, AccumulatingAChangedGoodReplaysTheEntryOnceAndRewritesTheText) {
    auto& view = Coins();
    view.Init(GoodCoins(100, 0));
    StepFor(1s);
    ASSERT_EQ(sounds.played.size(), 1u);

    // A separate object with the same values, so the comparison has to go by value and not by
    // address.
    const GoodCoins same(100, 0);
    view.AccumulateGood(&same);
    StepFor(1s);
    EXPECT_EQ(sounds.played.size(), 1u) << "an equal good changes nothing";
    EXPECT_EQ(Shown(view.coinsBalanceText), "100");

    const GoodCoins more(250, 0);
    // The good passed in replaces the old one and is not added to it: 100 followed by 250 ends at
    // 250, not 350.
    view.AccumulateGood(&more);
    Step();
    EXPECT_EQ(Shown(view.coinsBalanceText), "250");
    StepFor(1s);
    EXPECT_EQ(sounds.played.size(), 2u)
        << "the forced entry plays once; the Init after it is blocked";
    EXPECT_EQ(view.GetQuarloGood()->Quantity, 250);

    // Switching the view off and on could start the entry again, as it does for a view whose entry
    // never ran. Here the count must stay at 2.
    view.GameObject().SetActive(false);
    view.GameObject().SetActive(true);
    StepFor(1s);
    EXPECT_EQ(sounds.played.size(), 2u) << "a later enabling does not replay it";
}

TEST_F(QuarloGoodViewEntryTest, TheViewKeepsItsOwnCopyOfTheGood) {
    auto& view = Coins();
    GoodCoins coins(100, 0);
    view.Init(coins);
    // Changes the caller's object after Init; the view must still report 100.
    coins.Quantity = 5;
    EXPECT_EQ(view.GetQuarloGood()->Quantity, 100);
    EXPECT_EQ(view.GoodType(), "C");
}

TEST_F(QuarloGoodViewEntryTest, ADestroyedViewNeverResumesItsEntry) {
    auto& view = Coins();
    view.Init(GoodCoins(100, 0));
    // The entry is still waiting on the clock at this point, since Init alone hands over no sound.
    // The view reference must not be used after this line.
    engine::Destroy(&view.GameObject());
    StepFor(1s);
    EXPECT_TRUE(journal.lines.empty());
}
