#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/players/SeatsFixture.h"
#include "cardgame/services/AssetsService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/table/TablePresenter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/AssetResolver.h"
#include "gondel/flow/match/GondelFixture.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"
#include "gondel/presentation/table/GondelPlayerPresenter.h"
#include "gondel/rules/phases/GondelFreezeCardsData.h"
#include "gondel/rules/players/GondelPlayer.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/socket/SocketTestSupport.h"
#include "support/PauseTimerAnswer.h"
#include "support/RecordingAudio.h"
#include "support/TableSocketLink.h"
#include "support/fake_server/FakeTurnMessages.h"

// The two Gondel seats of a match as the table meets them: user 1001 signed
// in against the fake game server, a "G1" from the Gondel message builder
// (the opponent 2002 at position 0, the client at 1) read over the loopback
// socket, and the framework's player director building the seats from the
// shipped "GondelPlayer" template, whose view is the shipped seat template.
// The cards are the shipped card template with the shipped art; the table's
// socket service talks to the loopback peer, which records what it gets.
class GondelSeatsMatchFixture : public GondelFixtureOn<SeatsFixture> {
protected:
    static constexpr const char* kGondelSeat = "GondelPlayer";

    static std::string GondelUsers() {
        return "{{2002,0,1,(\"gEr\": \"F\"~ \"id\": 3),Opp,700,5,4,20,0},"
               "{1001,1,1,(\"gEr\": \"M\"~ \"id\": 12),Me,5000,10,12,55,40}}";
    }

    void SetUp() override {
        GondelFixtureOn<SeatsFixture>::SetUp();
        if (HasFatalFailure())
            return;
        // The seats' table read the test assets' catalogue; the shipped one
        // joins it.
        engine::Assets::AddCatalogFile(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets" /
                                       "catalog.json");
        auto backend = std::make_unique<RecordingAudio>();
        audio = backend.get();
        World().System<engine::AudioSystem>().SetBackend(std::move(backend));
        auto art = engine::AssetResolver::Resolve<engine::DataAsset>("GondelCardArt");
        ASSERT_NE(art, nullptr);
        ServiceProvider* table = ServiceProvider::Instance();
        ASSERT_NE(table, nullptr);
        auto& cardAssets = table->GameObject().AddComponent<AssetsService>();
        cardAssets._gameAssetsProvider = GameAssetsProvider::FromDataAsset(*art);
        table->AssetsService = engine::Ref<AssetsService>(&cardAssets);

        // The table's socket service takes over the link to the peer.
        connector.reset();
        AnswerPauseTimer(socketPeer);
        sockettest::UseSettings(sockettest::QuietLoopbackSettings(socketPeer.Port()));
        socket = &table->GameObject().AddComponent<SocketCommunicationService>();
        table->SocketCommunicationService = engine::Ref<SocketCommunicationService>(socket);
        socket->Register();
        ASSERT_TRUE(table_socket::ConnectToPeer(*socket, socketPeer, [this](const auto& done) {
            return PumpUntil(done, std::chrono::seconds(10));
        }));
    }
    void TearDown() override {
        QuarloSocketSettings::Current = nullptr;
        GondelFixtureOn<SeatsFixture>::TearDown();
    }

    // The match's seats built from the "G1" on the table template `table`;
    // before, place moves the table's anchors.
    void LoadSeats(const std::function<void(TablePresenter& table)>& place = {},
                   const std::string& table = kTable) {
        NewMatch(kGondelSeat, table);
        if (place)
            place(*viewDirector->Table());
        FakeTurnMessages::StartGame game;
        game.users = GondelUsers();
        SendGame(FakeTurnMessages::Frame(game));
        Finish(step->StartStep(provider.get()));
        ASSERT_EQ(director->Players().size(), 2u);
    }

    // The seats and the client's hand where the shipped table has them, the
    // test table's ground clear so that a snapshot's felt shows through.
    static void AsShippedTable(TablePresenter& table) {
        table._playerDeckRect->SetAnchoredPosition({0, -400});
        table.View->_playerPosition->SetAnchoredPosition({-390, -770});
        table.View->_otherPlayerPosition[0]->SetAnchoredPosition({-380, 780});
        table.View->_backgroundImage->SetColor(engine::Color(1, 1, 1, 0));
    }

    GondelPlayer& Client() { return *dynamic_cast<GondelPlayer*>(director->GetClientPlayer()); }
    GondelPlayer& Opponent() {
        return *dynamic_cast<GondelPlayer*>(director->GetPlayerByPosition(0));
    }

    // Deals the cards ("R5"; "" for a face-down card) and waits until the
    // hand holds them all.
    void DealTo(GondelPlayer& seat, const std::vector<std::string>& cards) {
        const std::size_t before = seat.GetAllCardsFromPlayer().size();
        for (const std::string& text : cards)
            seat.ReceiveTableObject(GondelHand::GetCardFromValue(text));
        StepUntil([&] { return seat.GetAllCardsFromPlayer().size() == before + cards.size(); },
                  engine::Seconds(1));
        ASSERT_EQ(seat.GetAllCardsFromPlayer().size(), before + cards.size());
    }

    // A freeze block as the turn record carries it.
    static std::shared_ptr<GondelFreezeCardsData> Freeze(const std::string& json) {
        const engine::Json token = engine::Json::parse(json);
        return std::make_shared<GondelFreezeCardsData>(&token);
    }

    static bool IsFrozen(BaseCardPresenter* card) {
        auto* gondel = dynamic_cast<GondelCardPresenter*>(card);
        return gondel != nullptr && gondel->FreezeCardView() != nullptr &&
               gondel->FreezeCardView()->IsFrozen();
    }
    // The texts of the seat's frozen cards, in store order.
    static std::vector<std::string> FrozenTexts(GondelPlayer& seat) {
        std::vector<std::string> texts;
        for (BaseCardPresenter* card : seat.GetAllCardsFromPlayer())
            if (IsFrozen(card))
                texts.push_back(card->Card()->ToString());
        return texts;
    }
    static int FrozenCount(GondelPlayer& seat) {
        return static_cast<int>(FrozenTexts(seat).size());
    }

    RecordingAudio* audio = nullptr;
    SocketCommunicationService* socket = nullptr;
};
