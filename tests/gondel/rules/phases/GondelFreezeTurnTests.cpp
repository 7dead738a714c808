// The freeze turn on the two Gondel seats of a match: the client's frozen
// cards exactly as the server lists them, a matching number of the
// opponent's face-down cards, the frozen-out marks, the wait for the freeze
// animation, whether the client in turn is frozen out, and the end-turn
// request that a frozen-out client's turn sends to the peer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cardgame/players/PlayerDirector.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "cardgame/services/TaskService.h"
#include "cardgame/table/GameDataProvider.h"
#include "gondel/GondelSeatsMatchFixture.h"
#include "gondel/presentation/animations/GondelPlayerFreezeView.h"
#include "gondel/presentation/table/GondelPlayerView.h"
#include "gondel/rules/phases/GondelFreezeTurn.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// In the freeze blocks below, seat "1" is the client and seat "0" the opponent. Cards and marks
// keep their state from one Apply to the next, so the calls within a test build on one another and
// their order matters.
class GondelFreezeTurnTest : public GondelSeatsMatchFixture {
protected:
    void SetUp() override {
        GondelSeatsMatchFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone; without this check
        // the seats would be loaded onto a match that was never fully set up.
        if (HasFatalFailure())
            return;
        LoadSeats();
        // The two equal Y5 cards show how many copies freeze and which one. The opponent's cards
        // are dealt without a face, so for that seat a test can check a number but not a card
        // name.
        DealTo(Client(), {"Y5", "Y5", "R2", "G7", "B3"});
        DealTo(Opponent(), {"", "", "", "", ""});
    }

    // One freeze turn with that freeze block, awaited.
    void Apply(const std::string& json) {
        Finish(freezeTurn.SetCardsFreezeState(provider.get(), Freeze(json)));
    }
    // The indices, in store order, of the seat's frozen cards.
    static std::vector<int> FrozenAt(GondelPlayer& seat) {
        std::vector<int> at;
        const std::vector<BaseCardPresenter*> cards = seat.GetAllCardsFromPlayer();
        for (int i = 0; i < static_cast<int>(cards.size()); ++i)
            if (IsFrozen(cards[i]))
                at.push_back(i);
        return at;
    }
    // Gives the cards themselves instead of indices, so that a test can check that a later set
    // still holds the very cards of an earlier one.
    static std::set<BaseCardPresenter*> FrozenSet(GondelPlayer& seat) {
        std::set<BaseCardPresenter*> set;
        for (BaseCardPresenter* card : seat.GetAllCardsFromPlayer())
            if (IsFrozen(card))
                set.insert(card);
        return set;
    }
    static GondelPlayerFreezeView& MarkOf(GondelPlayer& seat) {
        return *seat.GondelPresenter()->GondelView()->OwnFreezeView();
    }
    // Finds a wait by its task name among the running tasks. The name must match the task's
    // exactly, or the checks that expect no wait would pass without testing anything.
    static bool Waiting(const std::string& name) {
        for (const auto& [id, task] : TaskService::RunningTasksData())
            if (task.Name == name)
                return true;
        return false;
    }
    void FlushClient() { MatchMessages::FlushClient(*socket); }

    GondelFreezeTurn freezeTurn;
};

TEST_F(GondelFreezeTurnTest, TheClientsCardsFreezeExactlyAsListed) {
    struct Step {
        const char* json;
        std::vector<int> frozen;  // store order: Y5 Y5 R2 G7 B3
        bool frozenOut;
    };
    // Each step starts from the state the one before left. After "Y5|Y5" has frozen indices 0 and
    // 1, a list with a single Y5 thaws index 0 and leaves 1 frozen. The last block has no entry
    // for seat 1, and that alone thaws the client's R2 and clears its frozen-out mark.
    const Step steps[] = {
        {R"({"fPd":{"1":{"ct":1,"fc":"Y5"}}})", {0}, false},
        {R"({"fPd":{"1":{"ct":1,"fc":"Y5"}}})", {0}, false},
        {R"({"fPd":{"1":{"ct":2,"fc":"Y5|Y5"}}})", {0, 1}, false},
        {R"({"fPd":{"1":{"ct":1,"fc":"Y5"}}})", {1}, false},
        {R"({"fPd":{"1":{"ifo":true,"fotl":2,"ct":1,"fc":"R2"}}})", {2}, true},
        {R"({"fPd":{"0":{"ct":1}}})", {}, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.json);
        // Drops the clips of earlier steps, so that the Freeze_Reject check below speaks for this
        // step alone.
        audio->Clear();
        Apply(s.json);
        EXPECT_EQ(FrozenAt(Client()), s.frozen);
        EXPECT_EQ(MarkOf(Client()).IsFrozen(), s.frozenOut);
        // A card frozen already is never asked again (it would shake).
        for (const std::string& clip : audio->PlayedClips())
            EXPECT_NE(clip, "Freeze_Reject");
    }
}

