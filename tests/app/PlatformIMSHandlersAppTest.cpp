// The app's in-app-message decision and action handlers, run through the
// controller of the whole app against the loopback peers: what leaves the
// process (the browser, the claims, the rewarded video) and which popups
// open.
#include "AppStartupFixture.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <filesystem>

#include "engine/render/SdlRenderer.h"
#include "lobby/ILobbyTabsPanel.h"
#include "lobby/LobbyManager.h"
#include "lobby/model/QuarloBonusController.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "messaging/banners/IMSRotatingBannerView.h"
#include "messaging/handlers/QuarloIMSBannerDynamicView.h"
#include "messaging/handlers/QuarloPlatformIMSHandlers.h"
#include "messaging/popups/IMSCashierPopup.h"
#include "offers/views/EndlessOffersSnakeTemplateView.h"
#include "platform/adapter/QuarloIMSPOPopup.h"
#include "platform/popups/RateUsPopupView.h"
#include "purchasing/views/QuarloIMSBuyPage.h"
#include "race/views/JoinRacePopupView.h"
#include "race/views/RacePopupView.h"
#include "support/TestZones.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeBonusClaims.h"
#include "ui/QuarloPopupsManager.h"

namespace {

using namespace std::chrono_literals;

// Tests built on this fixture boot the whole app with one message document, then compare what was
// recorded since: popup names in shown and ids of finished decisions in decisions. Both lists grow
// through subscriptions for the rest of the test, so a later check in the same test sees the
// earlier entries too.
class PlatformIMSHandlersAppTest : public AppStartupFixture {
protected:
    // The document has to reach the server before Boot, because it travels in the login answer.
    // The hooks are added only after the lobby is reached, when the popups manager exists. The
    // function returns void because the ASSERT macros leave it with a plain return.
    void BootWithHandlers() {
        document = ImsFixture("platform_handlers.json");
        server.SetLoginIms(document);
        Boot();
        ASSERT_TRUE(ReachLobby());
        popups = QuarloPopupsManager::Instance();
        ASSERT_NE(popups, nullptr);
        shownHook = popups->OnPopupShow.AddScoped([this](engine::GameObject* popup) {
            if (popup != nullptr)
                shown.push_back(popup->Name());
        });
        handledHook = QO::C().IMS().OnDecisionHandled.AddScoped(
            [this](const std::string& id) { decisions.push_back(id); });
        // The start-up's own popups are over before a case starts.
        StepFor(engine::Seconds(2));
        // The count is read again after each one-second step, so a popup that comes up while
        // another closes is closed as well.
        while (popups->ShownPopups() > 0) {
            popups->ClosePopup(nullptr);
            StepFor(engine::Seconds(1));
        }
        // The hook has been recording during the start-up too. Clearing here lets a later
        // shown.empty() mean that nothing opened since the case began; decisions is not cleared.
        shown.clear();
    }
    // Closes what is on the screen but leaves shown as it is, so Shown() still finds the names of
    // popups that were closed here.
    void CloseAll() {
        while (popups->ShownPopups() > 0) {
            popups->ClosePopup(nullptr);
            StepFor(engine::Seconds(1));
        }
    }
    // An unknown id records a failure and still returns null. EXPECT is used because an ASSERT
    // cannot stand in a function that returns a value.
    std::shared_ptr<IMSInteractionZone> Zone(const std::string& id) {
        auto zone = QO::C().IMS().Model().GetInteractionZone(id);
        EXPECT_NE(zone, nullptr) << id;
        return zone;
    }
    // Runs the zone's action at index as a tap does; the callback's answers.
    std::vector<bool> Run(const std::string& zone, int32_t index = 0,
                          std::optional<QuarloPopupAddMode> mode = std::nullopt) {
        // The callback holds its own share of the vector, so an answer that comes after this
        // function has returned still writes to live memory.
        auto answers = std::make_shared<std::vector<bool>>();
        QO::C().IMS().ExecuteAction(Zone(zone), index, mode,
                                    [answers](bool success) { answers->push_back(success); });
        StepFor(engine::Seconds(1));
        // This is a copy, so it holds just the answers of the first second of game time. One
        // {true} means exactly one successful answer, and an empty vector means the callback has
        // not run yet.
        return *answers;
    }
    // A message popup on the screen, for the handlers that close the top one.
    void ShowAPopup() {
        engine::Forget(popups->CreatePopup(std::string(QuarloPopupsManager::MESSAGE_POPUP_KEY),
                                           QuarloPopupAddMode::ShowImmediatelyAndRemoveOther, true,
                                           true, false, false, false));
        // The add mode removes other popups, so the count to wait for is exactly one. Creation is
        // not awaited through its result; the pump watches the manager instead.
        ASSERT_TRUE(PumpForGameTime([&] { return popups->ShownPopups() == 1; }, 40s));
    }
    // Looks for part anywhere inside a recorded name, so a name with something before or after it
    // matches as well. It tells that the popup was shown at some time since the list was cleared,
    // not that it is still open.
    bool Shown(const std::string& part) const {
        for (const auto& name : shown)
            if (name.find(part) != std::string::npos)
                return true;
        return false;
    }
    // The pass's and the race's popups (the race's join popup before the
    // player joined) wrap their content in an overlay.
    static bool PassShown() {
        const QuarloBattlePassController* pass = QuarloBattlePassController::Instance();
        return pass != nullptr && pass->BattlePassPopupRef() != nullptr;
    }
    // Either view will do, since the player may or may not have joined the race. An instance that
    // exists but is inactive, itself or through a parent, does not count.
    static bool RaceShown() {
        for (JoinRacePopupView* popup : engine::FindObjectsOfType<JoinRacePopupView>())
            if (popup->GameObject().ActiveInHierarchy())
                return true;
        for (RacePopupView* popup : engine::FindObjectsOfType<RacePopupView>())
            if (popup->GameObject().ActiveInHierarchy())
                return true;
        return false;
    }
    // The count runs over the whole test, so cases compare it with a running total (1, 2, then 3)
    // and not with the number of claims in one step.
    size_t Claims() const { return server.Received("claimDynamicBonus").size(); }

