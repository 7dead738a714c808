#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/RecordingPopupHost.h"
#include "cardgame/endgame/EndGameMetaWithUIPhase.h"
#include "cardgame/endgame/EndGameModel.h"
#include "cardgame/endgame/EndGamePhase.h"
#include "cardgame/endgame/EndGamePresenter.h"
#include "cardgame/endgame/EndGameStep.h"
#include "cardgame/endgame/EndGameView.h"
#include "cardgame/table/RoundFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/analytics/QuarloPellixVarnetController.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/locator/QO.h"

// What the test screens and phases did, in order.
inline std::vector<std::string>& EndGameTimeline() {
    static std::vector<std::string> timeline;
    return timeline;
}

// The game's presenter as the framework sees it: it records the declaration
// and the last panel (with whether it was given the match record).
class RecordingEndGamePresenter : public EndGamePresenter {
public:
    engine::Task<void> ShowEndGameDeclaration() override {
        EndGameTimeline().push_back("ShowEndGameDeclaration");
        co_return;
    }
    engine::Task<void> ShowLastPanel(IGameDataProvider* context) override {
        EndGameTimeline().push_back(context != nullptr ? "ShowLastPanel record"
                                                       : "ShowLastPanel null");
        co_return;
    }

protected:
    void InitModel() override { Model = std::make_shared<EndGameModel>(); }
};

// A phase of the game: it records its start and end, asks the presenter for
// the declaration when `declares`, and while `held` waits for the test.
class RecordingPhase : public EndGamePhase {
public:
    engine::Task<void> StartPhase(std::any context) override {
        return Run(&RecordingPhase::Body, this, std::move(context));
    }

    std::string name;
    bool declares = false;
    bool held = false;
    engine::TaskCompletionSource<void> gate;

private:
    engine::Task<void> Body(std::any context) {
        co_await EndGamePhase::StartPhase(std::move(context));
        EndGameTimeline().push_back("start " + name);
        if (declares && GetEndGamePresenter() != nullptr)
            co_await GetEndGamePresenter()->ShowEndGameDeclaration();
        if (held)
            co_await gate.Task();
        EndGameTimeline().push_back("end " + name);
    }
};

// A whole match against the loopback peers up to its end game: the round of
// RoundFixture, then an EndGameStep whose phases stand below it; popups go
// to a recording host; the publisher SDK's analytics are up on the device
// fake. Test screens:
// - "EndGameTest/Screen": an EndGameView with a RecordingEndGamePresenter;
// - "EndGameTest/NoPresenter": the view alone.
class EndGameFixture : public RoundFixture {
protected:
    static constexpr const char* kScreen = "EndGameTest/Screen";
    static constexpr const char* kNoPresenter = "EndGameTest/NoPresenter";

    void SetUp() override {
        RoundFixture::SetUp();
        if (HasFatalFailure())
            return;
        EndGameTimeline().clear();
        popups.calls = &popupCalls;
        IPopupGameAdapter::SetHost(&popups);
        // The publisher SDK's provider, as the configuration asset names it.
        QuarloConfig config = *QO::Config();
        config.analytics.providersList.emplace_back(QuarloPellixVarnetController::PROVIDER_NAME,
                                                    std::vector<std::string>{"Game"});
        QuarloConfigManager::Store(config);
        Finish(QO::C().Pellix().InitAnalytics());
        RegisterScreens();
    }
    void TearDown() override {
        IPopupGameAdapter::SetHost(nullptr);
        RoundFixture::TearDown();
    }

    // The steps of RoundFixture with an end-game step after the round, its
    // screen `screen` and one phase object per entry of `phases` below it
    // ("meta" an EndGameMetaWithUIPhase, "-name" an inactive RecordingPhase,
    // any other name a RecordingPhase); all initialised, nothing started.
    void BuildMatch(const std::vector<std::string>& phases, const std::string& screen = kScreen) {
        m_phases = phases;
        m_screen = screen;
        BuildSteps();
    }
    void AddStepsAfterRound(engine::GameObject& root) override {
        engine::GameObject* endObject = engine::GameObject::Create("EndGame", &root.Transform());
        endGame = &endObject->AddComponent<EndGameStep>();
        endGame->_endGame = engine::AssetRef<engine::Template>(m_screen);
        for (const std::string& entry : m_phases) {
            const bool inactive = !entry.empty() && entry.front() == '-';
            const std::string name = inactive ? entry.substr(1) : entry;
            engine::GameObject* object = engine::GameObject::Create(name, &endObject->Transform());
            if (name == "meta") {
                metaPhase = &object->AddComponent<EndGameMetaWithUIPhase>();
            } else {
                auto& phase = object->AddComponent<RecordingPhase>();
                phase.name = name;
                recording.push_back(&phase);
            }
            if (inactive)
                object->SetActive(false);
        }
    }

    // The steps started, the first round played and `endOfGame` delivered:
    // the end-game step is running or already done.
    void PlayToEndGame(const std::string& endOfGame) {
        steps = stepsDirector->StartSteps();
        Deliver(kRoundOne);
        StepFrames(2);
        ASSERT_EQ(stepsDirector->GetCurrentStep(), round);
        Deliver(endOfGame);
        StepFrames(4);
    }

    RecordingPhase* Phase(const std::string& name) {
        for (RecordingPhase* phase : recording)
            if (phase->name == name)
                return phase;
        return nullptr;
    }
    RecordingEndGamePresenter* Presenter() {
        engine::GameObject* screen = endGame != nullptr ? endGame->EndGameMvp() : nullptr;
        return screen != nullptr ? screen->GetComponentInChildren<RecordingEndGamePresenter>()
                                 : nullptr;
    }

    EndGameStep* endGame = nullptr;
    EndGameMetaWithUIPhase* metaPhase = nullptr;
    std::vector<RecordingPhase*> recording;
    RecordingPopupHost popups;
    std::vector<std::string> popupCalls;

private:
    std::vector<std::string> m_phases;
    std::string m_screen;

    static std::unique_ptr<engine::GameObject> BuildScreen(bool withPresenter) {
        auto root = engine::GameObject::CreateDetached("EndGameScreen", true);
        auto& view = root->AddComponent<EndGameView>();
        if (withPresenter)
            root->AddComponent<RecordingEndGamePresenter>().View = engine::Ref<EndGameView>(&view);
        return root;
    }
    static void RegisterScreens() {
        engine::Assets::Register<engine::Template>(
            kScreen, std::make_shared<engine::Template>(kScreen, [] { return BuildScreen(true); }));
        engine::Assets::Register<engine::Template>(
            kNoPresenter,
            std::make_shared<engine::Template>(kNoPresenter, [] { return BuildScreen(false); }));
    }
};
