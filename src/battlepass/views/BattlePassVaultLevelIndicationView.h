#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The vault's prize per fill on the pass progress bar's vault look,
// abbreviated ("5K"). Main thread only.
class BattlePassVaultLevelIndicationView : public engine::Component {
public:
    // Template field.
    engine::Ref<engine::Text> text;

    // The value abbreviated, when it is 0 or more; a negative one leaves
    // the text.
    void SetText(int64_t value);
};
