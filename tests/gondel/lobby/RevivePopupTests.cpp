// The revive offer of a lost match: the popup from its shipped templates
// through the real popups manager, its choices called back, "GD" and "GE"
// at the loopback peer, the server's "GG" and "G5" through the real
// commands, the rewarded video of the fake device, the claim and the
// insufficient-funds request at the fake game server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RevivePopupFixture.h"
#include "engine/core/Destroy.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"

namespace {

using json = engine::Json;

// Drives the revive popup against the fixture's match record, whose offer costs 10 G with no
// earlier attempt. A test sets zone, balance and price first, opens the popup, presses buttons by
// path, then reads three records: the choices called back, the frames at the socket peer and the
// requests at the game server. The callback only stores a choice, so a popup that waits for the
// server stays open until the test delivers a frame or closes it.
class RevivePopupTest : public RevivePopupFixture {
protected:
    // The offer's price.
    void Price(const char* type, int64_t quantity, int32_t attempts = 0) {
        // The whole model is replaced, so this must run before Open for the popup to start from
        // the new price and attempts.
        auto revive = Offer(3, {Good(type, quantity)});
        revive->ReviveUserAttempts = attempts;
        match->SetReviveModel(revive);
    }
    // The accepting answer carries the same 777 and 3 that Offer gives its model, and the price of
    // 10 G.
    static constexpr const char* kAccepted = "GG{0,777,3,10,{{G,10}}}";
    // Inside the parentheses "~" stands where JSON has a comma, because the comma already
    // separates the fields of the frame.
    static constexpr const char* kEndOfGame =
        "G5{777,N,{1},{[(\"gTe\": \"C\"~ \"id\": 0~ \"quy\": 100)],[]},{5,9}}";
};

}  // namespace

// Close is a step to the next screen while one is left, and a decision only on the last one.
TEST_F(RevivePopupTest, TheCloseButtonWalksTheScreensThatWantToShowThenGivesUp) {
    ReviveFlowView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(*view, "Screens/GiveOpponentCard"));
    EXPECT_EQ(TextOf(*view, "Header"), "About To Lose!");
    EXPECT_TRUE(Shown(*view, "UpperBanner")) << "no momentum screen will show";

    // Without a momentum model and with nothing in the backpack, the next
    // screen that wants to show is AreYouSure.
    Press(*view, "Close");
    // The screen change takes time, so the old screen is checked for absence only after a second.
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(Shown(*view, "Screens/AreYouSure"));
    EXPECT_FALSE(Shown(*view, "Screens/GiveOpponentCard"));
    EXPECT_FALSE(Shown(*view, "Screens/MomentumPanel"));
    EXPECT_EQ(TextOf(*view, "Header"), "Are you sure?");
    EXPECT_TRUE(choices.empty());

    // AreYouSure is the last screen, so this press reports the loss and closes the popup.
    Press(*view, "Close");
    EXPECT_TRUE(Closes());
    EXPECT_EQ(choices, (std::vector<std::string>{"LoseGame/LOSE_GAME"}));
    EXPECT_EQ(socketPeer.Received("GG").size(), 0u) << "the popup itself sends no revive";
}

