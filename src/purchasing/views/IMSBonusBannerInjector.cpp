/*
 * Fills a bonus banner in one pass: the press is wired, then the amount from the zone's first
 * content object is formatted and written.
 */
#include "purchasing/views/IMSBonusBannerInjector.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "messaging/IMSUtilities.h"
#include "platform/common/FormatUtilsExtension.h"
#include "purchasing/views/IMSPOOfferViews.h"

void IMSBonusBannerInjector::BannerInject() {
    using Views = IMSPOOfferViews;
    // Wired before the early return, so a banner without an amount label or "gds" still gets its
    // press; its text then stays as the template has it.
    Views::WirePressToFirstAction(*this);
    engine::Transform* banner = _loadedAsset ? &_loadedAsset->Transform() : nullptr;
    engine::Transform* amount = Views::Find(banner, "CoinsAmount");
    const engine::Json* content = Views::FirstContentOf(_iZone.get());
    if (content == nullptr || amount == nullptr ||
        amount->GameObject().GetComponent<engine::Text>() == nullptr || !content->contains("gds"))
        return;
    if (std::optional<int64_t> bonus = Views::IntegerOf((*content)["gds"]))
        IMSUtilities::SetTextForTransform(
            amount, "<sprite=1>" + FormatUtilsExtension::FormatBalance(*bonus));
}
