// The pre-game popup's booster buttons, fed by the game root's pre-game
// controller from the fake game server: the look of each kind of booster,
// refreshes by added booster goods, switching a booster on and off, the
// out-of-stock offers of in-app messaging (a direct exchange through
// "imsExchange" or another action) with the one-offer-at-a-time block, the
// time-limited countdown, and the choice handed in when play is pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PreGamePanelsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/RecordingAudio.h"

namespace {

using Json = engine::Json;
using PanelStatus = BoosterViewStatusType;
using TestZones::Good;

class PreGameBoosterPanelTest : public PreGamePanelsFixture {
protected:
    // Keeps only the booster clips, in the order played, so the popup's other sounds do not
    // disturb the comparison.
    std::vector<std::string> Played() const {
        std::vector<std::string> booster;
        for (const std::string& clip : audio->PlayedClips())
            if (clip.rfind("PreGame_Booster", 0) == 0)
                booster.push_back(clip);
        return booster;
    }
    // Counts every exchange request the server has received so far. A test with several cases has
    // to take the count before its click and compare with that.
    size_t Exchanges() const { return server.Received("imsExchange").size(); }
    // Clicks the booster's button as the player does.
    void Click(PreGameBoosterView& slot) {
        // The booster's own button switches it on or off, or starts its offer when it is out of
        // stock. The step lets a frame run, so the callers see the state after the click.
        slot.boosterButton->Click();
        Step();
    }
    // The price area has a button of its own, apart from the booster's, and starts the direct
    // exchange.
    void ClickOffer(PreGameBoosterView& slot) {
        slot._exchangeBGButton->Click();
        Step();
    }
    // The file of an image's sprite (sprites load anew for each holder).
    static std::string Art(const engine::Ref<engine::Image>& image) {
        // An image without a sprite gives an empty name instead of failing, so a missing picture
        // shows up as a mismatch in the comparison.
        const auto& sprite = image->Sprite();
        return sprite != nullptr ? sprite->File().filename().string() : "";
    }
    static std::vector<int32_t> Chosen() {
        // This reads what the controller was last given, not what the slots show, so it changes
        // only once play hands the choice in. The controller must exist, which it does while a
        // popup with data is open.
        return GondelManager::Instance()->PreGameController()->GetSelectedBoostersId();
    }
    // The exchange's price text for gems.
    static std::string Price(const std::string& shown) {
        // The index comes from the loaded configuration, so the expected text follows it, with 0
        // where the configuration names no sprite.
        const int32_t sprite = QO::Config()->Game().GetTextSpriteIndex("G").value_or(0);
        return "<size=80%><sprite=" + std::to_string(sprite) + "></size> " + shown;
    }
};

}  // namespace

