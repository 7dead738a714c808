#pragma once

#include "engine/core/Component.h"
#include "engine/tasks/CancellationToken.h"

// The table scene's keyed-asset holder: Instance() is the one created last
// while it lives. Its loads are never cancelled as a whole, so it hands out
// the empty token. Main thread only.
class KeyedAssetsManager : public engine::Component {
public:
    // Null before the first and once the last one created is gone.
    static KeyedAssetsManager* Instance();

    engine::CancellationToken GetCancellationToken() const { return {}; }

protected:
    void Created() override;
};
