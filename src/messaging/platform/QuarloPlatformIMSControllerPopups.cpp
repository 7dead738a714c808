// The popups of zones by template: the part of QuarloPlatformIMSController
// that turns a zone into one of the message popup kinds, an update popup or
// an offer.
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSDefaultTemplates.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "messaging/popups/IMSBonusPopup.h"
#include "messaging/popups/IMSBundlePopup.h"
#include "messaging/popups/IMSCashierPopup.h"
#include "messaging/popups/IMSInterstitialPopup.h"
#include "messaging/popups/IMSMissionPopup.h"
#include "messaging/popups/IMSOpenCashierPopup.h"
#include "messaging/popups/IMSOpenTablePopup.h"
#include "messaging/popups/IMSTemplatePopup.h"
#include "messaging/popups/IMSVideoPopup.h"
#include "missions/model/QuarloMissionsModel.h"
#include "offers/EndlessOffersController.h"
#include "offers/IncrementalOffersController.h"
#include "platform/analytics/QuarloPellixVarnetController.h"
#include "platform/analytics/QuarloRestTrackingController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/locator/QuarloModels.h"
#include "platform/logging/QuarloLogger.h"
#include "purchasing/QuarloPurchasingController.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/UpdateGameVersionPopupView.h"

namespace {

// RegisterActionHandlers registers these ids too. A new rewarded-video action has to be added here
// as well, or ShowPopup will not tell the publisher bridge about its button.
constexpr int32_t REWARDED_VIDEO_ACTION_IDS[] = {62, 26, 48, 49, 50};
constexpr const char* UPDATE_POPUP_KEY = "UpdateGameVersion";
constexpr const char* MISSION_TYPE_ERROR =
    "Got told to show a mission template popup but no mission popup type was passed as part of "
    "the IMS data.";

bool IsRewardedVideoAction(const std::shared_ptr<IMSAction>& action) {
    if (!action)
        return false;
    for (int32_t id : REWARDED_VIDEO_ACTION_IDS)
        if (action->Id() == id)
            return true;
    return false;
}

// The four ids only choose the popup kind. Which mission is shown comes from
// IMSMissionPopup::MissionType, not from the digit in the template id.
bool IsMissionTemplate(const std::string& id) {
    return id == "MP1" || id == "MP2" || id == "MP3" || id == "MP4";
}

// The named component of a made popup; a popup that was not made, or lacks
// it, fails the operation (the handler's callback is then not called).
template <typename T>
T& PopupComponent(engine::GameObject* popup, const std::string& key) {
    // A null popup skips the lookup and ends in the same exception as a missing component, so
    // callers use the reference without a test of their own. It is valid only as long as the popup
    // object lives.
    T* component = popup ? popup->GetComponent<T>() : nullptr;
    if (component == nullptr)
        throw std::runtime_error("The popup " + key + " was not made or lacks its component.");
    return *component;
}

// Null when there is no purchasing controller or it has no catalogue; the popups below are given
// that null as it is.
const Cashier* CurrentCashier() {
    QuarloPurchasingController* purchasing = QuarloPurchasingController::Instance();
    return purchasing != nullptr ? purchasing->Cashier() : nullptr;
}

}  // namespace

// Checks the whole list first and then the single action, so a zone counts when either holds such
// an id. A list with actions 12 and 48 answers true at its second entry; null entries are passed
// over.
bool QuarloPlatformIMSController::HasRewardedVideoAction(const IMSInteractionZone& zone) {
    if (zone.ActionsList()) {
        for (const auto& action : *zone.ActionsList())
            if (IsRewardedVideoAction(action))
                return true;
    }
    return IsRewardedVideoAction(zone.Action());
}

void QuarloPlatformIMSController::SetupDefaultPopups() {
    // Only the first action of the list is looked at. With close type "N", a list of 42 then 12
    // clears the waiting popups, while 12 then 42 leaves them. The single Action() of a zone plays
    // no part in this rule.
    AddBeforePopupShowingLogic([](const std::shared_ptr<IMSInteractionZone>& zone) {
        if (!zone || !zone->ActionsList() || zone->ActionsList()->empty())
            return;
        const auto& first = zone->ActionsList()->front();
        if (!first || first->Id() != OPEN_APP_STORE_ACTION_ID ||
            zone->CloseBtnType() != NO_CLOSE_BUTTON_TYPE)
            return;
        // A store zone without a way back leaves no popup waiting behind it.
        if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
            popups->RemoveAllPopups();
    });
    // ShowPopupByTemplate takes every zone it is given, so a handler that wants certain templates
    // for itself must run before this one.
    AddPopupShowingHandler(
        [this](const std::shared_ptr<IMSInteractionZone>& zone, QuarloPopupAddMode addMode,
               const ActionCallback& callback) {
            return ShowPopupByTemplate(zone, addMode, callback);
        },
        POPUP_HANDLER_PRIORITY);
}