TEST_F(RevivePopupTest, TheButtonsAndThePriceFollowTheVideoZoneTheAttemptsAndTheThreshold) {
    // "two" selects the layout with video and pay side by side. Its price label holds the bare
    // number, while the single button's label holds the words and the sprite tag too: sprite 2 for
    // G, sprite 0 for C.
    struct Case {
        bool zone;
        json remote;
        const char* type;
        int64_t quantity;
        int32_t attempts;
        bool two;
        std::string price;
        bool coinsPanel;
    };
    // The first two rows differ only in attempts: at 0 the video is offered, at 1 it is gone. The
    // fourth row raises the threshold to 3, so 2 attempts still leave the video. The third shows
    // that without a zone even a first attempt gets the single button.
    const std::vector<Case> cases = {
        {true, json::object(), "G", 10, 0, true, "10", false},
        {true, json::object(), "G", 10, 1, false, "Play On! <sprite=2>10", false},
        {false, json::object(), "G", 10, 0, false, "Play On! <sprite=2>10", false},
        {true, {{"ReviveVideoAppearanceThreshold", 3}}, "G", 10, 2, true, "10", false},
        {true, json::object(), "C", 1500, 1, false, "Play On! <sprite=0>1,500", true},
        {true, json::object(), "C", 1500, 0, true, "1,500", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + std::to_string(c.quantity) + " attempts " +
                     std::to_string(c.attempts) + (c.zone ? " zone" : " no zone"));
        // Set on every pass, even to an empty object: a threshold of 3 left from the fourth row
        // would give the fifth, at 1 attempt, two buttons instead of one.
        device.SetRemoteValues(FakeDevice::Remote::Cloud, c.remote);
        // "RV1" still puts a zone in the document, but at a location this popup does not use, so
        // it counts as no zone.
        VideoZone(c.zone ? "RV9" : "RV1");
        Price(c.type, c.quantity, c.attempts);
        ReviveFlowView* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(*view, "Buttons/Two"), c.two);
        EXPECT_EQ(Shown(*view, "Buttons/One"), !c.two);
        EXPECT_EQ(TextOf(*view, c.two ? "Buttons/Two/Pay/Price" : "Buttons/One/Pay/Price"),
                  c.price);
        EXPECT_EQ(Shown(*view, "Coins"), c.coinsPanel);
        EXPECT_EQ(Shown(*view, "Gems"), !c.coinsPanel);
        // Closes without calling back, which keeps the choices empty to the end. The popup must be
        // gone before the next pass, or two offers would be open together.
        view->ClosePopupWithNoAction();
        ASSERT_TRUE(Closes());
    }
    EXPECT_TRUE(choices.empty());
}

TEST_F(RevivePopupTest, APriceOfNothingIsLoggedAndShowsNoPrice) {
    ExpectErrors({"ReviveFlowView: Invalid good quantity: 0"});
    Price("G", 0, 1);
    ReviveFlowView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(CountLines("ReviveFlowView: Invalid good quantity: 0"), 1u);
    EXPECT_EQ(TextOf(*view, "Buttons/One/Pay/Price"), "");
}

TEST_F(RevivePopupTest, TheEndOfTheGameClosesTheOpenPopupWithoutAChoice) {
    ReviveFlowView* view = Open();
    ASSERT_NE(view, nullptr);
    Deliver(kEndOfGame);
    ReleaseGameQueue();
    EXPECT_TRUE(Closes());
    EXPECT_TRUE(choices.empty());
}

TEST_F(RevivePopupTest, PayingHoldsTheOfferUntilTheServerAnswers) {
    VideoZone();
    // 50 covers the price of 10, so the press reaches the callback and not the insufficient-funds
    // flow.
    User().SetBalance("G", 50);
    ReviveFlowView* view = Open();
    ASSERT_NE(view, nullptr);
    Press(*view, "Buttons/Two/Pay");
    // Press skips a button that is not interactable, so this second press tests only the disabled
    // button. The direct call after it goes past the button and tests the view's own guard against
    // a second choice.
    Press(*view, "Buttons/Two/Pay");
    view->GemsRevivePressed();
    StepFrames(3);
    EXPECT_EQ(choices, (std::vector<std::string>{"Revive/GEMS_OR_COINS"})) << "once";
    EXPECT_TRUE(view->IsChoiceWaiting());
    EXPECT_FALSE(Interactable(*view, "Buttons/Two/Pay"));
    // Close has no effect while a choice waits; otherwise the player could give up an offer that
    // is already being paid for.
    Press(*view, "Close");
    StepFor(engine::Seconds(1));
    EXPECT_EQ(popups->ShownPopups(), 1) << "open until the server's answer";
    EXPECT_EQ(choices.size(), 1u);

    // A refusal lets the player choose again.
    view->SetBadReviveFromServer("Insufficient Funds,Please Try Again");
    EXPECT_TRUE(Shown(*view, "SomethingWrong"));
    EXPECT_EQ(TextOf(*view, "SomethingWrong/Text"), "Insufficient Funds,Please Try Again");
    EXPECT_TRUE(Interactable(*view, "Buttons/Two/Pay"));
    EXPECT_FALSE(view->IsChoiceWaiting());

    // The refusal ended the wait, so this is a new choice and the count goes to 2. It also clears
    // the error text of the first try.
    Press(*view, "Buttons/Two/Pay");
    EXPECT_EQ(choices.size(), 2u);
    EXPECT_FALSE(Shown(*view, "SomethingWrong"));
    Deliver(kAccepted);
    EXPECT_TRUE(Closes());
    EXPECT_EQ(choices.size(), 2u);
}

