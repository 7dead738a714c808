// The bidding stage against the loopback peers: the seats, table and socket
// of RoundFixture, the client's picker with its cells on the engine's
// PageSnapper (dragged by the PointerInjector), the countdowns in the real
// timer service on the manual clock, "T1" read by the socket peer, the bid
// analytics on a recording provider. Nothing in the game starts a bid; the
// tests start it as a bidding game would.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/messages/BidCommand.h"
#include "cardgame/players/Bid.h"
#include "cardgame/players/BidCellView.h"
#include "cardgame/players/BidTimerPresenter.h"
#include "cardgame/players/BidTimerView.h"
#include "cardgame/players/PlayerBidPresenter.h"
#include "cardgame/players/PlayerBidView.h"
#include "cardgame/records/BidCommandDTO.h"
#include "cardgame/table/RoundFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/PointerInjector.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kPicker = "BidTest/Picker";
constexpr const char* kCountdown = "BidTest/Countdown";
constexpr const char* kBare = "BidTest/Bare";
// The highest bid and not the number of cells: with 13 the picker shows 14 cells, for bids 0 to
// 13.
constexpr int32_t kCells = 13;
constexpr const char* kSeatKey = "BidTest/Seat";

// Builds one cell with the references BidCellView needs, as a detached object owned by the caller.
// Its children hang below the cell's transform.
std::unique_ptr<engine::GameObject> BuildCell() {
    auto cell = engine::GameObject::CreateDetached("Cell", true);
    cell->RectTransformOrNull()->SetSizeDelta({120, 120});
    auto& view = cell->AddComponent<BidCellView>();
    auto text = [&](const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name, &cell->Transform(), true);
        return &object->AddComponent<engine::Text>();
    };
    view._text = engine::Ref<engine::Text>(text("Text"));
    view._selectedText = engine::Ref<engine::Text>(text("Selected"));
    // The selected text starts hidden, so when a test finds it active the view must have switched
    // it on.
    view._selectedText->GameObject().SetActive(false);
    view._disabledGraphic =
        engine::Ref<engine::GameObject>(engine::GameObject::Create("Disabled", &cell->Transform()));
    // The tests compare the text colour with this one to tell a blocked cell from a free one.
    view._disabledColor = engine::Color(0.4f, 0.4f, 0.4f, 1);
    return cell;
}

// Builds the client's picker by hand: a strip that snaps to pages, a confirm button, the
// recommended text and a time slider, wired into the view and its presenter.
std::unique_ptr<engine::GameObject> BuildPicker() {
    auto picker = engine::GameObject::CreateDetached("Picker", true);
    // Kept inactive while the pieces are put together, and switched on at the end, so that view
    // and presenter do not become active with references still unset.
    picker->SetActive(false);
    picker->RectTransformOrNull()->SetSizeDelta({1080, 600});
    auto& view = picker->AddComponent<PlayerBidView>();
    auto child = [&](const std::string& name, engine::Vector2 size, engine::Vector2 at) {
        engine::GameObject* object = engine::GameObject::Create(name, &picker->Transform(), true);
        object->RectTransformOrNull()->SetSizeDelta(size);
        object->RectTransformOrNull()->SetAnchoredPosition(at);
        return object;
    };
    // The strip is both the object that is dragged and the parent of the cells, so Swipe can reach
    // it through _scrollSnap.
    engine::GameObject* strip = child("Strip", {400, 200}, {0, 100});
    strip->AddComponent<engine::Image>().SetColor(engine::Color(0.2f, 0.2f, 0.3f, 1));
    view._scrollSnap =
        engine::Ref<engine::PageSnapper>(&strip->AddComponent<engine::PageSnapper>());
    view._cellsHolder = engine::Ref<engine::RectTransform>(strip->RectTransformOrNull());
    engine::GameObject* confirm = child("Confirm", {300, 100}, {0, -150});
    confirm->AddComponent<engine::Image>();
    view._button = engine::Ref<engine::Button>(&confirm->AddComponent<engine::Button>());
    view._recommendedText = engine::Ref<engine::Text>(
        &child("Recommended", {600, 80}, {0, 250})->AddComponent<engine::Text>());
    view._recommendedFormat = "Recommended: {0}";
    view._timerSlider = engine::Ref<engine::Slider>(
        &child("Timer", {800, 30}, {0, -250})->AddComponent<engine::Slider>());
    view._bidCellsAmount = kCells;
    // The template holds a function and not a finished cell, so each call of it builds a fresh
    // cell.
    view._bidCellView =
        std::make_shared<engine::Template>("BidTest/Cell", [] { return BuildCell(); });
    picker->AddComponent<PlayerBidPresenter>().View = engine::Ref<PlayerBidView>(&view);
    picker->SetActive(true);
    return picker;
}

