#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "messaging/PanelType.h"
#include "platform/common/QuarloNumericFormatting.h"
#include "purchasing/IMSPODynamicContent.h"
#include "purchasing/OfferType.h"

namespace engine {
class Transform;
}
class IMSBannerInjector;
class IMSInteractionZone;
class IMSUseLimit;
class QuarloGoodsList;

// What the purchase-offer popup and the "PO" banner share when they fill an
// offer item of downloaded content: look-ups by child name (each tolerates a
// null parent and a missing child), the offer type of an action, the panel
// choice, and the labels of cost, coins, badges and use limits. Texts of
// templates are formats with {0} and {1}; one that cannot be filled keeps the
// template's text with a Warn line. Main thread only.
class IMSPOOfferViews {
public:
    IMSPOOfferViews() = delete;

    // The action ids of the bonus claim and of the goods exchange.
    static constexpr int32_t BONUS_ACTION_ID = 18;
    static constexpr int32_t EXCHANGE_ACTION_ID = 90;
    static constexpr const char* GOODS_LOCATION = "IMSPO";
    static constexpr const char* BUTTON_CLICKED_EVENT = "IMS_PO_button_clicked";

    // The number form of every abbreviated amount of an offer: no thousands
    // separators, abbreviated from 10,000 with one decimal while the
    // shortened value is at most 100.
    static QuarloNumericFormatting OfferFormatting();

    // 90 Exchange; 26, 48, 49, 50, 51, 60, 62 Video; 18 Bonus when
    // bonusOffers (the popup), else Purchase; any other Purchase.
    static OfferType OfferTypeOfAction(int32_t actionId, bool bonusOffers);

    // IMSUtilities::FindDeepChild, null for a null parent.
    static engine::Transform* Find(const engine::Transform* parent, std::string_view name);
    static engine::Transform* FindEither(const engine::Transform* parent, std::string_view first,
                                         std::string_view second);
    static void Show(engine::Transform* node, bool shown);

    // Hides every child of the item's "Panels", then the first candidate
    // panel of the type found there (PanelTypes::CandidatesOf), or null.
    static engine::Transform* CorrectPanel(PanelType panelType, const engine::Transform* item);

    // The coins quantity of goods (0 without a coins good).
    static int64_t CoinsOf(const QuarloGoodsList& goods);
    // "<sprite=N>" of the cost's first good (nothing without a non-negative
    // sprite index) and its abbreviated quantity; empty without a cost good.
    static std::string ExchangeCostText(const IMSPODynamicContent& entry,
                                        const QuarloNumericFormatting& formatting);
    // "<sprite=0>" and the abbreviated coins of the entry's goods.
    static std::string CoinsText(const IMSPODynamicContent& entry,
                                 const QuarloNumericFormatting& formatting);
    // A price as the store's price lookup takes it: 0.99 -> "0.99", 5 -> "5".
    static std::string PriceText(double price);
    // The purchasing controller's price label of the package; empty without
    // a controller.
    static std::string LocalizedPrice(double price, const std::string& packageId);

    // Sets the node's text to format filled with args; a format that
    // cannot be filled leaves the text as it is, with a Warn line naming
    // what it is.
    static void SetFormatted(engine::Transform* node, std::span<const std::string> args,
                             std::string_view what);

    // The parent's "BonusContainer", when it has one: shown with its
    // "BonusText" (a format of {0}) filled with the percentage in
    // thousands-separated form when the percentage is above 0 and the text
    // is there, hidden otherwise.
    static void FillPercentageMore(engine::Transform* parent, int64_t percentageMore);

    // The per-item use limit: with "UseLimitActionContainer" in the panel and
    // a limit and a "UseLimitActionText", a spent limit (Max 0, or Count at
    // or above Max) makes the panel's "Button" non-interactable and hides
    // buttonLook, and the text gets the remaining uses (never below 0) and
    // Max; otherwise the container is hidden.
    static void FillUseLimit(engine::Transform* panel, const IMSUseLimit* useLimit,
                             engine::Transform* buttonLook);
    // The uses left: Max minus Count, 0 when Count reached or passed Max.
    static int32_t Remaining(const IMSUseLimit& useLimit);

    // The entry's goods in the panel's "GV_Placeholder" (the panel itself
    // when it has none) through the in-app-message goods adapter, unless the
    // effective panel is Coins or there are no goods.
    static void PopulateGoods(PanelType type, engine::Transform* panel,
                              const IMSPODynamicContent& entry);

    // Reports "IMS_PO_button_clicked" with "index" through the in-app-message
    // controller's general adapter.
    static void ReportButtonClicked(int32_t index);

    // The banner's "ActionButton", when it has one, gets ButtonsOverView and
    // a press (its earlier press listeners dropped) that runs the injector's
    // Clicked(0) when the zone has dynamic content with an object.
    static void WirePressToFirstAction(IMSBannerInjector& injector);
    // The first object of the zone's dynamic content, or null.
    static const engine::Json* FirstContentOf(const IMSInteractionZone* zone);
    // A whole number, or a text holding one; none otherwise.
    static std::optional<int64_t> IntegerOf(const engine::Json& value);
    // A text as it is, any other value as its JSON text ("4.99").
    static std::string TextOf(const engine::Json& value);
};