TEST_F(RevivePopupTest, TooLittleOfTheCostsCurrencyRunsItsInsufficientFundsFlow) {
    // Both errors belong to the BF row; the other three currencies must log neither.
    ExpectErrors({"ReviveFlowView: Unknown TypeCode: BF",
                  "ReviveFlowView: Unsupported revive cost type: BF"});
    struct Case {
        const char* type;
        int64_t balance;
        int64_t cost;
        bool asked;
    };
    // The request names the missing amount, not the price: 10 - 3 = 7 for G, 500 - 100 = 400 for C
    // and 5 - 1 = 4 for EG. BF has more than enough, 100 against 5, and is still turned down
    // because of its type.
    for (const Case c : {Case{"G", 3, 10, true}, Case{"C", 100, 500, true}, Case{"EG", 1, 5, true},
                         Case{"BF", 100, 5, false}}) {
        SCOPED_TRACE(c.type);
        User().SetBalance(c.type, c.balance);
        Price(c.type, c.cost, 1);
        // Requests pile up over the rows, so only growth beyond this count belongs to the current
        // one.
        const std::size_t before = server.Received("ims").size();
        ReviveFlowView* view = Open();
        ASSERT_NE(view, nullptr);
        Press(*view, "Buttons/One/Pay");
        if (c.asked) {
            ASSERT_TRUE(PumpUntil([&] { return server.Received("ims").size() > before; },
                                  std::chrono::seconds(5)));
            const json body = server.Received("ims").back();
            EXPECT_EQ(body.value("eId", ""), "52");
            EXPECT_EQ(body["aVe"]["gLt"][0].value("gTe", ""), c.type);
            EXPECT_EQ(body["aVe"]["gLt"][0].value("quy", 0), c.cost - c.balance);
        } else {
            // There is no event to wait for when nothing should be sent, so a few frames give a
            // wrong request the chance to appear.
            StepFrames(5);
            EXPECT_EQ(server.Received("ims").size(), before);
            EXPECT_EQ(CountLines("ReviveFlowView: Unsupported revive cost type: BF"), 1u);
        }
        EXPECT_TRUE(PumpUntil([&] { return !view->IsChoiceWaiting(); }, std::chrono::seconds(5)))
            << "the offer is usable again once the flow has run";
        EXPECT_TRUE(Interactable(*view, "Buttons/One/Pay"));
        view->ClosePopupWithNoAction();
        ASSERT_TRUE(Closes());
    }
    EXPECT_TRUE(choices.empty());
    EXPECT_EQ(socketPeer.Received("GD").size(), 0u);
}