std::unique_ptr<engine::GameObject> BuildCountdown() {
    auto countdown = engine::GameObject::CreateDetached("Countdown", true);
    auto& view = countdown->AddComponent<BidTimerView>();
    // The slider sits on the same object as the view, which lets the countdown test fetch it
    // straight from the shown object.
    view._timerSlider = engine::Ref<engine::Slider>(&countdown->AddComponent<engine::Slider>());
    countdown->AddComponent<BidTimerPresenter>().View = engine::Ref<BidTimerView>(&view);
    return countdown;
}

// A seat whose hand the test sees enabled and disabled.
class PlayableSeat : public Player {
public:
    void EnablePlayableDeck(const std::any& /*context*/) override { deckCalls.push_back("enable"); }
    void DisablePlayableDeck() override { deckCalls.push_back("disable"); }
    std::vector<std::string> deckCalls;
};

// A bid answer's command under a test code ("BA" is the game's), so that
// its records come from real frames.
constexpr const char* kAnswerCode = "TB";

// Plays bids at a table with the client and one opponent. SetUp leaves a seated match, a Bid
// component with both view assets set, and a command whose records the tests hand to the bid as
// answers.
class BidTest : public RoundFixture {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The builder is a plain function pointer, which is enough for the functions above and for
        // the lambda without captures used for kBare.
        auto add = [](const char* key, std::unique_ptr<engine::GameObject> (*build)()) {
            engine::Assets::Register<engine::Template>(
                key, std::make_shared<engine::Template>(key, build));
        };
        add(kPicker, &BuildPicker);
        add(kCountdown, &BuildCountdown);
        add(kBare, [] { return engine::GameObject::CreateDetached("Bare", true); });
        // The seats again, with hands the bid can enable and disable.
        engine::Templates::Register(kSeatKey, [] {
            // PlayableSeat replaces the usual seat, so the calls that enable or disable a hand are
            // recorded. The seat's own view asset stays the one the seats tests use.
            auto object = engine::GameObject::CreateDetached("Seat", true);
            object->AddComponent<PlayableSeat>()._playerAsset =
                engine::AssetRef<engine::Template>("SeatsTest/SeatView");
            return object;
        });
        // The new match has to name the seat key before the game is sent and the step run, because
        // the step creates the seats. The tests need both of them, so any other number ends SetUp.
        NewMatch(kSeatKey);
        SendGame(TwoPlayers());
        Finish(step->StartStep(provider.get()));
        ASSERT_EQ(Seats().size(), 2u);
        bid = &engine::GameObject::Create("Bid")->AddComponent<Bid>();
        bid->_playerBidAsset = engine::AssetRef<engine::Template>(kPicker);
        bid->_opponentBidAsset = engine::AssetRef<engine::Template>(kCountdown);
        // The returned command is kept because its Dto holds the record of the last delivered
        // frame, which the tests pass on to the bid.
        answer = Register<BidCommand>(kAnswerCode);
    }

    // Starts a bid for seat and lets its view come up.
    void Start(IPlayer* seat, int32_t bidTime = 10) {
        // The task is stored and not awaited: it stays open until the bid ends, and the tests read
        // that from started.Completed(). The one bidTime is used for both time arguments.
        started = bid->StartBid(seat, provider.get(), nullptr, bidTime, bidTime);
        StepFrames(3);
    }
    // Gives null when nothing is shown and also when the shown object is no picker, such as the
    // opponent's countdown.
    PlayerBidView* Picker() const {
        engine::GameObject* shown = bid->CurrentBidGameItem();
        return shown != nullptr ? shown->GetComponent<PlayerBidView>() : nullptr;
    }
    static std::vector<std::string> DeckCalls(IPlayer* seat) {
        auto* playable = dynamic_cast<PlayableSeat*>(seat);
        // A seat of another type, or a null one, gives "?", so the comparison fails with a
        // readable value instead of crashing.
        return playable != nullptr ? playable->deckCalls : std::vector<std::string>{"?"};
    }
    bool Confirmable() const { return Picker()->_button->Interactable(); }
    // Swipes the strip one page (left for a higher bid) and lets it settle.
    void Swipe(int pages) {
        // Only the sign of pages counts: each call drags 120 units once, so moving three pages
        // takes three calls. The picker must be up, since it is not checked for null here.
        engine::GameObject& strip = Picker()->_scrollSnap->GameObject();
        pointer.Drag(strip, {pages > 0 ? -120.0f : 120.0f, 0});
        StepFrames(30);
    }
    std::size_t Releases(const std::string& reason) {
        // Counts lines over the whole test so far, so a test that starts several bids sees their
        // sum.
        return CountLines("releasing queue: Game by: " + reason);
    }

    Bid* bid = nullptr;
    std::shared_ptr<BidCommand> answer;
    engine::Task<void> started;
    // The injector runs this between its pointer events, so a drag is spread over real frames.
    PointerInjector pointer{[this] { Step(); }};
};

