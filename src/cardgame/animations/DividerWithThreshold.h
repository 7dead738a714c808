#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

// A mark on a bar at a threshold, with its number.
class DividerWithThreshold : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::Image> _dividerImageComponent;
    engine::Ref<engine::Text> _thresholdText;

    // Keeps threshold, shows sprite on the divider and the threshold in
    // decimal in the text (each when present).
    void Init(int32_t threshold, std::shared_ptr<const engine::Sprite> sprite);
    int32_t GetThreshold() const { return _threshold; }

private:
    int32_t _threshold = 0;
};
