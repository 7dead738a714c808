/*
 * Spawns page views from a template, keeps them under a storage object and moves up to three of
 * them into the previous, middle and next slots. InitBannersViewTask numbers its run, resets,
 * spawns pages, then dots, and ends in SetBanners; it checks its number after each wait because
 * runs share numberOfBanners, m_banners and the dots. From then on the carousel drives itself:
 * SetBanners starts a delayed tween, whose completion moves currentPage on and calls SetBanners
 * again. A swipe replaces the pending tween with an immediate one.
 */
#include "messaging/banners/IMSRotatingBannerView.h"

#include <cmath>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/banners/QuarloIMSBannerView.h"

namespace {

void DestroyChildren(const engine::Ref<engine::GameObject>& holder) {
    if (!holder)
        return;
    for (engine::Transform* child : holder->Transform().Children())
        engine::Destroy(&child->GameObject());
}

void ResetPose(engine::Transform& transform) {
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    transform.SetLocalRotation(engine::Quaternion::Identity());
}

}  // namespace

// Subscribes for later documents and also builds at once from what the model already holds.
// m_subscribed records that a controller existed here, so Destroyed removes only a subscription
// that was made.
void IMSRotatingBannerView::Created() {
    if (QuarloIMSController* controller = QuarloIMSController::Instance()) {
        controller->OnImsDataParsed.Resubscribe(this,
                                                &IMSRotatingBannerView::InitBannersViewOnDocument);
        m_subscribed = true;
    }
    InitBannersView();
}

void IMSRotatingBannerView::Enabled() {
    // A single page has no neighbour to slide to: it would slide out of
    // view and snap back.
    if (numberOfBanners > 1)
        StartAutoScroll(autoScrollDelay, autoScrollDirection);
    clickHandled = false;
}

void IMSRotatingBannerView::Destroyed() {
    QuarloIMSController* controller = QuarloIMSController::Instance();
    if (controller != nullptr && m_subscribed)
        controller->OnImsDataParsed.Remove(this, &IMSRotatingBannerView::InitBannersViewOnDocument);
    KillScrollTween();
    // One handle is held per template key for the whole life of the view; rebuilds reuse them, so
    // this is where the kept ones are released.
    for (auto& [key, handle] : handles)
        handle.Release();
    handles.clear();
}

void IMSRotatingBannerView::InitBannersView() {
    engine::Forget(Run(&IMSRotatingBannerView::InitBannersViewTask, this),
                   "IMSRotatingBannerView.Init");
}

void IMSRotatingBannerView::InitBannersViewOnDocument(const engine::Json&) {
    InitBannersView();
}

void IMSRotatingBannerView::Reset() {
    // A slide of the old pages must not land on the new ones.
    KillScrollTween();
    numberOfBanners = 0;
    currentPage = 0;
    m_banners.clear();
    m_indication_points.clear();
    duplicateBanners = false;
    // Pages may sit in storage or in any of the three slots, so all four parents are emptied along
    // with the dots.
    DestroyChildren(m_storageBanners);
    DestroyChildren(m_indicationPoints_holder);
    DestroyChildren(m_prev);
    DestroyChildren(m_next);
    DestroyChildren(m_curr);
}

engine::Task<void> IMSRotatingBannerView::InitBannersViewTask() {
    // Taking a new number makes IsLatest false for each run still waiting, so an older run cannot
    // add its pages to the lists reset here.
    const uint64_t init = ++m_inits;
    Reset();
    QuarloIMSController* controller = QuarloIMSController::Instance();
    if (controller != nullptr && controller->Model().HasBanners(m_location_prefix))
        numberOfBanners = static_cast<int32_t>(
            controller->Model().GetBannersByLocation(m_location_prefix).size());
    duplicateBanners = numberOfBanners == 2;
    const bool spawned = co_await SpawnBanners(1, init);
    if (!IsLatest(init))
        co_return;
    if (m_default_banner)
        m_default_banner->SetActive(numberOfBanners == 0);
    if (spawned && duplicateBanners) {
        // Two zones get a second set of views, named from 2 + 1 = 3 on: "Banner#_1" to
        // "Banner#_4". Their indices repeat as 0, 1, 0, 1, so pages 0 and 2 show the same zone.
        const bool again = co_await SpawnBanners(numberOfBanners + 1, init);
        if (!IsLatest(init) || !again)
            co_return;
    }
    if (numberOfBanners < 1)
        co_return;
    // The result is not needed to go on: without a dot template the pages are still placed, just
    // with no dots.
    const bool built = co_await BuildIndicationPoints(init);
    if (!IsLatest(init))
        co_return;
    (void)built;
    // Raised only now because the spawning and dot loops both run numberOfBanners times: two zones
    // give two dots but four pages. From here on it is the page count that currentPage wraps
    // around.
    if (duplicateBanners)
        numberOfBanners = 4;
    SetBanners();
}

