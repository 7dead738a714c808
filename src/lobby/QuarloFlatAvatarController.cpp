#include "lobby/QuarloFlatAvatarController.h"

#include <memory>

#include "engine/core/WorldScoped.h"
#include "lobby/QuarloFlatAvatarModel.h"
#include "platform/locator/QO.h"

QuarloFlatAvatarController* QuarloControllers::FlatAvatar() {
    return Held<QuarloFlatAvatarController>();
}

bool QuarloControllers::HoldFlatAvatar(std::shared_ptr<QuarloFlatAvatarController> flatAvatar) {
    return Hold(std::move(flatAvatar));
}

QuarloFlatAvatarModel& QuarloModels::FlatAvatar() {
    return engine::WorldScoped<QuarloFlatAvatarModel>::GetOrCreate(
        [] { return std::make_unique<QuarloFlatAvatarModel>(); });
}
