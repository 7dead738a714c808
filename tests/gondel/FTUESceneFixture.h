#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/services/CoreManager.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/DataTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gondel/MatchMakingSceneFixture.h"
#include "gondel/flow/cards/GondelCardDeck.h"
#include "gondel/flow/match/GondelTableController.h"
#include "gondel/presentation/tutorial/FTUEGameDirector.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"
#include "platform/socket/MainThreadDispatcher.h"
#include "support/PointerInjector.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/QuestionPopupView.h"
#include "ui/RegisterLoaderUiTypes.h"
#include "ui/RegisterUiBaseTypes.h"

// The game root as the lobby's root makes it: the framework's root whose
// table controller is the game's, the one the tutorial's summary selects on.
class FTUETestGameRoot : public CoreManager {
protected:
    void CreateControllers() override {
        CoreTableController = std::make_unique<GondelTableController>();
        CoreUserController = std::make_unique<::CoreUserController>();
    }
};

// The shipped scene "FTUE" over MatchMakingSceneFixture's loopback peers:
// the global canvas with the real popups manager, an experiment controller
// reading every login, a game root whose selected table the find-game
// request of the next match carries (as the game root answers the
// matchmaking step), and the first session on. The scene is loaded through
// the platform scene manager; the move to another scene stops at the
// held transition unless a test completes it. Game and real time both move
// with the manual clock's frames.
class FTUESceneFixture : public MatchMakingSceneFixture {
protected:
    void SetUp() override {
        MatchMakingSceneFixture::SetUp();
        if (HasFatalFailure())
            return;
        RegisterUiBaseTypes(engine::Types::Global());
        RegisterLoaderUiTypes(engine::Types::Global());
        auto canvasTemplate = engine::DataTemplate::LoadFile(
            (std::filesystem::path(GONDEL_SOURCE_DIR) / "assets/templates/ui/GlobalCanvas.tpl.json")
                .string());
        ASSERT_TRUE(canvasTemplate);
        globalCanvas = canvasTemplate->Instantiate(nullptr);
        ASSERT_NE(globalCanvas, nullptr);
        ASSERT_TRUE(StepUntil(
            [] {
                return GlobalUIView::Instance() != nullptr && GlobalUIView::Instance()->IsLoaded();
            },
            engine::Seconds(5)));
        auto* experiments = engine::GameObject::Create("Experiments");
        experiments->AddComponent<QuarloExperimentController>();
        gameRoot = engine::GameObject::Create("GameRoot");
        gameRoot->AddComponent<FTUETestGameRoot>();
        // What a single load of another scene must leave, as the app keeps them.
        for (engine::GameObject* kept : {globalCanvas, experiments, gameRoot})
            engine::SceneManager::DontDestroyOnLoad(kept);
        for (MainThreadDispatcher* dispatcher : engine::FindObjectsOfType<MainThreadDispatcher>())
            engine::SceneManager::DontDestroyOnLoad(&dispatcher->GameObject());
        GondelMatchmakingStep::PlayerAndTableData() = [] {
            CoreManager* root = CoreManager::Instance();
            return GondelMatchmakingStep::PlayerAndTable{
                root != nullptr ? root->CoreTableController->SelectedTableModel : nullptr,
                QO::M().User()};
        };
        GondelTableController::SelectedTableId().clear();
        QO::C().FirstSessionEventSendingManager().SetIsFirstSession(true);
    }

    // Signs in again with experiment 5 set to value (absent for nullopt);
    // the match script follows the new login token.
    void LogInWithExperiment(const std::optional<std::string>& value) {
        server.EditLogin([&](engine::Json& login) {
            login["ab"] = engine::Json::array();
            if (value)
                login["ab"].push_back(engine::Json{{"id", 5}, {"vVe", *value}});
        });
        ASSERT_NO_FATAL_FAILURE(LogIn());
        token = QuarloRestClient::LoginToken().value_or("");
        auto next = std::make_unique<PlainCardMatchScript>(User().GetID(), token);
        next->Install(tcp);
        retiredScript = std::exchange(script, std::move(next));
    }

    // Loads "FTUE" beside the test's objects and waits until the start-up
    // screen, which the tutorial hides, has faded.
    void OpenTutorial() {
        Await(QO::C().SceneManager().LoadSceneAsync("FTUE", engine::LoadMode::Additive));
        StepFor(engine::Seconds(1));
        ASSERT_NE(Director(), nullptr);
    }

    static FTUEGameDirector* Director() {
        const auto found = engine::FindObjectsOfType<FTUEGameDirector>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    GondelCardDeck& PlayerHand() { return *Director()->playerDeck; }

    // Steps until the director has reached `step`, at most `seconds`.
    bool RunTo(FTUEStep step, double seconds = 10) {
        return StepUntil([&] { return Director() != nullptr && Director()->Step() == step; },
                         engine::Seconds(seconds));
    }
    // Steps until a card (outside the hand) is interactable; that card.
    BaseCardPresenter* WaitForHighlightedCard(double seconds = 10) {
        BaseCardPresenter* found = nullptr;
        StepUntil(
            [&] {
                for (BaseCardPresenter* card : engine::FindObjectsOfType<BaseCardPresenter>())
                    if (card->IsInteractable())
                        found = card;
                return found != nullptr;
            },
            engine::Seconds(seconds));
        return found;
    }
    static bool Tinted(const BaseCardPresenter& card) {
        const engine::Image* tint = card.View ? card.View->_tint.Get() : nullptr;
        return tint != nullptr && tint->GameObject().ActiveSelf();
    }

    // The overlay's object at path (from the overlay), e.g. "Page0/Button".
    engine::GameObject* Overlay(const std::string& path) const {
        engine::Transform* overlay = &Director()->GameObject().Transform();
        engine::Transform* found = overlay->FindByPath(path);
        return found != nullptr ? &found->GameObject() : nullptr;
    }
    void Press(const std::string& overlayPath) {
        engine::GameObject* target = Overlay(overlayPath);
        ASSERT_NE(target, nullptr) << overlayPath;
        pointer.Click(*target);
    }

    static QuestionPopupView* QuestionPopup() {
        const auto found = engine::FindObjectsOfType<QuestionPopupView>();
        return found.empty() ? nullptr : found.front();
    }
    // Presses the quit button and waits for the question popup (its
    // template loads over a few frames); null when none came.
    QuestionPopupView* AskToQuit() {
        Press("QuitButton");
        StepUntil([] { return QuestionPopup() != nullptr; }, engine::Seconds(2));
        return QuestionPopup();
    }

    // Names of the events sent so far that start with prefix, in order.
    std::vector<std::string> Named(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const AnalyticsEvent& e : events)
            if (e.Name.rfind(prefix, 0) == 0)
                names.push_back(e.Name);
        return names;
    }
    const AnalyticsEvent* Last(const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->Name == name)
                return &*it;
        return nullptr;
    }

    PointerInjector pointer{[this] { Step(); }};
    engine::GameObject* globalCanvas = nullptr;
    engine::GameObject* gameRoot = nullptr;
};