engine::Task<std::shared_ptr<engine::Template>> IMSRotatingBannerView::LoadTemplate(
    const engine::AssetRef<engine::Template>& reference, uint64_t init) {
    const std::string key = reference.Key();
    auto found = handles.find(key);
    if (found == handles.end()) {
        engine::AssetHandle<engine::Template> handle =
            co_await engine::Assets::Load<engine::Template>(key);
        // Two rebuilds may have loaded it at once: one reference is kept.
        found = handles.find(key);
        // The wait may have outlived the view, and Destroyed has then already emptied handles, so
        // a late handle must be released here rather than stored.
        if (found != handles.end() || !IsAlive()) {
            if (handle.IsValid())
                handle.Release();
        } else if (handle.IsValid() && handle.Result()) {
            // Stored even when a later rebuild has taken over, which can then use it. A failed
            // load stores nothing, so the next rebuild tries again.
            found = handles.emplace(key, handle).first;
        } else if (handle.IsValid()) {
            handle.Release();
        }
    }
    if (!IsLatest(init) || found == handles.end())
        co_return nullptr;
    co_return found->second.Result();
}

engine::Task<bool> IMSRotatingBannerView::SpawnBanners(int32_t startBannerIndex, uint64_t init) {
    std::shared_ptr<engine::Template> page = co_await LoadTemplate(m_IMSBannerTemplate, init);
    if (!page || !m_storageBanners)
        co_return false;
    int32_t number = startBannerIndex;
    // No wait happens inside the loop, so the check in LoadTemplate covers all of it. A page that
    // cannot be made is skipped, which can leave m_banners shorter than numberOfBanners.
    for (int32_t i = 0; i < numberOfBanners; ++i) {
        engine::GameObject* object = page->Instantiate(&m_storageBanners->Transform());
        if (object == nullptr)
            continue;
        ResetPose(object->Transform());
        if (auto* rect = object->RectTransformOrNull())
            rect->SetSizeDelta({PAGE_WIDTH, PAGE_HEIGHT});
        object->SetName("Banner#_" + std::to_string(number++));
        auto* view = object->GetComponent<QuarloIMSBannerView>();
        if (view == nullptr)
            continue;
        m_banners.emplace_back(view);
        view->SetIndex(i);
        view->SetLocation(m_location_prefix);
        view->OnNoBanner().AddListener(this, &IMSRotatingBannerView::OnBannerNoData);
        view->OnBannerDataArrived().AddListener(this, &IMSRotatingBannerView::OnBannerDataArrived);
        view->OnTimerExpired().AddListener(this, &IMSRotatingBannerView::OnBannerTimerExpired);
    }
    co_return true;
}

engine::Task<bool> IMSRotatingBannerView::BuildIndicationPoints(uint64_t init) {
    std::shared_ptr<engine::Template> dot =
        co_await LoadTemplate(m_indication_point_Template, init);
    if (!dot || !m_indicationPoints_holder)
        co_return false;
    for (int32_t i = 0; i < numberOfBanners; ++i) {
        engine::GameObject* object = dot->Instantiate(&m_indicationPoints_holder->Transform());
        if (object == nullptr)
            continue;
        object->Transform().SetLocalPosition(
            {static_cast<float>(INDICATION_POINT_SPACES * i), 0, 0});
        object->Transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        object->Transform().SetLocalRotation(engine::Quaternion::Identity());
        object->SetName("Point#_" + std::to_string(i));
        engine::Image* image =
            object->Transform().ChildCount() > 0
                ? object->Transform().GetChild(0)->GameObject().GetComponent<engine::Image>()
                : nullptr;
        // A dot without an image still takes an entry, so that the entries after it keep matching
        // their pages.
        m_indication_points.emplace_back(image);
    }
    // Centred: integer division, as the row is laid out in whole units.
    const int32_t width = INDICATION_POINT_SPACES * numberOfBanners - INDICATION_POINT_SPACES;
    // Three dots stand at 0, 25 and 50, a width of 50, so the holder moves to x = -25; four give
    // 75 / 2 = 37 and x = -37.
    m_indicationPoints_holder->Transform().SetLocalPosition(
        {static_cast<float>(-(width / 2)), static_cast<float>(m_IndicationPointsYOffset), 0});
    co_return true;
}

void IMSRotatingBannerView::PutInSlot(int32_t page, engine::GameObject& slot) {
    // The page number is computed from numberOfBanners, which can exceed the views really made;
    // such a slot stays empty.
    if (page < 0 || page >= static_cast<int32_t>(m_banners.size()) || !m_banners[page])
        return;
    engine::Transform& transform = m_banners[page]->Transform();
    transform.SetParent(&slot.Transform(), engine::KeepWorld::No);
    ResetPose(transform);
}