TEST_F(BidTest, TheClientPicksABidOnTheStripAndConfirmsItOnce) {
    // Set before the start, because the picker reads the blocked value while it builds its cells.
    bid->SetBlockedBid(5);
    Start(Client());
    PlayerBidView* picker = Picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->Cells().size(), 14u) << "bids 0 to 13";
    EXPECT_EQ(Releases("HandleClientBid"), 1u);
    EXPECT_EQ(DeckCalls(Client()), std::vector<std::string>{"disable"});
    EXPECT_EQ(picker->_recommendedText->GetText(), "Recommended: 0");
    EXPECT_TRUE(picker->Cells()[5]->_disabledGraphic->ActiveSelf());
    EXPECT_FALSE(picker->Cells()[4]->_disabledGraphic->ActiveSelf());
    EXPECT_EQ(picker->Cells()[5]->_text->Color(), picker->Cells()[5]->_disabledColor);
    EXPECT_NE(picker->Cells()[4]->_text->Color(), picker->Cells()[4]->_disabledColor);
    EXPECT_EQ(picker->Cells()[5]->_text->GetText(), "5");
    // Three swipes of one page each move the choice from the recommended 0 to 3.
    for (int i = 0; i < 3; ++i)
        Swipe(1);
    EXPECT_EQ(picker->CurrentBid(), 3);
    EXPECT_TRUE(picker->Cells()[3]->_selectedText->GameObject().ActiveSelf());
    EXPECT_FALSE(picker->Cells()[0]->_selectedText->GameObject().ActiveSelf());

    picker->OnClick();
    picker->OnClick();  // the presenter forwards one confirm only
    StepFrames(2);
    // Flushes what the client has written, so the peer has read the frame before it is looked at.
    FlushClient();
    EXPECT_EQ(Received("T1"), std::vector<std::string>{"T1{{3}}"});
    // The event is counted twice although only one T1 frame went out, so the two numbers must not
    // be taken for one another.
    EXPECT_EQ(Sent("Game:Bid actualBid=3 isAutoBid=False recommendedBid=0"), 2u);
    EXPECT_EQ(bid->BlockedBid(), std::nullopt) << "sending clears the blocked value";
    EXPECT_FALSE(started.Completed()) << "the gate waits for the answer";

    // The answer: the command keeps its record and raises nothing; the
    // bidding game hands it on.
    std::vector<std::shared_ptr<DTO>> raised;
    // A scoped listener of the test's own, there to show that receiving the frame alone raises
    // nothing.
    auto heard = BidCommand::OnBidCommandReceivedFromServer().AddScoped(
        [&](std::shared_ptr<DTO> dto) { raised.push_back(dto); });
    Deliver(std::string(kAnswerCode) + "{777,0,1,{3,4}}");
    EXPECT_TRUE(raised.empty());
    ASSERT_NE(answer->Dto, nullptr);
    // Assigning an empty handle ends the test's listening before the event is raised by hand
    // below, so only the game's own listeners get it.
    heard = {};
    // This ends the bid. The record's values were {3,4}, and the second one becomes the next
    // blocked bid, 4.
    BidCommand::OnBidCommandReceivedFromServer().Invoke(answer->Dto);
    StepFrames(2);
    EXPECT_TRUE(started.Completed());
    EXPECT_EQ(bid->CurrentBidGameItem(), nullptr);
    EXPECT_EQ(bid->BlockedBid(), 4);
    EXPECT_EQ(Releases("OnBidEnd"), 1u);
}

