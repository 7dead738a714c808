#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

// A button handler for popups that stand behind an advert: a click asks
// for an interstitial (not awaited; nothing without an ad manager) and then
// queues the popup that popupsType names. Main thread only.
class FakeOpenPopup : public engine::Component {
public:
    enum class PopupsTypes : int32_t { TycoraPopup = 0, DorvanePopup = 1, ZintelPopup = 2 };

    // Set in the template.
    PopupsTypes popupsType = PopupsTypes::TycoraPopup;

    // The popup key of a type: its enumerator's name ("" for a value outside
    // the enumeration).
    static std::string PopupKey(PopupsTypes type);

    // Bound to the button in the template; not awaited.
    void OnButtonClicked();
};