// Which cards freeze is left to chance, so sets are compared and no index is expected. Going from
// 2 to 3 keeps the first two and adds one, a repeated 3 changes nothing, and a count of 0 thaws
// them all while the seat itself can still be marked frozen out.
TEST_F(GondelFreezeTurnTest, TheOpponentsFrozenCountIsMatchedAtRandom) {
    Apply(R"({"fPd":{"0":{"ct":2}}})");
    const std::set<BaseCardPresenter*> two = FrozenSet(Opponent());
    EXPECT_EQ(two.size(), 2u);
    Apply(R"({"fPd":{"0":{"ct":3}}})");
    const std::set<BaseCardPresenter*> three = FrozenSet(Opponent());
    EXPECT_EQ(three.size(), 3u);
    // std::includes needs both ranges sorted alike; two sets of the same pointer type meet that.
    EXPECT_TRUE(std::includes(three.begin(), three.end(), two.begin(), two.end()));
    Apply(R"({"fPd":{"0":{"ct":3}}})");
    EXPECT_EQ(FrozenSet(Opponent()), three);
    Apply(R"({"fPd":{"0":{"ct":0,"ifo":true,"fotl":2}}})");
    EXPECT_THAT(FrozenSet(Opponent()), IsEmpty());
    EXPECT_TRUE(MarkOf(Opponent()).IsFrozen());
    EXPECT_THAT(FrozenAt(Client()), IsEmpty());
}

// The first block names G7 without a "ct", so for the client the card list is enough to freeze a
// card.
TEST_F(GondelFreezeTurnTest, TheWaitIsTheFreezeClipAndNothingWhenOnlyUnfreezing) {
    engine::Task<void> freezing =
        freezeTurn.SetCardsFreezeState(provider.get(), Freeze(R"({"fPd":{"1":{"fc":"G7"}}})"));
    // The frame the animations begin in, then the freeze clip's length.
    Step();
    ASSERT_FALSE(freezing.Completed());
    EXPECT_TRUE(Waiting("wait for freeze turn animation"));
    // Index 3 is G7 in the dealt hand. Its clip length is read after the first frame because the
    // animation begins in that frame.
    const double length = dynamic_cast<GondelCardPresenter*>(Client().GetAllCardsFromPlayer()[3])
                              ->FreezeCardView()
                              ->GetCurrentAnimLength();
    ASSERT_GT(length, 0.0);
    // Starts at 1 to count the frame stepped above; the limit of 600 keeps a wait that never ends
    // from hanging the test.
    int frames = 1;
    while (!freezing.Completed() && frames < 600) {
        Step();
        ++frames;
    }
    EXPECT_TRUE(freezing.Completed());
    const double frame = std::chrono::duration<double>(kFrame).count();
    // One starting frame plus the clip rounded up to whole frames: a clip of 1 s at 0.02 s a frame
    // would give 1 + 50 = 51. One frame either way is allowed for rounding.
    EXPECT_NEAR(frames, 1 + std::ceil(length / frame), 1.0);
    EXPECT_THAT(FrozenAt(Client()), ElementsAre(3));

    // Only unfreezing: a frame for each seat's animations to begin, and no
    // wait.
    engine::Task<void> thawing =
        freezeTurn.SetCardsFreezeState(provider.get(), Freeze(R"({"fPd":{}})"));
    StepFrames(2);
    EXPECT_TRUE(thawing.Completed());
    EXPECT_FALSE(Waiting("wait for freeze turn animation"));
    EXPECT_THAT(FrozenAt(Client()), IsEmpty());
}

