/*
 * Runs the join popup of a race from a loaded plan to its closing, against a fake race server and
 * bundles served from a local folder. SetUp fixes the clock, registers the view types and
 * initializes the controller with recording adapters. Open then sets the server's answers, loads
 * plan and progress, and asks the controller for the popup. Showing and closing are written to one
 * shared log, which the tests compare as a whole, so an extra or missing step fails them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/storage/ProgramFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/contract/ICommsGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "race/QuarloRaceController.h"
#include "race/model/RacePlanModel.h"
#include "race/views/JoinRacePopupView.h"
#include "race/views/RegisterRaceViewTypes.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/NullGeneralAdapter.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/RecordingPopupAdapter.h"
#include "support/fake_server/FakeRaceServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace join_popup_tests {

using namespace std::chrono_literals;
using Json = engine::Json;

// Seconds since the Unix epoch. SetUp puts the test clock here and the dates in the server's
// answers are offsets from it, so the countdowns do not depend on the real time.
constexpr int64_t NOW = 1'800'000'000;

class QuietComms : public ICommsGameAdapter {
public:
    void OnCommsError(const std::string&) override {}
    void OnCommsError(const std::string&, ResponseStatus) override {}
};

class CdnGeneralAdapter : public NullGeneralAdapter {
public:
    std::optional<std::string> GetCdnBasePath() override { return cdn; }
    // Empty until SetUp stores the peer's address in it, which can be done only once the peer is
    // running.
    std::optional<std::string> cdn;
};

// Stops and plays in the order they came.
class OrderedSounds : public ISoundsGameAdapter {
public:
    // Clips are recorded by name, and a null clip as "?", so calls by clip and calls by name end
    // up in the same list and can be compared in order.
    void PlayAudioClip(std::shared_ptr<engine::AudioClip> clip, bool) override {
        calls.push_back("play " + (clip ? clip->Name() : std::string("?")));
    }
    void PlayAudioClip(const std::string& name, bool) override { calls.push_back("play " + name); }
    void StopAudioClip(std::shared_ptr<engine::AudioClip> clip) override {
        calls.push_back("stop " + (clip ? clip->Name() : std::string("?")));
    }
    void StopAudioClip(const std::string& name) override { calls.push_back("stop " + name); }
    std::vector<std::string> calls;
};

// Close only adds a line to the log and leaves the content alive and active. The view therefore
// keeps running after it asked to close, and a second request would show up as a second "Close"
// line.
class Popup : public IQuarloPopupRef {
public:
    Popup(engine::GameObject* content, std::vector<std::string>* log)
        : m_content(content), m_log(log) {}
    void Close() override { m_log->push_back("Close " + m_content->Name()); }
    void AddContent(engine::GameObject*) override {}
    engine::GameObject* Content() const override { return m_content; }
    engine::GameObject* RootObject() const override { return m_content; }

private:
    // Neither pointer is owned: the content belongs to the scene and the log to the fixture.
    engine::GameObject* m_content;
    std::vector<std::string>* m_log;
};

// Starts from the server's default progress and replaces the fields these tests depend on. Open
// uses it twice: with "P" and the default race id for the state before joining, and with "I" and
// id 202 for the answer to a join.
Json Progress(const std::string& status, int raceId = FakeRaceServer::DEFAULT_RACE_ID) {
    Json answer = FakeRaceServer::DefaultProgress();
    answer["gameEventMark"] = raceId;
    answer["raceClientStateMark"] = status;
    // One day after NOW, far from the last entry dates used here, so a countdown aimed at the
    // wrong date is easy to notice.
    answer["raceEndDateSec"] = NOW + 86'400;
    answer["bundleAssets"] = Json::array(
        {"race/lobby_button.tar.gz", "race/join_popup.tar.gz", "race/no_race_popup_yet.tar.gz"});
    return answer;
}

class JoinRacePopupViewTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        Clock().SetUtc(std::chrono::system_clock::time_point(std::chrono::seconds(NOW)));
        RegisterWidgetTypes(engine::Types::Global());
        RegisterRaceViewTypes(engine::Types::Global());
        peer.ServeFolder("/cdn", engine::ProgramFolder() / "peer" / "cdn");
        general.cdn = peer.BaseUrl() + "/cdn";
        // The fixture keeps the popup and the controller's side gets a plain pointer. Because each
        // one is held by unique_ptr, earlier pointers stay valid when the vector grows.
        popups.makeOverlay = [this](engine::GameObject* content) -> IQuarloPopupRef* {
            shown.push_back(std::make_unique<Popup>(content, &log));
            log.push_back("Show " + content->Name());
            return shown.back().get();
        };
        QuarloRaceController::Initialize(&general, nullptr, &sounds, &goods, &haptics, &popups,
                                         &comms, peer.BaseUrl(), nullptr);
        controller = QuarloRaceController::Instance();
    }

    // Loads a joinable race whose plan takes entries for `entrySeconds` more
    // and opens its join popup.
    JoinRacePopupView* Open(int64_t entrySeconds) {
        // The answers must be in place before the first request below. A negative entrySeconds
        // gives a plan whose last entry has already passed.
        race.SetAnswer(FakeRaceServer::GET_PLANS,
                       {{"plns", Json::array({{{"racePlanId", FakeRaceServer::DEFAULT_PLAN_ID},
                                               {"lastEntryDateSec", NOW + entrySeconds},
                                               {"raceEndDateSec", NOW + 86'400}}})}});
        race.SetAnswer(FakeRaceServer::GET_PROGRESS, Progress("P"));
        race.SetAnswer(FakeRaceServer::ASSIGN, Progress("I", 202));
        // The order matters: the plan is loaded first, then its progress, and the popup is opened
        // for the race model of the plan at index 0.
        Await(controller->GetRacePlan());
        Await(controller->GetPlanProgress());
        Await(controller->OpenFeaturePopup(controller->GetPlanByIndex(0)->RaceModel(),
                                           QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers));
        // Nothing was shown, so there is no view to return; the tests assert on null before they
        // go on.
        if (shown.empty())
            return nullptr;
        return shown.back()->Content()->GetComponentInChildren<JoinRacePopupView>();
    }

    CdnGeneralAdapter general;
    OrderedSounds sounds;
    RecordingHapticsAdapter haptics;
    RecordingGoodsAdapter goods;
    RecordingPopupAdapter popups;
    QuietComms comms;
    FakeRaceServer race{server};
    QuarloRaceController* controller = nullptr;
    std::vector<std::unique_ptr<Popup>> shown;
    std::vector<std::string> log;
};

// The name must exist somewhere below the view, since the search result is dereferenced at once.
engine::GameObject& Child(JoinRacePopupView& view, const char* name) {
    return view.Transform().FindDeepChild(name)->GameObject();
}

TEST_F(JoinRacePopupViewTest, TheCountdownShowsTheTimeToTheLastEntryAndClosesThere) {
    // The last entry is 210 seconds ahead, which the timer shows as "3m", without the remaining 30
    // seconds.
    JoinRacePopupView* view = Open(3 * 60 + 30);
    ASSERT_NE(view, nullptr);
    Step();
    // The race ends in a day; the plan takes entries for 3 minutes more.
    EXPECT_EQ(view->_timer->GetText(), "3m");  // not "1d"
    EXPECT_EQ(log, (std::vector<std::string>{"Show JoinRacePopup"}));
    // Stops one second short of the 210, where the popup must still be open. The next 1.2 seconds
    // cross the deadline with a little to spare for the step size.
    StepFor(209s, 100ms);
    EXPECT_EQ(log, (std::vector<std::string>{"Show JoinRacePopup"}));
    StepFor(1200ms, 100ms);
    EXPECT_EQ(log, (std::vector<std::string>{"Show JoinRacePopup", "Close JoinRacePopup"}));
}

TEST_F(JoinRacePopupViewTest, APopupOpenedAfterTheLastEntryClosesAtItsFirstStep) {
    // A last entry one second in the past does not prevent the popup from being shown; the view
    // closes itself on the step that follows.
    ASSERT_NE(Open(-1), nullptr);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Show JoinRacePopup", "Close JoinRacePopup"}));
}

TEST_F(JoinRacePopupViewTest, JoinSendsOneAssignClosesTheJoinPopupAndOpensTheRace) {
    JoinRacePopupView* view = Open(3600);
    ASSERT_NE(view, nullptr);
    Step();
    engine::Button* join = Child(*view, "JoinButton").GetComponent<engine::Button>();
    ASSERT_NE(join, nullptr);
    join->Click();
    Step();
    // Within the protection's delay a second tap does nothing.
    EXPECT_FALSE(join->Click());
    // The request travels to the fake server and back, so the test pumps until it arrives, for at
    // most five seconds, and then does the same for the closing.
    ASSERT_TRUE(PumpUntil([&] { return !race.Received(FakeRaceServer::ASSIGN).empty(); }, 5s));
    ASSERT_TRUE(PumpUntil(
        [&] { return std::find(log.begin(), log.end(), "Close JoinRacePopup") != log.end(); }, 5s));
    // Gives a stray second request time to arrive before the requests are counted.
    StepFor(2s);
    EXPECT_EQ(race.Received(FakeRaceServer::ASSIGN).size(), 1u);
    // 202 appears only in the answer to the join, so finding it here shows that this answer
    // replaced the race loaded earlier.
    EXPECT_EQ(controller->GetPlanByIndex(0)->RaceModel().RaceEventId, 202);
    // The race popup's bundle does not exist yet: its fetch logs and shows nothing.
    ExpectErrors({"race/no_race_popup_yet.tar.gz"});
}

TEST_F(JoinRacePopupViewTest, TheInfoPanelStopsOneSoundBeforePlayingTheOther) {
    JoinRacePopupView* view = Open(3600);
    ASSERT_NE(view, nullptr);
    Step();
    Child(*view, "OpenInfoButton").GetComponent<engine::Button>()->Click();
    StepFor(500ms);
    Child(*view, "CloseInfoButton").GetComponent<engine::Button>()->Click();
    StepFor(500ms);
    // Each press stops the other panel sound first, even when that sound has not been played yet,
    // as with "InfoExit" on the first press.
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{"stop InfoExit", "play InfoEntry",
                                                      "stop InfoEntry", "play InfoExit"}));
    EXPECT_EQ(haptics.impacts, (std::vector<std::string>{"Light", "Light"}));
}

TEST_F(JoinRacePopupViewTest, ADisabledPopupStopsItsCountdown) {
    JoinRacePopupView* view = Open(2);
    ASSERT_NE(view, nullptr);
    Step();
    view->GameObject().SetActive(false);
    // Three seconds go past the two-second deadline, so a countdown still running on the inactive
    // object would have logged a "Close".
    StepFor(3s);
    EXPECT_EQ(log, (std::vector<std::string>{"Show JoinRacePopup"}));
}

}  // namespace join_popup_tests
