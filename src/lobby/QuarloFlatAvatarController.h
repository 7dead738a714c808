#pragma once

// The flat avatar feature's controller. It exists only once the avatar
// set-up made it and handed it to the locator (QO::C().FlatAvatar(), null
// until then); avatar views are dressed only while it exists. Main thread
// only.
class QuarloFlatAvatarController {
public:
    QuarloFlatAvatarController() = default;
    QuarloFlatAvatarController(const QuarloFlatAvatarController&) = delete;
    QuarloFlatAvatarController& operator=(const QuarloFlatAvatarController&) = delete;
};
