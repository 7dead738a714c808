#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// The "contact us" button: a click files a bug report (so that support sees
// the player's recent log) and opens the support page in the browser.
// Clicks are guarded by the button's double-click protection, so a quick
// second tap does neither again.
class QuarloSupportButton : public engine::Component {
public:
    static constexpr const char* REPORT_TITLE = "ContactUsClickedSupportButton";
    static constexpr const char* REPORT_MESSAGE = "Contact Us Clicked Support Button";
    static constexpr const char* REPORT_DESCRIPTION = "Contact Us clicked from Support Button";
    static constexpr int SUPPORT_SUBJECT = 1;

protected:
    void Start() override;

private:
    void Redirect();

    engine::Ref<engine::Button> button;
};