void QuarloPlatformIMSController::ShowPopup(const std::shared_ptr<IMSInteractionZone>& iZone,
                                            QuarloPopupAddMode popupAddMode,
                                            ActionCallback callback) {
    // A null zone ends here without a call to the callback.
    if (!iZone)
        return;
    // Runs before any handler is asked, so that clearing the old popups cannot remove the one
    // about to be made.
    RunBeforePopupShowingLogic(iZone);
    if (!ShowPopupByHandlers(iZone, popupAddMode, callback))
        return;
    // Reached once a handler has taken the zone. The template handler only starts its popup, so
    // the bridge may hear of the button before the popup is on screen, and also when making it
    // fails later.
    if (HasRewardedVideoAction(*iZone))
        QO::C().Pellix().NotifyRewardedVideoButtonShown(
            iZone->Location().value_or(UNDETERMINED_RV_LOCATION));
}

bool QuarloPlatformIMSController::ShowPopupByTemplate(
    const std::shared_ptr<IMSInteractionZone>& zone, QuarloPopupAddMode addMode,
    const ActionCallback& callback) {
    // The zone must not be null; ShowPopup has already turned that case away. The order of the
    // tests matters: fixed ids come before the asset-bundle flag, so an asset-bundle zone with
    // template "BO" opens the bonus popup and not the bundle popup. Unknown or missing ids end in
    // the last two branches.
    const std::string templateId = zone->TemplateId().value_or("");
    // Generic because each operation returns a task of another result type. The reference capture
    // is enough, as start is used only inside this call and TriggerShowPopupAndAwait takes its own
    // copy of the callback for the time after it.
    auto start = [&callback](auto task) {
        engine::Forget(TriggerShowPopupAndAwait(std::move(task), callback),
                       "QuarloPlatformIMSController.ShowPopup");
    };
    if (templateId == "OT")
        start(ShowPopup_OpenTablePopup(zone, addMode));
    else if (IsMissionTemplate(templateId))
        start(ShowPopup_MissionPopup(zone, addMode));
    else if (templateId == "BO")
        start(ShowPopup_BonusPopup(zone, addMode));
    else if (templateId == "CR")
        start(ShowPopup_IMSCashierPopup(addMode));
    else if (templateId == "OC")
        start(ShowPopup_OpenCashierPopup(zone, addMode));
    else if (templateId == "IA")
        start(ShowPopup_IMSInterstitialPopup(addMode));
    else if (templateId == "MV")
        start(ShowPopup_VideoPopup(std::nullopt, zone, addMode));
    else if (templateId == "FU")
        start(ShowPopup_ForceUpdate(addMode));
    else if (templateId == "OU")
        start(ShowPopup_OptionalUpdate(addMode));
    else if (IMSDefaultTemplates::IsIncrementalOffers(templateId))
        start(ShowPop_IncrementalOffers(zone, addMode));
    else if (zone->IsAssetBundle())
        start(ShowPopup_BundlePopup(zone, addMode));
    else
        start(ShowPopup_TemplatePopup(zone, addMode));
    // Means that the zone was taken, not that a popup is showing; a failure shows up only in the
    // forgotten task.
    return true;
}

engine::Task<engine::GameObject*> QuarloPlatformIMSController::CreateImsPopup(
    std::string key, QuarloPopupAddMode addMode, bool showLoadingOverlay) {
    // Without a manager the result is null, which PopupComponent turns into an exception in each
    // caller.
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr)
        co_return nullptr;
    auto creating =
        popups->CreatePopup(std::move(key), addMode, true, true, showLoadingOverlay, false, false);
    co_return co_await creating;
}