TEST_F(GondelFreezeTurnTest, OnlyTheClientsOwnFrozenOutTurnCounts) {
    struct Case {
        const char* name;
        const char* json;  // nullptr: no freeze data
        int32_t inTurn;
        bool expected;
    };
    // The first case meets every condition; the others each take one away: the turn, the data, the
    // client's entry or its frozen-out flag.
    const Case cases[] = {
        {"the client's frozen-out turn", R"({"fPd":{"1":{"ifo":true,"fotl":1}}})", 1, true},
        {"the opponent's turn", R"({"fPd":{"1":{"ifo":true,"fotl":1}}})", 0, false},
        {"no freeze data", nullptr, 1, false},
        {"no entry for the client", R"({"fPd":{"0":{"ifo":true,"fotl":1}}})", 1, false},
        {"the client not frozen out", R"({"fPd":{"1":{"ct":1,"fc":"Y5"}}})", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        provider->SetCurrentTurnData(std::make_shared<StartTurnCommandDTO>(777, 4, c.inTurn, 0));
        // Held in a local because the check below takes a raw pointer, which must stay valid
        // during the call.
        const std::shared_ptr<GondelFreezeCardsData> data =
            c.json != nullptr ? Freeze(c.json) : nullptr;
        EXPECT_EQ(
            GondelFreezeTurn::CheckClientFrozenOutAndCurrentPlayer(provider.get(), data.get()),
            c.expected);
    }
}

TEST_F(GondelFreezeTurnTest, AFrozenOutTurnSendsTheEndOfTurnHalfASecondLater) {
    Apply(R"({"fPd":{"1":{"ifo":true,"fotl":1}}})");
    Logs().Clear();
    GondelFreezeTurn::SendEndTurnCommand();
    // The two steps straddle the half second: at 0.45 s the delay still runs and no S4 has
    // arrived, at 0.55 s there is exactly one. The further second shows that it is not sent again.
    StepFor(engine::Seconds(0.45));
    EXPECT_TRUE(Waiting("Freeze end turn delay"));
    FlushClient();
    EXPECT_THAT(socketPeer.Received("S4"), IsEmpty());
    StepFor(engine::Seconds(0.1));
    FlushClient();
    EXPECT_EQ(socketPeer.Received("S4").size(), 1u);
    EXPECT_EQ(CountLines("releasing queue: Game by: SendEndTurnCommand"), 1u);
    StepFor(engine::Seconds(1));
    FlushClient();
    EXPECT_EQ(socketPeer.Received("S4").size(), 1u);
}

TEST_F(GondelFreezeTurnTest, BadFreezeDataMarksNothingWrongly) {
    struct Case {
        const char* name;
        const char* json;
    };
    // The order matters: the checks after the loop read the mark and the log line that the
    // negative counts of the last case leave behind.
    const Case cases[] = {
        {"seats that do not exist", R"({"fPd":{"5":{"ct":3,"fc":"Y5"},"-1":{"ct":2}}})"},
        {"cards the hand does not hold", R"({"fPd":{"1":{"ct":2,"fc":"B9|K"}}})"},
        {"negative counts", R"({"fPd":{"0":{"ct":-3,"ifo":true,"fotl":-2},"1":{"ct":-1}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Logs().Clear();
        Apply(c.json);
        EXPECT_THAT(FrozenAt(Client()), IsEmpty());
        EXPECT_THAT(FrozenAt(Opponent()), IsEmpty());
    }
    // The last case's frozen-out mark shows no fewer than no turns.
    EXPECT_TRUE(MarkOf(Opponent()).IsFrozen());
    StepFor(engine::Seconds(1));
    EXPECT_EQ(MarkOf(Opponent())._freezeIndicatorText->GetText(), "0");
    EXPECT_EQ(CountLines("Frozen-out turns -2 are negative: shown as 0"), 1u);

    // No seats at all, and no match record.
    auto& noSeats = engine::GameObject::Create("NoSeats")->AddComponent<PlayerDirector>();
    GameDataProvider empty(&noSeats, viewDirector, nullptr, nullptr);
    GondelFreezeTurn other;
    // Seat 0 has an entry here but no player to apply it to; the task must still finish.
    Finish(other.SetCardsFreezeState(&empty, Freeze(R"({"fPd":{"0":{"ct":2}}})")));
    GondelFreezeTurn none;
    Finish(none.SetCardsFreezeState(nullptr, nullptr));
    EXPECT_FALSE(GondelFreezeTurn::CheckClientFrozenOutAndCurrentPlayer(&empty, nullptr));
}

}  // namespace
