/*
 * Raises the inherited record on this class's own event, so listeners of the base command's event
 * are not called from here.
 */
#include "cardgame/messages/PlayBoosterCommand.h"

#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

DTOEvent& PlayBoosterCommand::OnActivateBoosterCommandArrived() {
    return engine::WorldScoped<DTOEvent, PlayBoosterCommand>::GetOrCreate();
}

void PlayBoosterCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(OnActivateBoosterCommandArrived(), Dto);
}
