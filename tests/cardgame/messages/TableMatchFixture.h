#pragma once

#include <memory>
#include <optional>
#include <string>

#include "MatchMessageFixture.h"
#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/messages/PlayCardCommand.h"
#include "cardgame/messages/StartTurnCommand.h"
#include "cardgame/messages/TurnReminderCommand.h"
#include "cardgame/services/TableFixture.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/fake_server/FakeServerFixture.h"

// A match as the table meets it: user 1001 signed in against the fake game
// server, match messages from the loopback socket peer through the real
// commands (MatchMessages), and a table scene's services object made by
// CreateTableServices.
class TableMatch : public MatchMessages<FakeServerFixture> {
protected:
    static constexpr int64_t kUserId = 1001;

    void SetUp() override {
        MatchMessages<FakeServerFixture>::SetUp();
        if (HasFatalFailure())
            return;
        QuarloPlatformUserController& users =
            QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
        server.SetPlayer("uId", kUserId);
        const auto answer =
            Await(users.Login(0, users.BuildOptionalLoginDataModel(true), std::nullopt, {}));
        ASSERT_TRUE(answer && answer->Success());
    }

    // The turn reminder, the end of a round and the messages that end an
    // idle wait, as the match's socket service registers them.
    void RegisterTurnCommands() {
        EXPECT_TRUE(Manager().RegisterCommand("GC", std::make_shared<TurnReminderCommand>()));
        Register<EndRoundCommand>("G4");
        Register<PlayCardCommand>("S1");
        Register<StartTurnCommand>("G3");
        Register<EndGameCommand>("G5");
    }

    // A turn reminder, then a played card's answer, a turn start and the end
    // of the game, as the server sends them.
    static constexpr const char* kReminder = "GC{}";
    static constexpr const char* kPlayedCard = "S1{777,0,1,0,{R5,,,()},,0,}";
    static std::string TurnStart() { return "G3{777,2,1,1700000000123,R5|B7,120,0,{7,7},0,,}"; }
    static constexpr const char* kEndOfGame = "G5{777,N,{1},{[],[]},{5,9}}";
};