    engine::Json document;
    QuarloPopupsManager* popups = nullptr;
    std::vector<std::string> shown;
    std::vector<std::string> decisions;
    // The two subscriptions are declared after the vectors their callbacks write to. Members are
    // destroyed in reverse order, so the subscriptions go first and no callback can reach a
    // destroyed vector.
    engine::ScopedSubscription shownHook;
    engine::ScopedSubscription handledHook;
};

}  // namespace

TEST_F(PlatformIMSHandlersAppTest, CloseAndOutsideLinksAnswerFirstAndOpenOnlyWebAddresses) {
    BootWithHandlers();

    // Close-continue answers while the popup is still there, then closes it.
    ShowAPopup();
    // Starts at a value no popup count can have, so the check below fails if the callback never
    // ran. No frame is stepped between the call and that check, so the answer has to come inside
    // ExecuteAction itself.
    int shownAtAnswer = -1;
    QO::C().IMS().ExecuteAction(Zone("h12"), 0, std::nullopt, [&](bool success) {
        EXPECT_TRUE(success);
        shownAtAnswer = popups->ShownPopups();
    });
    EXPECT_EQ(shownAtAnswer, 1);
    EXPECT_TRUE(PumpForGameTime([&] { return popups->ShownPopups() == 0; }, 40s));
    // With no popup it only answers.
    EXPECT_EQ(Run("h12"), std::vector<bool>{true});

    // A percent-encoded web address opens decoded, then the popup closes.
    ShowAPopup();
    EXPECT_EQ(Run("h6", 0), std::vector<bool>{true});
    // The whole list is compared, so this also shows that the tap opened one address and not two.
    EXPECT_EQ(device.OpenedUrls(), std::vector<std::string>{"https://shop.example.com/offer?id=7"});
    EXPECT_TRUE(PumpForGameTime([&] { return popups->ShownPopups() == 0; }, 40s));

    // A local file, a script, a decoded NUL and a decoded line break never
    // reach the device; each still answers, with a Warn line naming the zone.
    for (int32_t index = 1; index <= 4; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Run("h6", index), std::vector<bool>{true});
    }
    // The one address is still the web address opened above; none of the four others was added.
    EXPECT_EQ(device.OpenedUrls().size(), 1u);
    // An empty list of refusals shows that the handler stops these addresses itself, before the
    // device is asked to open them.
    EXPECT_TRUE(device.RefusedUrls().empty());
    EXPECT_EQ(
        LinesWith("IMS zone h6 asked to open an address that is not an http or https URL").size(),
        4u);
    EXPECT_TRUE(Logged("file:///etc/passwd"));
}

