/*
 * Ties the numeric ids of server decisions and actions, and the type codes of banners, to what the
 * app does for them. Install hands three registration functions to the platform controller; these
 * fill its handler tables and the banner factory. Decision handlers queue their popup at the end
 * and complete through CompleteAfter, while action handlers follow the mode they are given or a
 * default of their own. Longer work runs in coroutines started with Forget, so a handler returns
 * without waiting for it.
 */
#include "messaging/handlers/QuarloPlatformIMSHandlers.h"

#include "messaging/banners/IMSBannerInjectorFactory.h"
#include "messaging/handlers/AdHocMissionBannerInjector.h"
#include "messaging/handlers/IMSBestCashierOfferInjector.h"
#include "messaging/handlers/IMSNoneBannerInjector.h"
#include "messaging/handlers/IncrementalOffersBannerInjector.h"
#include "offers/views/EndlessOffersBannerInjector.h"
#include "purchasing/views/IMSPurchaseBannerFactorySetup.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "battlepass/QuarloBattlePassController.h"
#include "device/Services.h"
#include "device/UrlPolicy.h"
#include "engine/tasks/Forget.h"
#include "lobby/model/QuarloBonusController.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSActionValue.h"
#include "messaging/IMSDecision.h"
#include "messaging/IMSDecisionValue.h"
#include "messaging/IMSEndlessOffersFeatureModel.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSZoneActions.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "messaging/popups/IMSMissionPopup.h"
#include "platform/adapter/QuarloPlatformPurchasingController.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloAdManager.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/common/ActionUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/popups/RateUsPopupView.h"
#include "platform/social/QuarloSocialController.h"
#include "race/QuarloRaceController.h"
#include "race/model/RacePlanModel.h"
#include "ui/QuarloPopupsManager.h"

namespace {

using Zone = std::shared_ptr<IMSInteractionZone>;
using Mode = std::optional<QuarloPopupAddMode>;
using ActionCallback = QuarloIMSController::ActionCallback;
using DecisionCallback = QuarloIMSController::DecisionCallback;

// The decision's callback as the popup task's.
ActionCallback Completing(const DecisionCallback& callback) {
    // The popup's bool result is dropped: a decision only needs to know that its turn is over, not
    // how the popup ended.
    return [callback](bool) { ActionUtilities::SafeCall(callback); };
}

// Shared ending of the decision handlers that show something. The task is moved in and the
// callback travels with it, so the handler must not call the callback as well.
template <typename T>
void CompleteAfter(engine::Task<T> task, const DecisionCallback& callback) {
    engine::Forget(QuarloPlatformIMSController::TriggerShowPopupAndAwait(std::move(task),
                                                                         Completing(callback)),
                   "QuarloPlatformIMSHandlers.Decision");
}

void ClosePopupOnTop() {
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->ClosePopup(nullptr);
}

engine::Task<void> RateUs(QuarloPopupAddMode mode, bool darken) {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr) {
        // Finishing normally instead of throwing lets a decision waiting on this task still
        // complete.
        QuarloLogger::Warn("No popups manager: the rate-us popup is not shown.");
        co_return;
    }
    auto task = RateUsPopupView::ShowRateUsPopup(*popups, mode, darken);
    co_await task;
}

// The race's model when the race controller holds a plan at index 0.
std::shared_ptr<RaceModel> ActiveRace() {
    // Null covers a missing controller as well as a missing plan; callers take it as no race to
    // open.
    QuarloRaceController* race = QuarloRaceController::Instance();
    if (race == nullptr)
        return nullptr;
    const std::shared_ptr<RacePlanModel> plan = race->GetPlanByIndex(0);
    return plan ? plan->SharedRaceModel() : nullptr;
}

