#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The multiplier star of an end screen: "X{0}" with the multiplier, and the
// winning or the losing star. Bound in template data; no code calls it.
// Main thread only.
class VoskStarsView : public engine::Component {
public:
    static constexpr const char* STARS_MULTIPLIER_FORMAT = "X{0}";

    // Set in the template.
    engine::Ref<engine::Text> _multiplierText;
    engine::Ref<engine::GameObject> _winningStar;
    engine::Ref<engine::GameObject> _losingStar;

    // The text shows the multiplier; the winning star is shown when the
    // client wins, the losing one otherwise. Missing parts are skipped.
    void InitStarsView(int32_t multiplier, bool isClientWinning);
};