TEST_F(PlatformIMSHandlersAppTest, ClaimsAndRewardedVideosReachTheServerOnlyWhenEarned) {
    BootWithHandlers();
    FakeBonusClaims::AnswerDynamicClaimsFrom(server, document);

    // The endless offer's bonus zone claims without the reward overlay.
    EXPECT_TRUE(PumpForGameTime([&] { return Claims() == 0; }, 4s));
    std::vector<bool> answers = Run("h18");
    ASSERT_TRUE(PumpForGameTime([&] { return Claims() == 1; }, 40s));
    // The overlay would come some time after the claim. Without this wait the check for its
    // absence could pass simply by running too early.
    StepFor(engine::Seconds(2));
    EXPECT_FALSE(Shown("BonusAwarded")) << testing::PrintToString(shown);
    // A zone without a plan shows it.
    Run("h18o");
    ASSERT_TRUE(PumpForGameTime([&] { return Claims() == 2; }, 40s));
    EXPECT_TRUE(PumpForGameTime([&] { return Shown("BonusAwarded"); }, 40s))
        << testing::PrintToString(shown);
    // The reward overlay has to be gone before the video cases start, so that they begin with an
    // empty screen.
    while (popups->ShownPopups() > 0) {
        popups->ClosePopup(nullptr);
        StepFor(engine::Seconds(1));
    }

    // A skipped video answers false and claims nothing.
    device.SetRewarded(true, {false, 1});
    // Run is not used here because it collects answers for one second only, while this answer
    // comes when the video is over and may take longer.
    auto skipped = std::make_shared<std::vector<bool>>();
    QO::C().IMS().ExecuteAction(Zone("h62"), 0, std::nullopt,
                                [skipped](bool watched) { skipped->push_back(watched); });
    ASSERT_TRUE(PumpForGameTime([&] { return !skipped->empty(); }, 40s));
    EXPECT_EQ(*skipped, std::vector<bool>{false});
    StepFor(engine::Seconds(1));
    // The total is still that of the two bonus zones above, so the skipped video added no claim.
    EXPECT_EQ(Claims(), 2u);
    // The banner zone's placement is its location.
    EXPECT_TRUE(device.Called("PublisherSdk.ShowRewarded(RV9)"));

    // A watched one answers true and claims the zone's action 0.
    device.SetRewarded(true, {true, 30});
    auto watched = std::make_shared<std::vector<bool>>();
    QO::C().IMS().ExecuteAction(Zone("h62"), 0, std::nullopt,
                                [watched](bool success) { watched->push_back(success); });
    ASSERT_TRUE(PumpForGameTime([&] { return Claims() == 3; }, 40s));
    EXPECT_EQ(*watched, std::vector<bool>{true});
    // Taking the last body is valid because the wait above has already asserted that three claims
    // arrived; the third belongs to the watched video.
    const engine::Json claim = server.Received("claimDynamicBonus").back();
    EXPECT_EQ(claim.dump().find("h62_video") != std::string::npos, true) << claim.dump();
}

TEST_F(PlatformIMSHandlersAppTest, ThePassAndTheRaceActionsAnswerAtOnceAndOpenTheirPopups) {
    BootWithHandlers();

    // The answer must come within the second that Run steps, while the popup itself may take far
    // longer to load. That is why the popup gets its own wait.
    EXPECT_EQ(Run("h101"), std::vector<bool>{true});
    EXPECT_TRUE(PumpForGameTime([&] { return PassShown(); }, 80s)) << "the battle pass popup";
    CloseAll();
    EXPECT_EQ(Run("h102"), std::vector<bool>{true});
    EXPECT_TRUE(PumpForGameTime([&] { return RaceShown(); }, 80s)) << "the race popup";
}