// The model is taken by value so that the coroutine shares ownership of it. OpenFeaturePopup gets
// only a reference, which has to stay valid while this coroutine is suspended.
engine::Task<void> OpenRace(std::shared_ptr<RaceModel> model, QuarloPopupAddMode mode) {
    QuarloRaceController* race = QuarloRaceController::Instance();
    if (race == nullptr || !model)
        co_return;
    auto task = race->OpenFeaturePopup(*model, mode);
    co_await task;
}

engine::Task<void> OpenBattlePass(QuarloPopupAddMode mode) {
    QuarloBattlePassController* pass = QuarloBattlePassController::Instance();
    if (pass == nullptr) {
        QuarloLogger::Warn("No battle pass controller: the battle pass popup is not shown.");
        co_return;
    }
    auto task = pass->OpenBattlePassPopup(mode);
    co_await task;
}

// Claims the bonus of one zone action and reports the server response's success to the callback.
// Zone and callback are taken by value because the coroutine outlives the handler call that
// started it.
engine::Task<void> ClaimBonus(Zone zone, int32_t index, Mode mode, ActionCallback callback) {
    // An endless offer's bonus zone shows its reward in its own view.
    bool showRewardOverlay = true;
    // The overlay is turned off only when no mode was given, the zone has a feature model and that
    // model is an endless offer. A feature model that comes back null keeps the overlay on.
    if (!mode && zone) {
        const QuarloIMSModel& model = QO::C().IMS().Model();
        if (model.HasFeatureModelForIzone(zone->Id())) {
            const auto plan = model.GetFeatureModelByIzone(zone->Id());
            showRewardOverlay =
                !plan || plan->FeatureType() != IMSEndlessOffersFeatureModel::FEATURE_TYPE;
        }
    }
    auto claim = QO::C().Bonus().ClaimDynamicBonus(zone, index, true, {}, showRewardOverlay);
    const BonusResponse response = co_await claim;
    ActionUtilities::SafeCall(callback, response.Success());
}

// Shows a rewarded video and, if it was watched, claims its reward. The callback receives whether
// the video was watched, not whether the claim succeeded.
engine::Task<void> RewardedVideo(Zone zone, int32_t index, ActionCallback callback) {
    // A banner's placement is its location, any other zone's is its id. A missing zone or a banner
    // without a location gives an empty placement.
    const std::string placement =
        zone && zone->IsBanner() ? zone->Location().value_or("") : (zone ? zone->Id() : "");
    bool watched = false;
    if (QuarloAdManager* ads = QO::C().Ads()) {
        auto show = ads->ShowRewardedVideoAd(placement);
        watched = co_await show;
    } else {
        QuarloLogger::Warn("No ad manager: the rewarded video of placement " + placement +
                           " is not shown.");
    }
    // Called before the claim, so the caller can go on without waiting for the server. Without an
    // ad manager it gets false and no claim follows.
    ActionUtilities::SafeCall(callback, watched);
    if (!watched)
        co_return;
    // The mission popup shows the reward itself.
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    // Read after the video and the callback, so it reflects the popup on top at claim time; either
    // of them may have changed it.
    const bool overMission = popups != nullptr && popups->IsTopPopupOfType<IMSMissionPopup>();
    auto claim = QO::C().Bonus().ClaimDynamicVideoBonus(zone, index, true, {}, !overMission);
    co_await claim;
}

// Here the callback waits until the popup task has finished, unlike the cashier, race and battle
// pass actions, which report at once.
engine::Task<void> EndlessOffers(int32_t planId, QuarloPopupAddMode mode, ActionCallback callback) {
    auto task = QO::C().IMS().ShowPopup_EndlessOffers(planId, mode);
    co_await task;
    ActionUtilities::SafeCall(callback, true);
}

