#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/PopupView.h"

namespace engine {
class GameObject;
}

// The popup that sends the player to the store for a newer version: a
// forced update hides its close button, an optional one shows it. The
// update button opens the store page and leaves the popup open.
class UpdateGameVersionPopupView : public PopupView {
public:
    // The store's app-details address; the configured bundle id follows it.
    static constexpr const char* STORE_APP_DETAILS_URL =
        "https://store.example.com/apps/details?id=";

    UpdateGameVersionPopupView() { block = true; }

    void ShowXButton(bool show);
    // Opens CreateStoreLink() in the browser (http and https only).
    void UpdateButtonClicked();
    // The store address followed by the game section's bundleID ("" without
    // a configuration).
    std::string CreateStoreLink() const;

    engine::Ref<engine::GameObject> closeButton;
};
