#pragma once

// The album against two fake album servers on loopback: the peer is the
// "User" and "Collectibles" host of "Prod", a second peer the
// "Collectibles" host of "QA" (alias "Album"). Both check the signature of
// every album command with the fixture's signing key. The player logs in
// against the peer with a user id beyond 2^32.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "album/comms/QuarloCollectiblesComms.h"
#include "album/comms/QuarloCollectiblesParser.h"
#include "engine/data/Json.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/fake_server/FakeAlbumServer.h"
#include "support/fake_server/FakeServerFixture.h"

class AlbumFixture : public FakeServerFixture {
protected:
    static constexpr int64_t kUserId = 5000000001;  // beyond 2^32
    static constexpr const char* kSigningKey = "test-signing-key";

    void SetUp() override {
        FakeServerFixture::SetUp();
        ASSERT_NE(qaPeer.Listen(), 0);
        QuarloConfig config;
        ServerEnvironment prod("Prod",
                               {ServerDetails("User", peer.BaseUrl()),
                                ServerDetails("Collectibles", peer.BaseUrl(), {"Album"})},
                               false, true, "cloud-prod");
        ServerEnvironment qa("QA", {ServerDetails("Collectibles", qaPeer.BaseUrl(), {"Album"})},
                             true, false, "cloud-qa");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        qa.socketServer.ApplyTuningDefaults(qa.name);
        config.envs.envsList = {prod, qa};
        QuarloConfigManager::Store(config);
        for (FakeGameServer* s : {&server, &qaServer}) {
            s->SetSigningKey(kSigningKey);
            std::set<std::string> signedCommands;
            for (const std::string& command : FakeAlbumServer::Commands())
                signedCommands.insert(std::string(FakeAlbumServer::PREFIX) + "/" + command);
            s->SetSignedCommands(signedCommands);
        }
        server.SetPlayer("uId", kUserId);
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
        comms = std::make_unique<QuarloCollectiblesComms>();
    }

    void TearDown() override {
        comms.reset();
        FakeServerFixture::TearDown();
        qaPeer.Stop();
    }

    // The album list as the peer answers it with these members.
    Response ListAnswer(const engine::Json& members) {
        album.SetAnswer(FakeAlbumServer::GET_LIST, members);
        return Await(comms->GetActiveAlbums());
    }
    Response DataAnswer(const engine::Json& members) {
        album.SetAnswer(FakeAlbumServer::GET_DATA, members);
        return Await(comms->GetAlbumData(FakeAlbumServer::SAMPLE_ALBUM_ID));
    }
    // The sample's album data with one key changed (a null value erases it).
    static engine::Json DataWith(const std::string& key, const engine::Json& value) {
        engine::Json data = FakeAlbumServer::SampleAlbumData();
        if (value.is_null())
            data.erase(key);
        else
            data[key] = value;
        return data;
    }
    // An album model as the sample's list makes it.
    static std::shared_ptr<QuarloAlbumModel> SampleAlbum() {
        const engine::Json list = FakeAlbumServer::SampleAlbumsList();
        auto albums = QuarloCollectiblesParser::ParseCollectiblesActiveAlbums(&list);
        return albums && !albums->empty() ? albums->front() : nullptr;
    }
    size_t ErrorLines() { return Logs().Count(engine::LogType::Error); }

    TestHttpPeer qaPeer;
    FakeGameServer qaServer{qaPeer};
    FakeAlbumServer album{server};
    FakeAlbumServer qaAlbum{qaServer};
    QuarloPlatformUserController* users = nullptr;
    std::unique_ptr<QuarloCollectiblesComms> comms;
};
