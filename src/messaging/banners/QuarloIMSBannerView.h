#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "engine/events/UiEvent.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Task.h"
#include "platform/contract/QuarloPopupAddMode.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Template;
}  // namespace engine
class IMSBannerInjector;
class IMSInteractionZone;
class QuarloRemoteAssetManager;

// One banner of the in-app-message model at a named place of the screen: the
// zone at Index in the model's banner list of Location. It downloads the
// zone's art from the content host (an image, or an asset bundle holding an
// object template), places it under itself and hands it to the injector of
// the zone's template, which fills texts, the countdown, the click and the
// seen indicator. It follows the model: a new document refreshes it (a shown
// zone stays until a forced update), a change of its own location's banners
// refreshes it by force.
//
//   view->SetLocation("L1");
//   view->SetIndex(0);
//   view->InitBanner();   // or let it start by itself once active
//
// Loads are ordered: only the latest load of a view places its content, so a
// slow older download never covers a newer zone's art; a view destroyed
// meanwhile places nothing and raises nothing. Failures are log lines and
// analytics events through the general adapter ("IMS_load_banner_failed",
// "IMS_load_banner_image_failed"). Main thread only.
class QuarloIMSBannerView : public engine::Component {
public:
    using IntEvent = engine::UiEvent<int32_t>;
    static constexpr uint32_t BUNDLE_VERSION = 1;
    static constexpr const char* LOADER_NAME = "Loader";
    // What an unset location reads; no zone is ever stored there.
    static constexpr const char* UNSET_LOCATION = "Error";
    static constexpr float DEFAULT_CLICK_PROTECTION_DELAY = 1.5f;

    QuarloIMSBannerView();
    ~QuarloIMSBannerView() override;

    // Connects to the controller's document and the model's banner changes
    // (each once), makes the loader and a fetcher on the content host, and
    // chooses a zone when the model holds events.
    void InitBanner();
    // Chooses the zone (Index, or the last one with
    // _showLastConfiguredAsDefault) and loads it. Without one: OnNoBanner and
    // the parent's button disabled, what is shown stays. A chosen zone stays
    // until force.
    virtual void UpdateModel(bool force);
    // The controller's OnImsDataParsed: UpdateModel(false).
    void UpdateModelOnDocument(const engine::Json& document);
    // The model's OnBannerUpdated: UpdateModel(true) for this location.
    void UpdateModelOnBannerUpdated(const std::string& location);
    void PauseBannersListeningToModelChanges();
    void ResumeBannerListeningToModelChanges();
    void SetScrollGroupFlag(bool enableClicking);
    // The click guard: MidDoubleClickProtection for _clickProtectionDelay
    // seconds of game time. The injector starts it on the view.
    engine::Routine RunDoubleClickProtection();

    // The countdown of the shown zone: made afresh each time it (re)starts,
    // since it reads the absolute expiry. Owned by the injector's content.
    void SetTimerRoutine(std::function<engine::Routine()> makeRoutine);
    bool HasTimerRoutine() const { return static_cast<bool>(m_makeTimerRoutine); }
    // Starts it on the view when it is set and the view is active.
    void StartTimerRoutine();
    void StopTimerRoutine();
    void ClearTimerRoutine();

    int32_t Index() const { return _index; }
    void SetIndex(int32_t index) { _index = index; }
    // Unset (nullopt) reads as "Error" when a zone is chosen.
    const std::optional<std::string>& Location() const { return _location; }
    void SetLocation(std::optional<std::string> location) { _location = std::move(location); }
    const std::shared_ptr<IMSInteractionZone>& Model() const { return m_model; }
    void SetModel(std::shared_ptr<IMSInteractionZone> zone) { m_model = std::move(zone); }
    QuarloPopupAddMode PopupAddMode() const { return _popupAddMode; }
    void SetPopupAddMode(QuarloPopupAddMode mode) { _popupAddMode = mode; }
    bool PartOfScrollGroup() const { return _partOfScrollGroup; }
    bool EnableClickingInScrollBanner() const { return _enableClickingInScrollBanner; }
    IMSBannerInjector* Injector() const { return _injector.get(); }
    engine::GameObject* Loader() const { return _loader.Get(); }
    // The placed content (the image object of an image banner), or null.
    engine::GameObject* Content() const { return m_content.Get(); }

    IntEvent& OnNoBanner() { return _onNoBanner; }
    IntEvent& OnBannerDataArrived() { return _onBannerDataArrived; }
    IntEvent& OnBannerLoaded() { return _onBannerLoaded; }
    IntEvent& OnTimerExpired() { return _onTimerExpired; }

    // Raised once an injector was applied to freshly placed content.
    engine::Event<IMSBannerInjector*> OnInjectionCompleted;
    // Raised when the content is placed, sized and injected.
    engine::Event<QuarloIMSBannerView*> OnBannerFullyLoaded;

    // Scene data.
    std::optional<std::string> _location;
    float _clickProtectionDelay = DEFAULT_CLICK_PROTECTION_DELAY;
    int32_t _index = 0;
    QuarloPopupAddMode _popupAddMode = QuarloPopupAddMode::ShowImmediatelyAndRemoveOther;
    bool _enableClickingInScrollBanner = false;
    bool _enableScroll = false;
    bool _showLastConfiguredAsDefault = false;
    std::shared_ptr<engine::Template> _loaderTemplate;
    bool ExpandToChildSize = false;
    bool MidDoubleClickProtection = false;

protected:
    void Created() override;
    void Enabled() override;
    void Start() override;
    void Disabled() override;
    void Destroyed() override;

    // Starts the download of the chosen zone's art (not awaited).
    virtual void UpdateView();
    virtual void OnAssetBundleLoaded(uint64_t load, std::shared_ptr<engine::Template> loaded,
                                     std::optional<std::string> error);
    virtual void OnImageLoaded(uint64_t load, std::shared_ptr<engine::Sprite> sprite);
    // The fetcher of the zone's art; a subclass may give its own.
    void SetRemoteAssetManager(std::shared_ptr<QuarloRemoteAssetManager> manager) {
        _remoteAssetManager = std::move(manager);
    }

private:
    engine::Task<void> InitWhenControllerExists();
    void Subscribe();
    void Unsubscribe();
    void SetLoaderActive(bool active);
    void DestroyContent();
    // Takes new content: the countdown and injector of the old one go.
    void ReplaceInjector(std::unique_ptr<IMSBannerInjector> injector);
    void ExpandTo(const engine::GameObject& content);
    void FinishPlacing();
    void ReportFailure(const char* eventName, bool withError,
                       const std::optional<std::string>& error) const;

    IntEvent _onBannerDataArrived;
    IntEvent _onBannerLoaded;
    IntEvent _onNoBanner;
    IntEvent _onTimerExpired;
    engine::Ref<engine::Image> _image;
    std::unique_ptr<IMSBannerInjector> _injector;
    engine::Ref<engine::GameObject> _loader;
    engine::Ref<engine::GameObject> m_content;
    bool _partOfScrollGroup = false;
    std::function<engine::Routine()> m_makeTimerRoutine;
    engine::RoutineHandle m_timerRoutine;
    // Shared with the downloads in flight, which it must outlive.
    std::shared_ptr<QuarloRemoteAssetManager> _remoteAssetManager;
    std::shared_ptr<IMSInteractionZone> m_model;
    // Counts the loads started; a completion of an earlier one is dropped.
    uint64_t m_loads = 0;
    bool m_subscribed = false;
};
