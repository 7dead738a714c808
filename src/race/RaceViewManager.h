#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/contract/QuarloPopupAddMode.h"

namespace engine {
class Template;
}
class IPopupGameAdapter;
class QuarloRemoteAssetManager;
class RaceModel;

// Shows the race's screens, which come from the content host: the lobby
// button, the join popup and the race popup are each one asset bundle whose
// path the server sends with the race (RaceModel's bundle sources). It
// downloads the bundle that fits the race's status, shows it as a popup
// through the host's popup adapter, keeps the popup's handle under the race
// id (one popup per race id) and hands the race model to every
// race::IModelReceiver inside it.
//
// Made and owned by QuarloRaceController; reached only through it. The
// adapter is not owned and must outlive it. Main thread only.
class RaceViewManager {
public:
    // The content host's bundles are fetched by a remote asset manager of
    // its own, whose default host is hostUrl.
    RaceViewManager(IPopupGameAdapter* popupGameAdapter, std::optional<std::string> hostUrl);
    ~RaceViewManager();
    RaceViewManager(const RaceViewManager&) = delete;
    RaceViewManager& operator=(const RaceViewManager&) = delete;

    // Shows the join popup (status PendingOrUnassigned) or the race popup of
    // the model by addMode, replacing an open popup of the same race id. A
    // bundle that cannot be had, or an overlay the adapter cannot show,
    // shows nothing: the loading indicator is hidden and one Error line
    // says why.
    engine::Task<void> OpenPopup(RaceModel& model, QuarloPopupAddMode popupAddMode);
    // Closes the popup registered for the race id; an id without one does
    // nothing.
    void ClosePopup(int32_t raceId);
    // The lobby button's template, or null when it cannot be downloaded.
    engine::Task<std::shared_ptr<engine::Template>> GetLobbyButtonObject(const RaceModel& model);
    // The popup template that fits the model's status, or null.
    engine::Task<std::shared_ptr<engine::Template>> GetPopupObject(const RaceModel& model);
    engine::Task<std::shared_ptr<engine::Template>> GetBundle(const RaceModel& model);
    // The first template of the bundle at the path on the content host
    // (the general adapter's CDN base path), with the remote asset
    // manager's attempts; null after an Error line.
    engine::Task<std::shared_ptr<engine::Template>> DownloadAssetBundle(
        std::string bundleSourceUrl);
    // The adapter's loading indicator: shown when show, else hidden.
    void ShowAndHideLoadingOverlay(bool show);

    // Whether a popup is registered for the race id (tests, diagnostics).
    bool HasPopup(int32_t raceId) const { return m_openPopups.count(raceId) != 0; }

private:
    // A shown popup. A handle that is an engine object is followed by its
    // Ref, so a popup gone by other means is not closed twice; any other
    // handle is taken as open.
    struct OpenPopupEntry {
        IQuarloPopupRef* shown = nullptr;
        engine::Ref<IQuarloPopupRef> life;
    };

    IPopupGameAdapter* m_popupGameAdapter = nullptr;
    std::unique_ptr<QuarloRemoteAssetManager> m_remoteAssetManager;
    std::map<int32_t, OpenPopupEntry> m_openPopups;
};
