#pragma once

#include <dirent.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "platform/socket/Command.h"
#include "platform/socket/MMessage.h"
#include "platform/socket/MainThreadDispatcher.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/socket/QueueTypes.h"

// Shared pieces of the socket tests.
namespace sockettest {

// The socket settings of a loopback peer on port: a keep-alive every second
// with 10 s for its answer, 3 reconnection attempts 500 ms apart, the Game
// queue locked for 5 s at the most.
inline QuarloSocketSettings LoopbackSettings(uint16_t port) {
    QuarloSocketSettings settings;
    settings.host = "127.0.0.1";
    settings.port = port;
    settings.connectionKeepAliveInterval = 1;
    settings.disconnectThreshold = 10;
    settings.reconnectionAttemptsThreshold = 3;
    settings.reconnectInterval = 500;
    settings.gameQueueLockTime = 5;
    return settings;
}

// The same for tests that step many frames: no keep-alive within a test,
// the Game queue locked for a minute at the most.
inline QuarloSocketSettings QuietLoopbackSettings(uint16_t port) {
    QuarloSocketSettings settings = LoopbackSettings(port);
    settings.connectionKeepAliveInterval = 3600;
    settings.disconnectThreshold = 3600;
    settings.gameQueueLockTime = 60;
    return settings;
}

// Every socket the test makes reads settings.
inline void UseSettings(const QuarloSocketSettings& settings) {
    QuarloSocketSettings::Current = [settings] {
        return std::optional<QuarloSocketSettings>(settings);
    };
}

// The platform's socket services on an object kept across scenes, as the
// app's start-up makes them.
inline engine::GameObject& MakeSocketPlatform() {
    auto* platform = engine::GameObject::Create("Platform");
    platform->AddComponent<MainThreadDispatcher>();
    platform->AddComponent<QuarloBackgroundController>();
    engine::SceneManager::DontDestroyOnLoad(platform);
    return *platform;
}

// Records every message it runs as "code:first value" with the frame number,
// and may run a hook inside Execute.
class RecordingCommand : public Command {
public:
    RecordingCommand(QueueTypes kind, std::vector<std::string>& log) : m_kind(kind), m_log(log) {}

    void Execute(const MMessage& message) override {
        m_log.push_back(message.Code + ":" +
                        (message.Params.empty() || !message.Params[0]
                             ? std::string()
                             : std::string(message.Params[0]->Value())));
        frames.push_back(engine::Time::FrameCount());
        if (onExecute)
            onExecute(message);
    }
    QueueTypes QueueType() const override { return m_kind; }

    std::function<void(const MMessage&)> onExecute;
    std::vector<int64_t> frames;

private:
    QueueTypes m_kind;
    std::vector<std::string>& m_log;
};

// Calls a function in every frame's update (drives a plain object's
// per-frame work, such as a connector's drain).
class EveryFrame : public engine::Component {
public:
    std::function<void()> tick;

protected:
    void Update() override {
        if (tick)
            tick();
    }
};

// Open descriptors and threads of this process, for leak checks.
inline int CountEntries(const char* folder) {
    int n = 0;
    if (DIR* dir = ::opendir(folder)) {
        while (::readdir(dir) != nullptr)
            ++n;
        ::closedir(dir);
    }
    return n;
}
inline int OpenDescriptors() {
    return CountEntries("/proc/self/fd");
}
inline int Threads() {
    return CountEntries("/proc/self/task");
}

}  // namespace sockettest
