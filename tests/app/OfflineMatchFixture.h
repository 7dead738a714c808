#pragma once

// The offline mode's whole-app fixture: the start-up with the offline
// wiring to the Lobby, its "Play offline" button, the client's seat, hand
// and turn, a finger that throws a card, and the recording of the match's
// commands. Shared by the offline tests of the app.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/types/OfflineWiring.h"
#include "cardgame/BaseCardPresenter.h"
#include "cardgame/EndGameCommand.h"
#include "cardgame/EndRoundCommand.h"
#include "cardgame/InitNavBarGameStep.h"
#include "cardgame/PlayCardCommand.h"
#include "cardgame/ServiceProvider.h"
#include "cardgame/StartRoundCommand.h"
#include "cardgame/StartTurnCommand.h"
#include "engine/assets/ContentHost.h"
#include "engine/core/Find.h"
#include "engine/core/SceneList.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/net/OfflineMode.h"
#include "engine/render/SdlRenderer.h"
#include "gondel/presentation/screens/GondelQuitQuestionPopup.h"
#include "gondel/rules/ConsumeCard.h"
#include "gondel/rules/GondelPlayCard.h"
#include "gondel/rules/GondelPlayer.h"
#include "gondel/rules/GondelStartTurnCommandDTO.h"
#include "gondel/rules/GondelTurn.h"
#include "support/UiTestHelpers.h"

namespace offline_match {

using namespace std::chrono_literals;

inline bool Loaded(const char* scene) {
    return engine::SceneManager::IsLoaded(scene);
}

// The first active object of that name in a loaded scene.
inline engine::GameObject* Named(const std::string& name) {
    for (engine::Scene* scene : engine::World::Current().Scenes().InLoadOrder()) {
        if (!scene->IsLoaded())
            continue;
        std::vector<engine::GameObject*> open(scene->GetRootGameObjects());
        while (!open.empty()) {
            engine::GameObject* object = open.back();
            open.pop_back();
            if (!object->ActiveInHierarchy())
                continue;
            if (object->Name() == name)
                return object;
            for (int i = 0; i < object->Transform().ChildCount(); ++i)
                open.push_back(&object->Transform().GetChild(i)->GameObject());
        }
    }
    return nullptr;
}

// What both whole roads do at the table: the client's seat and its cards,
// whether it may move, a card thrown by a finger, and the end-game screen's
// buttons.
class MatchRoadFixture : public AppStartupFixture {
protected:
    static GondelPlayer* Client() {
        for (GondelPlayer* seat : engine::FindObjectsOfType<GondelPlayer>())
            if (seat->IsClient())
                return seat;
        return nullptr;
    }
    static BaseCardPresenter* CardOf(GondelPlayer& seat, const std::string& text) {
        for (BaseCardPresenter* card : seat.GetAllCardsFromPlayer())
            if (card->Card() != nullptr && card->Card()->ToString() == text)
                return card;
        return nullptr;
    }
    // The client's turn is on and nothing of the table moves.
    static bool ClientMayMove() {
        GondelPlayer* client = Client();
        const auto turns = engine::FindObjectsOfType<GondelTurn>();
        return client != nullptr && turns.size() == 1 && Turn::IsPlaying() &&
               turns.front()->CurrentPlayingPlayer() == client &&
               !GondelPlayCard::IsCardsAnimating && !ConsumeCard::IsAnimating();
    }
    // A finger presses the card, slides it up past the play line, holds and
    // lifts, as a player plays a card.
    void Throw(BaseCardPresenter& card) {
        const engine::Vector2 from = PointerInjector::ScreenCenterOf(card.GameObject());
        const engine::Vector2 to{from.x, static_cast<float>(engine::Screen::Height()) * 0.6f};
        finger.Down(from);
        Step();
        finger.Move(to);
        Step();
        StepFor(800ms);
        finger.Up(to);
        Step();
    }
    // The end-game screen's button of that name, once shown and interactable.
    engine::GameObject* ScreenButton(const std::string& name) {
        engine::GameObject* found = nullptr;
        PumpUntil(
            [&] {
                found = Named(name);
                auto* button = found != nullptr ? found->GetComponent<engine::Button>() : nullptr;
                return button != nullptr && button->IsInteractable();
            },
            30s);
        return found;
    }
};

class OfflineModeTest : public MatchRoadFixture {
protected:
    void SetUp() override {
        AppStartupFixture::SetUp();
        if (HasFatalFailure())
            return;
        renderer = UseOffscreenRenderer(540, 960);
        OfflineWiring::Install();
        // What needs a server is not started offline, so nothing fails:
        // no Error line is allowed.
    }