// Here the same popups are opened by triggered events and not by zone actions. The decision must
// be reported as handled only after its popup was made, so the test reads decisions first and
// shown right after.
TEST_F(PlatformIMSHandlersAppTest, ThePassAndTheRaceDecisionsCompleteOnceTheirPopupsAreMade) {
    BootWithHandlers();

    engine::Forget(QO::C().IMS().TriggerEvent("9103", false));
    EXPECT_TRUE(PumpForGameTime([&] { return !decisions.empty(); }, 80s));
    EXPECT_EQ(decisions, std::vector<std::string>{"81"});
    EXPECT_FALSE(shown.empty()) << "the pass's popup was queued first";
    EXPECT_TRUE(PumpForGameTime([&] { return PassShown(); }, 80s));
    CloseAll();
    engine::Forget(QO::C().IMS().TriggerEvent("9102", false));
    // The first decision stays in the list, so the second event is awaited as a size of two and
    // read from the back.
    EXPECT_TRUE(PumpForGameTime([&] { return decisions.size() == 2; }, 80s));
    EXPECT_EQ(decisions.back(), "87");
    EXPECT_TRUE(PumpForGameTime([&] { return RaceShown(); }, 80s)) << "the race popup";
}

TEST_F(PlatformIMSHandlersAppTest, WithoutARacePlanTheRaceOpensNothingAndCompletesAtOnce) {
    // Set before the boot, so that every plan request of the app, the first one included, is
    // answered with an empty list.
    race.SetAnswer(FakeRaceServer::GET_PLANS, engine::Json{{"plns", engine::Json::array()}});
    BootWithHandlers();

    EXPECT_EQ(Run("h102"), std::vector<bool>{true});
    engine::Forget(QO::C().IMS().TriggerEvent("9102", false));
    // Well before the decision time-out of 2 s.
    StepFor(engine::Seconds(0.5f));
    EXPECT_EQ(decisions, std::vector<std::string>{"87"});
    // Steps past the time-out as well, so that a popup opened late by it would still be caught by
    // the check below.
    StepFor(engine::Seconds(2));
    EXPECT_TRUE(shown.empty()) << testing::PrintToString(shown);
}

TEST_F(PlatformIMSHandlersAppTest, TheUndefinedAndTheIdfaActionsOnlyLog) {
    BootWithHandlers();
    ExpectErrors({"IMS action 39 (buy item) is not implemented."});

    // An empty result means the callback was not called at all: the action fails with a logged
    // exception and answers neither true nor false. The next action, by contrast, answers true.
    EXPECT_TRUE(Run("h39").empty());
    EXPECT_TRUE(Logged("Exception when invoking Action"));
    EXPECT_TRUE(Logged("IMS action 39 (buy item) is not implemented."));

    EXPECT_EQ(Run("h66"), std::vector<bool>{true});
    EXPECT_TRUE(Logged(QuarloPlatformIMSHandlers::IDFA_LINE));
    EXPECT_TRUE(shown.empty());
}

TEST_F(PlatformIMSHandlersAppTest, TheGamesDirectBuyReplacesThePlatformsOnceTheLobbyStarts) {
    BootWithHandlers();
    // Drops the events of the start-up, so the count below covers this one purchase action only.
    events.clear();
    Run("h2");
    StepFor(engine::Seconds(1));
    // The platform's direct buy reports itself; the game's does not.
    EXPECT_EQ(std::count(events.begin(), events.end(),
                         std::string(QuarloPlatformIMSHandlers::DIRECT_BUY_EVENT)),
              0);
    // Replacing the platform's handler with the game's must not be logged as a clash of two
    // handlers for one action.
    EXPECT_FALSE(Logged("already has a handler"));
}

