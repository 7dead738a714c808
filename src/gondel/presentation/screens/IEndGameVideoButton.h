#pragma once

#include <optional>
#include <string>

#include "engine/events/Event.h"

class QuarloGoodsList;

// What the end-game screen needs of its rewarded-video multiplier button, a
// component of the screen that implements it. The button owns the zone
// lookup, the ad, the server's claim and the reward popup; the screen sets it
// up after a win, listens to its three events and shows or hides it.
class IEndGameVideoButton {
public:
    virtual ~IEndGameVideoButton() = default;

    // Refreshes the button from its zone; a null goods list is refused by the
    // button with an Error line.
    virtual void Init(const QuarloGoodsList* goods) = 0;
    // Whether the button's location had a zone at the last refresh.
    virtual bool IsZoneValid() const = 0;
    // The in-app-message location the button is bound to.
    virtual std::string BannerLocation() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    // The end of a video: success, the paid goods (null after a failure) and
    // the multiplier the offer showed (none for an extra amount).
    virtual engine::Event<bool, const QuarloGoodsList*, std::optional<float>>& OnVideoEnded() = 0;
    virtual engine::Event<>& OnRewardPopupClosed() = 0;
    // True to open the information tooltip, false to close it.
    virtual engine::Event<bool>& RvInfoButtonClicked() = 0;
};
