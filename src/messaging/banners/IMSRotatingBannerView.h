#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "engine/events/UiEvent.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class QuarloIMSBannerView;

// The lobby's carousel of every banner zone of one location: one page at a
// time in the middle slot with its neighbours beside it, sliding on every
// autoScrollIntervalDuration seconds, a row of dots lighting the shown
// page, swipes to slide by hand and taps that run the shown zone's first
// action. Each page is a banner view made from a template loaded by key,
// and loads its own zone once it is active in a slot; two zones show as
// four pages so that the strip always has distinct neighbours. Without a
// zone the default banner shows and a tap runs its scene-set action.
//
// Every parsed document rebuilds it from page 0. Rebuilds are ordered: one
// that a later rebuild overtook stops at its next wait and places nothing.
// The pointer handlers are wired in scene data to a touch area over the
// pages. Main thread only.
class IMSRotatingBannerView : public engine::Component {
public:
    static constexpr int32_t SHIFT_OFFSET = 400;
    static constexpr int32_t INDICATION_POINT_SPACES = 25;
    static constexpr int32_t CLICK_TRESHOLD = 20;
    static constexpr int32_t CLICK_RELEASE_MILLISECONDS = 1000;
    static constexpr float PAGE_WIDTH = 378;
    static constexpr float PAGE_HEIGHT = 538;

    // Rebuild the carousel (not awaited); the second is the controller's
    // OnImsDataParsed.
    void InitBannersView();
    void InitBannersViewOnDocument(const engine::Json& document);
    engine::Task<void> InitBannersViewTask();
    void OnPointerDown();
    void OnPointerUp();
    // Slides one page in direction after delay seconds (nothing without
    // automatic scrolling).
    void StartAutoScroll(float delay, int32_t direction);
    void OnMoveComplete(int32_t direction);
    void KillScrollTween();
    void OnBannerNoData(int32_t) {}
    void OnBannerDataArrived(int32_t) {}
    void OnBannerTimerExpired(int32_t) {}

    int32_t CurrentPage() const { return currentPage; }
    int32_t NumberOfBanners() const { return numberOfBanners; }
    bool DuplicateBanners() const { return duplicateBanners; }
    const std::vector<engine::Ref<QuarloIMSBannerView>>& Banners() const { return m_banners; }
    const std::vector<engine::Ref<engine::Image>>& IndicationPoints() const {
        return m_indication_points;
    }
    bool IsSliding() const { return scrollTween.IsActive(); }

    // Scene data.
    float autoScrollDelay = 0.5f;
    int32_t autoScrollDirection = 1;
    bool autoScrollEnabled = true;
    float autoScrollIntervalDuration = 3;
    engine::Ease ease = engine::Ease::OutCirc;
    engine::Ref<engine::GameObject> m_activeBanners;
    engine::Ref<engine::GameObject> m_curr;
    engine::Ref<engine::GameObject> m_default_banner;
    engine::UiEvent<> m_default_banner_action;
    engine::AssetRef<engine::Template> m_IMSBannerTemplate;
    engine::AssetRef<engine::Template> m_indication_point_Template;
    engine::Ref<engine::GameObject> m_indicationPoints_holder;
    int32_t m_IndicationPointsYOffset = -295;
    std::string m_location_prefix;
    engine::Ref<engine::GameObject> m_next;
    engine::Ref<engine::GameObject> m_prev;
    engine::Ref<engine::GameObject> m_storageBanners;
    float moveDuration = 0.3f;
    double shiftOffset = SHIFT_OFFSET;

protected:
    void Created() override;
    void Enabled() override;
    void Destroyed() override;

private:
    void Reset();
    // The template of the reference, loaded once; null when it cannot be
    // had or a later rebuild took over meanwhile.
    engine::Task<std::shared_ptr<engine::Template>> LoadTemplate(
        const engine::AssetRef<engine::Template>& reference, uint64_t init);
    engine::Task<bool> SpawnBanners(int32_t startBannerIndex, uint64_t init);
    engine::Task<bool> BuildIndicationPoints(uint64_t init);
    void SetBanners();
    void PutInSlot(int32_t page, engine::GameObject& slot);
    engine::Task<void> ReleaseClickAfterDelay();
    bool IsLatest(uint64_t init) const { return init == m_inits && IsAlive(); }

    std::map<std::string, engine::AssetHandle<engine::Template>> handles;
    std::vector<engine::Ref<QuarloIMSBannerView>> m_banners;
    std::vector<engine::Ref<engine::Image>> m_indication_points;
    bool clickHandled = false;
    int32_t currentPage = 0;
    bool duplicateBanners = false;
    int32_t numberOfBanners = 0;
    engine::Tween scrollTween;
    float startMousePositionX = 0;
    // Counts the rebuilds started; an overtaken one stops at its next wait.
    uint64_t m_inits = 0;
    bool m_subscribed = false;
};
