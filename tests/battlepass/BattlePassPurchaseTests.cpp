// The premium pass bought through the whole purchase road: the platform's
// purchasing controller with its purchaser, the simulated store, the fake
// game server's purchase commands (which sell the plan's premium product
// with its pass activation good) and its battle pass commands on loopback,
// the real popups manager showing the shipped pass popups, and the
// in-app-message document with or without the pass's offer zone at "PR1".
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "battlepass/BattlePassPurchasingHandler.h"
#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/RegisterBattlePassTypes.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/RegisterBattlePassViewTypes.h"
#include "device/SimulatedStore.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/adapter/QuarloPlatformPurchasingController.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "purchasing/PurchaseFailedPopupBase.h"
#include "purchasing/PurchaseSuccessfulPopupBase.h"
#include "purchasing/QuarloMobilePurchaser.h"
#include "purchasing/RegisterPurchasingTypes.h"
#include "purchasing/views/RegisterPurchasingPopupTypes.h"
#include "support/TestZones.h"
#include "support/fake_server/FakeBattlePassServer.h"
#include "support/fake_server/FakePurchaseServer.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoadingOverlay.h"

namespace {

using json = engine::Json;
using Pass = FakeBattlePassServer;
using Mode = QuarloPopupAddMode;

// The one package Document sells. It is no product of the pass plan, so a purchase of it must pass
// by the battle pass's handler.
constexpr const char* kCoinPack = "pack_c";
// Key of the offer zone in Document and, as text, part of the recorded call the entry point test
// counts: "Execute 900 0 mode 5".
constexpr const char* kOfferZone = "900";

// The game's failed-purchase view, standing in under its template's type
// name (the game's views are not linked here): it records the reasons shown.
class FailedPopupStandIn : public PurchaseFailedPopupBase {
public:
    // Only the reason is kept; the controller, the popup ref and the flag are ignored. Tests read
    // what was shown from the shared list, so they need no pointer to the view instance.
    void UpdateView(QuarloPurchasingController*, PurchaseFailure failReason, IQuarloPopupRef*,
                    bool) override {
        reasons.push_back(failReason);
    }
    void ButtonOkayPressed() override {}
    void ButtonTryAgainPressed() override {}
    void ButtonClosePressed() override {}
    // Static, so the record outlives any one popup and carries over from test to test unless
    // cleared; SetUp empties it.
    static inline std::vector<PurchaseFailure> reasons;
};

// A host that never delivers a content container.
class SilentContainers : public IContentContainerGameAdapter {
public:
    // The callback is dropped without being called, so whoever waits on this fetch gets an end
    // only from its own time-out.
    void GetContentContainer(const QuarloContentContainerKind&, ContentContainerFetched) override {}
};

// Shared fixture for the pass purchase tests. SetUp prepares the types, the config and a
// two-product plan, but starts nothing: each test calls Start itself, after any change to the plan
// or progress the fake server answers with. The controller and the model are reached through their
// singletons, so a second Start or Initialize within a test acts on the same model.
class BattlePassPurchaseTest : public GoodsFlowFixture {
protected:
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        RegisterBattlePassTypes(engine::Types::Global());
        RegisterBattlePassViewTypes(engine::Types::Global());
        // The purchase result popups, as the app's start-up registers them.
        RegisterPurchasingTypes(engine::Types::Global());
        RegisterPurchasingPopupTypes(engine::Types::Global());
        engine::Types::Global().Component<FailedPopupStandIn>("GondelPurchaseFailedPopupView");
        FailedPopupStandIn::reasons.clear();
        peer.ServeFolder("/cdn",
                         std::filesystem::path(GONDEL_SOURCE_DIR) / "tests/fixtures/peer/cdn");
        // The stored config is copied, changed and stored back as a whole. The CDN server's
        // address ends in the same "/cdn" path under which the fixture folder is served above.
        QuarloConfig config = *QO::Config();
        config.envs.envsList[0].servers.push_back(ServerDetails("CDN", peer.BaseUrl() + "/cdn"));
        // The shipped goods list view the activate popup shows its tier in.
        config.game.keyedAssets.goodsListView = "GoodsListView";
        QuarloConfigManager::Store(config);
        ASSERT_TRUE(QO::C().Env().SetEnv("Prod"));
        FetchShared();
        // Two products: the plan's premium one second, as the server lists
        // them by tier.
        json plan = Pass::DefaultPlan(Now() - 100, Now() + 3600);
        // Inserting at the front moves the default plan's own product from position 1 to position
        // 2. That is why the tests buy with order 2 and expect LastPurchasedTier to be 2.
        plan["tCPe"].insert(
            plan["tCPe"].begin(),
            json{{"oId", 1}, {"tCt", "0.99"}, {"pId", "bp_other"}, {"ePId", "0.99_bp_other"}});
        pass.SetAnswer(Pass::GET_PLAN, plan);
    }