TEST_F(BidTest, EachPageChangeGivesOneSelectionHaptic) {
    haptics->Register();
    Start(Client());
    ASSERT_NE(Picker(), nullptr);
    // Clears whatever was recorded while the picker came up, so only the swipes count.
    device.Haptics().Clear();
    // The pages go 0, 1, 2 and back to 1, which makes three changes. The direction does not matter
    // for the haptic.
    Swipe(1);
    Swipe(1);
    Swipe(-1);
    EXPECT_EQ(Picker()->CurrentBid(), 1);
    std::size_t selections = 0;
    // Other recorded operations and other kinds of preset are left out, so they cannot disturb the
    // count.
    for (const RecordingHaptics::Entry& entry : device.Haptics().Entries())
        selections +=
            entry.op == RecordingHaptics::Op::Preset && entry.kind == device::HapticKind::Selection
                ? 1
                : 0;
    EXPECT_EQ(selections, 3u);
}

TEST_F(BidTest, ABlockedRecommendedBidCannotBeConfirmed) {
    // The picker opens on the recommended bid 0, so blocking 0 puts it on a blocked cell from the
    // first frame. Moving to 1 frees the button, and coming back locks it again.
    bid->SetBlockedBid(0);
    Start(Client());
    ASSERT_NE(Picker(), nullptr);
    EXPECT_FALSE(Confirmable());
    Swipe(1);
    EXPECT_EQ(Picker()->CurrentBid(), 1);
    EXPECT_TRUE(Confirmable());
    Swipe(-1);
    EXPECT_EQ(Picker()->CurrentBid(), 0);
    EXPECT_FALSE(Confirmable());
    // A blocked cell keeps its look whatever it is told.
    BidCellView& blocked = *Picker()->Cells()[0];
    EXPECT_FALSE(blocked._selectedText->GameObject().ActiveSelf());
    blocked.SetSelected(true, true);
    EXPECT_FALSE(blocked._selectedText->GameObject().ActiveSelf());
}

TEST_F(BidTest, TheTimeRunningOutSendsTheAutomaticEventAndNoBid) {
    Start(Client(), 2);
    ASSERT_NE(Picker(), nullptr);
    // Steps past the 2 seconds given to this bid. The automatic event goes out and the button is
    // locked, but the task stays open because no answer has ended the bid.
    StepFor(3s);
    FlushClient();
    EXPECT_EQ(Sent("Game:Bid actualBid=0 isAutoBid=True recommendedBid=0"), 1u);
    EXPECT_TRUE(Received("T1").empty());
    EXPECT_FALSE(Confirmable());
    EXPECT_FALSE(started.Completed());
}

