#pragma once

#include "ui/PopupView.h"

// The wrapper through which feature modules show their own content as a
// popup: darken and block come from the template's two fields when created,
// and the content is placed inside it where it stood. Main thread only.
class AdapterOverlayView : public PopupView {
public:
    // Moves content under the overlay keeping its world placement, puts it at
    // local zero, sets the overlay's own scale to one and keeps it as Content.
    void AddContent(engine::GameObject* content) override;

    bool blockOnBackground = false;
    bool darkenBackground = false;

protected:
    void Created() override;
};