    // The recording in-app-message controller with the adapter as its content
    // host too, as in the app: the default handler's result popups need it.
    void BeforeCanvas() override {
        QuarloAdapter& adapter = QuarloAdapter::Instance();
        auto held =
            std::make_shared<RecordingIMSController>(&adapter, &adapter, &adapter, &adapter);
        // The raw pointer lets the tests read and clear the recorded calls; ownership goes to Hold
        // through the shared pointer.
        ims = held.get();
        ASSERT_TRUE(QO::C().Hold<QuarloPlatformIMSController>(held));
    }

    // The in-app-message document: the shop's coin pack, and the pass's
    // offer banner at "PR1" when asked.
    static json Document(bool withOfferZone) {
        // The coin pack is in each document; the zone entry is added only on request. Its location
        // is taken from BattlePassModel's own constant, so the fixture and the code under test
        // can't drift apart.
        json document = {
            {"bPe",
             {{"ver", "1"},
              {"pks", json::array({{{"pId", kCoinPack},
                                    {"aSd", "store.c"},
                                    {"cot", "0.99"},
                                    {"aVe", {{"vae", kCoinPack}}},
                                    {"gLt", json::array({TestZones::Good("C", 100)})}}})}}}};
        if (withOfferZone)
            document["iZMp"] = {{kOfferZone,
                                 {{"tId", "PO"},
                                  {"mTe", "B"},
                                  {"lon", BattlePassModel::PURCHASE_POPUP_LOCATION},
                                  {"orr", 0},
                                  {"mDa", "pass-offer"},
                                  {"acn", {{"aId", 4}}}}}};
        return document;
    }

    // Purchasing on the document, the store started, then the pass
    // initialised (registering its handler and its products).
    void Start(bool withOfferZone = false) {
        // The purchase server and the client's in-app-message model get the same document, so the
        // package the client offers is also one the server can sell.
        server.Purchases().SetDocument(Document(withOfferZone));
        QuarloPlatformPurchasingController& purchasing = QO::C().Purchasing();
        purchasing.InitializePurchaseFailureReporting();
        QO::C().IMS().Model().SetImsHost(peer.BaseUrl());
        QO::C().IMS().UpdateModel(Document(withOfferZone), false);
        auto& purchaser = static_cast<QuarloMobilePurchaser&>(purchasing.Purchaser());
        // The store must have finished initialising before the pass is set up, because the pass
        // registers its own products with purchasing.
        ASSERT_TRUE(PumpUntil([&] { return purchaser.IsStorePurchasingInitialized(); },
                              std::chrono::seconds(5)));
        QuarloAdapter& adapter = Adapter();
        // Each call replaces the controller instance, so Controller() must be asked again after
        // Start and a reference kept from before it must not be used.
        QuarloBattlePassController::Initialize(&adapter, &adapter, &adapter, &adapter, &adapter,
                                               &adapter, &adapter, nullptr, false, peer.BaseUrl(),
                                               std::nullopt);
        ASSERT_TRUE(Await(Controller().InitBattlePass()));
        Settle();
    }
    QuarloBattlePassController& Controller() { return *QuarloBattlePassController::Instance(); }
    BattlePassModel& Model() { return BattlePassModel::Instance(); }
    // The time comes from the model's clock, so a plan window built from it is measured on the
    // same clock the model checks the end date against.
    int64_t Now() { return BattlePassModel::GetCurrentUnixTimestamp(); }