TEST_F(RevivePopupTest, ACompletedVideoPausesResumesClaimsAndCallsBackWithoutAReconnect) {
    VideoZone();
    device.SetRewarded(true, device::RewardedResult{true, 60});
    ReviveFlowView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Shown(*view, "Buttons/Two/Video"));
    Press(*view, "Buttons/Two/Video");
    ASSERT_TRUE(PumpUntil([&] { return !choices.empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(choices, (std::vector<std::string>{"Revive/RV"}));
    // The choice can be recorded before the frame has crossed the socket, so the peer is waited
    // for before its frames are compared.
    ASSERT_TRUE(PeerGot("GE", 1));
    EXPECT_EQ(socketPeer.Received("GD"), (std::vector<std::string>{"GD{0}"}));
    EXPECT_EQ(socketPeer.Received("GE"), (std::vector<std::string>{"GE{0}"}));
    EXPECT_FALSE(server.Received("claimDynamicBonus").empty());
    EXPECT_FALSE(ReviveFlowView::ShowingRv());
    EXPECT_EQ(popups->ShownPopups(), 1) << "open until the server's answer";
    Deliver(kAccepted);
    EXPECT_TRUE(Closes());
    EXPECT_EQ(choices.size(), 1u);
}

TEST_F(RevivePopupTest, AVideoThatTookTheAppToTheBackgroundWaitsForTheReconnect) {
    VideoZone();
    device.SetRewarded(true, device::RewardedResult{true, 60});
    // Runs as the video's playback, so the app leaves and returns while the video is still
    // showing.
    device.SetRewardedPlayback([this] {
        GoToBackground();
        ReturnFromBackground();
    });
    ReviveFlowView* view = Open();
    ASSERT_NE(view, nullptr);
    Press(*view, "Buttons/Two/Video");
    ASSERT_TRUE(PeerGot("GD", 1));
    StepFor(engine::Seconds(2));
    EXPECT_TRUE(choices.empty()) << "the revive waits for the reconnect";
    // The flag is static and is read through the class, so it can still be asked after the popup
    // has closed.
    EXPECT_TRUE(ReviveFlowView::ShowingRv());

    // The match closes the popup when its reconnect begins; the watched
    // video still revives once the reconnect is over.
    parent->SetReconnecting(true);
    // From here on the view is not used again: the pending revive has to outlive its popup.
    view->ClosePopupWithNoAction();
    ASSERT_TRUE(Closes());
    StepFrames(3);
    EXPECT_TRUE(choices.empty());
    // The end of the reconnect is what releases the waiting revive; the frames stepped before it
    // produced no choice.
    parent->SetReconnecting(false);
    ASSERT_TRUE(PumpUntil([&] { return !choices.empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(choices, (std::vector<std::string>{"Revive/RV"}));
    EXPECT_FALSE(ReviveFlowView::ShowingRv());
    EXPECT_TRUE(PeerGot("GE", 1));
}

TEST_F(RevivePopupTest, AnIncompleteVideoOrNoZoneShowsItsText) {
    VideoZone();
    device.SetRewarded(true, device::RewardedResult{false, 5});
    ReviveFlowView* view = Open();
    ASSERT_NE(view, nullptr);
    Press(*view, "Buttons/Two/Video");
    // The resume follows an incomplete video too; without it the match would stay paused after a
    // failed try.
    ASSERT_TRUE(PeerGot("GE", 1));
    EXPECT_EQ(socketPeer.Received("GD").size(), 1u);
    EXPECT_EQ(TextOf(*view, "SomethingWrong/Text"), "Video incompelete \n Try again later");
    EXPECT_TRUE(Shown(*view, "SomethingWrong"));
    EXPECT_FALSE(ReviveFlowView::ShowingRv());
    EXPECT_TRUE(Interactable(*view, "Buttons/Two/Video")) << "the player may try again";
    view->ClosePopupWithNoAction();
    ASSERT_TRUE(Closes());

    VideoZone("RV1");
    view = Open();
    ASSERT_NE(view, nullptr);
    // Called directly, because without a matching zone the popup does not show the video button.
    view->RvRevivePressed();
    StepFrames(3);
    EXPECT_EQ(TextOf(*view, "SomethingWrong/Text"), "Video iZone could not be found");
    // Pushes out what the client may still have queued, so a late "GD" would be counted. The
    // expected 1 is the frame from the first video.
    FlushClient(*socket);
    EXPECT_EQ(socketPeer.Received("GD").size(), 1u) << "nothing more was sent";
    EXPECT_TRUE(choices.empty());
}

TEST_F(RevivePopupTest, TheSecondPopupPaysFromItsScreenAndClosesAfterTheScreensClose) {
    User().SetBalance("G", 50);
    ReviveFlowView* view = Open("RevivePopupV2");
    ASSERT_NE(view, nullptr);
    const std::string request = "Screens/GiveOpponentCard/AboutToLose/RequestRevive";
    EXPECT_EQ(TextOf(*view, request + "/Price"), "<sprite=2>10") << "the screen's InitView ran";
    Press(*view, request);
    EXPECT_EQ(choices, (std::vector<std::string>{"Revive/GEMS_OR_COINS"}));
    // While the choice waits, the loading sign takes the place of the request button; the refusal
    // below swaps them back.
    EXPECT_FALSE(Shown(*view, request));
    EXPECT_TRUE(Shown(*view, "Screens/GiveOpponentCard/AboutToLose/Loading"));

    view->SetBadReviveFromServer("Server Error,Please Try Again");
    EXPECT_TRUE(Shown(*view, request));
    EXPECT_FALSE(Shown(*view, "Screens/GiveOpponentCard/AboutToLose/Loading"));

    // Past the request button's own double-click guard.
    StepFor(engine::Seconds(ButtonDoubleClickProtection::DEFAULT_CLICK_PROTECTION_DELAY + 0.5));
    EXPECT_TRUE(Interactable(*view, request));
    EXPECT_FALSE(view->IsChoiceWaiting());
    Press(*view, request);
    EXPECT_EQ(choices.size(), 2u);
    Deliver(kAccepted);
    // Short enough to catch the popup while its screen is still closing; Closes then waits for the
    // end.
    StepFor(engine::Seconds(0.4));
    EXPECT_EQ(popups->ShownPopups(), 1) << "the screen's close runs first";
    EXPECT_TRUE(Closes());
    EXPECT_EQ(choices.size(), 2u);
}
