/*
 * Serves small bundles from a temporary folder over a local fake server and checks which popups
 * the race view manager shows and closes for them. SetUp registers a probe component, writes one
 * bundle each for join, race and button, and initializes the race controller with recording
 * adapters, from which the manager under test is taken. Three records carry the results: the calls
 * made on the popup adapter, the log of shown and closed handles, and the static list of models
 * that reached the probes. The last test goes through the controller and a fake race server, so
 * that the change of race comes from a server answer.
 */
#include "race/RaceViewManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/storage/Files.h"
#include "race/QuarloRaceController.h"
#include "race/model/IModelReceiver.h"
#include "race/model/RaceModel.h"
#include "support/BundleBuilder.h"
#include "support/NullGeneralAdapter.h"
#include "support/RecordingPopupAdapter.h"
#include "support/fake_server/FakeRaceServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

// A view of a race popup: records the model it was given, with its name.
class ReceiverProbe : public engine::Component, public race::IModelReceiver {
public:
    void Initialize(RaceModel& model) override {
        // One line per call, such as "join 7", so a single comparison covers which views were
        // reached, in what order and with which race.
        given.push_back(GameObject().Name() + " " + std::to_string(model.RaceEventId));
    }
    // Static because the engine creates the probes from the type name in the template, which
    // leaves the test no instance to ask. It outlives each test, so SetUp clears it.
    static std::vector<std::string> given;
};
std::vector<std::string> ReceiverProbe::given;

// One popup handle: its content is the adapter's, Close is recorded.
class ProbePopup : public IQuarloPopupRef {
public:
    ProbePopup(engine::GameObject* content, std::vector<std::string>* log, std::string name)
        : m_content(content), m_log(log), m_name(std::move(name)) {}
    // Only records, and neither frees the content nor remembers the call. A second Close on the
    // same handle would therefore show up as a second log line.
    void Close() override { m_log->push_back("Close " + m_name); }
    void AddContent(engine::GameObject*) override {}
    engine::GameObject* Content() const override { return m_content; }
    engine::GameObject* RootObject() const override { return m_content; }

private:
    engine::GameObject* m_content;
    std::vector<std::string>* m_log;
    std::string m_name;
};

class CdnGeneralAdapter : public NullGeneralAdapter {
public:
    std::optional<std::string> GetCdnBasePath() override { return cdn; }
    // Filled in by SetUp, since the address is known only once the fake server runs.
    std::optional<std::string> cdn;
};

// A popup template whose root and inactive child are race views.
std::string PopupTemplate(const std::string& name) {
    // The name goes into the JSON unescaped, so it must hold no quotes or backslashes. The root
    // carries the bundle's name, which lets a test tell from the content which bundle was opened.
    // The inactive child shows whether views that are switched off get the model too.
    return R"({ "format": "gondel-template/1", "root": { "name": ")" + name +
           R"(", "components": [ { "type": "RaceTest.Receiver" } ],
             "children": [ { "name": "Hidden", "active": false,
                             "components": [ { "type": "RaceTest.Receiver" } ] } ] } })";
}

class RaceViewManagerTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        ReceiverProbe::given.clear();
        ASSERT_TRUE(engine::Files::CreateDirectories(PersistentDir() / "cdn"));
        // Must match the type string in PopupTemplate and be registered before a bundle is opened.
        engine::Types::Global().Component<ReceiverProbe>("RaceTest.Receiver");
        for (const char* name : {"join", "race", "button"})
            Put(std::string(name) + ".tar.gz", name);
        peer.ServeFolder("/cdn", PersistentDir() / "cdn");
        general.cdn = peer.BaseUrl() + "/cdn";
        // The adapter gets a raw pointer, so the fixture owns the handles. Each sits behind a
        // unique_ptr, which keeps its address valid when the vector grows.
        popups.makeOverlay = [this](engine::GameObject* content) -> IQuarloPopupRef* {
            shown.push_back(std::make_unique<ProbePopup>(content, &log, content->Name()));
            log.push_back("Show " + content->Name());
            return shown.back().get();
        };
        QuarloRaceController::Initialize(&general, nullptr, nullptr, nullptr, nullptr, &popups,
                                         nullptr, peer.BaseUrl(), nullptr);
        // Points into the controller's instance, so it is fetched only after Initialize.
        views = &QuarloRaceController::Instance()->ViewManager();
        model.RaceEventId = 7;
        model.JoinRaceBundleSource = "join.tar.gz";
        model.RaceBundleSource = "race.tar.gz";
        model.LobbyButtonBundleSource = "button.tar.gz";
    }

    void Put(const std::string& path, const std::string& name) {
        const auto bytes =
            BundleBuilder(name).Asset(name, "Template", "t.json", PopupTemplate(name)).TarGz();
        // The archive is binary, but the string is built from an iterator range, so zero bytes
        // inside it are kept.
        ASSERT_TRUE(engine::Files::WriteText(PersistentDir() / "cdn" / path,
                                             std::string(bytes.begin(), bytes.end())));
    }
    // Compared before and after a step, this tells whether the step sent a GET at all.
    std::size_t Gets() const {
        std::size_t count = 0;
        for (const auto& request : peer.Requests(""))
            count += request.method == "GET" ? 1 : 0;
        return count;
    }

    CdnGeneralAdapter general;
    RecordingPopupAdapter popups;
    std::vector<std::unique_ptr<ProbePopup>> shown;
    std::vector<std::string> log;
    RaceModel model;
    RaceViewManager* views = nullptr;
};