    // The names of the contents the popups manager shows, front first.
    std::vector<std::string> Shown() const {
        // The queue holds wrapper objects, and the popup's content is a wrapper's first child. A
        // wrapper with no child yet is listed under its own name, so an entry is never skipped and
        // an empty result means an empty queue.
        std::vector<std::string> names;
        for (engine::GameObject* root : popups->Queue()) {
            const engine::Transform& wrapper = root->Transform();
            names.push_back(wrapper.ChildCount() > 0 ? wrapper.GetChild(0)->GameObject().Name()
                                                     : root->Name());
        }
        return names;
    }
    template <typename View>
    bool FrontHas() const {
        // The count is checked first, so front() is not reached on an empty queue. Inactive
        // children are searched too, which finds a view whose object is switched off at that
        // moment.
        return popups->ShownPopups() > 0 && popups->Queue().front()->GetComponentInChildren<View>(
                                                engine::IncludeInactive::Yes) != nullptr;
    }
    std::vector<std::string> InvoicedPackages() {
        std::vector<std::string> packages;
        // One entry per invoice request received, so a product bought twice is listed twice. A
        // request without a package id gives an empty name instead of throwing.
        for (const json& body : server.Purchases().Received(FakePurchaseServer::CREATE_INVOICE))
            packages.push_back(body.value("pId", ""));
        return packages;
    }
    size_t Calls(const std::string& call) const {
        // Counts whole-string matches: "Trigger 44" would not count a longer call that merely
        // starts with it.
        return static_cast<size_t>(std::count(ims->calls.begin(), ims->calls.end(), call));
    }
    // Buys the premium pass from the default deal and waits until the
    // purchase has ended and `shown` holds (by default: a popup shows).
    void BuyThePass(std::function<bool()> shown = {}) {
        // The default only suits tests that start with no popup open. With one already showing, it
        // holds at once and the wait ends on IsMidPurchase alone.
        if (!shown)
            shown = [this] { return popups->ShownPopups() > 0; };
        Controller().PurchasePassFromDefaultDeal(2);
        ASSERT_TRUE(PumpUntil([&] { return !QO::C().Purchasing().IsMidPurchase() && shown(); },
                              std::chrono::seconds(10)));
        Settle();
    }

    // Built on the base fixture's server, which exists by then because base parts are constructed
    // before members.
    FakeBattlePassServer pass{server};
    // A member, not a local, so that it stays alive as long as the fixture while a controller
    // holds its address.
    SilentContainers silent;
};

