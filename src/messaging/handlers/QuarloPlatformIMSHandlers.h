#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/contract/QuarloPopupAddMode.h"

class QuarloPlatformIMSController;

// The app's in-app-message decision and action handlers: what each id the
// server sends does in this app (the cashier, purchases, bonuses, rewarded
// videos, the battle pass, the race, sign-in, outside links), and the
// injector of each banner template. They reach
// modules the controller's room does not link, so they live here and the
// controller runs them from Initialize through its registration hook.
//
//   QuarloPlatformIMSHandlers::Install();   // once, before the start-up runs
//
// Every registration is without force: the lobby and the game replace some
// ids later with their own. Main thread only.
class QuarloPlatformIMSHandlers {
public:
    QuarloPlatformIMSHandlers() = delete;

    // Sets the controller's registration hook to the three functions below.
    static void Install();
    // Decisions 2, 7, 19, 9, 92, 81 and 87, in this order.
    static void RegisterDecisionHandlers(QuarloPlatformIMSController& controller);
    // Actions 12, 2, 39, 1, 6, 15, 66, 25, 18, 62, 26, 48, 49, 50, 110, 102
    // and 101, in this order (the exchange, 90, is the controller's own).
    static void RegisterActionHandlers(QuarloPlatformIMSController& controller);
    // The banner injectors of "PO", "S1", "BBO", "BBP", "TNO", "FBB", "FBM",
    // "FCF" and "MB", in this order; the purchase banners are the purchasing
    // module's classes, which it may have registered first.
    static void RegisterBannerInjectors(QuarloPlatformIMSController& controller);

    // The add mode of a direct buy: the given one, DontShow as none, and
    // ShowImmediatelyAndRemoveOther when none was given.
    static std::optional<QuarloPopupAddMode> DirectBuyAddMode(
        std::optional<QuarloPopupAddMode> given);
    // text with each "%XX" (two hex digits) replaced by its byte, once; any
    // other "%" stays as it is.
    static std::string PercentDecode(std::string_view text);

    static constexpr const char* DIRECT_BUY_EVENT = "IMS:Action:Direct_buy";
    static constexpr const char* IDFA_LINE =
        "Quarlo IMS action received for showing user IDFA authorization popup. However, iOS "
        "requires we show this exactly once, and we already do on Quarlo bootstrap. So we will "
        "not show an additional request.";
};
