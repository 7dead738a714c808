#pragma once

#include "engine/core/Component.h"

// Fits the intro's canvas scaler to the screen once, when created: a
// landscape screen matches the width with a landscape reference resolution,
// any other the height with a portrait one (the scaler's own reference,
// turned). Nothing without a canvas scaler on the object.
class IntroViewLayoutAdjuster : public engine::Component {
protected:
    void Created() override;
};