// The zone is held by value, so this coroutine keeps it alive while the popup is being made and
// hands it on only afterwards. The other operations that take a zone do the same.
engine::Task<IMSOpenTablePopup*> QuarloPlatformIMSController::ShowPopup_OpenTablePopup(
    std::shared_ptr<IMSInteractionZone> zone, QuarloPopupAddMode addMode) {
    auto creating = CreateImsPopup("IMSOpenTablePopup", addMode, false);
    auto& popup = PopupComponent<IMSOpenTablePopup>(co_await creating, "IMSOpenTablePopup");
    popup.InitPopup(std::move(zone), QO::M().User());
    co_return &popup;
}

engine::Task<IMSOpenCashierPopup*> QuarloPlatformIMSController::ShowPopup_OpenCashierPopup(
    std::shared_ptr<IMSInteractionZone> zone, QuarloPopupAddMode addMode) {
    auto creating = CreateImsPopup("IMSOpenCashierPopup", addMode, false);
    auto& popup = PopupComponent<IMSOpenCashierPopup>(co_await creating, "IMSOpenCashierPopup");
    popup.InitPopup(std::move(zone), QO::M().User());
    // Before the download ends, so the placed content reads it.
    popup.InitPopup(CurrentCashier());
    co_return &popup;
}

engine::Task<IMSVideoPopup*> QuarloPlatformIMSController::ShowPopup_VideoPopup(
    std::optional<std::string> videoUrl, std::shared_ptr<IMSInteractionZone> zone,
    QuarloPopupAddMode addMode) {
    auto creating = CreateImsPopup("IMSBundlePopup", addMode, false);
    auto& popup = PopupComponent<IMSVideoPopup>(co_await creating, "IMSBundlePopup");
    // Init has to come before Show, which would otherwise start without the URL and the zone. On
    // the template path the URL is nullopt.
    popup.Init(std::move(videoUrl), std::move(zone));
    popup.Show();
    co_return &popup;
}

// Takes no zone, so nothing from the message is passed to this popup; it is only shown.
engine::Task<IMSInterstitialPopup*> QuarloPlatformIMSController::ShowPopup_IMSInterstitialPopup(
    QuarloPopupAddMode addMode) {
    auto creating = CreateImsPopup("IMSOpenCashierPopup", addMode, false);
    auto& popup = PopupComponent<IMSInterstitialPopup>(co_await creating, "IMSOpenCashierPopup");
    popup.Show();
    co_return &popup;
}

engine::Task<IMSPopup*> QuarloPlatformIMSController::ShowPopup_BundlePopup(
    std::shared_ptr<IMSInteractionZone> zone, QuarloPopupAddMode addMode) {
    auto creating = CreateImsPopup("IMSBundlePopup", addMode, false);
    auto& popup = PopupComponent<IMSPopup>(co_await creating, "IMSBundlePopup");
    popup.InitPopup(std::move(zone), QO::M().User());
    co_return &popup;
}

engine::Task<IMSBonusPopup*> QuarloPlatformIMSController::ShowPopup_BonusPopup(
    std::shared_ptr<IMSInteractionZone> zone, QuarloPopupAddMode addMode) {
    auto creating = CreateImsPopup("IMSBonusPopup", addMode, false);
    auto& popup = PopupComponent<IMSBonusPopup>(co_await creating, "IMSBonusPopup");
    popup.InitPopup(std::move(zone), QO::M().User());
    co_return &popup;
}

engine::Task<IMSMissionPopup*> QuarloPlatformIMSController::ShowPopup_MissionPopup(
    std::shared_ptr<IMSInteractionZone> zone, QuarloPopupAddMode addMode) {
    // Both checks come before CreateImsPopup, so a zone without a usable mission never opens a
    // popup or its loading overlay.
    const std::optional<int32_t> type = IMSMissionPopup::MissionType(*zone);
    if (!type) {
        QuarloLogger::Error(MISSION_TYPE_ERROR);
        co_return nullptr;
    }
    // A null result is a normal end of the task, unlike the exception of PopupComponent:
    // TriggerShowPopupAndAwait still calls the callback with true.
    if (!QuarloMissionsModel::Instance().GetMissionByType(*type))
        co_return nullptr;
    auto creating = CreateImsPopup("IMSMissionPopup", addMode, true);
    auto& popup = PopupComponent<IMSMissionPopup>(co_await creating, "IMSMissionPopup");
    popup.InitPopup(std::move(zone), QO::M().User());
    co_return &popup;
}

