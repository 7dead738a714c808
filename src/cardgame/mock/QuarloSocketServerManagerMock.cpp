/*
 * Simulates a server connection with a single flag: connecting sets it, disconnecting clears it,
 * and both report success. Sent messages go nowhere, and the ignore list affects only what is
 * logged.
 */
#include "cardgame/mock/QuarloSocketServerManagerMock.h"

#include <algorithm>

#include "engine/core/WorldScoped.h"
#include "platform/logging/QuarloLogger.h"

QuarloSocketServerManagerMock& QuarloSocketServerManagerMock::Instance() {
    return engine::WorldScoped<QuarloSocketServerManagerMock>::GetOrCreate();
}

void QuarloSocketServerManagerMock::AddIgnoreCommand(const std::string& commandCode) {
    // The linear scan keeps codes unique and in the order they were added: adding "GC" twice
    // leaves one entry.
    if (std::find(ignoreLogCommands.begin(), ignoreLogCommands.end(), commandCode) ==
        ignoreLogCommands.end())
        ignoreLogCommands.push_back(commandCode);
}

engine::Task<bool> QuarloSocketServerManagerMock::Connect() {
    QuarloLogger::Debug("QuarloSocketServerManagerMock connecting...");
    m_connected = true;
    QuarloLogger::Debug("QuarloSocketServerManagerMock connected");
    co_return true;
}

engine::Task<bool> QuarloSocketServerManagerMock::Disconnect() {
    QuarloLogger::Debug("QuarloSocketServerManagerMock disconnecting...");
    m_connected = false;
    co_return true;
}

void QuarloSocketServerManagerMock::Send(const MMessage& message) {
    // Only listed codes leave a log line; any other message is dropped silently by this base.
    if (std::find(ignoreLogCommands.begin(), ignoreLogCommands.end(), message.Code) !=
        ignoreLogCommands.end())
        QuarloLogger::Debug("command " + message.Code + " is listed for ignore, not sending it");
}

void QuarloSocketServerManagerMock::L1CommandSent() {}
