/*
 * Calls the start-up states of BootstrapperManager one at a time and checks what each leaves
 * behind: stored preferences, log lines, controllers, seam calls and requests at the loopback
 * server. A test normally calls Configure to load a configuration and select the "Local"
 * environment, Machine to get a disabled state machine, and Book to mark the states that the
 * tested one depends on, before it calls the state itself. Several tests run a state twice, as a
 * reload would, to show that nothing is created or subscribed again. The seams and the
 * configuration loader are static and are cleared after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ShippedConfig.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Bundles.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/ProgramFolder.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSActionValue.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "offers/EndlessOffersController.h"
#include "offers/IncrementalOffer.h"
#include "offers/IncrementalOffersController.h"
#include "platform/adapter/IncrementalOffersAdapter.h"
#include "platform/adapter/QuarloAdapter.h"
#include "platform/adapter/QuarloPlatformPurchasingController.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/localisation/QuarloLocalizationController.h"
#include "platform/locator/QO.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/socket/Command.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/startup/BootstrapperManager.h"
#include "platform/startup/CraftingSetupSeam.h"
#include "platform/startup/LobbySetupSeam.h"
#include "platform/startup/QuarloStartupWiring.h"
#include "platform/startup/RegisterStartupTypes.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using namespace std::chrono_literals;

// One start-up state at a time: a machine with the client's states, disabled
// before its first frame (so the machine itself never starts), the states called
// directly, their dependencies booked by hand, against the loopback server.
class StartupStatesTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        BootstrapperManager::registerStartupStates = true;
        RegisterStartupTypes(engine::Types::Global());
    }
    void TearDown() override {
        // The functions the tests put into the seams capture locals such as a RecordingCrafting,
        // which are gone once the test body has ended. They are cleared before the base fixture's
        // teardown so that nothing running there can still call them.
        QuarloConfigManager::SetLoader(nullptr);
        CraftingSetupSeam::ResetModel = nullptr;
        CraftingSetupSeam::CraftingBalance = nullptr;
        CraftingSetupSeam::OnTokenBalanceUpdated = nullptr;
        CraftingSetupSeam::ControllerExists = nullptr;
        CraftingSetupSeam::Initialize = nullptr;
        LobbySetupSeam::Initialize = nullptr;
        FakeServerFixture::TearDown();
    }

    // The shipped configuration with every host on the peer, changed by
    // edit, loaded the way the app loads it.
    void Configure(const std::function<void(engine::Json&)>& edit = {}) {
        // Each call starts again from the shipped file, so the edit of an earlier call does not
        // carry over. A test can therefore undo an edit by calling Configure without one.
        LoadConfigFrom(ShippedConfigOn(peer.BaseUrl(), edit));
        auto load = QuarloConfigManager::LoadGameConfig(false);
        ASSERT_TRUE(StepUntil([&] { return load.Completed(); }, 1s));
        ASSERT_NE(QuarloConfigManager::QuarloConfig(), nullptr);
        // The environment is selected last, because the list of environments is part of the
        // configuration just loaded.
        ASSERT_TRUE(QO::C().Env().SetEnv("Local"));
    }
    // A machine with the client's states that never starts by itself.
    BootstrapperManager& Machine() {
        // Each call makes a further object with its own machine. What was booked on an earlier
        // machine does not count for the new one, which is why tests that loop over cases call
        // Book again in each round.
        engine::GameObject* object = engine::GameObject::Create("Bootstrapper");
        auto& machine = object->AddComponent<BootstrapperManager>();
        machine.SetEnabled(false);
        return machine;
    }
    static void Book(BootstrapperManager& machine, std::vector<std::string> names) {
        for (const auto& name : names)
            machine.MarkStateAsCompleted(name);
    }
    // The bug reports the peer received.
    int Reports() const { return static_cast<int>(server.Received("saveLog").size()); }
};

TEST_F(StartupStatesTest, EndpointTimeoutsTakeTheIntegerEntriesAndKeepTheMapOnBadText) {
    struct Case {
        std::string setting;
        std::map<std::string, int32_t> expected;
        std::string logged;
    };
    // A map that is already filled tells "left alone" apart from "cleared"; starting from an empty
    // map, both would look the same.
    const std::map<std::string, int32_t> earlier{{"earlier", 3}};
    // Missing or unreadable text keeps the earlier map whole, while a readable object replaces it
    // and is not merged into it. In the last case login stays at 20, "ten" and 2.5 are dropped for
    // not being integers, and "earlier" is gone although only one entry was usable.
    const std::vector<Case> cases{
        {"", earlier, ""},
        {"not json", earlier,
         "Endpoint custom timeouts remote config contains an invalid json:\nnot json"},
        {R"({"login": 20, "php/trackEvent": 4})", {{"login", 20}, {"php/trackEvent", 4}}, ""},
        {R"({"login": 20, "slow": "ten", "half": 2.5})",
         {{"login", 20}},
         "Endpoint custom timeout 'slow' is not an integer and is skipped"},
    };
    ExpectErrors({"invalid json"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // The timeouts are static, so each case has to put the starting map back; otherwise it
        // would begin with the result of the case before.
        QuarloRestClient::SetEndpointCustomTimeouts(earlier);
        // An empty setting stands for a key that the remote service does not deliver at all, not
        // for a key with an empty text.
        const engine::Json values = c.setting.empty()
                                        ? engine::Json::object()
                                        : engine::Json{{"EndpointTimeouts_Prod", c.setting}};
        // The app-settings service, which the shipped configuration names,
        // keys its values by environment.
        device.SetRemoteValues(FakeDevice::Remote::AppSettings, values);
        Configure();
        BootstrapperManager& machine = Machine();
        Book(machine, {"StateLoadRemoteConfig"});
        EXPECT_TRUE(Await(machine.StateSetupEndpointCustomTimeouts()));
        EXPECT_EQ(QuarloRestClient::EndpointCustomTimeouts(), c.expected);
        if (!c.logged.empty()) {
            EXPECT_TRUE(Logged(c.logged));
        }
    }
}

TEST_F(StartupStatesTest, DefaultHapticsApplyOnlyWithoutAStoredChoice) {
    struct Case {
        std::optional<int32_t> stored;
        int32_t expected;
    };
    // The configured default is on in all three cases, so {0, 0} is the telling one: a stored
    // "off" has to survive. Without a stored value the default is written as 1, and {1, 1} shows
    // that a stored "on" stays.
    for (const Case& c : std::vector<Case>{{std::nullopt, 1}, {0, 0}, {1, 1}}) {
        SCOPED_TRACE(c.stored.value_or(-1));
        // The key is deleted in every round, so that the case without a stored choice finds none
        // whatever ran before it.
        engine::Prefs::Store().DeleteKey(BootstrapperManager::PREFS_HAPTICS_ENABLED);
        if (c.stored)
            engine::Prefs::Store().SetInt(BootstrapperManager::PREFS_HAPTICS_ENABLED, *c.stored);
        Configure([](engine::Json& doc) { doc["game"]["enableHapticsByDefaultAndroid"] = true; });
        Machine().StateDefaultHapticsSetup();
        // The fallback of -1 equals none of the expected values, so a state that stored nothing
        // fails the first case and is not mistaken for "off".
        EXPECT_EQ(engine::Prefs::Store().GetInt(BootstrapperManager::PREFS_HAPTICS_ENABLED, -1),
                  c.expected);
    }
}

TEST_F(StartupStatesTest, AStoredLanguageWinsOverTheConfiguredDefault) {
    struct Case {
        std::string stored;
        std::string expected;
    };
    peer.ServeFolder("/cdn", std::filesystem::path(GONDEL_SOURCE_DIR) / "tests/fixtures/peer/cdn");
    // Both folders are served under the same "/cdn" prefix, so the localisation setup can ask one
    // host for files from either.
    peer.ServeFolder("/cdn", engine::ProgramFolder() / "peer" / "cdn");
    for (const Case& c : std::vector<Case>{{"", "en"}, {"Spanish", "Spanish"}}) {
        SCOPED_TRACE(c.stored);
        if (c.stored.empty())
            engine::Prefs::Store().DeleteKey("LastKnownLang");
        else
            engine::Prefs::Store().SetString("LastKnownLang", c.stored);
        // ShippedConfigOn runs this edit after it has put every server on the plain base address,
        // so the "/cdn" ending set here for the one server named "CDN" is not overwritten.
        Configure([&](engine::Json& doc) {
            doc["game"]["defaultLanguage"] = "en";
            for (auto& env : doc["envs"]["envsList"])
                for (auto& server : env["servers"])
                    if (server["name"] == "CDN")
                        server["host"] = peer.BaseUrl() + "/cdn";
        });
        BootstrapperManager& machine = Machine();
        Book(machine, {"StateSetupEndpointCustomTimeouts", "StateRestClientSetup"});
        EXPECT_TRUE(Await(machine.StateLocalizationSetup()));
        ASSERT_NE(QO::C().Localization(), nullptr);
        // The two values differ in form, "en" being a code and "Spanish" a name, and each comes
        // back just as it was configured or stored.
        EXPECT_EQ(QO::C().Localization()->CurrentLanguage(), c.expected);
    }
}

TEST_F(StartupStatesTest, ABlankCloudProjectSkipsTheCloudServiceSilently) {
    Configure([](engine::Json& doc) { doc["game"]["cloudProjectID"] = " "; });
    // Counted after Configure, so that lines logged while loading the configuration are not held
    // against the method.
    const size_t lines = Logs().Lines().size();
    auto init = Machine().InitializeCloudRemoteConfigAsync(1.0f);
    // No frame is stepped between the call and this check, so with a blank project the method has
    // to finish before it waits for anything.
    EXPECT_TRUE(init.Completed());
    for (const auto& call : device.Calls())
        EXPECT_EQ(call.rfind("Cloud", 0), std::string::npos) << call;
    EXPECT_EQ(Logs().Lines().size(), lines);
}

TEST_F(StartupStatesTest, ACollisionPairEnablesEachLayerOfOneWithEachOfTheOtherInBothSystems) {
    Configure([](engine::Json& doc) {
        // The groups are bit masks. The first has bits 8 and 9 set (256 + 512 = 768), the second
        // has bit 10 (1024). Two layers against one make two pairs, and each pair goes to both
        // physics systems, which gives the four lines counted below.
        doc["physics"]["collisionPairs"] = engine::Json::array(
            {{{"LayerGroupOne", (1 << 8) | (1 << 9)}, {"LayerGroupTwo", 1 << 10}}});
    });
    Machine().StatePhysicsSetup();
    const auto lines = LinesWith("SetLayerCollision(");
    // The count rules out further pairs, such as 8 with 9 inside one group; the loop after it
    // checks that the four lines are the right ones.
    EXPECT_EQ(lines.size(), 4u);
    for (const char* line :
         {"Physics.SetLayerCollision(8, 10, true)", "Physics.SetLayerCollision(9, 10, true)",
          "Physics2D.SetLayerCollision(8, 10, true)", "Physics2D.SetLayerCollision(9, 10, true)"})
        EXPECT_TRUE(Logged(line)) << line;
}

TEST_F(StartupStatesTest, TheLocalBundleLoadsOnceAndABlankNameIsOnlyNoted) {
    engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
    Configure([](engine::Json& doc) { doc["ims"]["_localBundleNameAndroid"] = "  "; });
    // The state succeeds for a blank name, a loaded bundle and a refused name alike, so start-up
    // goes on without the bundle. Only the log and the list of loaded bundles tell the cases
    // apart.
    EXPECT_TRUE(Await(Machine().StateLoadLocalBundle()));
    EXPECT_TRUE(Logged("Failed to found local bundle at your platform."));
    EXPECT_TRUE(engine::Bundles::Loaded().empty());

    // Reads the shipped file again without an edit, which brings the real bundle name back.
    Configure();
    EXPECT_TRUE(Await(Machine().StateLoadLocalBundle()));
    // Again, as after a reload: still one bundle, no refusal.
    EXPECT_TRUE(Await(Machine().StateLoadLocalBundle()));
    ASSERT_EQ(engine::Bundles::Loaded().size(), 1u);
    EXPECT_EQ(engine::Bundles::Loaded().front()->Name(), "ims_local");
    // This has to be checked before the "../ims_local" step below, which logs this very message.
    EXPECT_FALSE(Logged("Failed to load local asset bundle"));

    // A name that reaches out of the assets folder is not read.
    Configure([](engine::Json& doc) { doc["ims"]["_localBundleNameAndroid"] = "../ims_local"; });
    EXPECT_TRUE(Await(Machine().StateLoadLocalBundle()));
    EXPECT_TRUE(Logged("Failed to load local asset bundle."));
}

TEST_F(StartupStatesTest, ASignedInUserIsASuccessWithoutARequest) {
    Configure();
    BootstrapperManager& machine = Machine();
    // A real login through the user controller comes first, so the state later finds a user who is
    // already signed in.
    auto first = QuarloStartupWiring::User().AttemptLoginMultipleTimes(3);
    ASSERT_TRUE(Await(first).first);
    ASSERT_NE(QO::M().User(), nullptr);
    Book(machine,
         {"StateStartLoginReportTimer", "StateUpdateAnalyticsConfig", "StateRestClientSetup",
          "StateSetupEndpointCustomTimeouts", "StateTrackingSetup"});
    EXPECT_TRUE(Await(machine.StateLogin()));
    // The one request is that of the first login; had the state logged in again, there would be
    // two.
    EXPECT_EQ(server.Received("login").size(), 1u);
}

TEST_F(StartupStatesTest, TheConfiguredCraftingKindConvertsToTheModulesKind) {
    using Kind = CraftingSetupSeam::ControllerType;
    // The kinds do not map one to one: 0 becomes Evergreen, while 1 and 2 both become Social.
    // Casting from numbers also fixes the numeric values themselves, so reordering the enum would
    // show up here.
    EXPECT_EQ(
        BootstrapperManager::ConvertCraftingControllerType(static_cast<CraftingControllerType>(0)),
        Kind::Evergreen);
    EXPECT_EQ(
        BootstrapperManager::ConvertCraftingControllerType(static_cast<CraftingControllerType>(1)),
        Kind::Social);
    EXPECT_EQ(
        BootstrapperManager::ConvertCraftingControllerType(static_cast<CraftingControllerType>(2)),
        Kind::Social);
}

// A crafting module that records what the start-up asks of it.
struct RecordingCrafting {
    int resets = 0;
    // Starts false and is set by Initialize, so a second run of the state finds a controller and
    // has no reason to make another.
    bool exists = false;
    std::vector<CraftingSetupSeam::ControllerType> made;
    std::optional<std::string> host;
    QuarloAdapter* adapter = nullptr;
    // The seam hands out a pointer to this event, so the recorder has to stay where it is for as
    // long as a handler may be added or the event invoked.
    engine::Event<> balanceChanged;
    int64_t balance = 0;

    // The functions capture this, so the recorder must neither be moved nor copied after the call,
    // and it has to outlive every use of the seams.
    void Install() {
        CraftingSetupSeam::ResetModel = [this] { ++resets; };
        CraftingSetupSeam::CraftingBalance = [this] {
            // The balance is read when the seam is called. A test therefore sets the field first
            // and then invokes balanceChanged to announce it.
            return CraftingSetupSeam::Balance{"CK", balance};
        };
        CraftingSetupSeam::OnTokenBalanceUpdated = [this] { return &balanceChanged; };
        CraftingSetupSeam::ControllerExists = [this] { return exists; };
        CraftingSetupSeam::Initialize =
            [this](CraftingSetupSeam::ControllerType kind, QuarloAdapter& platformAdapter,
                   IQuarloHapticsController&, const std::optional<std::string>& restHost) {
                made.push_back(kind);
                adapter = &platformAdapter;
                host = restHost;
                exists = true;
            };
    }
};

TEST_F(StartupStatesTest, CraftingIsSetUpOnceAndItsBalanceReachesTheSignedInUser) {
    Configure([](engine::Json& doc) { doc["game"]["_craftingControllerType"] = "Social"; });
    RecordingCrafting crafting;
    crafting.Install();
    BootstrapperManager& machine = Machine();
    machine.StateCraftingSetup();
    ASSERT_EQ(crafting.made.size(), 1u);
    EXPECT_EQ(crafting.made.front(), CraftingSetupSeam::ControllerType::Social);
    EXPECT_EQ(crafting.host, std::optional<std::string>(peer.BaseUrl()));
    EXPECT_EQ(crafting.adapter, &QuarloAdapter::Instance());
    // Again, as after a reload: a fresh model, the controller kept, one
    // handler.
    machine.StateCraftingSetup();
    // Two resets against one controller made: the model is renewed on each run, while Initialize
    // is skipped as soon as ControllerExists answers true.
    EXPECT_EQ(crafting.resets, 2);
    EXPECT_EQ(crafting.made.size(), 1u);
    EXPECT_EQ(crafting.balanceChanged.Count(), 1u);

    // Before login the balance goes nowhere; after, into the user's.
    crafting.balance = 7;
    crafting.balanceChanged.Invoke();
    // The handler was subscribed before there was any user, so it has to look the user up at each
    // change. That is how the next balance arrives without the state being run again.
    ASSERT_TRUE(Await(QuarloStartupWiring::User().AttemptLoginMultipleTimes(3)).first);
    crafting.balance = 42;
    crafting.balanceChanged.Invoke();
    // The amounts differ, 7 before the login and 42 after it, so this value can only come from the
    // second change.
    EXPECT_EQ(QO::M().User()->GetBalance("CK"), 42);
}

TEST_F(StartupStatesTest, UnsetModuleSeamsLeaveTheirStatesSuccessfulAndIdle) {
    Configure();
    BootstrapperManager& machine = Machine();
    // No seam is set at this point, so both calls have to notice the empty functions and return;
    // calling an empty std::function would throw.
    machine.StateCraftingSetup();
    machine.StateLobbySetup();
    // And a set one is called at once.
    int lobby = 0;
    LobbySetupSeam::Initialize = [&](QuarloAdapter& adapter) {
        EXPECT_EQ(&adapter, &QuarloAdapter::Instance());
        ++lobby;
    };
    machine.StateLobbySetup();
    EXPECT_EQ(lobby, 1);
}

// Holds its queue until released, as a match step does while it animates.
class HoldingCommand : public Command {
public:
    // Execute returns at once but never releases the queue, so returning from a command does not
    // by itself let the next one run.
    void Execute(const MMessage&) override { ++ran; }
    QueueTypes QueueType() const override { return QueueTypes::Game; }
    int ran = 0;
};

TEST_F(StartupStatesTest, TheSocketSeamsGiveTheLocalEndpointAndALockTimeOutIsFiledAtThePeer) {
    Configure();
    // The machine is made but none of its states is called, so the settings and the bug reporter
    // below do not depend on a state having run.
    Machine();
    const std::optional<QuarloSocketSettings> socket = QuarloSocketSettings::OfCurrentEnvironment();
    ASSERT_TRUE(socket.has_value());
    EXPECT_EQ(socket->host, "127.0.0.1");
    EXPECT_EQ(socket->port, 18081);
    EXPECT_EQ(socket->disconnectThreshold, 10);
    EXPECT_EQ(socket->reconnectionAttemptsThreshold, 3);
    EXPECT_EQ(socket->reconnectInterval, 500);
    EXPECT_FLOAT_EQ(socket->gameQueueLockTime, 5.0f);
    ASSERT_TRUE(QuarloSocketServerCommandManager::BugReporter);
    // The answer is prepared before any command runs, so it is in place when the time-out files
    // its report.
    server.AnswerWith("saveLog", FakeGameServer::Success());

    // A Game command that never releases its queue: the second one waits
    // until the lock time (the environment's 5 s) runs out.
    QuarloSocketServerCommandManager& commands = QuarloSocketServerCommandManager::Instance();
    // One object serves both messages, so ran counts the two executions together: 1 while the
    // queue is held, 2 after the lock has run out.
    auto holding = std::make_shared<HoldingCommand>();
    ASSERT_TRUE(commands.RegisterCommand("T1", holding));
    commands.ExecuteCommand(MMessage("T1"));
    commands.ExecuteCommand(MMessage("T1"));
    // The two waits lie on either side of the 5 s lock time. After 4 s the queue is still held and
    // nothing is filed; after 4 + 2 = 6 s the lock has run out, the second command has run and the
    // time-out is reported.
    StepFor(4s);
    EXPECT_EQ(holding->ran, 1);
    EXPECT_EQ(Reports(), 0);
    StepFor(2s);
    EXPECT_EQ(holding->ran, 2);
    // The report travels to the peer as a request of its own, so it is waited for and not expected
    // at once.
    ASSERT_TRUE(PumpUntil([&] { return Reports() == 1; }, 5s));
    EXPECT_EQ(server.Received("saveLog").front()["tId"], "Release Queue Lock Timeout");
}

TEST_F(StartupStatesTest,
       FeatureStatesSetUpMessagingPurchasingAndOffersOnceWithThePlatformAdapter) {
    engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
    engine::Assets::ReadCatalog();
    Configure();
    server.AnswerWith("saveLog", FakeGameServer::Success());
    QuarloAdapter& adapter = QuarloAdapter::Instance();
    BootstrapperManager& machine = Machine();
    // Booked ahead of both runs, so the states that depend on these three can be called directly
    // without waiting for the machine.
    Book(machine, {"StateImsSetup", "StatePurchasingSetup", "StateUpdateAnalyticsConfig"});
    IncrementalOffersController* offers = nullptr;
    // Twice, as after a reload: the same objects, nothing subscribed twice.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        machine.StateImsSetup();
        EXPECT_TRUE(QO::C().IMS().IsInitialized());
        EXPECT_TRUE(Await(machine.StatePurchasingSetup()));
        EXPECT_EQ(QuarloPurchasingController::Instance(), &QO::C().Purchasing());
        EXPECT_TRUE(Await(machine.StateSetupPellixPurchaseEvents()));
        EXPECT_TRUE(Await(machine.StateIncrementalOffersSetup()));
        EXPECT_TRUE(Await(machine.StateEndlessOffersSetup()));
        EXPECT_TRUE(Await(machine.StateLoadSharedContentContainer()));
        if (run == 0)
            offers = IncrementalOffersController::Instance();
        // An ASSERT, because offers is dereferenced after the loop.
        ASSERT_NE(offers, nullptr);
        EXPECT_EQ(IncrementalOffersController::Instance(), offers);
    }
    // The incremental offers take their own adapter for goods and messages,
    // the platform adapter for the rest; the endless offers take the latter.
    auto* offersAdapter = dynamic_cast<IncrementalOffersAdapter*>(offers->GoodsGameAdapter());
    ASSERT_NE(offersAdapter, nullptr);
    // The same object has to serve both roles; a second adapter of the same type would pass the
    // cast but fail this comparison.
    EXPECT_EQ(dynamic_cast<IncrementalOffersAdapter*>(offers->ImsGameAdapter()), offersAdapter);
    ASSERT_NE(EndlessOffersController::Instance(), nullptr);
    EXPECT_EQ(EndlessOffersController::Instance()->GoodsGameAdapter(),
              static_cast<IGoodsGameAdapter*>(&adapter));
    EXPECT_NE(adapter.GetSharedContentContainer(), nullptr);

    // A failed purchase is filed once, and ends the offer's step once. Its
    // result popup cannot show here: this world has no popups manager, nor
    // the game's types that its shipped template names.
    ExpectErrors({"No popups manager - cannot show popups.",
                  "The purchase result popup Gondel/PurchaseFailedPopup could not be shown.",
                  "component type 'GondelPurchaseFailedPopupView' is not registered",
                  "Direct buy: the zone has no package at action 0."});
    // A step whose purchase cannot start keeps the offer executing until the
    // purchase's failure reaches it.
    IMSInteractionZone::Fields fields;
    fields.id = "io_zone";
    fields.templateId = "FBB";
    // The only action is a direct buy whose "gLt" list is empty. No package can be found at action
    // 0, so the purchase never starts, which is the last of the errors announced above.
    fields.actions = std::vector<std::shared_ptr<IMSAction>>{std::make_shared<IMSAction>(
        IncrementalOffersController::ACTION_DIRECT_BUY,
        std::vector<std::shared_ptr<const IMSActionValue>>{},
        std::make_shared<engine::Json>(engine::Json{{"gLt", engine::Json::array()}}))};
    fields.optionalParams = IMSInteractionZone::OptionalParamMap{{"stp", "0"}};
    auto zone = std::make_shared<IMSInteractionZone>(std::move(fields));
    auto model = offers->GetOrAddModel(*zone);
    ASSERT_TRUE(model->SetModelData(zone));
    offers->ExecuteOfferAction(model, 0);
    EXPECT_TRUE(offers->IsExecuting());
    // The failure is raised by hand on the shared event, since no purchase is running that could
    // raise it. The set-up ran twice, so a handler subscribed twice would file two reports here.
    QO::C().Purchasing().OnPurchaseFailed.Invoke(PurchaseFailure::UserCancelled);
    EXPECT_FALSE(offers->IsExecuting());
    ASSERT_TRUE(PumpUntil([&] { return Reports() >= 1; }, 5s));
    // The wait above ends with the first report. The extra second gives a duplicate time to arrive
    // before the count is checked for exactly one.
    StepFor(1s);
    EXPECT_EQ(Reports(), 1);
    EXPECT_EQ(server.Received("saveLog").front()["tId"],
              QuarloPlatformPurchasingController::PURCHASE_FAILED_TITLE);
}

}  // namespace
