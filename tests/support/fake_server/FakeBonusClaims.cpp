#include "support/fake_server/FakeBonusClaims.h"

#include "support/TestHttpPeer.h"
#include "support/fake_server/FakeGameServer.h"

namespace FakeBonusClaims {

engine::Json Award(std::vector<engine::Json> goods, int64_t coins, engine::Json extra) {
    engine::Json answer{{"rGs", engine::Json::array()}, {"cBe", coins}};
    for (auto& good : goods)
        answer["rGs"].push_back(std::move(good));
    for (auto& [key, value] : extra.items())
        answer[key] = value;
    return FakeGameServer::Success(std::move(answer));
}

void Drop(TestHttpPeer& peer, const std::string& command) {
    peer.On("POST", FakeGameServer::PathOf(command),
            [](const TestHttpPeer::Request&) { return TestHttpPeer::CloseWithoutAnswer(); });
}

}  // namespace FakeBonusClaims
