#pragma once

#include "platform/config/CloseAllButtonPosition.h"

#include "engine/data/Json.h"

// The look of popups, read by the popups manager.
struct ConfigPopups {
    ::CloseAllButtonPosition closeAllButtonPosition = ::CloseAllButtonPosition::TopLeft;
    float darkenFadeDuration = 0.25f;        // seconds
    float darkenStrength = 100.0f / 255.0f;  // opacity 0..1
    bool showCloseAllButton = true;

    float DarkenStrength() const { return darkenStrength; }
    float DarkenFadeDuration() const { return darkenFadeDuration; }
    bool ShowCloseAllButton() const { return showCloseAllButton; }
    ::CloseAllButtonPosition CloseAllButtonPosition() const { return closeAllButtonPosition; }
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ConfigPopups, closeAllButtonPosition, darkenFadeDuration,
                              darkenStrength, showCloseAllButton)
