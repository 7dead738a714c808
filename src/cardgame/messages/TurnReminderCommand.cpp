#include "cardgame/messages/TurnReminderCommand.h"

#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

engine::Event<>& TurnReminderCommand::OnTurnReminderReceived() {
    return engine::WorldScoped<engine::Event<>, TurnReminderCommand>::GetOrCreate();
}

void TurnReminderCommand::Execute(const MMessage& /*message*/) {
    ActionUtilities::SafeInvoke(OnTurnReminderReceived());
}
