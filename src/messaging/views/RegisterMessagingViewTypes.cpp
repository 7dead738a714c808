/*
 * Registers the rewarded-video button and fills in its fields through the shared template, which
 * derived button types can use as well.
 */
#include "messaging/views/RegisterMessagingViewTypes.h"

#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/ui/Text.h"
#include "messaging/views/RewardedVideoButtonView.h"

void RegisterMessagingViewTypes(engine::Types& types) {
    auto button = types.Component<RewardedVideoButtonView>("RewardedVideoButtonView");
    RewardedVideoButtonFields<RewardedVideoButtonView>(button);
}