    // The Lobby's "Play offline" button once the Lobby is the active scene.
    engine::GameObject* PlayOffline() {
        engine::GameObject* button = nullptr;
        PumpUntil(
            [&] {
                const engine::Scene* active = engine::SceneManager::ActiveScene();
                button =
                    active != nullptr && active->Name() == "Lobby" ? Named("PlayOffline") : nullptr;
                return button != nullptr;
            },
            30s);
        return button;
    }
    static std::vector<std::string> Hand(GondelPlayer& seat) {
        std::vector<std::string> texts;
        for (BaseCardPresenter* card : seat.GetAllCardsFromPlayer())
            texts.push_back(card->Card() != nullptr ? card->Card()->ToString() : "");
        return texts;
    }
    void Follow(int& count, DTOEvent& event) {
        hooks.push_back(event.AddScoped([&count](std::shared_ptr<DTO>) { ++count; }));
    }
    // Nothing reached the configured hosts: no request, no socket.
    void ExpectNothingSent() {
        EXPECT_TRUE(peer.Requests().empty()) << peer.Requests().front().path;
        EXPECT_EQ(tcp.AcceptedCount(), 0);
    }

    void ToFirstTurn();
    // Throws the canned hand card by card, from the first turn on; after
    // each card but the last, once the next turn is the client's,
    // afterTurn(index of the card thrown).
    void PlayTheHand(const std::function<void(std::size_t)>& afterTurn = {}) {
        GondelPlayer* client = Client();
        ASSERT_NE(client, nullptr);
        for (std::size_t i = 0; i < kHand.size(); ++i) {
            SCOPED_TRACE(kHand[i]);
            BaseCardPresenter* card = CardOf(*client, kHand[i]);
            ASSERT_NE(card, nullptr);
            const int answersBefore = answers, turnsBefore = turns;
            Throw(*card);
            if (i + 1 == kHand.size())
                break;
            ASSERT_TRUE(PumpUntil([&] { return answers > answersBefore; }, 5s));
            ASSERT_TRUE(PumpUntil([&] { return turns > turnsBefore && ClientMayMove(); }, 5s));
            if (afterTurn)
                afterTurn(i);
        }
    }
    // The shown button of the quit question whose caption reads "Quit".
    static engine::GameObject* QuitButton() {
        for (GondelQuitQuestionPopup* popup : engine::FindObjectsOfType<GondelQuitQuestionPopup>())
            for (engine::Text* text : popup->GameObject().GetComponentsInChildren<engine::Text>()) {
                if (text->GetText() != "Quit" || !text->GameObject().ActiveInHierarchy())
                    continue;
                for (engine::Transform* at = &text->Transform(); at != nullptr; at = at->Parent())
                    if (at->GameObject().GetComponent<engine::Button>() != nullptr)
                        return &at->GameObject();
            }
        return nullptr;
    }

    const std::vector<std::string> kHand{"R5", "R7", "B7", "B2", "G2"};
    engine::SdlRenderer* renderer = nullptr;
    std::vector<engine::ScopedSubscription> hooks;
    int rounds = 0, turns = 0, answers = 0, roundEnds = 0, gameEnds = 0;
    std::shared_ptr<GondelStartTurnCommandDTO> current;
};

// How a test reaches the offline match: the start-up to the Lobby, the
// pointer on "Play offline", the table scene in place of the Lobby, and the
// client's first turn once the deal has landed.
inline void OfflineModeTest::ToFirstTurn() {
    Boot();
    engine::GameObject* button = PlayOffline();
    ASSERT_NE(button, nullptr);
    const QuarloPlatformUserModel* user = QO::M().User();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetID(), 424242);
    // The start-up screen fades out over the Lobby first.
    StepFor(engine::Seconds(2));
    ExpectNothingSent();

    Follow(rounds, StartRoundCommand::OnCommandReceived());
    Follow(turns, StartTurnCommand::StartTurnReceivedFromServer());
    hooks.push_back(
        StartTurnCommand::StartTurnReceivedFromServer().AddScoped([this](std::shared_ptr<DTO> dto) {
            current = std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(dto);
        }));
    Follow(answers, PlayCardCommand::OnPlayCardCommandReturned());
    Follow(roundEnds, EndRoundCommand::EndRoundReceivedFromServer());
    Follow(gameEnds, EndGameCommand::EndGameReceivedFromServer());
    finger.Click(*button);
    ASSERT_TRUE(PumpUntil([] { return Loaded("GameScene") && !Loaded("Lobby"); }, 10s));
    ServiceProvider* provider = ServiceProvider::Instance();
    ASSERT_NE(provider, nullptr);
    ASSERT_TRUE(provider->MockConfiguration);
    EXPECT_TRUE(provider->MockConfiguration->UseMockSocket);

    ASSERT_TRUE(PumpUntil(
        [&] {
            GondelPlayer* client = Client();
            // The script's first turn comes 2 s after the round, while the
            // deal still flies; the round lets the Game queue go once it has
            // landed.
            return turns == 1 && client != nullptr && Hand(*client).size() == kHand.size() &&
                   ClientMayMove() &&
                   Logs().CountContaining("releasing queue: Game by: StartRound") == 1;
        },
        30s))
        << "turns " << turns << ", rounds " << rounds;
    StepFor(1s);
}

}  // namespace offline_match
