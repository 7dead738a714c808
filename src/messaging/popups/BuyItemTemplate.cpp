/*
 * Fills the strip in three steps that don't depend on each other: the price text, the button
 * listeners and the activation. A zone without usable content or a call without onClick skips its
 * own step, and the strip is shown all the same.
 */
#include "messaging/popups/BuyItemTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "engine/data/JsonInteger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "messaging/IMSDynamicContent.h"
#include "messaging/IMSInteractionZone.h"
#include "platform/common/FormatUtilsExtension.h"
#include "platform/common/LenientJson.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void BuyItemTemplate::PopulateTemplate(const std::shared_ptr<IMSInteractionZone>& zone,
                                       const std::function<void()>& onClick) {
    const std::shared_ptr<IMSDynamicContent> content = zone ? zone->DynamicContent() : nullptr;
    // m_coins is part of the test, so a strip without a price text reads no content and logs no
    // warning.
    if (content && !content->Content().empty() && content->Content().front() && m_coins) {
        const engine::Json* item = content->Content().front().get();
        // An unreadable price leaves the authored text rather than show 0.
        const engine::Json* cot = LenientJson::Member(item, "cot");
        // The price may come as a whole number, a whole real or decimal text.
        const std::optional<int64_t> coins =
            cot != nullptr
                ? engine::JsonInteger<int64_t>(*cot, {.wholeReals = true, .decimalText = true})
                : std::nullopt;
        // A "cot" of 1250000, 1250000.0 or "1250000" shows as 1,250,000 after the prefix; 99.5
        // isn't whole, so the authored text stays and the warning names the zone.
        if (coins)
            m_coins->SetText(COINS_PREFIX + FormatUtilsExtension::FormatBalance(*coins));
        else
            QuarloLogger::Warn("BuyItemTemplate - the content of iZone " + zone->Id() +
                               " holds no whole \"cot\"; the price is left as it is");
    }
    if (onClick) {
        for (const engine::Ref<engine::Button>& button : m_buttons)
            if (button)
                ButtonUtils::GetButtonDoubleClickProtection(*button).AddButtonClickedAction(
                    onClick);
    }
    GameObject().SetActive(true);
}
