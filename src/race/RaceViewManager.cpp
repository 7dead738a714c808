/*
 * Turns a race model into a popup on screen and keeps track of it until it is closed. OpenPopup
 * picks a bundle path by the model's status, awaits the download, instantiates the template, hands
 * the instance to the popup adapter, and only then records the handle and gives the model to the
 * receivers. ClosePopup takes the handle out of the same map, and OpenPopup calls it too when a
 * race already has a popup. Download failures travel as a null template rather than as an error to
 * catch.
 */
#include "race/RaceViewManager.h"

#include <utility>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/remote/QuarloRemoteAssetManager.h"
#include "race/QuarloRaceController.h"
#include "race/model/IModelReceiver.h"
#include "race/model/RaceModel.h"

RaceViewManager::RaceViewManager(IPopupGameAdapter* popupGameAdapter,
                                 std::optional<std::string> hostUrl)
    : m_popupGameAdapter(popupGameAdapter),
      m_remoteAssetManager(std::make_unique<QuarloRemoteAssetManager>(std::move(hostUrl))) {}

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// QuarloRemoteAssetManager, which the header only forward declares.
RaceViewManager::~RaceViewManager() = default;

engine::Task<std::shared_ptr<engine::Template>> RaceViewManager::DownloadAssetBundle(
    std::string bundleSourceUrl) {
    std::optional<std::string> cdn;
    // The controller is looked up on each download. Without a controller or a general adapter, cdn
    // stays nullopt and the load is still tried.
    if (QuarloRaceController* controller = QuarloRaceController::Instance();
        controller != nullptr && controller->GeneralGameAdapter() != nullptr)
        cdn = controller->GeneralGameAdapter()->GetCdnBasePath();
    auto [loaded, error] = co_await m_remoteAssetManager->LoadTemplateFromAssetBundle(
        std::move(bundleSourceUrl), 0, false, {}, std::move(cdn));
    if (!loaded) {
        QuarloLogger::Error("Failed getting asset bundle.\n" + error.value_or(""));
        co_return nullptr;
    }
    co_return loaded;
}

// A plain function, not a coroutine: the status and the path are read during the call and the path
// is copied into a by-value parameter, so the returned task does not refer to the model.
engine::Task<std::shared_ptr<engine::Template>> RaceViewManager::GetBundle(const RaceModel& model) {
    return DownloadAssetBundle(model.RaceStatus == RaceStatus::PendingOrUnassigned
                                   ? model.JoinRaceBundleSource
                                   : model.RaceBundleSource);
}

engine::Task<std::shared_ptr<engine::Template>> RaceViewManager::GetPopupObject(
    const RaceModel& model) {
    return GetBundle(model);
}

engine::Task<std::shared_ptr<engine::Template>> RaceViewManager::GetLobbyButtonObject(
    const RaceModel& model) {
    return DownloadAssetBundle(model.LobbyButtonBundleSource);
}

void RaceViewManager::ShowAndHideLoadingOverlay(bool show) {
    if (m_popupGameAdapter == nullptr)
        return;
    if (show)
        m_popupGameAdapter->ShowLoading();
    else
        m_popupGameAdapter->CloseLoading();
}

engine::Task<void> RaceViewManager::OpenPopup(RaceModel& model, QuarloPopupAddMode popupAddMode) {
    // Each way out below must hide the indicator again: no template, overlay not shown, and popup
    // registered.
    ShowAndHideLoadingOverlay(true);
    std::shared_ptr<engine::Template> popupObject = co_await GetPopupObject(model);
    // Without an object there is nothing to show: an empty overlay would
    // only hide the lobby (the download already logged why).
    if (!popupObject || m_popupGameAdapter == nullptr) {
        ShowAndHideLoadingOverlay(false);
        co_return;
    }
    engine::GameObject* content = popupObject->Instantiate(nullptr);
    IQuarloPopupRef* shown = content == nullptr
                                 ? nullptr
                                 : m_popupGameAdapter->ShowOverlay("", true, content, popupAddMode,
                                                                   std::nullopt, std::nullopt);
    // A host that wraps a copy of the content leaves the instance built here
    // to us: left alone it would stay in the scene for good.
    if (content != nullptr && (shown == nullptr || shown->Content() != content))
        engine::Destroy(content);
    if (shown == nullptr) {
        ShowAndHideLoadingOverlay(false);
        QuarloLogger::ErrorFormat("The race popup of race {0} could not be shown.",
                                  model.RaceEventId);
        co_return;
    }
    const int32_t raceId = model.RaceEventId;
    // The older popup of this race is closed only once the new one is up, so a failed download or
    // overlay leaves it open. It must go before the assignment below, which would overwrite the
    // only handle to it.
    if (m_openPopups.count(raceId) != 0)
        ClosePopup(raceId);
    m_openPopups[raceId] = {shown, engine::Ref<IQuarloPopupRef>(shown)};
    ShowAndHideLoadingOverlay(false);
    // The content is asked of the handle, since the host may show a copy instead of the instance
    // built above. Inactive children are included so that parts hidden at first get the model too.
    if (engine::GameObject* shownContent = shown->Content()) {
        const std::vector<race::IModelReceiver*> receivers =
            shownContent->GetComponentsInChildren<race::IModelReceiver>(
                engine::IncludeInactive::Yes);
        for (race::IModelReceiver* receiver : receivers)
            receiver->Initialize(model);
    }
}

void RaceViewManager::ClosePopup(int32_t raceId) {
    const auto it = m_openPopups.find(raceId);
    if (it == m_openPopups.end())
        return;
    // The entry is copied and erased before Close runs, so a call back into ClosePopup for the
    // same id finds nothing and returns.
    const OpenPopupEntry entry = it->second;
    m_openPopups.erase(it);
    const bool followed = entry.life.Life() != nullptr;
    if (entry.shown != nullptr && (!followed || entry.life))
        entry.shown->Close();
}
