#include "support/fake_server/FakeGameServer.h"

FakeGameServer::FakeGameServer(TestHttpPeer& peer) : m_peer(peer), m_login(DefaultLogin()) {
    Handle("login", [this](const TestHttpPeer::Request&, const Body&) { return Login(); });
    Handle("updateUserInfo", [this](const TestHttpPeer::Request&, const Body& body) {
        if (body.contains("nie") && body["nie"].is_string())
            SetPlayer("nie", body["nie"]);
        return Success();
    });
    const auto stats = [](const TestHttpPeer::Request&, const Body&) {
        return Success({{"lFGs", nlohmann::json::array()},
                        {"nGs", 0},
                        {"wGs", 0},
                        {"mPGp", 0},
                        {"lWSk", 0},
                        {"cWSk", 0}});
    };
    Handle("getPlayerStats", stats);
    Handle("getPlayerStats", stats, "game/playerstats");
    Handle(
        "getActiveGame",
        [](const TestHttpPeer::Request&, const Body&) { return Failure(1, "no game"); },
        "game/status");
}

std::string FakeGameServer::PathOf(const std::string& command, const std::string& prefix) {
    return prefix.empty() ? "/" + command : "/" + prefix + "/" + command;
}

void FakeGameServer::Handle(const std::string& command, CommandHandler handler,
                            const std::string& prefix) {
    const std::string path = PathOf(command, prefix);
    m_peer.On("POST", path,
              [this, command, path, handler = std::move(handler)](const TestHttpPeer::Request& r) {
                  Body body = nlohmann::json::parse(r.body, nullptr, false);
                  if (body.is_discarded())
                      body = nullptr;
                  {
                      std::lock_guard lock(m_mutex);
                      m_received[path].push_back(body);
                  }
                  return TestHttpPeer::Json(200, nlohmann::json{{command, handler(r, body)}});
              });
}

void FakeGameServer::AnswerWith(const std::string& command, nlohmann::json answer,
                                const std::string& prefix) {
    Handle(
        command, [answer](const TestHttpPeer::Request&, const Body&) { return answer; }, prefix);
}

void FakeGameServer::EditLogin(const std::function<void(nlohmann::json& login)>& edit) {
    std::lock_guard lock(m_mutex);
    edit(m_login);
}

nlohmann::json FakeGameServer::Login() const {
    std::lock_guard lock(m_mutex);
    return m_login;
}

void FakeGameServer::SetPlayer(const std::string& key, nlohmann::json value) {
    EditLogin([&](nlohmann::json& login) { login["plr"][key] = std::move(value); });
}

std::vector<FakeGameServer::Body> FakeGameServer::Received(const std::string& command,
                                                           const std::string& prefix) const {
    std::lock_guard lock(m_mutex);
    auto it = m_received.find(PathOf(command, prefix));
    return it == m_received.end() ? std::vector<Body>{} : it->second;
}

nlohmann::json FakeGameServer::Success(nlohmann::json answer) {
    answer["sts"] = "S";
    return answer;
}

nlohmann::json FakeGameServer::Failure(int errorNumber, const std::string& message) {
    return {{"sts", "F"}, {"eNr", errorNumber}, {"msg", message}};
}

nlohmann::json FakeGameServer::DefaultLogin() {
    const nlohmann::json player = {
        {"uId", 1000001},
        {"nie", "Player"},
        {"lel", 1},
        {"lCAd", 0},
        {"cBe", 10000},
        {"gBe", 50},
        {"eBe", 20},
        {"pGBe", 0},
        {"eUBs", nlohmann::json::array()},
        {"lTn", "peer-login-token"},
        {"coy", "DE"},
        {"xp", 0},
        {"xTd", 100},
        {"dFFLn", 0},
        {"rDs", 0},
        {"aSs", 1},
        {"uTe", 1},
    };
    return Success({
        {"plr", player},
        {"lby", nlohmann::json::object()},
        {"eny", nlohmann::json::object()},
        {"jFs", nlohmann::json::array()},
        {"msns", nlohmann::json::array()},
        {"bos", nlohmann::json::object()},
        {"ab", nlohmann::json::object()},
        {"ims", nlohmann::json::object()},
    });
}
