// The shipped configuration's production environment with the test command's
// guard on: the client reaches none of its hosts (each request is refused
// before a name lookup, with the guard's line) and the player sees the
// connection-lost popup of a server that cannot be reached.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "AppStartupFixture.h"
#include "GondelProcess.h"
#include "engine/tasks/Forget.h"
#include "platform/config/QuarloEnvController.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kRefusal = "refused: not a loopback host (GONDEL_LOOPBACK_ONLY)";

// Sets the guard's variable for one test and puts the caller's value back.
class ScopedGuard {
public:
    ScopedGuard() {
        if (const char* old = std::getenv("GONDEL_LOOPBACK_ONLY"))
            m_old = old;
        ::setenv("GONDEL_LOOPBACK_ONLY", "1", 1);
    }
    ~ScopedGuard() {
        if (m_old)
            ::setenv("GONDEL_LOOPBACK_ONLY", m_old->c_str(), 1);
        else
            ::unsetenv("GONDEL_LOOPBACK_ONLY");
    }
    ScopedGuard(const ScopedGuard&) = delete;
    ScopedGuard& operator=(const ScopedGuard&) = delete;

private:
    std::optional<std::string> m_old;
};

// As `gondel --env Prod` selects it: once the configuration is in, before the
// loader's first request.
engine::Task<void> SelectProd(bool& selected) {
    co_await QuarloConfigManager::QuarloConfigLoaded();
    selected = QuarloEnvController::Instance().SetEnv("Prod");
}

class LoopbackOnlyApp : public AppStartupFixture {};

TEST_F(LoopbackOnlyApp, TheProductionEnvironmentShowsTheConnectionLostPopupReachingNoHost) {
    ScopedGuard guard;
    // Every request fails as a server out of reach does.
    ExpectErrors({kRefusal, "Network Exception was raised during request",
                  "Failed to send rest tracking event", "[UpdateLocalizationFromRemote]",
                  "Bootstrapper flow interrupted"});
    // The shipped file with its production hosts; only the signing key is
    // given, as the environment variable gives it.
    const auto shipped = engine::Files::ReadText(std::filesystem::path(GONDEL_SOURCE_DIR) /
                                                 "assets/config/config.json");
    ASSERT_TRUE(shipped.has_value());
    engine::Json doc = engine::Json::parse(*shipped);
    doc["envs"]["_dp"] = "test-signing-key";
    std::set<std::string> productionHosts;
    for (const auto& env : doc["envs"]["envsList"])
        if (env["name"] == "Prod")
            for (const auto& server : env["servers"]) {
                const std::string url = server["host"];
                const size_t from = url.find("://") + 3;
                productionHosts.insert(url.substr(from, url.find('/', from) - from));
            }
    ASSERT_FALSE(productionHosts.empty());
    LoadConfigFrom(doc.dump());
    bool selected = false;
    engine::Forget(SelectProd(selected), "SelectProd");
    ASSERT_NE(engine::SceneManager::LoadScene("Loader"), nullptr);

    MessagePopupView* popup = AwaitPopupWithButton("Try again");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(selected);
    EXPECT_EQ(popup->title->GetText(), "Connection Lost");
    EXPECT_EQ(Count("Login:Has_failed"), 1);

    // Every request was refused by the guard, naming a production host, the
    // login's once per attempt.
    const std::vector<std::string> refusals = LinesWith(kRefusal);
    std::set<std::string> hosts;
    for (const std::string& line : refusals) {
        const size_t at = line.find("cannot connect to ");
        ASSERT_NE(at, std::string::npos) << line;
        const size_t from = at + std::string("cannot connect to ").size();
        hosts.insert(line.substr(from, line.find(':', from) - from));
    }
    EXPECT_TRUE(hosts.count("api.gondel.example"));
    for (const std::string& host : hosts)
        EXPECT_TRUE(productionHosts.count(host)) << host;
    EXPECT_GE(refusals.size(),
              LinesWith("Network Exception was raised during request, command: login").size());
    EXPECT_FALSE(LinesWith("Network Exception was raised during request, command: login").empty());
    // Nothing went to the loopback peers either.
    EXPECT_TRUE(peer.Requests().empty());
    EXPECT_EQ(tcp.AcceptedCount(), 0);
}

// The built client as a user starts it, `gondel --env Prod`, under the test
// command's guard: the Lobby is never reached, and every request it made was
// refused before a lookup (the popup itself is the test above's).
TEST(LoopbackOnlyProcess, GondelWithTheProductionEnvironmentReachesNoHost) {
    ScratchFolder dir;
    const auto run = GondelProcess::Run({"--env", "Prod", "--until-scene", "Lobby", "--frames",
                                         "240", "--data", (dir / "data").string()},
                                        {{"GONDEL_LOOPBACK_ONLY", "1"},
                                         {"HOME", dir.Path().string()},
                                         {"DISPLAY", std::nullopt},
                                         {"WAYLAND_DISPLAY", std::nullopt},
                                         {"SDL_VIDEODRIVER", std::nullopt}});
    EXPECT_EQ(run.exitCode, 1) << run.Transcript();
    int apiRefusals = 0;
    int loginFailures = 0;
    for (const std::string& line : run.Lines("Error")) {
        if (line.find(kRefusal) != std::string::npos) {
            EXPECT_TRUE(line.find("cannot connect to api.gondel.example: ") != std::string::npos ||
                        line.find("cannot connect to cdn.gondel.example: ") != std::string::npos)
                << line;
            apiRefusals += line.find("api.gondel.example") != std::string::npos;
        }
        loginFailures += line.find(
                             "request, command: login, exception: Cannot connect to "
                             "destination host") != std::string::npos;
    }
    EXPECT_GT(loginFailures, 0) << run.Transcript();
    EXPECT_GE(apiRefusals, loginFailures) << run.Transcript();
    EXPECT_NE(run.err.find("gondel --until-scene Lobby: not reached; the active scene is "
                           "Bootstrapper"),
              std::string::npos)
        << run.Transcript();
}

}  // namespace