namespace {

// These tests use the peer's larger sample document, which carries real offers and banners, and
// look for the live views instead of recording popup names.
class PlatformOfferPopupsAppTest : public AppStartupFixture {
protected:
    // The edit changes the parsed copy and runs before the login answer is set, so the app sees it
    // from the start and the file on disk stays as it is. An empty function is skipped, since
    // calling one would throw.
    void BootWithSample(const std::function<void(engine::Json&)>& edit = {}) {
        engine::Json sample =
            FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json");
        if (edit)
            edit(sample);
        server.SetLoginIms(sample);
        Boot();
        ASSERT_TRUE(ReachLobby());
        popups = QuarloPopupsManager::Instance();
        ASSERT_NE(popups, nullptr);
        StepFor(engine::Seconds(2));
        while (popups->ShownPopups() > 0) {
            popups->ClosePopup(nullptr);
            StepFor(engine::Seconds(1));
        }
    }
    // A null renderer means that no picture is wanted in this run; the test then goes on without
    // one and does not fail.
    void Snapshot(engine::SdlRenderer* renderer, const char* name) {
        if (renderer == nullptr)
            return;
        StepFor(engine::Seconds(1));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / name));
    }
    // Gives the first instance found, or null when there is none. It does not check whether the
    // view is active, so callers add their own conditions, such as loaded content.
    template <typename View>
    static View* Shown() {
        const auto views = engine::FindObjectsOfType<View>();
        return views.empty() ? nullptr : views.front();
    }
    // The shown panel of a page or offer item.
    static engine::Transform* ShownPanel(engine::Transform* item) {
        // A null item is accepted so that a search result can be passed in directly. Polling code
        // relies on this while the page is still being built.
        engine::Transform* panels =
            item == nullptr ? nullptr : IMSUtilities::FindDeepChild(item, "Panels");
        if (panels == nullptr)
            return nullptr;
        for (engine::Transform* panel : panels->Children())
            if (panel->GameObject().ActiveSelf())
                return panel;
        return nullptr;
    }
    // Each comparison adds 0 or 1. A body without an eId reads as 0 and is not counted: bodies
    // with 3, 5 and no id give 1.
    size_t FirstPopupEvents() const {
        size_t n = 0;
        for (const auto& body : server.Received("trackEvent"))
            n += body.value("eId", 0) == 3;
        return n;
    }
    QuarloPopupsManager* popups = nullptr;
};

}  // namespace

TEST_F(PlatformOfferPopupsAppTest, AnOfferUnderAnotherPopupSendsNoFirstPopupEvent) {
    // The offer's bundle comes late, so that another popup covers the offer
    // before its content is placed.
    const std::string bundle =
        engine::Files::ReadText(engine::ProgramFolder() / "peer/cdn/offers/po_popup.tar.gz")
            .value_or("");
    // A file that cannot be read becomes an empty string above, so the test stops here instead of
    // serving an empty archive.
    ASSERT_FALSE(bundle.empty());
    // Registered before the boot, so no early download can get the bundle without the delay. The
    // handler captures its own copy of the bytes.
    peer.On("GET", "/cdn/offers/po_popup.tar.gz", [bundle](const TestHttpPeer::Request&) {
        return TestHttpPeer::Bytes(200, bundle).Delay(1500);
    });
    BootWithSample();
    // The start-up may have sent such events already, so the test compares with this number and
    // not with zero.
    const size_t before = FirstPopupEvents();
    auto zone = QO::C().IMS().Model().GetInteractionZone("410");
    ASSERT_NE(zone, nullptr);
    QO::C().IMS().ShowPopup(zone, QuarloPopupAddMode::ShowImmediatelyAndRemoveOther, nullptr);
    QuarloIMSPOPopup* offer = nullptr;
    ASSERT_TRUE(
        PumpForGameTime([&] { return (offer = Shown<QuarloIMSPOPopup>()) != nullptr; }, 40s));
    // This is the precondition of the whole case: if the content were already placed, the covering
    // popup would come too late to matter.
    ASSERT_FALSE(offer->WasContentLoaded()) << "the offer's bundle is still on its way";
    // Another popup covers it while its content downloads.
    engine::Forget(popups->CreatePopup(std::string(QuarloPopupsManager::MESSAGE_POPUP_KEY),
                                       QuarloPopupAddMode::ShowImmediatelyOverCurrent, true, true,
                                       false, false, false));
    ASSERT_TRUE(PumpForGameTime([&] { return popups->ShownPopups() == 2; }, 40s));
    // The raw pointer would dangle if the offer were destroyed during the wait. The reference can
    // be tested first, and the wait then fails cleanly.
    engine::Ref<QuarloIMSPOPopup> held(offer);
    // The bundle is held back 1.5 s of real time.
    ASSERT_TRUE(PumpUntil([&] { return held && held->WasContentLoaded(); }, 20s));
    // Leaves time for an event to reach the server, because the next check expects that none did.
    StepFor(engine::Seconds(2));
    EXPECT_EQ(FirstPopupEvents(), before);
}