TEST_F(PreGameBoosterPanelTest, EachBoosterOfTheAnswerShowsItsLook) {
    // No offers: a booster without stock has nothing to buy.
    AnswerData(WithBoosters({Booster(1, 2, "LK"), Booster(2, 0, "LD2"), Booster(3, 0, "LC", "L")}));
    PanelsPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    struct Case {
        size_t slot;
        PanelStatus status;
        // The null pointers here and below mean that the text must be hidden, which is not the
        // same as an empty text: the unused slot further down has a lock text that is empty.
        const char* count;  // null: the count text is hidden
        bool clickable;
        const char* lockText;  // null: the lock text is hidden
        const char* art;
    };
    // Slots count from 0 and booster ids from 1, so slot 1 holds booster 2. With no stock and no
    // offer it keeps the available look and a count of "0", but cannot be clicked. The locked one
    // shows the lock in place of its own picture and has no count.
    const Case cases[] = {
        {0, PanelStatus::Available, "2", true, nullptr, "LBOOSTER_K.png"},
        {1, PanelStatus::Available, "0", false, nullptr, "LBOOSTER_D2.png"},
        {2, PanelStatus::Locked, nullptr, false, "1", "Lock.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const PreGameBoosterView& slot = Slot(view, c.slot);
        EXPECT_EQ(slot.ViewStatusType(), c.status);
        EXPECT_EQ(Shown(slot.boosterCountText), c.count != nullptr);
        if (c.count != nullptr) {
            EXPECT_EQ(CountText(slot), c.count);
        }
        EXPECT_EQ(Clickable(slot), c.clickable);
        EXPECT_EQ(Shown(slot.boosterLockLevel), c.lockText != nullptr);
        if (c.lockText != nullptr) {
            EXPECT_EQ(slot.boosterLockLevel->GetText(), c.lockText);
        }
        EXPECT_EQ(Art(slot.boosterIcon), c.art);
        EXPECT_FALSE(Shown(slot._directExchange));
        EXPECT_FALSE(Shown(slot.boosterDurationBg));
    }

    // Two boosters in three slots: the third is locked without a level.
    CloseAll();
    AnswerData(WithBoosters({Booster(1, 2, "LK"), Booster(2, 1, "LD2")}));
    view = Open();
    ASSERT_NE(view, nullptr);
    // The panel keeps its three slots whatever the number of boosters served, so code that walks
    // the slots has to expect one without a booster.
    const PreGameBoosterView& third = Slot(view, 2);
    EXPECT_EQ(third.Booster(), nullptr);
    EXPECT_EQ(third.ViewStatusType(), PanelStatus::Locked);
    EXPECT_EQ(third.boosterLockLevel->GetText(), "");
    EXPECT_FALSE(Clickable(third));
    // The empty slot leaves its neighbour as it was.
    EXPECT_EQ(Slot(view, 1).ViewStatusType(), PanelStatus::Available);
}

// Every count text is overwritten with a mark after opening. A slot that refreshes replaces the
// mark with its new count, and one that is left alone keeps it, so the test sees which slots were
// touched and not just whether the numbers are right.
TEST_F(PreGameBoosterPanelTest, AddedBoosterGoodsRefreshTheSlotsOfTheirIds) {
    struct Case {
        const char* name;
        std::vector<Json> goods;
        std::vector<std::string> counts;
        // With four boosters the id 4 belongs to a real booster that has no slot, unlike the id 7,
        // which belongs to none. Neither may touch the three slots.
        bool fourBoosters = false;
    };
    // The goods give an amount and then a booster id. Booster 1 has 2 and gets 3, which makes 5;
    // booster 3 has 1 and gets 2, which makes 3. Booster 2 gets nothing and keeps its mark. The
    // time-limited goods name id 1, which has a slot, yet do not refresh it.
    const Case cases[] = {
        {"ids 1 and 3", {Good("BX", 3, 1), Good("BX", 2, 3)}, {"5", "x", "3"}},
        {"an id past the boosters", {Good("BX", 3, 7)}, {"x", "x", "x"}},
        {"an id past the panel", {Good("BX", 3, 4)}, {"x", "x", "x"}, true},
        {"time-limited goods", {Good("TBX", 3, 1)}, {"x", "x", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Json> boosters = {Booster(1, 2, "LK"), Booster(2, 0, "LD2"),
                                      Booster(3, 1, "LC")};
        if (c.fourBoosters)
            boosters.push_back(Booster(4, 1, "LK"));
        AnswerData(WithBoosters(boosters));
        PanelsPopupView* view = Open();
        ASSERT_NE(view, nullptr);
        // A mark that only a refresh of the slot replaces.
        for (size_t i = 0; i < 3; ++i)
            Slot(view, i).boosterCountText->SetText("x");
        const QuarloGoodsList goods = QuarloGoodsJsonParser::ParseGoodsList(Json(c.goods));
        // No frame runs between adding the goods and reading the texts, so the refresh has to
        // happen within this call.
        QO::C().Goods().AddGoods(&goods);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(CountText(Slot(view, i)), c.counts[i]) << "slot " << i;
        CloseAll();
    }
}

TEST_F(PreGameBoosterPanelTest, AnAvailableBoosterClickedTwiceIsAvailableAgain) {
    PanelsPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    PreGameBoosterView& kings = Slot(view, 0);
    // The popup gets a few frames before the recordings are cleared, so that sounds and haptics
    // from its opening are not counted as those of the clicks.
    StepFrames(5);
    audio->Clear();
    Haptics().Clear();

    Click(kings);
    // While the booster is selected an icon stands in for the count, and the button stays
    // clickable, since a second click is the way to switch it off.
    EXPECT_EQ(kings.ViewStatusType(), PanelStatus::Selected);
    EXPECT_TRUE(Shown(kings.boosterCountIcon));
    EXPECT_FALSE(Shown(kings.boosterCountText));
    EXPECT_TRUE(Clickable(kings));
    StepFor(engine::Seconds(1));
    Click(kings);
    StepFor(engine::Seconds(1));
    EXPECT_EQ(kings.ViewStatusType(), PanelStatus::Available);
    // Selecting takes nothing from the stock: the count is 2 again, as before the first click.
    EXPECT_EQ(CountText(kings), "2");
    EXPECT_TRUE(Clickable(kings));
    // One clip and one haptic for each click, in this order. A switch that ran twice would show up
    // here even if the final look were right.
    EXPECT_EQ(Played(), (std::vector<std::string>{"PreGame_Booster_On", "PreGame_Booster_Off"}));
    ASSERT_EQ(Haptics().Entries().size(), 2u);
    for (const auto& entry : Haptics().Entries())
        EXPECT_EQ(entry.kind, HapticPresetKind::Selection);
    // The animator has to be back in its resting state, not left in that of the selection.
    EXPECT_EQ(kings._animator->GetCurrentStateInfo(0).IsName("Idle"), true);
}

TEST_F(PreGameBoosterPanelTest, AnOutOfStockBoosterShowsItsOffer) {
    // The offers are in place before the popup opens, as the look of a booster without stock
    // depends on whether there is an offer for it.
    UseOffers();
    AnswerData(WithBoosters({Booster(1, 0, "LK"), Booster(2, 0, "LD2"), Booster(3, 0, "LC")}));
    PanelsPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    struct Case {
        size_t slot;
        // Only a label for the trace. The actions themselves come from the fixture's offers, so
        // this text has to be kept in step with them by hand.
        const char* offer;
        bool exchange;
        std::string price;
    };
    // Actions [5, 90]: the exchange at the price of the id-90 action; [5]:
    // the out-of-stock look alone; [90].
    const Case cases[] = {
        {0, "[5, 90]", true, Price("1,500")},
        {1, "[5]", false, ""},
        {2, "[90]", true, Price("40")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        const PreGameBoosterView& slot = Slot(view, c.slot);
        EXPECT_EQ(slot.ViewStatusType(), PanelStatus::OutOfInventory);
        EXPECT_TRUE(Clickable(slot));
        EXPECT_TRUE(Shown(slot.boosterCountIcon));
        // The plus takes the place of the count for every out-of-stock booster, with or without a
        // direct exchange.
        EXPECT_EQ(Art(slot.boosterCountIcon), "Plus.png");
        // An offer with the id-90 action alone or beside another is a direct exchange. One with
        // action 5 alone is not: it can be clicked but shows no price.
        EXPECT_EQ(slot.IsDirectExchange(), c.exchange);
        EXPECT_EQ(Shown(slot._directExchange), c.exchange);
        EXPECT_EQ(Shown(slot._exchangeBG), c.exchange);
        if (c.exchange) {
            EXPECT_EQ(slot._directExchangeGemsText->GetText(), c.price);
            EXPECT_EQ(Art(slot.bgImage), "SlotAvailable.png");
        }
    }
}

TEST_F(PreGameBoosterPanelTest, ADirectExchangeEndsInTheBoughtBoosterSwitchedOn) {
    UseOffers();
    // The balance starts at 100 and the answer carries 60 gems, which is the new balance and not
    // an amount to take off: the second case starts at 60 and must also end at 60.
    User().SetBalance("G", 100);
    struct Case {
        const char* name;
        std::vector<Json> received;
        PanelStatus status;
    };
    // A plain purchase ends with the booster switched on without a further click. When the answer
    // also grants time-limited boosters, that look wins over the selected one.
    const Case cases[] = {
        {"boosters", {Good("BX", 2, 3)}, PanelStatus::Selected},
        {"time-limited boosters", {Good("BX", 2, 3), Good("TBX", 1, 3)}, PanelStatus::TimeLimited},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The colour boosters have time left for a time-limited grant.
        AnswerData(WithBoosters(
            {Booster(1, 2, "LK"), Booster(2, 1, "LD2"), Booster(3, 0, "LC", "A", "R", 120)}));
        server.AnswerWith("imsExchange",
                          FakeGameServer::Success({{"ims", Json::object()},
                                                   {"cGs", Json::array({Good("G", 60)})},
                                                   {"rGs", Json(c.received)}}));
        PanelsPopupView* view = Open();
        ASSERT_NE(view, nullptr);
        PreGameBoosterView& colour = Slot(view, 2);
        // The second case runs after the first has already sent a request, so only the increase by
        // one counts.
        const size_t before = Exchanges();
        ClickOffer(colour);
        // The block is static and so covers all slots. It has to be set by the click, before the
        // server has answered, or a second exchange could start in between.
        EXPECT_FALSE(PreGameBoosterView::IsExchangeAvailable());
        EXPECT_TRUE(colour.IsUpdating());
        EXPECT_TRUE(Shown(colour._gemHolder)) << "the exchange's loading look";
        EXPECT_FALSE(Shown(colour._directExchangeGemsText));
        // The request and its answer travel in real time, so the test pumps against the clock
        // here, while the animation after it is stepped in engine time.
        ASSERT_TRUE(PumpUntil([&] { return Exchanges() == before + 1; }, std::chrono::seconds(10)));
        ASSERT_TRUE(PumpUntil(
            [&] { return colour._animator->GetCurrentStateInfo(0).IsName("Exchange Exit"); },
            std::chrono::seconds(10)));
        // The exit animation has only been entered at this point. The final look, the end of the
        // update and the lifting of the block are checked once it has had time to play.
        StepFor(engine::Seconds(1.5));
        EXPECT_EQ(colour.ViewStatusType(), c.status);
        EXPECT_FALSE(colour.IsUpdating());
        EXPECT_FALSE(Shown(colour._gemHolder));
        EXPECT_FALSE(Shown(colour._directExchange));
        EXPECT_TRUE(PreGameBoosterView::IsExchangeAvailable());
        EXPECT_EQ(colour.Booster()->InventroyCount(), 2) << "raised by the controller";
        EXPECT_EQ(User().GemsBalance(), 60);
        CloseAll();
    }
}

namespace {

// How an out-of-stock offer's action ends, and what lifts the block that
// keeps a second offer from starting meanwhile.
struct OfferCase {
    const char* name;
    // Action 5's handler: none, one that opens a popup, one that only
    // reports back.
    enum class Handler { None, Popup, Reports } handler;
    // This case starts from the booster whose offer is a direct exchange and has the server refuse
    // it. Action 5 is not involved.
    bool failedExchange = false;
};

}  // namespace

// Each case starts one offer and tries a second on another booster. It then checks whether the
// block is gone once things have settled, and that it is gone in every case after the popup
// closes. The flag is static, so a block left behind would spoil the next case.
TEST_F(PreGameBoosterPanelTest, OneOfferRunsAtATimeUntilItShowsEndsOrIsGone) {
    ExpectErrors({"does not know how to handle action Id 5", "IMS Exchange returned an error"});
    UseOffers();
    User().SetBalance("G", 100);
    server.AnswerWith("imsExchange", FakeGameServer::Failure(1, "refused"));
    AnswerData(WithBoosters({Booster(1, 0, "LK"), Booster(2, 0, "LD2"), Booster(3, 0, "LC")}));
    const OfferCase cases[] = {
        {"a purchase popup shows", OfferCase::Handler::Popup},
        {"the action reports back", OfferCase::Handler::Reports},
        {"nothing happens until the pre-game popup closes", OfferCase::Handler::None},
        {"a failed exchange's popup shows", OfferCase::Handler::None, true},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every pass registers its own handler for the same action id, so the one from the case
        // before must be replaced.
        QO::C().IMS().AddActionHandler(
            5,
            [&c, this](const std::shared_ptr<IMSInteractionZone>&, int32_t,
                       std::optional<QuarloPopupAddMode> mode,
                       QuarloIMSController::ActionCallback done) {
                // The offer has to be asked to show over the current popup, as the pre-game popup
                // is still open below it. The handler hands this mode on to the popup it creates.
                EXPECT_EQ(mode, QuarloPopupAddMode::ShowImmediatelyOverCurrent);
                if (c.handler == OfferCase::Handler::Popup)
                    engine::Forget(popups->CreatePopup(QuarloPopupsManager::MESSAGE_POPUP_KEY,
                                                       *mode, true, true, false, false, false),
                                   "offer popup");
                // Reporting back is enough to lift the block, even with false as the result.
                if (c.handler == OfferCase::Handler::Reports && done)
                    done(false);
            },
            true);
        // A null handler takes the place of the one just added, so action 5 is unknown and the
        // click only logs an error. Nothing shows and nothing reports back.
        if (c.handler == OfferCase::Handler::None && !c.failedExchange)
            QO::C().IMS().AddActionHandler(5, nullptr, true);
        PanelsPopupView* view = Open();
        ASSERT_NE(view, nullptr);
        const size_t exchanges = Exchanges();
        // The second slot offers action 5 and the third a direct exchange. They swap roles for the
        // failed exchange, so that first is the booster whose offer is under test.
        PreGameBoosterView& first = Slot(view, c.failedExchange ? 2 : 1);
        PreGameBoosterView& other = Slot(view, c.failedExchange ? 1 : 2);
        Click(first);
        // The reporting handler calls back as soon as it runs, so the block may be lifted again
        // before the click returns and there is nothing to check in between.
        if (c.handler != OfferCase::Handler::Reports) {
            EXPECT_FALSE(PreGameBoosterView::IsExchangeAvailable());
            // A second out-of-stock click, on another booster, is ignored.
            Click(other);
            EXPECT_FALSE(other.IsUpdating());
        }
        if (c.failedExchange) {
            ASSERT_TRUE(
                PumpUntil([&] { return Exchanges() == exchanges + 1; }, std::chrono::seconds(10)));
            // The failure comes back over loopback: wait for it in real time.
            ASSERT_TRUE(PumpUntil([&] { return !first.IsUpdating(); }, std::chrono::seconds(10)));
        } else {
            // Action 5 sends no exchange, and neither does the ignored click on the third slot,
            // whose offer would have sent one.
            EXPECT_EQ(Exchanges(), exchanges);
        }
        Settle();
        // A popup that shows, a report or a failure opens the way for the next offer. With no
        // handler none of these happens, so the block must outlast the settling.
        const bool open = c.handler != OfferCase::Handler::None || c.failedExchange;
        EXPECT_EQ(PreGameBoosterView::IsExchangeAvailable(), open);
        if (c.failedExchange) {
            EXPECT_FALSE(first.IsUpdating());
            EXPECT_FALSE(Shown(first._gemHolder));
            // The failure's popup hides the pre-game popup below it.
            EXPECT_TRUE(first._directExchangeGemsText->GameObject().ActiveSelf());
        }
        CloseAll();
        // Closing the pre-game popup is the last resort that lifts the block, whatever became of
        // the offer.
        EXPECT_TRUE(PreGameBoosterView::IsExchangeAvailable());
    }
}

TEST_F(PreGameBoosterPanelTest, ATimeLimitedBoosterCountsDownToItsNextLook) {
    UseOffers();
    struct Case {
        const char* name;
        int64_t stock;
        PanelStatus end;
        bool exchange;
        const char* count;
    };
    const Case cases[] = {
        {"no stock and a direct exchange", 0, PanelStatus::OutOfInventory, true, "0"},
        {"stock left", 2, PanelStatus::Available, false, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The third booster has 90 seconds left. Its stock differs between the cases and decides
        // only which look follows the countdown.
        AnswerData(WithBoosters(
            {Booster(1, 2, "LK"), Booster(2, 1, "LD2"), Booster(3, c.stock, "LC", "A", "T", 90)}));
        PanelsPopupView* view = Open();
        ASSERT_NE(view, nullptr);
        PreGameBoosterView& colour = Slot(view, 2);
        EXPECT_EQ(colour.ViewStatusType(), PanelStatus::TimeLimited);
        // The infinity sign stands in for the count while time is left, even with 2 in stock, and
        // there is nothing to switch on or off.
        EXPECT_EQ(CountText(colour), "\u221e");
        EXPECT_FALSE(Clickable(colour));
        EXPECT_TRUE(Shown(colour.boosterDurationBg));
        const std::string start = colour.boosterDurationText->GetText();
        // Opening the popup takes some time itself, so the first second may already have passed
        // when the text is read.
        EXPECT_TRUE(start == "01:30" || start == "01:29") << start;
        // The 30 seconds come on top of the time the opening took, which brings the rest just
        // under a minute: "00:59" and not "01:00".
        StepFor(engine::Seconds(30), engine::Seconds(0.25));
        EXPECT_EQ(colour.boosterDurationText->GetText(), "00:59");
        // 30 and 61 seconds make 91, which is past the 90 of the booster.
        StepFor(engine::Seconds(61), engine::Seconds(0.25));
        // The timer's exit look brings back the active look by its event.
        StepFor(engine::Seconds(1));
        EXPECT_EQ(colour.ViewStatusType(), c.end);
        EXPECT_EQ(colour.IsDirectExchange() && Shown(colour._directExchange), c.exchange);
        EXPECT_TRUE(Clickable(colour));
        if (!c.exchange) {
            EXPECT_EQ(CountText(colour), c.count);
        }
        CloseAll();
    }
}

TEST_F(PreGameBoosterPanelTest, PlayHandsInTheChosenBoostersInSlotOrder) {
    AnswerData(WithBoosters(
        {Booster(1, 2, "LK"), Booster(2, 0, "LD2", "A", "T", 90), Booster(3, 1, "LC")}));
    PanelsPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    // Play is pressed with nothing clicked, so the only id handed in is that of the running
    // time-limited booster, although its stock is 0.
    view->Play();
    EXPECT_EQ(Chosen(), (std::vector<int32_t>{2})) << "the time-limited booster counts";
    // Clicked from the third slot to the first, against the expected order, so a list kept in the
    // order of the clicks would fail.
    Click(Slot(view, 2));
    Click(Slot(view, 0));
    view->Play();
    // The second press replaces the first choice instead of adding to it: booster 2 was handed in
    // before and still appears once.
    EXPECT_EQ(Chosen(), (std::vector<int32_t>{1, 2, 3}));
}
