#pragma once

#include "platform/config/QuarloConfigComponentAwaiter.h"

// Turns the canvas scaler's reference resolution to the game's configured
// orientation: to the configuration's ReferenceDimensions with
// _overrideReferenceResolution, else the scaler's own reference turned
// (Horizontal: larger first; Vertical: smaller first). Acts when created if
// the configuration is already there, and again once it is loaded (the same
// result). Nothing without a canvas scaler, a configuration or a set
// orientation.
class QuarloCanvasRotator : public QuarloConfigComponentAwaiter {
public:
    bool _overrideReferenceResolution = true;

protected:
    void Created() override;
    void OnQuarloConfigLoaded() override;

private:
    void Rotate();
};