engine::Task<IMSTemplatePopup*> QuarloPlatformIMSController::ShowPopup_TemplatePopup(
    std::shared_ptr<IMSInteractionZone> zone, QuarloPopupAddMode addMode) {
    auto creating = CreateImsPopup("IMSTemplatePopup", addMode, true);
    auto& popup = PopupComponent<IMSTemplatePopup>(co_await creating, "IMSTemplatePopup");
    popup.InitPopup(std::move(zone));
    popup.Show();
    co_return &popup;
}

engine::Task<IMSCashierPopup*> QuarloPlatformIMSController::ShowPopup_IMSCashierPopup(
    QuarloPopupAddMode addMode) {
    auto creating = CreateImsPopup("IMSCashierPopup", addMode, true);
    auto& popup = PopupComponent<IMSCashierPopup>(co_await creating, "IMSCashierPopup");
    // The catalogue is read after the await, so one that arrived while the popup was being made is
    // used.
    popup.InitPopup(CurrentCashier(), QO::M().User());
    co_return &popup;
}

// The forced and the optional update share one popup and differ only in the close button: "FU"
// arrives here with false, "OU" with true.
engine::Task<void> QuarloPlatformIMSController::ShowUpdatePopup(QuarloPopupAddMode addMode,
                                                                bool withCloseButton) {
    auto creating = CreateImsPopup(UPDATE_POPUP_KEY, addMode, true);
    PopupComponent<UpdateGameVersionPopupView>(co_await creating, UPDATE_POPUP_KEY)
        .ShowXButton(withCloseButton);
}

engine::Task<void> QuarloPlatformIMSController::ShowPopup_ForceUpdate(QuarloPopupAddMode addMode) {
    return ShowUpdatePopup(addMode, false);
}

engine::Task<void> QuarloPlatformIMSController::ShowPopup_OptionalUpdate(
    QuarloPopupAddMode addMode) {
    return ShowUpdatePopup(addMode, true);
}

engine::Task<void> QuarloPlatformIMSController::ShowPop_IncrementalOffers(
    std::shared_ptr<IMSInteractionZone> zone, QuarloPopupAddMode addMode) {
    // Without an offers controller nothing opens, but the tracking event below is still asked for
    // and the task ends normally.
    if (IncrementalOffersController* offers = IncrementalOffersController::Instance()) {
        auto opening = offers->OpenIncrementalOffer(std::move(zone), addMode);
        // Awaited so that the tracking request follows the opening; an opening that throws skips
        // it.
        co_await opening;
    }
    SendRestTrackingEventOnSpecialPopups();
}

engine::Task<void> QuarloPlatformIMSController::ShowPopup_EndlessOffers(
    int32_t planId, std::optional<QuarloPopupAddMode> addMode) {
    // Goes from the plan id to the feature model, from there to its zone id and then to the stored
    // zone. A gap at any of these steps logs its own Error line and ends without the tracking
    // event.
    const auto plan = Model().GetFeatureModelByPlanID(planId);
    if (!plan) {
        QuarloLogger::ErrorFormat(
            "IMS Controller could not find IMS feature model for Endless Offers matching plan ID "
            "{0}",
            planId);
        co_return;
    }
    const std::string zoneId = plan->IZoneId().value_or("");
    const auto& zones = Model().GetIzones();
    // The iterator points into the store, which a new document can change. It is last used to
    // start the opening, before the coroutine first waits.
    const auto found = zones.find(zoneId);
    // An entry that holds a null zone is treated like a missing one.
    if (found == zones.end() || !found->second) {
        QuarloLogger::ErrorFormat(
            "IMS Controller could not find Endless Offers iZone {0} for plan id {1}", zoneId,
            planId);
        co_return;
    }
    if (EndlessOffersController* offers = EndlessOffersController::Instance()) {
        // Callers that give no add mode get the end of the queue, so the offer waits behind popups
        // already there.
        auto opening = offers->OpenEndlessOffer(
            found->second, addMode.value_or(QuarloPopupAddMode::AddToQueueEnd));
        co_await opening;
    }
    SendRestTrackingEventOnSpecialPopups();
}

void QuarloPlatformIMSController::SendRestTrackingEventOnSpecialPopups() {
    // The tracking controller applies the conditions, so both offer operations may ask each time:
    // {1} names the event that must have fired before, {5} the one that rules this out.
    engine::Forget(QO::C().RestTracking().TrackEvent(IMSPopup::FIRST_POPUP_TRACKING_EVENT, true,
                                                     true, {1}, {5}),
                   "QuarloPlatformIMSController.TrackEvent");
}