TEST_F(RaceViewManagerTest, TheStatusPicksTheBundleAndEveryViewGetsTheModel) {
    // Only PendingOrUnassigned leads to the join bundle; the other three statuses share the race
    // bundle.
    const std::vector<std::pair<RaceStatus, std::string>> rows = {
        {RaceStatus::PendingOrUnassigned, "join"},
        {RaceStatus::Completed, "race"},
        {RaceStatus::Ended, "race"},
        {RaceStatus::InProgress, "race"},
    };
    for (const auto& [status, bundle] : rows) {
        SCOPED_TRACE(bundle);
        model.RaceStatus = status;
        // A new id for each row (8, 9, 10, 11) makes every open a first one. With one id the later
        // rows would run the replacement path that the next test covers.
        model.RaceEventId += 1;
        ReceiverProbe::given.clear();
        popups.calls.clear();
        Await(views->OpenPopup(model, QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers));
        ASSERT_FALSE(popups.overlays.empty());
        const auto& overlay = popups.overlays.back();
        EXPECT_EQ(overlay.title, "");
        EXPECT_TRUE(overlay.showCloseButton);
        EXPECT_EQ(overlay.addMode, QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers);
        EXPECT_FALSE(overlay.darken.has_value());
        EXPECT_FALSE(overlay.block.has_value());
        EXPECT_EQ(overlay.content->Name(), bundle);
        // The loading popup must still be up when the overlay is shown and go only afterwards, so
        // the order matters as much as the calls.
        EXPECT_EQ(popups.calls,
                  (std::vector<std::string>{"ShowLoading", "ShowOverlay", "CloseLoading"}));
        const std::string id = std::to_string(model.RaceEventId);
        // The root gets the model before its inactive child, each exactly once. For the first row
        // that is "join 8", then "Hidden 8".
        EXPECT_EQ(ReceiverProbe::given,
                  (std::vector<std::string>{bundle + " " + id, "Hidden " + id}));
        EXPECT_TRUE(views->HasPopup(model.RaceEventId));
    }
    const auto button = Await(views->GetLobbyButtonObject(model));
    ASSERT_NE(button, nullptr);
}

// Both opens use race 7, so the second replaces the first. The new popup has to be up before the
// old one closes, hence "Show race" ahead of "Close join".
TEST_F(RaceViewManagerTest, AReopenedRaceShowsTheNewPopupThenClosesTheOld) {
    model.RaceStatus = RaceStatus::PendingOrUnassigned;
    Await(views->OpenPopup(model, QuarloPopupAddMode::AddToQueueEnd));
    model.RaceStatus = RaceStatus::InProgress;
    Await(views->OpenPopup(model, QuarloPopupAddMode::ShowImmediatelyAndKeepOther));
    EXPECT_EQ(log, (std::vector<std::string>{"Show join", "Show race", "Close join"}));

    views->ClosePopup(99);  // no popup: nothing
    views->ClosePopup(7);
    // The first call removed the entry, so this one must add no further "Close race" line.
    views->ClosePopup(7);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Show join", "Show race", "Close join", "Close race"}));
    EXPECT_FALSE(views->HasPopup(7));
}