void OpenExternalUrl(const Zone& zone, int32_t index) {
    const auto value = IMSZoneActions::ValueAt(zone.get(), index);
    // Decoded before the check, so that the policy judges exactly the string that is passed to the
    // system. Checking the raw text would refuse "https%3A%2F%2F..." and would judge something
    // other than what gets opened.
    const std::string address = QuarloPlatformIMSHandlers::PercentDecode(
        value && value->Value() ? *value->Value() : std::string());
    const std::string zoneId = zone ? zone->Id() : std::string();
    // The address comes from the server: only a web page may reach the
    // browser, never a local file, a script or a launcher option.
    if (!device::UrlPolicy::IsWebUrl(address)) {
        QuarloLogger::Warn("IMS zone " + zoneId +
                           " asked to open an address that is not an http or https URL: " +
                           device::UrlPolicy::ForLog(address));
        return;
    }
    const std::shared_ptr<device::System>& system = device::Services::Current().System;
    if (system == nullptr || !system->OpenUrl(address))
        QuarloLogger::Warn("IMS zone " + zoneId + " could not open " +
                           device::UrlPolicy::ForLog(address));
}

}  // namespace

// Only hands over the functions: each needs a controller to register on, and there is none at this
// point.
void QuarloPlatformIMSHandlers::Install() {
    QuarloPlatformIMSController::SetHandlerRegistrations(
        &RegisterDecisionHandlers, &RegisterActionHandlers, &RegisterBannerInjectors);
}

// An absent mode means something different on each side. Coming in, it means the caller had no
// preference and becomes ShowImmediatelyAndRemoveOther; going out, it stands for DontShow. Every
// other mode passes unchanged.
std::optional<QuarloPopupAddMode> QuarloPlatformIMSHandlers::DirectBuyAddMode(Mode given) {
    if (!given)
        return QuarloPopupAddMode::ShowImmediatelyAndRemoveOther;
    if (*given == QuarloPopupAddMode::DontShow)
        return std::nullopt;
    return given;
}

// Turns each "%" followed by two hex digits into one byte: "%3A" is 3 * 16 + 10 = 58, a colon.
// Anything else is copied as it is, including "+" and a malformed "%G1". The text is decoded once
// only, so "%2541" becomes "%41" and not "A".
std::string QuarloPlatformIMSHandlers::PercentDecode(std::string_view text) {
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The bound ensures both digits exist before they are read. In "a%4" the sign is at index
        // 1, and 1 + 2 is not below 3, so it is copied literally.
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 &&
            hex(text[i + 2]) >= 0) {
            // Works on bytes, not characters: "%C3%A9" gives two bytes that together form one
            // UTF-8 letter.
            decoded.push_back(static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2])));
            // Skips the two digits; the loop's own step skips the sign.
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

// Each handler here has to see that its callback gets called, at once or through CompleteAfter.
// Handlers that capture the controller do so by reference, so they must not run after it is gone.
void QuarloPlatformIMSHandlers::RegisterDecisionHandlers(QuarloPlatformIMSController& ims) {
    using Decision = std::shared_ptr<IMSDecision>;
    // Banners are shown by the views of their locations.
    ims.AddDecisionHandler(2, [](const Decision&, const DecisionCallback& callback) {
        // Nothing to show, so the decision completes immediately.
        ActionUtilities::SafeCall(callback);
    });
    ims.AddDecisionHandler(7, [&ims](const Decision&, const DecisionCallback& callback) {
        CompleteAfter(ims.ShowPopup_IMSCashierPopup(QuarloPopupAddMode::AddToQueueEnd), callback);
    });
    ims.AddDecisionHandler(19, [](const Decision&, const DecisionCallback& callback) {
        CompleteAfter(RateUs(QuarloPopupAddMode::AddToQueueEnd, true), callback);
    });
    ims.AddDecisionHandler(9, [](const Decision&, const DecisionCallback& callback) {
        CompleteAfter(QO::C().Bonus().ShowDailyBonusPopup(QuarloPopupAddMode::AddToQueueEnd, true),
                      callback);
    });
    ims.AddDecisionHandler(92, [&ims](const Decision& decision, const DecisionCallback& callback) {
        // A decision without a value falls back to plan id 0.
        const int32_t planId = decision && decision->Value() ? decision->Value()->PlanID() : 0;
        CompleteAfter(ims.ShowPopup_EndlessOffers(planId, QuarloPopupAddMode::AddToQueueEnd),
                      callback);
    });
    ims.AddDecisionHandler(81, [](const Decision&, const DecisionCallback& callback) {
        CompleteAfter(OpenBattlePass(QuarloPopupAddMode::AddToQueueEnd), callback);
    });
    ims.AddDecisionHandler(87, [](const Decision&, const DecisionCallback& callback) {
        std::shared_ptr<RaceModel> race = ActiveRace();
        // Without a race there is no popup task to wait for, so the callback must be called here.
        if (!race) {
            ActionUtilities::SafeCall(callback);
            return;
        }
        CompleteAfter(OpenRace(std::move(race), QuarloPopupAddMode::AddToQueueEnd), callback);
    });
}

