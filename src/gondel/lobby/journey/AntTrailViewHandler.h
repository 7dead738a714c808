#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AntTrailProgressionView;

// Shows the experience trail only when the remote boolean setting
// _antTrailKey says so (default false): when it is created it sets the
// trail's object active exactly then. The setting is read once, at the
// first question, and the answer kept for the handler's life. Main thread
// only.
class AntTrailViewHandler : public engine::Component {
public:
    // Set in the template.
    engine::Ref<AntTrailProgressionView> _antTrailProgressionView;
    std::string _antTrailKey = "AntTrail";

    // Whether the trail is shown; the end-game screen adds steps only then.
    bool ShouldShowAntTrail();

protected:
    void Created() override;

private:
    std::optional<bool> _shouldShowAntTrail;
};