void IMSRotatingBannerView::SetBanners() {
    // With two zones shown as four pages, pages 0 and 2 light the first dot, 1 and 3 the second.
    const int32_t lit = duplicateBanners ? currentPage % 2 : currentPage;
    for (size_t k = 0; k < m_indication_points.size(); ++k)
        if (m_indication_points[k])
            m_indication_points[k]->SetEnabled(static_cast<int32_t>(k) == lit);
    // After a slide the strip stands one page off centre. Recentring it in the same call that
    // gives the slots their new pages makes the page that slid in stay in view.
    if (m_activeBanners)
        m_activeBanners->Transform().SetLocalPosition({0, 0, 0});
    if (m_storageBanners)
        for (const auto& view : m_banners)
            if (view)
                view->Transform().SetParent(&m_storageBanners->Transform(), engine::KeepWorld::No);
    // Pages are placed only while there are some: an empty carousel has no
    // page index to compute.
    if (numberOfBanners < 1 || m_banners.empty())
        return;
    if (m_curr)
        PutInSlot(currentPage, *m_curr);
    // With four pages and currentPage 0, next is 1 and previous is (0 - 1 + 4) % 4 = 3. With only
    // two pages both would be page 1, and one view cannot fill two slots, hence the duplicates.
    if (m_banners.size() >= 2) {
        if (m_next)
            PutInSlot((currentPage + 1) % numberOfBanners, *m_next);
        if (m_prev)
            PutInSlot((currentPage - 1 + numberOfBanners) % numberOfBanners, *m_prev);
        StartAutoScroll(autoScrollIntervalDuration, autoScrollDirection);
    }
}

void IMSRotatingBannerView::StartAutoScroll(float delay, int32_t direction) {
    KillScrollTween();
    if (!autoScrollEnabled || !m_activeBanners)
        return;
    engine::Ref<IMSRotatingBannerView> self(this);
    // The strip moves against the direction: 1 with the default offset goes to x = -400 and brings
    // in the next slot. The callback holds a Ref because the view may be gone when the tween ends.
    scrollTween = engine::Tweens::LocalMove(m_activeBanners->Transform(),
                                            {static_cast<float>(-direction * shiftOffset), 0, 0},
                                            engine::Seconds(moveDuration))
                      .SetDelay(engine::Seconds(delay))
                      .SetEase(ease)
                      .OnComplete([self, direction] {
                          if (self)
                              self->OnMoveComplete(direction);
                      });
}

void IMSRotatingBannerView::OnMoveComplete(int32_t direction) {
    if (numberOfBanners < 1)
        return;
    // Adding numberOfBanners before the second modulo keeps the result from going negative: from
    // page 0 of 3, direction -1 gives (-1 + 3) % 3 = 2. The check above prevents a division by
    // zero.
    currentPage = ((direction + currentPage) % numberOfBanners + numberOfBanners) % numberOfBanners;
    SetBanners();
}

void IMSRotatingBannerView::KillScrollTween() {
    if (scrollTween.IsActive())
        scrollTween.Kill();
    scrollTween = {};
}

void IMSRotatingBannerView::OnPointerDown() {
    startMousePositionX = engine::Input::PrimaryPointer().Position.x;
}

void IMSRotatingBannerView::OnPointerUp() {
    const float dx = engine::Input::PrimaryPointer().Position.x - startMousePositionX;
    // A move under 20 either way is a tap, 20 or more a swipe. The guard drops further taps until
    // it is released, but does not hold back swipes.
    if (std::fabs(dx) < CLICK_TRESHOLD && !clickHandled) {
        clickHandled = true;
        engine::Forget(Run(&IMSRotatingBannerView::ReleaseClickAfterDelay, this),
                       "IMSRotatingBannerView.ReleaseClick");
        if (numberOfBanners != 0) {
            QuarloIMSController* controller = QuarloIMSController::Instance();
            const bool onPage = currentPage >= 0 &&
                                currentPage < static_cast<int32_t>(m_banners.size()) &&
                                m_banners[currentPage];
            if (controller != nullptr && onPage)
                controller->ExecuteAction(m_banners[currentPage]->Model(), 0,
                                          m_banners[currentPage]->PopupAddMode(), nullptr);
        } else {
            m_default_banner_action.Invoke();
        }
    }
    if (std::fabs(dx) >= CLICK_TRESHOLD && numberOfBanners > 1) {
        KillScrollTween();
        // A drag to the right (dx > 0) goes to the previous page, to the left to the next, without
        // delay. SetBanners then resumes the normal interval once the slide completes.
        StartAutoScroll(0, dx > 0 ? -1 : 1);
    }
}

engine::Task<void> IMSRotatingBannerView::ReleaseClickAfterDelay() {
    co_await engine::Delay(std::chrono::milliseconds(CLICK_RELEASE_MILLISECONDS));
    clickHandled = false;
}
