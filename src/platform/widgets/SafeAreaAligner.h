#pragma once

#include "engine/core/Component.h"

// Fits its rectangle horizontally into the screen's safe area (clear of
// notches) when created, by its horizontal anchors; the vertical anchors
// stay as they are. Without a screen width it leaves the anchors alone.
class SafeAreaAligner : public engine::Component {
protected:
    void Created() override;
};