// Every action handler gets the zone, the index of the action in it, an optional popup mode and a
// callback taking a bool. Depending on the action, the callback is called here, by one of the
// coroutines above, or by the controller it is passed to.
void QuarloPlatformIMSHandlers::RegisterActionHandlers(QuarloPlatformIMSController& ims) {
    ims.AddActionHandler(12, [](const Zone&, int32_t, Mode, const ActionCallback& callback) {
        // The callback runs before the popup closes, so it still finds the popup open.
        ActionUtilities::SafeCall(callback, true);
        ClosePopupOnTop();
    });
    ims.AddActionHandler(2, [&ims](const Zone& zone, int32_t index, Mode mode,
                                   const ActionCallback& callback) {
        const auto value = IMSZoneActions::ValueAt(zone.get(), index);
        AnalyticsEvent event(DIRECT_BUY_EVENT, ims.AnalyticsChannels(),
                             {{"package_id", value && value->Value() ? *value->Value() : ""}});
        // Sent before the purchase starts, so the event records the attempt and not its outcome. A
        // missing value is sent as an empty package id.
        QO::C().Analytics().SendEvent(&event, true);
        // Purchasing receives the callback, so it is not called here as well.
        QO::C().Purchasing().ExecuteDirectBuyAction(zone, index, DirectBuyAddMode(mode), callback);
    });
    // What buying an item does is not defined; the server may still send it.
    ims.AddActionHandler(39, [](const Zone&, int32_t, Mode, const ActionCallback&) {
        throw std::logic_error("IMS action 39 (buy item) is not implemented.");
    });
    ims.AddActionHandler(
        1, [&ims](const Zone&, int32_t, Mode mode, const ActionCallback& callback) {
            engine::Forget(ims.ShowPopup_IMSCashierPopup(
                               mode.value_or(QuarloPopupAddMode::ShowImmediatelyAndRemoveOther)),
                           "QuarloPlatformIMSHandlers.OpenCashier");
            // True means the popup was requested; its task is still running or waiting in the
            // background.
            ActionUtilities::SafeCall(callback, true);
        });
    ims.AddActionHandler(6,
                         [](const Zone& zone, int32_t index, Mode, const ActionCallback& callback) {
                             OpenExternalUrl(zone, index);
                             // Reported whether or not the address was opened; a refusal shows
                             // only in the log.
                             ActionUtilities::SafeCall(callback, true);
                             ClosePopupOnTop();
                         });
    ims.AddActionHandler(15, [](const Zone&, int32_t, Mode, const ActionCallback& callback) {
        // Login takes the callback itself, so calling it here too would report twice.
        engine::Forget(
            QO::C().Get<QuarloSocialController>().Login(SocialService::Facebook, true, callback),
            "QuarloPlatformIMSHandlers.FacebookConnect");
    });
    ims.AddActionHandler(66, [](const Zone&, int32_t, Mode, const ActionCallback& callback) {
        QuarloLogger::Debug(IDFA_LINE);
        ActionUtilities::SafeCall(callback, true);
    });
    ims.AddActionHandler(25, [](const Zone&, int32_t, Mode mode, const ActionCallback& callback) {
        engine::Forget(RateUs(mode.value_or(QuarloPopupAddMode::ShowImmediatelyAndKeepOther), true),
                       "QuarloPlatformIMSHandlers.RateUs");
        ActionUtilities::SafeCall(callback, true);
    });
    ims.AddActionHandler(
        18, [](const Zone& zone, int32_t index, Mode mode, const ActionCallback& callback) {
            // The mode is passed on still optional, because ClaimBonus treats an absent mode
            // differently from a given one; filling in a default here would always show the
            // overlay.
            engine::Forget(ClaimBonus(zone, index, mode, callback),
                           "QuarloPlatformIMSHandlers.ClaimBonus");
        });
    // Five action ids share one behaviour; the id itself is not passed on, so the reward depends
    // only on zone and index.
    for (const int32_t video : {62, 26, 48, 49, 50})
        ims.AddActionHandler(
            video, [](const Zone& zone, int32_t index, Mode, const ActionCallback& callback) {
                engine::Forget(RewardedVideo(zone, index, callback),
                               "QuarloPlatformIMSHandlers.RewardedVideo");
            });
    ims.AddActionHandler(110, [](const Zone& zone, int32_t index, Mode mode,
                                 const ActionCallback& callback) {
        const auto value = IMSZoneActions::ValueAt(zone.get(), index);
        // An action without a value falls back to plan id 0. The callback goes into the coroutine,
        // which calls it after the popup.
        engine::Forget(EndlessOffers(value ? value->PlanID() : 0,
                                     mode.value_or(QuarloPopupAddMode::AddToQueueEnd), callback),
                       "QuarloPlatformIMSHandlers.EndlessOffers");
    });
    ims.AddActionHandler(102, [](const Zone&, int32_t, Mode mode, const ActionCallback& callback) {
        if (std::shared_ptr<RaceModel> race = ActiveRace())
            engine::Forget(
                OpenRace(std::move(race), mode.value_or(QuarloPopupAddMode::AddToQueueEnd)),
                "QuarloPlatformIMSHandlers.Race");
        // Called with true even when there is no race and nothing was opened.
        ActionUtilities::SafeCall(callback, true);
    });
    ims.AddActionHandler(101, [](const Zone&, int32_t, Mode mode, const ActionCallback& callback) {
        engine::Forget(
            OpenBattlePass(mode.value_or(QuarloPopupAddMode::ShowImmediatelyAndRemoveOther)),
            "QuarloPlatformIMSHandlers.BattlePass");
        ActionUtilities::SafeCall(callback, true);
    });
}

// Registers makers instead of finished injectors, because an injector keeps the state of its own
// banner, such as the chosen package or a timer subscription, and sharing one would mix banners
// up. The controller parameter is unused, since the factory is reached statically; it is there to
// match the registration signature.
void QuarloPlatformIMSHandlers::RegisterBannerInjectors(QuarloPlatformIMSController&) {
    IMSPurchaseBannerFactorySetup::SetupPurchaseBanners();
    IMSBannerInjectorFactory::AddInjector(
        "BBP", [] { return std::make_unique<IMSBestCashierOfferInjector>(); });
    IMSBannerInjectorFactory::AddInjector("TNO",
                                          [] { return std::make_unique<IMSNoneBannerInjector>(); });
    for (const char* incremental : {"FBB", "FBM"})
        IMSBannerInjectorFactory::AddInjector(
            incremental, [] { return std::make_unique<IncrementalOffersBannerInjector>(); });
    IMSBannerInjectorFactory::AddInjector(
        "FCF", [] { return std::make_unique<EndlessOffersBannerInjector>(); });
    IMSBannerInjectorFactory::AddInjector(
        "MB", [] { return std::make_unique<AdHocMissionBannerInjector>(); });
}
