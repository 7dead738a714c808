#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "messaging/banners/IMSBannerInjector.h"

namespace engine {
class Animator;
}

// The injector of a table banner with a tooltip: the banner's tooltip button
// opens and closes it, with at most one tooltip of the table strip
// (TableBannerView) open at a time. Needs the strip in the scene.
class IMSTableInjector : public IMSBannerInjector {
public:
    static constexpr const char* TOOLTIP_REFUSED_ERROR = "Show banners aren't active";
    static constexpr const char* ANIM_IN = "Anim_In";
    static constexpr const char* ANIM_OUT = "Anim_Out";

    ~IMSTableInjector() override;

    // Opens the tooltip when closed, else closes it; refused (Error line)
    // while the strip is moved aside.
    virtual void Button_HandleTooltip();
    // Closes every other open tooltip, then opens this one with the catcher.
    virtual void ShowTooltip();
    virtual void HideTooltip();

    bool IsClosed() const { return _close; }

protected:
    engine::Ref<engine::Animator> m_anim;

private:
    void PlayContent(const char* trigger);
    void StopListening();

    engine::SubscriptionId m_hideSubscription{};
    bool m_listening = false;
};
