// The album's six commands as the album server receives them: the body in
// key order with the 64-bit user id of the login, signed, under
// "Collectibles", on the current environment's "Collectibles" host.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "album/AlbumFixture.h"

namespace {

using json = engine::Json;

// Calls one real comms object and checks both ends of each exchange: the response it returns and
// what the loopback servers recorded. The tests cover the bodies and headers sent, a refused
// answer, and the host chosen after an environment change. The fixture has already logged the
// player in, so the user id in the bodies comes from that login and not from the calls.
class AlbumCommsTest : public AlbumFixture {};

TEST_F(AlbumCommsTest, EachCommandSendsItsBodyInKeyOrderSignedUnderTheAlbumPrefix) {
    struct Case {
        const char* command;
        std::function<engine::Task<Response>()> send;
        std::string body;
    };
    // 5000000001 does not fit in 32 bits, so an id narrowed on its way would fail the comparison
    // of bodies.
    const std::string uId = std::to_string(kUserId);
    // Argument order and key order differ: GetUseJoker(17, 102, 502, 12) takes card, set, joker,
    // album, while the body starts with the album, "aId":12. The four values differ, so swapped
    // arguments show up.
    const std::vector<Case> cases = {
        {"getAlbumsList", [&] { return comms->GetActiveAlbums(); }, R"({"uId":)" + uId + "}"},
        {"getAlbumData", [&] { return comms->GetAlbumData(12); },
         R"({"aId":12,"uId":)" + uId + "}"},
        {"openPack", [&] { return comms->GetOpenPackData(12, 501); },
         R"({"pId":501,"aId":12,"uId":)" + uId + "}"},
        {"claimAlbumGoods", [&] { return comms->GetClaimAlbumGoods(12); },
         R"({"aId":12,"uId":)" + uId + "}"},
        {"claimSetGoods", [&] { return comms->GetClaimSetGoods(12, 103); },
         R"({"sId":103,"aId":12,"uId":)" + uId + "}"},
        {"useJoker", [&] { return comms->GetUseJoker(17, 102, 502, 12); },
         R"({"aId":12,"cId":17,"jId":502,"sId":102,"uId":)" + uId + "}"},
    };
    for (const Case& c : cases) {
        const Response response = Await(c.send());
        // The peer refuses an album command whose signature is not the key's.
        EXPECT_TRUE(response.Success()) << c.command;
        // Asserted, because the next line dereferences the node.
        ASSERT_NE(response.JsonNode(), nullptr) << c.command;
        EXPECT_EQ(response.JsonNode()->value("sts", ""), "S") << c.command;
        const auto requests = peer.Requests("/Collectibles/" + std::string(c.command));
        ASSERT_EQ(requests.size(), 1u) << c.command;
        // The body as sent, its keys in the order written.
        EXPECT_EQ(json::parse(requests[0].body).dump(), c.body) << c.command;
        EXPECT_FALSE(requests[0].Header("Digest").empty()) << c.command;
        // The fake album server keeps its own record of the command, so it too must have seen it
        // exactly once.
        EXPECT_EQ(album.Received(c.command).size(), 1u) << c.command;
    }
    EXPECT_TRUE(qaPeer.Requests().empty());
}

TEST_F(AlbumCommsTest, ARefusedCommandComesBackAsTheClientsResponseUnparsed) {
    album.Refuse(FakeAlbumServer::CLAIM_SET, 7, "no prize");
    const Response refused = Await(comms->GetClaimSetGoods(12, 101));
    // A refusal has its own status, yet the JSON stays attached so that a caller can read the
    // error number, here the 7 given to Refuse.
    EXPECT_EQ(refused.ResponseStatus(), ResponseStatus::JsonStsNotSuccess);
    ASSERT_NE(refused.JsonNode(), nullptr);
    EXPECT_EQ(refused.JsonNode()->value("eNr", 0), 7);
    // Unscripted, a claim pays the album's prize into the player's balance.
    const int64_t before = server.Login()["plr"].value("cBe", int64_t{0});
    EXPECT_EQ(QuarloCollectiblesParser::ParseCompletedItemPrizes(
                  Await(comms->GetClaimAlbumGoods(12)), "claimAlbumGoods"),
              before + FakeAlbumServer::SAMPLE_ALBUM_PRIZE);
    // A fresh login reads the balance from the server, showing that the prize was booked there and
    // not merely reported in the claim's answer.
    EXPECT_EQ(server.Login()["plr"].value("cBe", int64_t{0}),
              before + FakeAlbumServer::SAMPLE_ALBUM_PRIZE);
}

TEST_F(AlbumCommsTest, AfterAnEnvironmentChangeTheNextCommandGoesToTheNewHost) {
    EXPECT_EQ(comms->URL(), peer.BaseUrl());
    ASSERT_TRUE(Await(comms->GetActiveAlbums()).Success());
    ASSERT_TRUE(QO::C().Env().SetEnv("QA"));
    // The same comms object is kept across the change, so its URL has to follow the current
    // environment and not the one it was made in.
    EXPECT_EQ(comms->URL(), qaPeer.BaseUrl());
    EXPECT_TRUE(Await(comms->GetAlbumData(12)).Success());
    EXPECT_EQ(qaAlbum.Received(FakeAlbumServer::GET_DATA).size(), 1u);
    EXPECT_TRUE(album.Received(FakeAlbumServer::GET_DATA).empty());

    ASSERT_TRUE(QO::C().Env().SetEnv("Prod"));
    EXPECT_TRUE(Await(comms->GetOpenPackData(12, 501)).Success());
    // Back on "Prod" the command reaches the first peer again; checking both servers rules out a
    // command sent to both.
    EXPECT_EQ(album.Received(FakeAlbumServer::OPEN_PACK).size(), 1u);
    EXPECT_TRUE(qaAlbum.Received(FakeAlbumServer::OPEN_PACK).empty());
}

}  // namespace