TEST_F(BidTest, TheAnswerSetsTheNextBlockedValue) {
    struct Case {
        std::string values;
        std::optional<int32_t> blocked;
    };
    // The second value decides: -1 means no blocked bid, 4 blocks 4, and a missing second value
    // counts as 0.
    for (const Case& c : std::vector<Case>{{"{3,-1}", std::nullopt}, {"{3,4}", 4}, {"{3}", 0}}) {
        SCOPED_TRACE(c.values);
        // 9 is none of the expected results, so a value left over from before the answer would be
        // noticed.
        bid->SetBlockedBid(9);
        Start(Opponent());
        Deliver(std::string(kAnswerCode) + "{777,0,0," + c.values + "}");
        // The record is handed to the bid directly, without the command's event.
        bid->OnBidEnd(answer->Dto);
        StepFrames(2);
        EXPECT_TRUE(started.Completed());
        EXPECT_EQ(bid->BlockedBid(), c.blocked);
    }
    // One release for each of the three passes.
    EXPECT_EQ(Releases("HandleOpponentBid"), 3u);
    // The last answer's blocked value reaches the next picker.
    Start(Client());
    ASSERT_NE(Picker(), nullptr);
    // The last case, {3}, left 0 blocked, while the 4 of the case before it must be free again.
    EXPECT_TRUE(Picker()->Cells()[0]->_disabledGraphic->ActiveSelf());
    EXPECT_FALSE(Picker()->Cells()[4]->_disabledGraphic->ActiveSelf());
    EXPECT_FALSE(Confirmable()) << "the recommended bid 0 is the blocked one";
}

TEST_F(BidTest, AnotherBidReplacesTheShownPicker) {
    Start(Client());
    // The engine's reference turns false once its object is destroyed, which a raw pointer could
    // not show.
    engine::Ref<engine::GameObject> first(bid->CurrentBidGameItem());
    ASSERT_TRUE(first);
    Start(Client());
    EXPECT_FALSE(first);
    EXPECT_NE(bid->CurrentBidGameItem(), nullptr);
}

TEST_F(BidTest, TheOpponentsBidShowsACountdown) {
    Start(Opponent(), 4);
    engine::GameObject* countdown = bid->CurrentBidGameItem();
    ASSERT_NE(countdown, nullptr);
    ASSERT_NE(countdown->GetComponent<BidTimerView>(), nullptr);
    // Only a difference from this first value is checked later, so the test does not depend on
    // which way the slider runs.
    const float full = countdown->GetComponent<engine::Slider>()->Value();
    StepFor(2s);
    EXPECT_NE(countdown->GetComponent<engine::Slider>()->Value(), full);
    EXPECT_EQ(Releases("HandleOpponentBid"), 1u);
    // The reverse of the client's own bid, where the hand is disabled: it stays playable while the
    // opponent is choosing.
    EXPECT_EQ(DeckCalls(Client()), std::vector<std::string>{"enable"});
    // Taking the bid down without an answer also completes the waiting task.
    bid->DestroyBid();
    StepFrames(2);
    EXPECT_TRUE(started.Completed());
}

TEST_F(BidTest, AViewThatCannotBeShownLeavesTheGameQueueLocked) {
    struct Case {
        std::string name;
        std::string playerAsset;
        std::string line;
    };
    for (const Case& c :
         std::vector<Case>{{"no template", "BidTest/Missing", "Cqnt load bid asset"},
                           {"no presenter", kBare, "Cant fetch PlayerBidPresenter"}}) {
        SCOPED_TRACE(c.name);
        bid->_playerBidAsset = engine::AssetRef<engine::Template>(c.playerAsset);
        // Lines from earlier passes stay in the log, so each case is measured against the count
        // before its own start.
        const std::size_t before = CountLines(c.line);
        Start(Client());
        EXPECT_EQ(CountLines(c.line), before + 1);
        // No release was logged, so the queue stays held even though the bid was started.
        EXPECT_EQ(Releases("HandleClientBid"), 0u);
        // The task can still be ended this way after a failed view, and nothing is left shown for
        // the next case.
        bid->DestroyBid();
        StepFrames(2);
        EXPECT_TRUE(started.Completed());
        EXPECT_EQ(bid->CurrentBidGameItem(), nullptr);
    }
}

}  // namespace
