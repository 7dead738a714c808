#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class ButtonDoubleClickProtection;

// A button that runs the action of its location's first banner zone without
// showing banner art (a currency view that opens the shop's offer), with a
// mark shown while the location has a banner. The zone is read again at each
// click. A missing button or location is logged when it is created and
// leaves the mark hidden. Main thread only.
class SimpleFakeBannerView : public engine::Component {
public:
    // The first banner zone's action 0, shown over the other popups.
    void OnClick();

    // Scene data.
    engine::Ref<ButtonDoubleClickProtection> _button;
    engine::Ref<engine::GameObject> _bannerExistVisualIndication;
    std::string _location;

protected:
    void Created() override;

private:
    void ShowIndication(bool shown);
};