TEST_F(BattlePassPurchaseTest, TheActivateEntryPointByPlayerAndOfferZone) {
    struct Case {
        const char* name;
        bool premium;
        bool offerZone;
    };
    // The offer zone is only ever added: each case reads the document anew.
    for (const Case& c :
         {Case{"premium, no zone", true, false}, Case{"free without the offer", false, false},
          Case{"premium player", true, true}, Case{"free with the offer", false, true}}) {
        SCOPED_TRACE(c.name);
        json progress = Pass::DefaultProgress();
        // The second tier's flag decides between a premium and a free player; the rest of the
        // progress is the same in all four cases.
        progress["bTs"][1]["iEe"] = c.premium;
        pass.SetAnswer(Pass::GET_PROGRESS, progress);
        Start(c.offerZone);
        // The model is one instance shared by the cases, so values left by the case before would
        // otherwise hide or fake a change.
        Model().LastPurchasedTier = 0;
        Model().StartedAttemptingPurchase = false;
        // Start makes calls of its own, and earlier cases left theirs; emptying the list makes the
        // count below concern this opening only.
        ims->calls.clear();

        Await(Controller().OpenPassActivatePopup(Mode::AddToQueueEnd));
        Settle();
        const bool offered = Calls(std::string("Execute ") + kOfferZone + " 0 mode 5") == 1;
        if (c.premium) {
            EXPECT_TRUE(Shown().empty());
            EXPECT_FALSE(offered);
            EXPECT_FALSE(Model().StartedAttemptingPurchase);
            EXPECT_EQ(Model().LastPurchasedTier, 0);
        } else if (c.offerZone) {
            EXPECT_TRUE(offered) << "over the current popup, whatever the caller asked";
            EXPECT_TRUE(Shown().empty());
            EXPECT_EQ(Model().LastPurchasedTier, 2) << "the last tier's order";
            EXPECT_FALSE(Model().StartedAttemptingPurchase);
        } else {
            EXPECT_FALSE(offered);
            EXPECT_EQ(Shown(), std::vector<std::string>{"BattlePassActivatePopup"});
            EXPECT_NE(Controller().ActivatePopupRef(), nullptr);
            EXPECT_TRUE(Model().StartedAttemptingPurchase);
            // The popup has to go before the check that ends each case, and the next case relies
            // on an empty queue as well.
            Controller().CloseActivatePopup();
            Settle();
        }
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(BattlePassPurchaseTest, TheDefaultDealBuysTheProductAtItsOneBasedPosition) {
    json plan = Pass::DefaultPlan(Now() - 100, Now() + 3600);
    plan["tCPe"] = json::array(
        {{{"oId", 1}, {"tCt", "0.99"}, {"pId", ""}, {"ePId", "0.99_none"}}, plan["tCPe"][0]});
    pass.SetAnswer(Pass::GET_PLAN, plan);
    Start();
    // With two products in the plan, 0 and -1 lie below the first position and 3 lies past the
    // last. Order 1 picks the entry placed first above, which must not start a purchase either.
    for (int32_t order : {0, 3, 1, -1}) {
        SCOPED_TRACE(order);
        Controller().PurchasePassFromDefaultDeal(order);
        // The condition never holds, so this pumps for the full 200 ms and gives a wrongly started
        // purchase time to show itself.
        PumpUntil([] { return false; }, std::chrono::milliseconds(200));
        EXPECT_FALSE(QO::C().Purchasing().IsMidPurchase());
        EXPECT_EQ(Model().LastPurchasedTier, 0);
    }
    EXPECT_TRUE(InvoicedPackages().empty()) << "nothing was bought";

    BuyThePass();
    // The exact list is compared, so this also proves that no late invoice from the refused orders
    // has come in.
    EXPECT_EQ(InvoicedPackages(), std::vector<std::string>{Pass::PASS_PACKAGE_ID});
    EXPECT_EQ(Model().LastPurchasedTier, 2);
}

TEST_F(BattlePassPurchaseTest, APassPurchaseRefreshesTheProgressThenShowsItsPopupOnce) {
    Start();
    ASSERT_FALSE(Model().IsTierEligible(2));
    ASSERT_NE(Controller().PurchasingHandler(), nullptr);
    int completed = 0;
    Model().OnPurchaseCompleted.Add([&] { ++completed; });
    // Initialising the pass has already asked for the progress, so the test compares against this
    // count rather than against zero.
    const size_t progressAsks = pass.Received(Pass::GET_PROGRESS).size();

    Controller().PurchasePassFromDefaultDeal(2);
    // The first frame the popup shows, the model already holds the premium
    // tier the peer reports after the grant.
    bool shown = false;
    // Both flags start at the value that fails the test, so the expectations pass only if the
    // popup's first frame was really sampled.
    bool premiumWhenShown = false;
    bool loadingWhenShown = true;
    ASSERT_TRUE(PumpUntil(
        [&] {
            if (!shown && !Shown().empty()) {
                shown = true;
                premiumWhenShown = Model().IsTierEligible(2);
                loadingWhenShown =
                    GlobalUIView::Instance()->LoadingOverlay()->GameObject().ActiveSelf();
            }
            return shown && !QO::C().Purchasing().IsMidPurchase();
        },
        std::chrono::seconds(10)));
    Settle();
    EXPECT_TRUE(premiumWhenShown);
    EXPECT_FALSE(loadingWhenShown) << "the loading overlay is closed";
    EXPECT_EQ(pass.Received(Pass::GET_PROGRESS).size(), progressAsks + 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"BattlePassPurchaseSuccessfulPopup"});
    EXPECT_NE(Controller().PurchaseSuccessfulPopupRef(), nullptr);
    // The pass's handler and the default one must not both answer the same purchase.
    EXPECT_FALSE(FrontHas<PurchaseSuccessfulPopupBase>()) << "not the default handler's popup";
    EXPECT_EQ(completed, 1);
    ASSERT_TRUE(Model().LastPurchaseIzoneGoods.has_value());
    EXPECT_EQ(Model().LastPurchaseIzoneGoods->Goods.size(), 1u);
    EXPECT_EQ(Model().LastPurchaseIzoneGoods->Goods[0]->TypeCode(), "BT");
    EXPECT_EQ(Model().LastPurchasedTier, 2);
    EXPECT_EQ(server.Purchases().Grants(), 1);

    // Its continue button's closer takes it away.
    Controller().CloseThankYouPopup();
    Settle();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(BattlePassPurchaseTest, WithoutAPurchaseSuccessfulTemplateTheThankYouPopupShows) {
    Start();
    // The container is rebuilt from two of its own templates, leaving out the one for the purchase
    // successful popup. This must follow Start, which is what gives the controller its container.
    BattlePassContentContainer::Templates templates;
    templates.thankYouPopupRefPopup = Controller().ContentContainer->ThankYouPopup();
    templates.activatePopup = Controller().ContentContainer->PurchaseActivatePopup();
    Controller().ContentContainer = std::make_shared<BattlePassContentContainer>(templates);
    int completed = 0;
    Model().OnPurchaseCompleted.Add([&] { ++completed; });

    BuyThePass();
    EXPECT_EQ(Shown(), std::vector<std::string>{"BattlePassThankYouPopup"});
    EXPECT_NE(Controller().ThankYouPopupRef(), nullptr);
    EXPECT_EQ(Controller().PurchaseSuccessfulPopupRef(), nullptr);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Model().IsTierEligible(2));
}

TEST_F(BattlePassPurchaseTest, APassBoughtAfterThePlanEndedRunsTheEndedFlowAndClosesThePassPopup) {
    Start();
    Await(Controller().OpenBattlePassPopup(Mode::AddToQueueEnd));
    Settle();
    ASSERT_NE(Controller().BattlePassPopupRef(), nullptr);
    // The plan's hour runs out while the store is paid.
    Clock().SetUtc(Clock().NowUtc() + std::chrono::hours(2));
    ASSERT_TRUE(Model().DidEndDatePass());
    const size_t planAsks = pass.Received(Pass::GET_PLAN).size();

    // The pass popup is already open, so "a popup shows" would hold from the start; the wait is
    // for its ref to be cleared instead.
    BuyThePass([&] { return Controller().BattlePassPopupRef() == nullptr; });
    EXPECT_NE(Controller().PurchaseSuccessfulPopupRef(), nullptr);
    EXPECT_GT(pass.Received(Pass::GET_PLAN).size(), planAsks) << "the ended flow asked for a plan";
    EXPECT_EQ(Controller().BattlePassPopupRef(), nullptr);
    EXPECT_EQ(Calls("Trigger 44"), 1u) << "closed with its callback";
}

TEST_F(BattlePassPurchaseTest, ACoinPackIsLeftToTheDefaultHandler) {
    Start();
    int completed = 0;
    Model().OnPurchaseCompleted.Add([&] { ++completed; });
    const size_t progressAsks = pass.Received(Pass::GET_PROGRESS).size();

    bool bought = false;
    // Bought through the adapter and not through the pass controller, yet both roads lead to the
    // same list of handlers.
    Adapter().BuyPackage(kCoinPack, [&](bool success) { bought = success; });
    ASSERT_TRUE(
        PumpUntil([&] { return bought && popups->ShownPopups() > 0; }, std::chrono::seconds(10)));
    Settle();
    EXPECT_TRUE(FrontHas<PurchaseSuccessfulPopupBase>()) << "the default handler's popup";
    EXPECT_EQ(popups->ShownPopups(), 1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(pass.Received(Pass::GET_PROGRESS).size(), progressAsks);
    EXPECT_EQ(Controller().PurchaseSuccessfulPopupRef(), nullptr);
}

TEST_F(BattlePassPurchaseTest, AFailedPurchaseClosesThePassPopupsBeforeTheFailurePopup) {
    Start();
    Await(Controller().OpenBattlePassPopup(Mode::AddToQueueEnd));
    // Shown over the current popup, so that both pass popups are open when the purchase fails and
    // both have to be closed.
    Await(Controller().OpenPassActivatePopup(Mode::ShowImmediatelyOverCurrent));
    Settle();
    ASSERT_NE(Controller().BattlePassPopupRef(), nullptr);
    ASSERT_NE(Controller().ActivatePopupRef(), nullptr);
    // The two must differ beforehand, or their equality after the failure would prove nothing.
    ASSERT_NE(Model().CurrentProgress, Model().OldProgress);
    device.Store().ScriptPurchase(Pass::PASS_STORE_ID, device::SimulatedStore::Outcome::Fail(5));
    ExpectErrors({"Failed to buy a package"});

    BuyThePass();
    EXPECT_EQ(Controller().BattlePassPopupRef(), nullptr);
    EXPECT_EQ(Controller().ActivatePopupRef(), nullptr);
    EXPECT_EQ(Calls("Trigger 44"), 1u);
    EXPECT_EQ(Model().OldProgress, Model().CurrentProgress) << "the popup's old values stored";
    ASSERT_EQ(popups->ShownPopups(), 1);
    EXPECT_TRUE(FrontHas<PurchaseFailedPopupBase>()) << "the base's failure popup";
    // The store's failure code 5 reaches the view as PaymentDeclined, and the view was updated
    // exactly once.
    EXPECT_EQ(FailedPopupStandIn::reasons,
              std::vector<PurchaseFailure>{PurchaseFailure::PaymentDeclined});
    EXPECT_EQ(Model().LastPurchasedTier, 2) << "set on failure too";
    EXPECT_FALSE(Model().IsTierEligible(2));

    // With neither popup open: a warning for each, and the failure popup.
    const size_t warnings = CountLines("Trying to close a battle pass popup when ref is null");
    // Removes the first failure popup, so the one found at the end can only come from the second
    // purchase.
    popups->RemoveAllPopups();
    Settle();
    device.Store().ScriptPurchase(Pass::PASS_STORE_ID, device::SimulatedStore::Outcome::Fail(5));
    BuyThePass();
    EXPECT_EQ(CountLines("Trying to close a battle pass popup when ref is null"), warnings + 2);
    EXPECT_TRUE(FrontHas<PurchaseFailedPopupBase>());
    EXPECT_EQ(Calls("Trigger 44"), 1u) << "no popup closed, no callback";
}

TEST_F(BattlePassPurchaseTest, WithoutAContainerThePurchaseIsTakenWithAWarning) {
    Start();
    // The pass again, on a host that never delivers its container: the
    // handler gives up after the fetch's time-out.
    QuarloAdapter& adapter = Adapter();
    // Same arguments as in Start except for the fifth, the content container host, which is now
    // the silent one.
    QuarloBattlePassController::Initialize(&adapter, &adapter, &adapter, &adapter, &silent,
                                           &adapter, &adapter, nullptr, false, peer.BaseUrl(),
                                           std::nullopt);
    // A handler left behind by the first controller still had a container to reach and could have
    // answered the purchase in place of the new one.
    ASSERT_EQ(QO::C().Purchasing().Visualizer().Handlers().size(), 1u)
        << "the replaced controller took its handler with it";
    int completed = 0;
    Model().OnPurchaseCompleted.Add([&] { ++completed; });
    ExpectErrors({"Unable to get SharedContentContainer"});

    Controller().PurchasePassFromDefaultDeal(2);
    // No popup is expected here, so BuyThePass and its default wait can't be used; the warning is
    // the sign that the handler has given up.
    ASSERT_TRUE(
        StepUntil([&] { return CountLines("Can't get content container post purchase") == 1; },
                  engine::Seconds(20)));
    Settle();
    EXPECT_TRUE(Shown().empty()) << "true was answered: the default handler shows nothing either";
    // The purchase counts as handled, but the completion event is not raised on this path.
    EXPECT_EQ(completed, 0);
}

}  // namespace