TEST_F(PlatformOfferPopupsAppTest, AnOfferOnTopSendsTheFirstPopupEvent) {
    BootWithSample();
    const size_t before = FirstPopupEvents();
    auto zone = QO::C().IMS().Model().GetInteractionZone("410");
    ASSERT_NE(zone, nullptr);
    QO::C().IMS().ShowPopup(zone, QuarloPopupAddMode::ShowImmediatelyAndRemoveOther, nullptr);
    EXPECT_TRUE(PumpForGameTime([&] { return FirstPopupEvents() == before + 1; }, 80s));
}

TEST_F(PlatformOfferPopupsAppTest, AFailedExchangeShowsTheCostAgainAndKeepsTheOffer) {
    BootWithSample();
    FailCommand("imsExchange");
    ExpectErrors({"IMS Exchange returned an error"});
    auto zone = QO::C().IMS().Model().GetInteractionZone("410");
    ASSERT_NE(zone, nullptr);
    QO::C().IMS().ShowPopup(zone, QuarloPopupAddMode::ShowImmediatelyAndRemoveOther, nullptr);
    QuarloIMSPOPopup* offer = nullptr;
    // Waits for the content and not just for the popup, because the item searched for below is
    // part of the downloaded content.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            offer = Shown<QuarloIMSPOPopup>();
            return offer != nullptr && offer->WasContentLoaded();
        },
        80s));
    StepFor(engine::Seconds(1));
    engine::Transform* exchange =
        ShownPanel(IMSUtilities::FindDeepChild(&offer->Instance()->Transform(), "Item_2"));
    ASSERT_NE(exchange, nullptr);
    engine::Ref<QuarloIMSPOPopup> held(offer);
    finger.Click(IMSUtilities::FindDeepChild(exchange, "Button")->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return server.Received("imsExchange").size() == 1; }, 40s));
    // The wait above ends when the request arrives at the server. The failing answer still has to
    // travel back and be handled by the offer.
    StepFor(engine::Seconds(2));
    // Must stand before the checks below: they use the offer and its panel, which exist only while
    // the popup does.
    ASSERT_TRUE(held) << "the offer stays open";
    EXPECT_FALSE(held->IsExchangeExecuting());
    EXPECT_TRUE(IMSUtilities::FindDeepChild(exchange, "CostPanel")->GameObject().ActiveSelf());
    EXPECT_FALSE(IMSUtilities::FindDeepChild(exchange, "LoadingPanel")->GameObject().ActiveSelf());
}

TEST_F(PlatformOfferPopupsAppTest, ThePeersEndlessBannerOpensTheSnakeOfItsPlan) {
    BootWithSample();
    const auto carousels = engine::FindObjectsOfType<IMSRotatingBannerView>();
    ASSERT_EQ(carousels.size(), 1u);
    IMSRotatingBannerView* carousel = carousels.front();
    // One screen point serves for the whole test, since the carousel brings its pages to the same
    // place in turn.
    const engine::Vector2 centre = PointerInjector::ScreenCenterOf(carousel->GameObject());
    // The order of the conditions matters: the page is checked against the range before it is used
    // as an index, and the banner and its model before the id is read. Content is required too, so
    // that there is something to tap.
    const auto onEndlessBanner = [&] {
        const auto& banners = carousel->Banners();
        const int32_t page = carousel->CurrentPage();
        return page >= 0 && page < static_cast<int32_t>(banners.size()) && banners[page] &&
               banners[page]->Model() && banners[page]->Model()->Id() == "550" &&
               banners[page]->Content() != nullptr;
    };
    // The carousel turns its pages by itself; the player taps the banner.
    ASSERT_TRUE(PumpForGameTime(onEndlessBanner, 480s));
    // Makes sure that a tap at this point lands on the banner's touch area and not on something
    // lying above it.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            const engine::GameObject* hit = PointerInjector::Hit(centre);
            return hit != nullptr && hit->Name() == "TouchArea";
        },
        40s));
    finger.Click(centre);
    EXPECT_TRUE(PumpForGameTime(
        [&] {
            for (auto* snake : engine::FindObjectsOfType<EndlessOffers::SnakeTemplateView>())
                if (snake->GameObject().ActiveInHierarchy())
                    return true;
            return false;
        },
        80s))
        << "the endless offer of plan 54";
}

