/*
 * Drives the battle pass controller against a fake game server and a local content host, and
 * checks what it requests, opens, closes and reports. The fixture registers bare popup templates
 * and initializes the controller with doubles that record popups, packages and messaging events. A
 * test sets the server's answers first, then runs a controller task to its end and reads the
 * doubles, the model and the requests received. Controller and model are both reached through
 * Instance(), so the tests change and read the same objects. The skin tests build on this fixture
 * with bundles of their own, and one test loads the shipped templates instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battlepass/IBattlePassPopupView.h"
#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/RegisterBattlePassTypes.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/RegisterBattlePassViewTypes.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "platform/audio/QuarloHapticPreset.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/rest/QuarloRestClient.h"
#include "support/BundleBuilder.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/ImsGameAdapterStub.h"
#include "support/LogRecorder.h"
#include "support/NullGeneralAdapter.h"
#include "support/RecordingCommsAdapter.h"
#include "support/fake_server/FakeBattlePassServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using json = engine::Json;
using Pass = FakeBattlePassServer;
using Mode = QuarloPopupAddMode;

// Close only counts: it destroys nothing and calls nobody back. When a controller's ref turns null
// in a test, the controller itself has cleared it.
class FakePopup : public IQuarloPopupRef {
public:
    explicit FakePopup(engine::GameObject* content) : m_content(content) {}
    void Close() override { ++closes; }
    void AddContent(engine::GameObject* content) override { m_content = content; }
    engine::GameObject* Content() const override { return m_content; }
    engine::GameObject* RootObject() const override { return m_content; }
    int closes = 0;

private:
    engine::GameObject* m_content;
};

// The popups manager's double. The lists shown, modes and names grow together, so one index means
// the same popup in all three. Nothing is taken out on a close, so names is the full history of
// what was opened.
class RecordingPopups : public IPopupGameAdapter {
public:
    IQuarloPopupRef* ShowOverlay(const std::string&, bool, engine::GameObject* content,
                                 QuarloPopupAddMode addMode, std::optional<bool>,
                                 std::optional<bool>) override {
        shown.push_back(std::make_unique<FakePopup>(content));
        modes.push_back(addMode);
        names.push_back(content ? content->Name() : "");
        // The list owns the popup and the caller gets a plain pointer. It stays valid when the
        // vector grows, since only the unique_ptr moves, and also after a close.
        return shown.back().get();
    }
    // This overload records nothing and gives null. A popup opened through it would be missing
    // from shown.
    engine::Task<IQuarloPopupRef*> ShowOverlay(engine::GameObject*, QuarloPopupAddMode,
                                               std::optional<bool>, std::optional<bool>) override {
        co_return nullptr;
    }
    std::function<void(float)> ShowLoading() override { return {}; }
    void CloseLoading() override {}
    // Only the kind and the message are recorded. Of the two callbacks the close logic is kept,
    // and just the latest one, so that a test can play the player closing the popup by calling
    // errorClose.
    void ShowErrorPopup(bool isNetworkError, const std::string& message, const std::string&, bool,
                        std::function<void()>, std::function<void()> closeLogic, bool) override {
        errors.push_back({isNetworkError, message});
        errorClose = std::move(closeLogic);
    }
    void RemoveAllPopups() override {}
    engine::Task<engine::GameObject*> CreatePopup(std::string, QuarloPopupAddMode, bool,
                                                  bool) override {
        co_return nullptr;
    }
    engine::Task<void> LoadSceneTransition(std::string) override { co_return; }
    struct Error {
        bool network;
        std::string message;
    };
    std::vector<std::unique_ptr<FakePopup>> shown;
    std::vector<QuarloPopupAddMode> modes;
    std::vector<std::string> names;
    std::vector<Error> errors;
    std::function<void()> errorClose;
};

// Delivers the container at once, or keeps the callbacks for later.
class RecordingContainers : public IContentContainerGameAdapter {
public:
    // With atOnce the callback runs inside this call, before the caller gets control back.
    // Otherwise the test calls the entry in pending itself, as late as it likes. The ask is
    // counted in both cases, and the kind asked for is not checked.
    void GetContentContainer(const QuarloContentContainerKind&,
                             ContentContainerFetched fetched) override {
        ++asks;
        if (atOnce)
            fetched(container);
        else
            pending.push_back(std::move(fetched));
    }
    bool atOnce = true;
    std::shared_ptr<const QuarloContentContainerBase> container;
    std::vector<ContentContainerFetched> pending;
    int asks = 0;
};

class RecordingIms : public ImsGameAdapterStub {
public:
    void TriggerIMSEvent(const std::string& id, bool) override { events.push_back(id); }
    void AddPackageIdToPurchaser(const std::string& packageId,
                                 const std::string& external) override {
        // Both ids are joined into one string to compare, such as
        // "bp_premium|4.99_battlepass_premium".
        packages.push_back(packageId + "|" + external);
    }
    std::vector<std::string> events;
    std::vector<std::string> packages;
};

// Names the test's content host as the CDN.
class CdnGeneralAdapter : public NullGeneralAdapter {
public:
    std::optional<std::string> GetCdnBasePath() override { return cdn; }
    // Empty until SetUp fills it, because the address is known only from the running peer.
    std::optional<std::string> cdn;
};

// Stands in the pass popup's template to show that the controller hands the model to the view.
class PopupViewProbe : public engine::Component, public IBattlePassPopupView {
public:
    void SetModel() override { ++setModels; }
    // Static, because the instances are made inside the template's factory and the tests hold no
    // pointer to them. It outlives a test, so SetUp sets it back to 0.
    static inline int setModels = 0;
};

class BattlePassControllerTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        PopupViewProbe::setModels = 0;
        // The lambda copies the key's pointer, which goes on pointing to a string literal after
        // the loop. Only "bp.main" gets the probe, as it is the popup that is given the model.
        for (const char* key : {"bp.main", "bp.ended", "bp.howto", "bp.completed", "bp.bank"})
            engine::Templates::Register(key, [key] {
                auto root = engine::GameObject::CreateDetached(key);
                if (std::string(key) == "bp.main")
                    root->AddComponent<PopupViewProbe>();
                return root;
            });
        // These five popups are the ones the tests of this fixture open. A test for another popup
        // has to set its template here first.
        BattlePassContentContainer::Templates t;
        t.battlePassPopupView = std::make_shared<engine::Template>("bp.main");
        t.passEndedPopup = std::make_shared<engine::Template>("bp.ended");
        t.howToPlayPopup = std::make_shared<engine::Template>("bp.howto");
        t.passEndedRewardsPopup = std::make_shared<engine::Template>("bp.completed");
        t.bonusBankClaimPoup = std::make_shared<engine::Template>("bp.bank");
        containers.container = std::make_shared<BattlePassContentContainer>(t);
        // The copy below creates only its last folder, so the parent "cdn" has to exist. Without
        // the recursive option it takes the files directly in the folder and no subfolders.
        // Working on a copy lets the skin tests add files without touching the fixtures.
        ASSERT_TRUE(engine::Files::CreateDirectories(PersistentDir() / "cdn"));
        // The default plan's skin bundles, as gondel-peer serves them.
        std::filesystem::copy(
            std::filesystem::path(GONDEL_SOURCE_DIR) / "tests/fixtures/peer/cdn/battlepass",
            PersistentDir() / "cdn" / "battlepass");
        peer.ServeFolder("/cdn", PersistentDir() / "cdn");
        general.cdn = peer.BaseUrl() + "/cdn";
        // Comes last, as it needs the peer's address and the filled container. The services the
        // tests do without are null, and the test of haptics and clips relies on that.
        QuarloBattlePassController::Initialize(&general, &popups, &ims, nullptr, &containers,
                                               &comms, nullptr, nullptr, false, peer.BaseUrl(),
                                               std::nullopt);
    }
    QuarloBattlePassController& Controller() { return *QuarloBattlePassController::Instance(); }
    BattlePassModel& Model() { return BattlePassModel::Instance(); }
    // The skin downloads the content host has answered.
    std::size_t SkinGets() const {
        std::size_t count = 0;
        // Only paths that begin with this prefix count. Bundles put directly under "/cdn", as the
        // skin tests do, are not seen here, which is why those tests have a count of their own.
        for (const auto& request : peer.Requests(""))
            count += request.path.find("/cdn/battlepass/") == 0 ? 1 : 0;
        return count;
    }
    // Pumps until the task completes, for 20 seconds at most. Running out of time fails the test
    // but does not stop it. A task made in the call's argument lives until Run returns, so it may
    // be a temporary.
    void Run(const engine::Task<void>& task) {
        EXPECT_TRUE(PumpUntil([&] { return task.Completed(); }, std::chrono::seconds(20)));
    }
    // An ended plan (end date in the past) with the given payout.
    void EndedPlan(json oldGoods, int64_t vault) {
        const int64_t now = BattlePassModel::GetCurrentUnixTimestamp();
        json plan = Pass::DefaultPlan(now - 100, now - 10);
        // A null value leaves the field as the default plan has it, while the vault below is
        // always written, 0 included. EndedPlan(json(), 2) thus sets a vault of 2 and no goods.
        if (!oldGoods.is_null())
            plan["uPPPs"] = oldGoods;
        plan["aVCs"] = vault;
        // The answer stays until another replaces it, so a refresh gets the same ended plan and
        // payout again.
        pass.SetAnswer(Pass::GET_PLAN, plan);
    }

    // The plan request answers the next plan (id 2, running).
    void AnswerTheNextPlan() {
        const int64_t now = BattlePassModel::GetCurrentUnixTimestamp();
        json next = Pass::DefaultPlan(now - 10, now + 5000);
        // The new id lets a test see through PlanID() that the refresh has arrived.
        next["pId"] = 2;
        pass.SetAnswer(Pass::GET_PLAN, next);
    }

    // Built in place together with the fixture, so that the scope is already open when SetUp
    // registers the templates.
    std::optional<engine::TemplateRegistrationScope> templates{std::in_place};
    CdnGeneralAdapter general;
    RecordingPopups popups;
    RecordingContainers containers;
    RecordingIms ims;
    RecordingCommsAdapter comms;
    FakeBattlePassServer pass{server};
};

TEST_F(BattlePassControllerTest, StartUpLoadsPlanProductsAndProgressAndRaisesTheEvent) {
    int initialized = 0;
    auto counter = Model().OnModelInitialized.AddScoped([&] { ++initialized; });
    EXPECT_TRUE(Await(Controller().InitBattlePass()));
    EXPECT_EQ(initialized, 1);
    // One entry, the product's own id and the store's id, taken from the default plan.
    EXPECT_EQ(ims.packages, (std::vector<std::string>{"bp_premium|4.99_battlepass_premium"}));
    EXPECT_EQ(pass.Received(Pass::GET_PLAN).size(), 1u);
    EXPECT_EQ(pass.Received(Pass::GET_PROGRESS).size(), 1u);
    // The plan's two skin bundles, each with its template first.
    for (const auto& [bundle, root] :
         {std::pair{Controller().LobbyPanelAssetBundle, "BattlePassLobbyPanelSkin"},
          std::pair{Controller().PopupAssetBundle, "BattlePassPopupSkin"}}) {
        ASSERT_NE(bundle, nullptr) << root;
        ASSERT_FALSE(bundle->Entries().empty());
        // Loads the first entry as a template, which holds only while the bundles list their
        // template before their other assets.
        auto skin = bundle->Load<engine::Template>(bundle->Entries().front().name);
        ASSERT_NE(skin, nullptr) << root;
        engine::GameObject* made = skin->Instantiate(nullptr);
        ASSERT_NE(made, nullptr);
        // The root's name tells the two skins apart, so bundles swapped between lobby panel and
        // popup would fail here.
        EXPECT_EQ(made->Name(), root);
    }
    EXPECT_EQ(Model().LasedSavedLobbyPanelBundlePath, Pass::LOBBY_PANEL_SKIN);
    EXPECT_EQ(Model().LastSavedPopupBundlePath, Pass::POPUP_SKIN);
    const std::size_t skinGets = SkinGets();
    EXPECT_EQ(skinGets, 2u);

    // A second run repeats every step but the kept skins.
    EXPECT_TRUE(Await(Controller().InitBattlePass()));
    EXPECT_EQ(initialized, 2);
    // The one product is registered again by the second run, which makes two entries.
    EXPECT_EQ(ims.packages.size(), 2u);
    EXPECT_EQ(containers.asks, 1) << "the container is kept";
    EXPECT_EQ(SkinGets(), skinGets);

    // The pass popup's closing reaches in-app messaging as "44".
    Model().OnPopupClosed.Invoke();
    EXPECT_EQ(ims.events, (std::vector<std::string>{"44"}));
}

// Both tasks are started before either is awaited, so the second begins while the first is still
// under way. It shares that run's plan request, and both report success. Runs one after the other,
// as in the test above, each do the work again.
TEST_F(BattlePassControllerTest, TwoConcurrentStartUpsSendOnePlanRequest) {
    auto first = Controller().InitBattlePass();
    auto second = Controller().InitBattlePass();
    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Await(second));
    EXPECT_EQ(pass.Received(Pass::GET_PLAN).size(), 1u);
}

TEST_F(BattlePassControllerTest, AContainerLaterThanFifteenSecondsIsDropped) {
    containers.atOnce = false;
    auto run = Controller().InitBattlePass();
    // One second past the limit of 15, with the callback still held in pending.
    StepFor(std::chrono::seconds(16));
    EXPECT_TRUE(PumpUntil([&] { return run.Completed(); }, std::chrono::seconds(5)));
    EXPECT_FALSE(run.Result());
    ASSERT_EQ(containers.pending.size(), 1u);
    // The container arrives after the run has given up. The callback can still be called, but it
    // must no longer set anything.
    containers.pending[0](containers.container);
    EXPECT_EQ(Controller().ContentContainer, nullptr);
    EXPECT_TRUE(Logs().Contains("Unable to get SharedContentContainer."));
    Logs().Clear();
    // The container comes before the plan in the start, so without it the server is not asked at
    // all.
    EXPECT_TRUE(pass.Received(Pass::GET_PLAN).empty());

    // The next run asks again, and goes on once the container comes.
    containers.atOnce = true;
    EXPECT_TRUE(Await(Controller().InitBattlePass()));
    // The dropped container was not kept, so this run had to ask a second time.
    EXPECT_EQ(containers.asks, 2);
    EXPECT_NE(Controller().ContentContainer, nullptr);
}

TEST_F(BattlePassControllerTest, WithoutProgressTheStartUpFailsAndRaisesNothing) {
    // The expected error is announced before the run that logs it.
    ExpectErrors({"refused"});
    int initialized = 0;
    auto counter = Model().OnModelInitialized.AddScoped([&] { ++initialized; });
    pass.Refuse(Pass::GET_PROGRESS, 2);
    EXPECT_FALSE(Await(Controller().InitBattlePass()));
    // One request and no retry: the refusal ends the start at once. The model stays uninitialized
    // and the event is not raised.
    EXPECT_EQ(pass.Received(Pass::GET_PROGRESS).size(), 1u);
    EXPECT_FALSE(Model().IsInitialized());
    EXPECT_EQ(initialized, 0);
}

TEST_F(BattlePassControllerTest, PopupsOpenTwiceAndCloseByTheirRules) {
    Run(Controller().OpenHowToPlayPopup(Mode::ShowImmediatelyOverCurrent));
    IQuarloPopupRef* first = Controller().HowToPlayPopupRef();
    Run(Controller().OpenHowToPlayPopup(Mode::ShowImmediatelyOverCurrent));
    // Both fakes are still alive in popups.shown, so their addresses differ for certain and this
    // shows that a second popup was opened. The log line is the only sign that one was open
    // already.
    EXPECT_NE(Controller().HowToPlayPopupRef(), first);
    EXPECT_TRUE(Logs().Contains("already open"));
    Logs().Clear();

    int minor = 0;
    auto counter = Model().OnMinorPopupClosed.AddScoped([&] { ++minor; });
    Run(Controller().OpenPassEndedPopup(Mode::ShowImmediatelyAndRemoveOther));
    // Clears the ref without raising the minor popup event, unlike the how-to-play popup further
    // down.
    Controller().ClosePassEndedPopup();
    EXPECT_EQ(minor, 0) << "no callback";
    EXPECT_EQ(Controller().PassEndedPopupRef(), nullptr);

    Logs().Clear();
    // Never opened, so there is nothing to close, and for this popup that passes without a log
    // line.
    Controller().CloseThankYouPopup();
    EXPECT_TRUE(Logs().Lines().empty());
    // The first close raises the event and clears the ref. The second finds null, logs it and
    // raises nothing, so the count stays at 1.
    Controller().CloseHowToPlayPopup();
    EXPECT_EQ(minor, 1);
    Controller().CloseHowToPlayPopup();
    EXPECT_TRUE(Logs().Contains("Trying to close a battle pass popup when ref is null"));
    EXPECT_EQ(minor, 1);
}

TEST_F(BattlePassControllerTest, ThePassPopupNeedsAModelAndIsGivenIt) {
    // Before the start there is no model. The opening is refused before the popups adapter is
    // reached, so shown stays empty and only the log tells of it.
    Run(Controller().OpenBattlePassPopup(Mode::AddToQueueEnd));
    EXPECT_TRUE(Logs().Contains("Can't open popup, model is not initialized"));
    EXPECT_TRUE(popups.shown.empty());
    Logs().Clear();

    ASSERT_TRUE(Await(Controller().InitBattlePass()));
    Run(Controller().OpenBattlePassPopup(Mode::AddToQueueEnd));
    ASSERT_EQ(popups.names, (std::vector<std::string>{"bp.main"}));
    // Once per opening: the controller finds the view on the new popup's object and gives it the
    // model.
    EXPECT_EQ(PopupViewProbe::setModels, 1);
    // Closing with true runs the close callback, which reports "44" to in-app messaging.
    Controller().CloseBattlePassPopup(true);
    EXPECT_EQ(ims.events, (std::vector<std::string>{"44"}));
}

TEST_F(BattlePassControllerTest, AClaimReportsItsStageInOrderOrShowsTheError) {
    ASSERT_TRUE(Await(Controller().InitBattlePass()));
    std::vector<std::string> order;
    auto collected = Model().OnPrizesCollected.AddScoped(
        [&](int32_t tier, int32_t step) {
            order.push_back("prizes " + std::to_string(tier) + "/" + std::to_string(step));
        });
    // Tier 2, step 1. The request carries both ids as strings, "2" and "1".
    Run(Controller().ClaimTierStepRewardRequested(2, 1, nullptr, {}));
    const auto sent = pass.Received(Pass::CLAIM);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["tOId"], "2");
    EXPECT_EQ(sent[0]["sOId"], "1");
    // The claimed step with id 1 is reported as 0, while the tier keeps its id 2. The event below
    // therefore reads "prizes 2/0".
    EXPECT_EQ(Model().CollectedStep, 0);
    EXPECT_EQ(order, (std::vector<std::string>{"prizes 2/0"}));
    EXPECT_EQ(ims.events, (std::vector<std::string>{"43"}));

    pass.Refuse(Pass::CLAIM, 4);
    Run(Controller().ClaimTierStepRewardRequested(1, 3, nullptr, {}));
    ASSERT_EQ(popups.errors.size(), 1u);
    // The server did answer, so this is not a network error and the popup gets a message.
    EXPECT_FALSE(popups.errors[0].network);
    EXPECT_EQ(popups.errors[0].message, "Error claiming reward.");
    // The failed attempt, tier 1 and step 3, stays in the model under the ids it was requested
    // with.
    EXPECT_EQ(Model().LastClaimAttemptTierId, 1);
    EXPECT_EQ(Model().LastClaimAttemptStepId, 3);
    EXPECT_EQ(ims.events.size(), 1u) << "no 43 for a failed claim";
}

TEST_F(BattlePassControllerTest, AFreePlayersEndedPlanShowsThePopupAndRefreshesAtOnce) {
    ASSERT_TRUE(Await(Controller().InitBattlePass()));
    Controller().OnBattlePassTimerEndedHandler();  // the device clock may be behind
    int completed = 0;
    auto counter = Model().OnPassEndedFlowCompleted.AddScoped([&] { ++completed; });
    // The refresh inside the flow is to fail. Without a new plan the flow counts as completed, and
    // that is what raises the event checked at the end.
    pass.Refuse(Pass::GET_PLAN, 2);
    Run(Controller().ClaimTierStepRewardRequested(1, 1, nullptr, {}));
    // The ended plan is noticed before the claim is sent, so the ended popup takes the claim's
    // place.
    EXPECT_TRUE(pass.Received(Pass::CLAIM).empty());
    EXPECT_EQ(popups.names, (std::vector<std::string>{"bp.ended"}));
    EXPECT_NE(Controller().PassEndedPopupRef(), nullptr) << "refreshed before it closed";
    // One request from the start and one from the refresh. The refresh did not wait for the popup,
    // whose ref is still set.
    EXPECT_EQ(pass.Received(Pass::GET_PLAN).size(), 2u);
    EXPECT_EQ(completed, 1);
}

TEST_F(BattlePassControllerTest, AnEndedPlansPayoutIsShownOnceAndRefreshedAfterBothPopups) {
    // Goods and vault are both filled, so each of the two popups has something to show.
    EndedPlan(json::array({Pass::Coins(50)}), 3);
    // A start that gets an ended plan returns false, yet it still begins the ended flow, whose
    // popups open over the next frames.
    EXPECT_FALSE(Await(Controller().InitBattlePass()));
    EXPECT_TRUE(Logs().Contains("Can't receive plan - InitBattlePass"));
    StepFrames(2);
    EXPECT_EQ(popups.names, (std::vector<std::string>{"bp.completed", "bp.bank"}));
    // The first popup clears away whatever is open. The bank goes to the front of the queue, so
    // that nothing else comes between the two.
    EXPECT_EQ(popups.modes,
              (std::vector<Mode>{Mode::ShowImmediatelyAndRemoveOther, Mode::AddToQueueStart}));
    // Later checks count from here, so they do not depend on how many plan requests the start
    // made.
    const auto plansBefore = pass.Received(Pass::GET_PLAN).size();

    // A second start during the ended popups opens nothing.
    EXPECT_TRUE(Await(Controller().TryStartPassEndedFlow()));
    // The call returns true, as the flow is already running, and the list still holds the first
    // two popups only.
    EXPECT_EQ(popups.shown.size(), 2u);

    // An unrelated minor popup closing sends nothing; the last ended one does.
    Model().OnMinorPopupClosed.Invoke();
    // The bank is still open after this, so the payout is not finished and no plan is requested
    // yet.
    Controller().ClosePassCompletedRewardPopup();
    StepFrames(2);
    EXPECT_EQ(pass.Received(Pass::GET_PLAN).size(), plansBefore);
    pass.Refuse(Pass::GET_PLAN, 2);
    // With the last of the two popups gone the refresh is sent. It runs on its own with no task to
    // await, so the test pumps until the request arrives.
    Controller().CloseBankRewardsPopup();
    EXPECT_TRUE(PumpUntil([&] { return pass.Received(Pass::GET_PLAN).size() == plansBefore + 1; },
                          std::chrono::seconds(10)));
    // The failed refresh does not pay the goods out again.
    EXPECT_FALSE(Model().WereOldGoodsAutoClaimed());
}

}  // namespace

namespace {

// The premium player's progress: both tiers held.
json PremiumProgress() {
    json progress = Pass::DefaultProgress();
    // The second entry is the tier with id 2, so IsTierEligible(2) becomes true. Without this
    // change the ended flow takes the free player's path.
    progress["bTs"][1]["iEe"] = true;
    return progress;
}

TEST_F(BattlePassControllerTest, APremiumPlanEndedWithNothingAwardedRefreshesAndShowsNothing) {
    // The progress is read during the start, so the premium answer has to be in place before it.
    pass.SetAnswer(Pass::GET_PROGRESS, PremiumProgress());
    ASSERT_TRUE(Await(Controller().InitBattlePass()));
    ASSERT_TRUE(Model().IsTierEligible(2));
    int completed = 0;
    auto counter = Model().OnPassEndedFlowCompleted.AddScoped([&] { ++completed; });
    // Neither goods nor a vault: the refresh will bring an ended plan that awards nothing.
    EndedPlan(json(), 0);
    // The model still holds the running plan from the start. It is this call that makes the flow
    // begin.
    Controller().OnBattlePassTimerEndedHandler();
    const auto plans = pass.Received(Pass::GET_PLAN).size();
    EXPECT_TRUE(Await(Controller().TryStartPassEndedFlow())) << "the caller opens nothing";
    // Exactly one refresh. It brings nothing to show, so no popup opens and no completion is
    // raised, yet the result is true.
    EXPECT_EQ(pass.Received(Pass::GET_PLAN).size(), plans + 1);
    StepFrames(2);
    EXPECT_TRUE(popups.shown.empty());
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(Logs().Contains("Starting Pass Ended Flow"));

    // A refresh that brings the awarded goods runs the premium flow with them.
    EndedPlan(json::array({Pass::Coins(80)}), 0);
    EXPECT_TRUE(Await(Controller().TryStartPassEndedFlow()));
    StepFrames(2);
    // The vault is 0 this time, so the rewards popup comes without the bank.
    EXPECT_EQ(popups.names, (std::vector<std::string>{"bp.completed"}));
    // The log counts goods, not coins: one good of 80 coins gives "Goods:1".
    EXPECT_TRUE(Logs().Contains("Starting PassEndedPremiumFlow with Goods:1 and vault awarded: 0"));
}

TEST_F(BattlePassControllerTest, ARefreshAfterTheEndedPopupsThatBringsAPlanRaisesNoCompletion) {
    // Only the vault pays out, so there is no rewards popup before the bank.
    EndedPlan(json(), 2);
    EXPECT_FALSE(Await(Controller().InitBattlePass()));
    StepFrames(2);
    ASSERT_EQ(popups.names, (std::vector<std::string>{"bp.bank"}));
    // As the first popup of the flow the bank now takes the mode that clears the others. Behind
    // the rewards popup it is queued instead.
    EXPECT_EQ(popups.modes, (std::vector<Mode>{Mode::ShowImmediatelyAndRemoveOther}));
    int completed = 0;
    auto counter = Model().OnPassEndedFlowCompleted.AddScoped([&] { ++completed; });
    // Set before the close, because closing the bank sends the refresh that should get this plan.
    AnswerTheNextPlan();
    const auto plans = pass.Received(Pass::GET_PLAN).size();
    Controller().CloseBankRewardsPopup();
    EXPECT_TRUE(PumpUntil([&] { return Model().PlanID() == 2; }, std::chrono::seconds(10)));
    EXPECT_EQ(pass.Received(Pass::GET_PLAN).size(), plans + 1);
    // The completion event belongs to a refresh that brings no plan. Here plan 2 arrived, and the
    // ended state went with the old one.
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(Model().ShouldActivatePassEndedFlow());
}

TEST_F(BattlePassControllerTest, AClaimThatTimesOutShowsTheNetworkPopupWithoutAMessage) {
    ASSERT_TRUE(Await(Controller().InitBattlePass()));
    // Shortened only after the start, so that its own requests run with the usual limits.
    QuarloRestClient::SetTimeoutDurationsGlobally(1, 1);
    // The claim's answer is held back well beyond the timeout just set, so the request ends
    // without one.
    server.DelayAnswers(Pass::CLAIM, 4000, Pass::PREFIX);
    ExpectErrors({"Request timeout"});
    int minor = 0;
    auto counter = Model().OnMinorPopupClosed.AddScoped([&] { ++minor; });
    Run(Controller().ClaimTierStepRewardRequested(1, 2, nullptr, {}));
    server.DelayAnswers(Pass::CLAIM, 0, Pass::PREFIX);
    ASSERT_EQ(popups.errors.size(), 1u);
    EXPECT_TRUE(popups.errors[0].network);
    // A refused claim gives "Error claiming reward." and no network flag. A timeout sets the flag
    // and leaves the message empty.
    EXPECT_EQ(popups.errors[0].message, "");
    EXPECT_EQ(Model().LastClaimAttemptStepId, 2);
    ASSERT_TRUE(popups.errorClose);
    // Called by hand, since the double opens no popup that could be closed.
    popups.errorClose();
    EXPECT_EQ(minor, 1) << "the error popup closes as a minor popup";
    EXPECT_TRUE(ims.events.empty());
}

TEST_F(BattlePassControllerTest, ProductsWithoutBothIdsAreNotRegistered) {
    const int64_t now = BattlePassModel::GetCurrentUnixTimestamp();
    json plan = Pass::DefaultPlan(now - 100, now + 1000);
    // The first product lacks its own id, the second the store's id, and only the third has both.
    // The incomplete ones are skipped one by one, and the start still succeeds.
    plan["tCPe"] = json::array({
        {{"oId", 2}, {"tCt", "4.99"}, {"pId", ""}, {"ePId", "4.99_a_b"}},
        {{"oId", 3}, {"tCt", "1.99"}, {"pId", "bp_x"}, {"ePId", ""}},
        {{"oId", 4}, {"tCt", "2.99"}, {"pId", "bp_y"}, {"ePId", "2.99_c_d"}},
    });
    pass.SetAnswer(Pass::GET_PLAN, plan);
    EXPECT_TRUE(Await(Controller().InitBattlePass()));
    EXPECT_EQ(ims.packages, (std::vector<std::string>{"bp_y|2.99_c_d"}));
}

TEST_F(BattlePassControllerTest, TheTimerEndHoldsOnlyForThePlanItEnded) {
    ASSERT_TRUE(Await(Controller().InitBattlePass()));
    // Marks the current plan as ended, though its end date may still lie ahead.
    Controller().OnBattlePassTimerEndedHandler();
    int completed = 0;
    auto counter = Model().OnPassEndedFlowCompleted.AddScoped([&] { ++completed; });
    // The ended flow's refresh brings the next plan: no completion event.
    AnswerTheNextPlan();
    // Asks for the pass popup and gets the ended one. The refresh within the same call then brings
    // plan 2, which clears the ended state.
    Run(Controller().OpenBattlePassPopup(Mode::AddToQueueEnd));
    EXPECT_EQ(popups.names, (std::vector<std::string>{"bp.ended"}));
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(Model().ShouldActivatePassEndedFlow());
    // So the next opening shows the pass again.
    Run(Controller().OpenBattlePassPopup(Mode::AddToQueueEnd));
    // The list keeps the earlier popup, so the pass shown by the second call is its second entry.
    EXPECT_EQ(popups.names, (std::vector<std::string>{"bp.ended", "bp.main"}));
}

TEST_F(BattlePassControllerTest, HapticsAndClipsNeedTheirServices) {
    // The fixture passes no haptics service. The call only logs that, while a clip without a
    // sounds adapter leaves no trace at all.
    Controller().TryPlayHaptic(QuarloHapticPreset{});
    EXPECT_TRUE(Logs().Contains("Haptics controller is not initialized"));
    Controller().TryPlayClip(nullptr, false);  // no sounds adapter: silent
}

}  // namespace

namespace {

// The smallest template a bundle needs here, a format and a named root.
constexpr const char* kSkinTemplate =
    R"({ "format": "gondel-template/1", "root": { "name": "Skin" } })";

// Tests the skin downloads alone. The paths are written straight into the model, so neither the
// plan nor the rest of the start takes part.
class BattlePassSkinsTest : public BattlePassControllerTest {
protected:
    // Builds a bundle in memory and writes it where the peer serves it, under the path the model
    // will name. The string is made from the whole byte range, so zero bytes in the archive are
    // kept.
    void PutSkin(const std::string& path, const std::string& name) {
        const auto bytes =
            BundleBuilder(name).Asset("Skin", "Template", "s.json", kSkinTemplate).TarGz();
        ASSERT_TRUE(engine::Files::WriteText(PersistentDir() / "cdn" / path,
                                             std::string(bytes.begin(), bytes.end())));
    }
    // One round as the start would run it: both paths are set each time, and the bundles are then
    // fetched, kept or unloaded.
    void Skins(const std::string& lobby, const std::string& popup) {
        Model().LobbyPanelBundlePath = lobby;
        Model().PopupBundlePath = popup;
        Run(Controller().GetSkinBundles());
    }
    // Counts each GET the peer received, whatever its path, so a download from any folder would
    // show.
    std::size_t Gets() const {
        std::size_t count = 0;
        for (const auto& request : peer.Requests(""))
            count += request.method == "GET" ? 1 : 0;
        return count;
    }
};

TEST_F(BattlePassSkinsTest, TheSamePathIsKeptAnEmptyOneUnloadsAndAFailureIsTriedAgain) {
    PutSkin("lobby.tar.gz", "lobby");
    PutSkin("popup.tar.gz", "popup");
    Skins("lobby.tar.gz", "popup.tar.gz");
    ASSERT_NE(Controller().LobbyPanelAssetBundle, nullptr);
    ASSERT_NE(Controller().PopupAssetBundle, nullptr);
    EXPECT_EQ(Model().LasedSavedLobbyPanelBundlePath, "lobby.tar.gz");
    const std::size_t gets = Gets();

    Skins("lobby.tar.gz", "popup.tar.gz");
    EXPECT_EQ(Gets(), gets) << "nothing downloaded again";

    // An empty path drops the loaded bundle. The saved path stays at the last one that was loaded,
    // so it does not tell whether a bundle is held now.
    Skins("", "popup.tar.gz");
    EXPECT_EQ(Controller().LobbyPanelAssetBundle, nullptr);
    EXPECT_EQ(Model().LasedSavedLobbyPanelBundlePath, "lobby.tar.gz");

    ExpectErrors({"missing.tar.gz"});
    Skins("missing.tar.gz", "popup.tar.gz");
    EXPECT_EQ(Controller().LobbyPanelAssetBundle, nullptr);
    // A failed path is not saved. That is what lets the same path be tried again below, once its
    // file exists.
    EXPECT_EQ(Model().LasedSavedLobbyPanelBundlePath, "lobby.tar.gz");
    PutSkin("missing.tar.gz", "late");
    Skins("missing.tar.gz", "popup.tar.gz");
    EXPECT_NE(Controller().LobbyPanelAssetBundle, nullptr) << "the next run tries again";
}

TEST_F(BattlePassSkinsTest, PathsLeavingTheContentHostAreRefusedWithoutARequest) {
    // Both refused paths end in "x", so this one expected text covers the errors of either.
    ExpectErrors({"x"});
    const std::size_t gets = Gets();
    // The first path climbs out of the content folder and the second names another host. Both are
    // turned down before anything is sent, so the GET count stays the same.
    Skins("../x", "https://elsewhere/x");
    EXPECT_EQ(Controller().LobbyPanelAssetBundle, nullptr);
    EXPECT_EQ(Controller().PopupAssetBundle, nullptr);
    EXPECT_EQ(Gets(), gets);
}

}  // namespace

namespace {

TEST_F(BattlePassControllerTest, TheShippedContainerHoldsEveryTemplateAndTheOverlayWrapper) {
    // The types have to be known before the templates are instantiated below, as these name their
    // components by type.
    RegisterBattlePassTypes(engine::Types::Global());
    // The popups' templates carry the pass's views and goods lists.
    RegisterGoodsViewTypes(engine::Types::Global());
    RegisterBattlePassViewTypes(engine::Types::Global());
    // The assets are read from the source tree, so this test checks the shipped files and not the
    // fixture's bare templates.
    engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
    // The overlay's view comes with the platform's types, which the module
    // never links and this test does not register.
    ExpectErrors({"'AdapterOverlayView' is not registered"});
    CatalogueContentContainerAdapter catalogue;
    bool answered = false;
    std::shared_ptr<const BattlePassContentContainer> shipped;
    catalogue.GetContentContainer<BattlePassContentContainer>(
        [&](std::shared_ptr<const BattlePassContentContainer> container) {
            shipped = std::move(container);
            answered = true;
        });
    // The catalogue may answer later, so the test pumps until the callback has run. The flag is
    // kept apart from the pointer, so an answer of null ends the wait and fails on the next line.
    ASSERT_TRUE(PumpUntil([&] { return answered; }, std::chrono::seconds(10)));
    ASSERT_NE(shipped, nullptr);
    using Getter =
        const BattlePassContentContainer::TemplatePtr& (BattlePassContentContainer::*)() const;
    // Goes through the container's getters as member pointers. A template added to the container
    // is only checked here once its getter is in this list.
    for (Getter getter :
         {&BattlePassContentContainer::MainPopup, &BattlePassContentContainer::PassPlanEndedPopup,
          &BattlePassContentContainer::PurchaseActivatePopup,
          &BattlePassContentContainer::PurchaseSuccessfulPopup,
          &BattlePassContentContainer::ThankYouPopup, &BattlePassContentContainer::CompletedPopup,
          &BattlePassContentContainer::PostPurchaseRewardsPopup,
          &BattlePassContentContainer::HowToPlayPopup,
          &BattlePassContentContainer::BonusBankRewardPopup,
          &BattlePassContentContainer::PassEndedRewardPopup,
          &BattlePassContentContainer::OverlayWrapperTemplate}) {
        // The star before the pointer binds first, so this calls the getter on the container
        // itself.
        const auto& popupTemplate = (*shipped.*getter)();
        ASSERT_NE(popupTemplate, nullptr);
        engine::GameObject* instance = popupTemplate->Instantiate(nullptr);
        EXPECT_NE(instance, nullptr) << popupTemplate->Key();
    }
    // The platform's overlay, whose view is the popup handle.
    ASSERT_NE(shipped->OverlayWrapperTemplate(), nullptr);
    EXPECT_EQ(shipped->OverlayWrapperTemplate()->Key(), "SharedContent/OverlayWrapper");
}

}  // namespace

#if GONDEL_DEV_TOOLS
namespace {

// Built only with the developer tools switched on, like the cheats it calls.
TEST_F(BattlePassControllerTest, TheRestoreCheatClosesThePassPopupThenResetsThePlan) {
    ASSERT_TRUE(Await(Controller().InitBattlePass()));
    Run(Controller().OpenBattlePassPopup(Mode::AddToQueueEnd));
    ASSERT_NE(Controller().BattlePassPopupRef(), nullptr);
    Run(Controller().SendTryRestorePlanCheat());
    EXPECT_EQ(Controller().BattlePassPopupRef(), nullptr);
    // The controller also closed the popup itself and did not merely drop its ref.
    EXPECT_EQ(popups.shown[0]->closes, 1);
    EXPECT_EQ(ims.events, (std::vector<std::string>{"44"})) << "closed with its callback";
    // The reset reaches the server once, after the popup is gone.
    EXPECT_EQ(pass.Received(Pass::RESET).size(), 1u);

    // The comms' own reset closes the popup quietly.
    Run(Controller().OpenBattlePassPopup(Mode::AddToQueueEnd));
    Run(Controller().Comms()->TryResetPlanCheat());
    EXPECT_EQ(Controller().BattlePassPopupRef(), nullptr);
    // Still the one "44" from the first part: this way of closing clears the ref without the
    // callback.
    EXPECT_EQ(ims.events.size(), 1u);
}

}  // namespace
#endif
