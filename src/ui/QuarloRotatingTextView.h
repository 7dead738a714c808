#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

namespace engine {
class Text;
}

// A text that rotates through a list (texts, or translation keys with
// localize) every textChangeRate seconds of game time while enabled. The
// index survives disabling, so an enabled-again rotation goes on with the
// next text. A failure other than the cancellation (an empty list, no text
// component) is logged and ends the rotation. Main thread only.
class QuarloRotatingTextView : public engine::Component {
public:
    static constexpr const char* ROTATION_ERROR =
        "Encountered exception while playing Quarlo's rotating text view:\n";

    // Shows texts[index], advances index, waits; until token is cancelled.
    virtual engine::Task<void> RotateTexts(engine::CancellationToken cancellationToken);

    bool localize = false;
    float textChangeRate = 0.8f;
    std::vector<std::string> texts;
    int32_t index = 0;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    engine::Task<void> Rotate(engine::CancellationToken token);
    std::string TextAt(std::size_t at) const;

    std::unique_ptr<engine::CancellationTokenSource> rotationCancellationSource;
    engine::Ref<engine::Text> labelText;
};