TEST_F(RaceViewManagerTest, ABundleThatCannotBeHadShowsNothing) {
    ExpectErrors({"Failed getting asset bundle.", "Cannot find asset bundle file", "x"});
    // The first path is well formed but has no file on the server. The others climb out of the
    // base folder, start at the root or name another host.
    const std::vector<std::string> paths = {"missing.tar.gz", "../x", "/x", "https://elsewhere/x"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        model.RaceStatus = RaceStatus::InProgress;
        model.RaceBundleSource = path;
        model.LobbyButtonBundleSource = path;
        popups.calls.clear();
        // Taken before both the popup and the button load, so the check at the end of the loop
        // covers the two together.
        const std::size_t gets = Gets();
        Await(views->OpenPopup(model, QuarloPopupAddMode::AddToQueueEnd));
        // The loading popup is closed on failure as well; otherwise it would stay on screen with
        // nothing behind it.
        EXPECT_EQ(popups.calls, (std::vector<std::string>{"ShowLoading", "CloseLoading"}));
        EXPECT_FALSE(views->HasPopup(model.RaceEventId));
        EXPECT_EQ(Await(views->GetLobbyButtonObject(model)), nullptr);
        // The missing file is left out because it takes a request to find out that it is missing.
        if (path != "missing.tar.gz") {
            EXPECT_EQ(Gets(), gets) << "refused before any request";
        }
    }
    EXPECT_TRUE(popups.overlays.empty());
    EXPECT_TRUE(ReceiverProbe::given.empty());
}

TEST_F(RaceViewManagerTest, AnOverlayTheAdapterCannotShowRegistersNothing) {
    ExpectErrors({"could not be shown"});
    popups.makeOverlay = nullptr;  // null handle
    Await(views->OpenPopup(model, QuarloPopupAddMode::AddToQueueEnd));
    // The bundle did load and the overlay was asked for; only the handle came back null. The race
    // must then stay unregistered and its views must not get the model.
    EXPECT_EQ(popups.calls,
              (std::vector<std::string>{"ShowLoading", "ShowOverlay", "CloseLoading"}));
    EXPECT_FALSE(views->HasPopup(model.RaceEventId));
    EXPECT_TRUE(ReceiverProbe::given.empty());
    EXPECT_EQ(LinesWith("could not be shown").size(), 1u);
}

TEST_F(RaceViewManagerTest, AJoinClosesTheJoinPopupAndOpensTheRacePopupOfTheNewRace) {
    FakeRaceServer race{server};
    engine::Json pending = FakeRaceServer::DefaultProgress();
    pending["raceClientStateMark"] = "P";
    pending["bundleAssets"] = {"button.tar.gz", "join.tar.gz", "race.tar.gz"};
    // A copy of the pending answer that differs in the state mark and the race id, so the join
    // moves the player from race 101 to race 202.
    engine::Json joined = pending;
    joined["raceClientStateMark"] = "I";
    joined["gameEventMark"] = 202;
    race.SetAnswer(FakeRaceServer::GET_PROGRESS, pending);
    race.SetAnswer(FakeRaceServer::ASSIGN, joined);
    QuarloRaceController& controller = *QuarloRaceController::Instance();
    // The plan is fetched before its progress, and the model is taken from the plan only after
    // both.
    Await(controller.GetRacePlan());
    Await(controller.GetPlanProgress());
    // A reference, so the popup and the join work on the model the controller holds and not on a
    // copy.
    RaceModel& held = controller.GetPlanByIndex(0)->RaceModel();

    Await(controller.OpenFeaturePopup(held, QuarloPopupAddMode::AddToQueueEnd));
    EXPECT_EQ(ReceiverProbe::given, (std::vector<std::string>{"join 101", "Hidden 101"}));
    Await(controller.AssignUserToRace(held, QuarloPopupAddMode::ShowImmediatelyAndKeepOther));
    // Pumps frames until the third log line is there, for at most ten seconds of real time.
    ASSERT_TRUE(PumpUntil([&] { return log.size() >= 3; }, std::chrono::seconds(10)));
    // The reverse of a reopened race: the id changes from 101 to 202, and the old popup closes
    // before the new one shows.
    EXPECT_EQ(log, (std::vector<std::string>{"Show join", "Close join", "Show race"}));
    EXPECT_EQ(popups.overlays.back().addMode, QuarloPopupAddMode::ShowImmediatelyAndKeepOther);
    EXPECT_FALSE(views->HasPopup(101));
    EXPECT_TRUE(views->HasPopup(202));
    // The join views are not given the model a second time; race 202 reaches only the views of the
    // race bundle.
    EXPECT_EQ(ReceiverProbe::given,
              (std::vector<std::string>{"join 101", "Hidden 101", "race 202", "Hidden 202"}));
}

}  // namespace