TEST_F(PlatformOfferPopupsAppTest, ThePopupDecisionsEndOnceTheirPopupsAreMade) {
    // A null popup name switches two things: any queued popup then counts as made, and the test
    // also waits for the snake view. A null value leaves the decision without its "vae" entry.
    struct Case {
        const char* event;
        int32_t decision;
        const char* popup;  // the popup's name; null: the endless offer's snake
        engine::Json value;
    };
    const std::vector<Case> cases = {
        {"9919", 19, RateUsPopupView::TEMPLATE_KEY, nullptr},
        {"9909", 9, QuarloBonusController::DAILY_BONUS_POPUP, nullptr},
        {"9992", 92, nullptr, {{"pId", 54}}},
    };
    // The rate-us popup opens only over an entitled rate-us bonus.
    server.EditLogin([](engine::Json& login) {
        login["bos"].push_back({{"bTe", 11},
                                {"iEd", 1},
                                {"gLt", engine::Json::array({TestZones::Good("C", 500, -1)})}});
    });
    BootWithSample([&](engine::Json& sample) {
        // Every case becomes an event with a single decision, so event 9919 holds only decision 19
        // and nothing else can end in its place.
        for (const Case& c : cases) {
            engine::Json decision = {
                {"id", c.decision}, {"wet", 0}, {"iZs", engine::Json::array()}};
            if (!c.value.is_null())
                decision["vae"] = c.value;
            sample["evs"][c.event] = {{"des", engine::Json::array({decision})}};
        }
        sample["evs"]["9907"] = {
            {"des",
             engine::Json::array({{{"id", 7}, {"wet", 0}, {"iZs", engine::Json::array()}}})}};
    });
    std::vector<std::string> handled;
    engine::ScopedSubscription handledHook = QO::C().IMS().OnDecisionHandled.AddScoped(
        [&](const std::string& id) { handled.push_back(id); });
    const auto snakeShown = [] {
        for (auto* snake : engine::FindObjectsOfType<EndlessOffers::SnakeTemplateView>())
            if (snake->GameObject().ActiveInHierarchy())
                return true;
        return false;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decision);
        handled.clear();
        bool madeWhenHandled = false;
        // Looks into the queue at the very moment the decision ends, which a check after stepping
        // could not prove. The subscription lives for one turn of the loop, like the flag it
        // writes to.
        engine::ScopedSubscription checkHook =
            QO::C().IMS().OnDecisionHandled.AddScoped([&](const std::string&) {
                for (const engine::GameObject* queued : popups->Queue())
                    madeWhenHandled |= c.popup == nullptr || queued->Name() == c.popup;
            });
        engine::Forget(QO::C().IMS().TriggerEvent(c.event, false));
        // Ended by the popup, well before the decision time-out of 2 s.
        StepFor(engine::Seconds(1.5f));
        EXPECT_EQ(handled, std::vector<std::string>{std::to_string(c.decision)});
        EXPECT_TRUE(madeWhenHandled) << "the popup was made before the decision ended";
        if (c.popup == nullptr)
            EXPECT_TRUE(PumpForGameTime(snakeShown, 80s)) << "the endless offer of plan 54";
        StepFor(engine::Seconds(1));
        // The screen is emptied before the next turn, so the next popup is neither covered nor
        // held up by this one.
        while (popups->ShownPopups() > 0) {
            popups->ClosePopup(nullptr);
            StepFor(engine::Seconds(1));
        }
    }

    // The game's shop replaces the platform's cashier popup: the decision
    // opens the shop tab and ends at once.
    handled.clear();
    engine::Forget(QO::C().IMS().TriggerEvent("9907", false));
    StepFor(engine::Seconds(1));
    EXPECT_EQ(handled, std::vector<std::string>{"7"});
    ILobbyTabsPanel* tabs = LobbyTabsPanelSlot::Instance();
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->IsCurrentTab(LobbyManager::CASHIER_TAB));
    EXPECT_EQ(popups->ShownPopups(), 0) << "no message cashier popup";
}

