#include "platform/logging/QuarloLogQueue.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "engine/core/Log.h"
#include "engine/events/Event.h"

namespace {

const char* TypeName(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
            return "Error";
        case engine::LogType::Assert:
            return "Assert";
        case engine::LogType::Warning:
            return "Warning";
        case engine::LogType::Log:
            return "Log";
        case engine::LogType::Exception:
            return "Exception";
    }
    return "Log";
}

struct QueueState {
    std::deque<std::string> logQueue;
    int32_t logQueueSize = static_cast<int32_t>(QuarloLogQueue::kDefaultQueueLength);
    std::string line;  // reused to assemble a kept line

    void OnMessage(const std::string& message, const std::string& /*stackTrace*/,
                   engine::LogType type) {
        if (logQueueSize < 1)
            return;
        while (logQueue.size() >= static_cast<size_t>(logQueueSize))
            logQueue.pop_front();
        line.clear();
        line += '[';
        line += TypeName(type);
        line += "] ";
        line += message;
        std::replace(line.begin(), line.end(), '\n', ' ');
        logQueue.push_back(line);
    }

    void Attach() {
        Detach();
        engine::Log::OnMessage().Add(this, &QueueState::OnMessage);
    }
    void Detach() { engine::Log::OnMessage().Remove(this, &QueueState::OnMessage); }
};

// First use attaches the handler.
QueueState& State() {
    static QueueState* state = [] {
        auto* created = new QueueState();  // lives as long as the process, like the log event
        created->Attach();
        return created;
    }();
    return *state;
}

}  // namespace

std::string QuarloLogQueue::GetLog() {
    const QueueState& state = State();
    std::string out;
    for (size_t i = 0; i < state.logQueue.size(); ++i) {
        if (i > 0)
            out += '\n';
        out += state.logQueue[i];
    }
    return out;
}

void QuarloLogQueue::SetQueueSize(int32_t n) {
    QueueState& state = State();
    if (n < 1) {
        state.Detach();
        engine::Log::Write(engine::LogType::Log,
                           "Can't add logs to queue anymore - queue size is too small.");
        state.Attach();
        state.logQueue.clear();
    } else {
        while (state.logQueue.size() > static_cast<size_t>(n))
            state.logQueue.pop_front();
    }
    state.logQueueSize = n;
}

int32_t QuarloLogQueue::QueueSize() {
    return State().logQueueSize;
}

void QuarloLogQueue::RefreshQueueSizeFromRemoteConfig(const RemoteLongReader& getLong) {
    const int64_t value =
        getLong ? getLong(kQueueLengthKey, kDefaultQueueLength) : kDefaultQueueLength;
    SetQueueSize(static_cast<int32_t>(std::clamp<int64_t>(
        value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}
