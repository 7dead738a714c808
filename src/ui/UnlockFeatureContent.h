#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// The art and title of one level-gated feature, set in the unlockable
// features content container's data: Name is the feature it belongs to.
struct UnlockFeatureContent {
    std::string Name;
    std::shared_ptr<engine::Sprite> PopupIcon;
    std::shared_ptr<engine::Sprite> ButtonIcon;
    std::string TitleText;
};