TEST_F(PlatformOfferPopupsAppTest,
       ADynamicBannerMadeInTheRunningLobbyShowsItsZoneOnItsOwnersUpdate) {
    BootWithSample();
    const auto carousels = engine::FindObjectsOfType<IMSRotatingBannerView>();
    ASSERT_FALSE(carousels.empty());
    // Made while the app runs, beside the carousel: its owner's update shows
    // the banner at once, through the view's own fetcher on the content host
    // (a relative source reaches nothing without one).
    engine::GameObject* holder =
        engine::GameObject::Create("DynamicBanner", carousels.front()->Transform().Parent(), true);
    auto& dynamic = holder->AddComponent<QuarloIMSBannerDynamicView>();
    // Location and index pick the zone, so both are set before the model is updated.
    dynamic.SetLocation("L1");
    dynamic.SetIndex(0);
    dynamic.UpdateModel(true);
    engine::Ref<QuarloIMSBannerDynamicView> held(&dynamic);
    ASSERT_TRUE(PumpForGameTime([&] { return held && held->Content() != nullptr; }, 80s));
    ASSERT_NE(held->Model(), nullptr);
    EXPECT_EQ(held->Model()->Location(), "L1");
}

TEST_F(PlatformOfferPopupsAppTest, TheMessageBuyPageShowsCoinsInTheSmallCoinsAndGoodsPanel) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    BootWithSample();

    // The zone is built by hand and is not in the sample document; an id and a template are all it
    // gets.
    IMSInteractionZone::Fields fields;
    fields.id = "cr";
    fields.templateId = "CR";
    QO::C().IMS().ShowPopup(std::make_shared<IMSInteractionZone>(std::move(fields)),
                            QuarloPopupAddMode::ShowImmediatelyAndKeepOther, nullptr);
    QuarloIMSBuyPage* page = nullptr;
    // The view is looked up again on each pass, and the checks run from the outside in: the view,
    // its placed page, then a shown panel in the first item.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            page = Shown<QuarloIMSBuyPage>();
            return page != nullptr && page->InstantiatedPage() != nullptr &&
                   ShownPanel(IMSUtilities::FindDeepChild(&page->InstantiatedPage()->Transform(),
                                                          "CashierItem1")) != nullptr;
        },
        80s))
        << "the message buy page with its page placed";
    for (const char* item : {"CashierItem1", "CashierItem2"}) {
        SCOPED_TRACE(item);
        engine::Transform* panel =
            ShownPanel(IMSUtilities::FindDeepChild(&page->InstantiatedPage()->Transform(), item));
        // The wait above covered the first item only, so for the second one this is the first
        // check that a panel is shown.
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GameObject().Name(), "Coins_Goods_Small");
    }
    Snapshot(renderer, "ims-buy-page.png");
}

TEST(PlatformIMSHandlersDirectBuy, TheAddModeDefaultsToReplacingAndDontShowBecomesNone) {
    using Mode = QuarloPopupAddMode;
    // An empty optional means two things here: on the left that no mode was given, on the right
    // that there is no add mode to use.
    const std::vector<std::pair<std::optional<Mode>, std::optional<Mode>>> cases = {
        {std::nullopt, Mode::ShowImmediatelyAndRemoveOther},
        {Mode::DontShow, std::nullopt},
        {Mode::AddToQueueEnd, Mode::AddToQueueEnd},
        {Mode::ShowImmediatelyOverCurrent, Mode::ShowImmediatelyOverCurrent},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(QuarloPlatformIMSHandlers::DirectBuyAddMode(given), expected);
}

TEST(PlatformIMSHandlersUrl, PercentDecodingRunsOnceAndKeepsStrayPercents) {
    // In the second case %25 becomes a percent sign and the 41 after it stays, giving %41; a
    // second pass would turn that into A. In the fourth, neither percent sign is followed by two
    // hex digits, so both stay. Hex letters count in either case, as 4a and 4A both give J.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https%3A%2F%2Fa.example%2Fx", "https://a.example/x"},
        {"https://a.example/%2541", "https://a.example/%41"},
        {"100%", "100%"},
        {"%zz%4", "%zz%4"},
        {"%4a%4A", "JJ"},
    };
    for (const auto& [text, decoded] : cases)
        EXPECT_EQ(QuarloPlatformIMSHandlers::PercentDecode(text), decoded) << text;
    // The length is given because a string built from the literal alone would end at the NUL and
    // hold just "a". Decoding keeps the NUL; refusing such an address is left to the handler.
    EXPECT_EQ(QuarloPlatformIMSHandlers::PercentDecode("a%00b"), std::string("a\0b", 3));
}
