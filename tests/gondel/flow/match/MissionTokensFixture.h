#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/messages/PlayBoosterCommand.h"
#include "cardgame/table/AwardsDirector.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "gondel/flow/match/GondelAwardsDirector.h"
#include "gondel/rules/cards/PlayCardMatchFixture.h"
#include "gondel/rules/messages/StartGameCommandGondelExtension.h"
#include "goods/QuarloGoodsList.h"
#include "missions/MissionJson.h"
#include "missions/comms/QuarloMissionsJsonParser.h"
#include "missions/model/GoodMissionToken.h"
#include "missions/model/QuarloMissionsModel.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "support/fake_server/FakeTurnMessages.h"

// "ChallengeType/ID xQuantity;" of each token of a list, in order
// ("83/1x1;51/2x1;"); other goods as "TypeCode xQuantity;".
inline std::string TokensText(const QuarloGoodsList& list) {
    std::string text;
    for (const auto& good : list.Goods) {
        if (const auto* token = dynamic_cast<const GoodMissionToken*>(good.get()))
            text += std::to_string(static_cast<int32_t>(token->ChallengeType)) + "/" +
                    std::to_string(token->ID);
        else
            text += std::string(good->TypeCode());
        text += "x" + std::to_string(good->Quantity) + ";";
    }
    return text;
}

// The player's missions as the missions server sends them, read by the
// missions parser into the real missions model: one mission per entry, of
// type (its token's id) with one active-order challenge of kind and status.
struct MissionEntry {
    int32_t type;
    int32_t kind;
    const char* status;
};
inline void FillMissions(const std::vector<MissionEntry>& entries) {
    engine::Json list = engine::Json::array();
    for (const MissionEntry& e : entries)
        list.push_back(MissionJson::Mission(
            std::to_string(100 + e.type), e.type,
            engine::Json::array({MissionJson::Challenge(1, e.kind, e.status)})));
    QuarloMissionsModel::Instance().SetQuarloMissions(
        QuarloMissionsJsonParser::ParseMissionsModelData(&list));
}

// The usual missions of these tests: 1 completes phases (83), 2 plays
// yellow cards (51), 3 switches colours (55), 4 plays the super cube (82),
// 5 completes phases but is already Completed, 6 and 7 are the bets (84,
// 85; 7 still Locked, which the bets ignore).
inline const std::vector<MissionEntry>& UsualMissions() {
    static const std::vector<MissionEntry> missions = {{1, 83, "I"}, {2, 51, "I"}, {3, 55, "I"},
                                                       {4, 82, "I"}, {5, 83, "C"}, {6, 84, "I"},
                                                       {7, 85, "L"}};
    return missions;
}

// A Gondel match as the awards director follows it: the seats, the shipped
// table and its placement controller, the client's plays answered by the
// loopback peer (PlayCardMatchFixture), "G1" read by the Gondel start-game
// command, experiment 9 at "1" in the login,
// the usual missions, and the device store in a file of the test's folder.
// The director is on the scene before "G1" arrives, with the match's player
// director; what it shows is recorded.
class MissionTokensFixture : public PlayCardMatchFixture {
protected:
    void SetUp() override {
        server.EditLogin([](engine::Json& login) {
            login["ab"] = engine::Json::array({{{"id", 9}, {"vVe", "1"}}});
        });
        PlayCardMatchFixture::SetUp();
        if (HasFatalFailure())
            return;
        awards->_playerDirector = engine::Ref<PlayerDirector>(director);
        shownSubscription = AwardsDirector::OnAwardsAdded().AddScoped(
            [this](const QuarloGoodsList& goods) { shown.push_back(TokensText(goods)); });
    }
    void TearDown() override {
        shownSubscription = {};
        PlayCardMatchFixture::TearDown();
    }

    // Before the seats and "G1": the experiments (read from the login just
    // made), the store file and the director.
    void RegisterStartGameCommand() override {
        Register<StartGameCommandGondelExtension>("G1");
        engine::GameObject::Create("Experiments")->AddComponent<QuarloExperimentController>();
        OpenStore();
        FillMissions(UsualMissions());
        awards = &engine::GameObject::Create("Awards")->AddComponent<GondelAwardsDirector>();
    }

    std::filesystem::path StoreFile() const { return PersistentDir() / "awards-prefs.sqlite"; }
    // The store of the test's file, as the app would find it after a
    // restart: what was written is saved and the file opened afresh.
    void OpenStore() {
        engine::Prefs::Store().Save();
        engine::Prefs::Use(engine::KeyValueStore::OpenInMemory());
        engine::Prefs::Use(engine::KeyValueStore::Open(StoreFile()));
    }
    static std::string Key() { return "AwardedGoods_" + std::to_string(kUserId); }
    static std::string Stored() { return engine::Prefs::Store().GetString(Key(), "<none>"); }
    // The stored tokens as a new director of the same game reads them.
    std::string StoredTokens(int32_t gameId = 777) {
        auto& reader = engine::GameObject::Create("Reader")->AddComponent<GondelAwardsDirector>();
        reader.SetGameId(gameId);
        const std::string tokens = TokensText(reader.AwardedGoodsList());
        engine::Destroy(&reader.GameObject());
        return tokens;
    }

    // The client plays its only card, which empties its hand; the peer's
    // answer is handled.
    void ClientPlaysLastCard(const std::string& card) {
        DealTo(Client(), {card});
        StartPlay(Client(), card);
        StepFor(engine::Seconds(1));
        BaseCardPresenter* presenter = CardOf(Client(), card);
        ASSERT_NE(presenter, nullptr);
        Swipe(*presenter);
        AwaitPlay(1);
        ASSERT_TRUE(PlayEnds());
        FlushClient();
    }
    // The server's result of a play of these cards ("Y5|B3") at position.
    void PlayResult(const std::string& cards, int32_t position = 1, int32_t status = 0) {
        FakeTurnMessages::PlayCard result;
        result.position = position;
        result.status = status;
        result.playedCards = cards;
        Deliver(FakeTurnMessages::Frame(result));
        ReleaseGameQueue();
    }

    GondelAwardsDirector* awards = nullptr;
    std::vector<std::string> shown;
    engine::ScopedSubscription shownSubscription;
};
