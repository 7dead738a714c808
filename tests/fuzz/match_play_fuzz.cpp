// Arbitrary frames fed to a client at its first turn: the shipped app booted
// headless and offline (the offline mock's match, no renderer, no host) and
// played to the client's first turn; then each line of an input is decoded
// as the socket connector decodes a received frame and dispatched by the
// command manager to the Gondel commands, whose records the table applies,
// and a second of game time is stepped. Beyond "no crash, no leak, no
// undefined behaviour", every frame must leave the loop running: an input
// whose frames still hold the main thread after its second fails as a
// time-out of libFuzzer.
//
// The client stays in its match from input to input, as a client would on
// a hostile connection; when an input has ended the match or left the table
// where no turn comes back, the next input finds a fresh client at its first
// turn (a new world, booted again). No main: libFuzzer provides it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "QuietGameFuzz.h"
#include "app/types/OfflineWiring.h"
#include "app/types/RegisterAppTypes.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/table/Turn.h"
#include "crafting/wiring/CraftingWiring.h"
#include "engine/assets/Assets.h"
#include "engine/core/Duration.h"
#include "engine/core/Find.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "gondel/rules/cards/ConsumeCard.h"
#include "gondel/rules/cards/GondelPlayCard.h"
#include "gondel/rules/phases/GondelTurn.h"
#include "platform/socket/Decoder.h"
#include "platform/socket/MMessage.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"

namespace {

constexpr engine::Duration kFrame = engine::Duration(16'666'667);
// Game time a boot may take to the first turn, and a client to get its turn
// back after an input, in frames.
constexpr int kBootFrames = 60 * 60;
constexpr int kSettleFrames = 60 * 10;
// At most this many frames per input, each at most this long.
constexpr int kMostFrames = 16;
constexpr std::size_t kMostFrameBytes = 4096;

// The Lobby's "Play offline" button, once shown.
engine::Button* PlayOffline() {
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>())
        if (button->GameObject().Name() == "PlayOffline")
            return button;
    return nullptr;
}

bool ClientMayMove() {
    const auto turns = engine::FindObjectsOfType<GondelTurn>();
    if (turns.size() != 1 || !Turn::IsPlaying())
        return false;
    IPlayer* playing = turns.front()->CurrentPlayingPlayer();
    return playing != nullptr && playing->IsClient() && !GondelPlayCard::IsCardsAnimating &&
           !ConsumeCard::IsAnimating();
}

bool LobbyIsActive() {
    const engine::Scene* active = engine::SceneManager::ActiveScene();
    return active != nullptr && active->Name() == "Lobby";
}

// One client: its world, its loop and how far it got.
class Client {
public:
    Client() {
        OfflineWiring::Install();
        RegisterAppTypes();
        CraftingWiring::Install();
        engine::Assets::ReadCatalog();
        engine::Prefs::Store();
        fuzz::Check(engine::SceneManager::LoadScene("Loader") != nullptr);
    }
    ~Client() { m_loop.Shutdown(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            m_loop.Step(kFrame);
    }
    // Steps until the client may move, pressing "Play offline" in the
    // Lobby; false when that does not come within frames.
    bool ToTheTurn(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (ClientMayMove())
                return true;
            if (engine::Button* play = LobbyIsActive() ? PlayOffline() : nullptr)
                play->Click();
            Step();
        }
        return ClientMayMove();
    }

private:
    engine::World m_world;
    engine::Loop m_loop{m_world};
};

// The running client. It is never destroyed at the exit of the process:
// its world would end after the class-wide state its objects use on the way
// out. Reachable to the end, so it is no leak either.
Client* g_client = nullptr;

// A client at its turn: the running one when it gets there, else a new one.
Client& AtTheTurn() {
    if (g_client != nullptr && g_client->ToTheTurn(kSettleFrames))
        return *g_client;
    delete g_client;
    g_client = new Client();
    // The shipped offline match must reach its first turn: a boot that does
    // not is a fault of its own.
    fuzz::Check(g_client->ToTheTurn(kBootFrames));
    return *g_client;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceGameLogs();
    // A data folder of its own, so that no stored setting of a run reaches
    // another.
    static const std::filesystem::path data =
        std::filesystem::temp_directory_path() /
        ("gondel-match-play-fuzz-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(data);
    // libFuzzer ends a timed run with exit(): the folder goes with it, so
    // that runs do not pile folders up in the temporary directory.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    });
    engine::Paths::SetPersistentData(data);
    fuzz::Check(!engine::Paths::PreparePersistentData().has_value());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Client& client = AtTheTurn();
    const Decoder decoder('{', '}', ',');
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (int frames = 0; frames < kMostFrames && !rest.empty(); ++frames) {
        const std::size_t end = rest.find('\n');
        std::string_view frame = rest.substr(0, std::min(end, kMostFrameBytes));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        MMessage message;
        // What the connector drops, the fuzzer does too.
        if (!decoder.Decode(frame, message))
            continue;
        // The connector's drain: a handler's failure is logged there.
        try {
            QuarloSocketServerCommandManager::Instance().ExecuteCommand(std::move(message));
        } catch (...) {
        }
        client.Step();
    }
    client.Step(60);
    return 0;
}
