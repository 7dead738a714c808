/*
 * Builds a scrolling group of banner views from the model's zones at one location. Once the
 * controller exists, the model's banner events lead to RefreshGroupView, which asks the owning
 * scroll view to refresh; GenerateItems is the step that replaces the items. Views report back in
 * two ways: an expired timer triggers another refresh, and a loaded banner, when resizing is on,
 * has the scroll view adjust to that one item.
 */
#include "messaging/banners/IMSBannerGroupViewComponent.h"

#include <cstdint>
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Clone.h"
#include "engine/tasks/Forget.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSViewLimit.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "platform/common/DateUtils.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ScrollableGroupView.h"

void IMSBannerGroupViewComponent::Created() {
    // The wait for the controller may outlast this call, so the task is started and left to run on
    // its own.
    engine::Forget(Run(&IMSBannerGroupViewComponent::FollowModel, this),
                   "IMSBannerGroupViewComponent.FollowModel");
}

engine::Task<void> IMSBannerGroupViewComponent::FollowModel() {
    co_await QuarloIMSController::WaitUntilInitialization();
    QuarloIMSController* controller = QuarloIMSController::Instance();
    // The instance is checked again after the wait, as the end of the wait does not by itself
    // prove that there is one.
    if (controller == nullptr)
        co_return;
    controller->Model().OnBannerUpdated.Resubscribe(this,
                                                    &IMSBannerGroupViewComponent::RefreshGroupView);
    controller->Model().OnBannerRemoved.Resubscribe(this,
                                                    &IMSBannerGroupViewComponent::RefreshGroupView);
    // Set after both subscriptions, so that Destroyed removes them only when the wait got this
    // far.
    m_following = true;
}

void IMSBannerGroupViewComponent::Destroyed() {
    QuarloIMSController* controller = QuarloIMSController::Instance();
    if (controller == nullptr)
        return;
    for (const auto& view : _bannersList)
        if (view)
            view->OnBannerLoaded().RemoveListener(this,
                                                  &IMSBannerGroupViewComponent::OnBannerLoaded);
    if (!m_following)
        return;
    controller->Model().OnBannerUpdated.Remove(this,
                                               &IMSBannerGroupViewComponent::RefreshGroupView);
    controller->Model().OnBannerRemoved.Remove(this,
                                               &IMSBannerGroupViewComponent::RefreshGroupView);
}

int32_t IMSBannerGroupViewComponent::GetNumberOfBanners() const {
    QuarloIMSController* controller = QuarloIMSController::Instance();
    if (controller == nullptr)
        return 0;
    return static_cast<int32_t>(controller->Model().GetBannersByLocation(_location).size());
}

bool IMSBannerGroupViewComponent::IsBannerExpired(const IMSInteractionZone& bannerZone) const {
    const auto& limit = bannerZone.ViewLimit();
    // An expiry of 0 or less means no time limit. With a limit, 1 second left still counts as live
    // and 0 as expired, the same bound at which the injector's countdown reports expiry, so the
    // refresh that follows leaves that banner out.
    return limit && limit->Expires() > 0 && DateUtils::TotalSeconds(limit->Expires()) < 1;
}

void IMSBannerGroupViewComponent::RefreshGroupView(const std::string& bannerLocation) {
    // The model raises its events for any location, so those of other groups are filtered out
    // here.
    if (bannerLocation != _location || !_scrollableGroupView)
        return;
    engine::Forget(_scrollableGroupView->RefreshView(), "IMSBannerGroupViewComponent.Refresh");
}

engine::GameObject* IMSBannerGroupViewComponent::CreateBannerTemplateInstance() {
    engine::Transform* parent = _scrollableGroupView ? &_scrollableGroupView->Transform() : nullptr;
    engine::GameObject* object = engine::GameObject::Create(BANNER_TEMPLATE_NAME, parent, true);
    object->Transform().SetLocalPosition({0, 0, 0});
    if (auto* rect = object->RectTransformOrNull()) {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        rect->SetSizeDelta({100, 100});
    }
    object->Transform().SetLocalScale({1, 1, 1});
    // GenerateItems looks this component up on each copy without a null check, so an override of
    // this method has to provide it too.
    object->AddComponent<QuarloIMSBannerView>();
    return object;
}

engine::Task<void> IMSBannerGroupViewComponent::GenerateItems() {
    QuarloLogger::Debug("Starting IMSBannerGroupViewComponent:GenerateItems");
    // Runs before the count is checked, so a location that has lost its last banner also loses its
    // old items.
    DestroyItems();
    const int32_t count = GetNumberOfBanners();
    if (count < 1 || !_scrollableGroupView) {
        QuarloLogger::Debug(
            "No banners to generate for location in IMSBannerGroupViewComponent:GenerateItems.");
        co_return;
    }
    _bannersList.clear();
    // The count is at least 1 here, which proves a controller exists, as GetNumberOfBanners gives
    // 0 without one. The list is a copy, so a model change does not disturb the loop.
    const auto zones = QuarloIMSController::Instance()->Model().GetBannersByLocation(_location);
    engine::GameObject* bannerTemplate = CreateBannerTemplateInstance();
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(zones.size()); ++i) {
        if (IsBannerExpired(*zones[static_cast<size_t>(i)]))
            continue;
        engine::GameObject* item = _scrollableGroupView->InstantiateItem(*bannerTemplate);
        if (item == nullptr)
            continue;
        auto* view = item->GetComponent<QuarloIMSBannerView>();
        view->ExpandToChildSize = _resizeBanners;
        // The index is the position in the zone list, not among the items made. With three zones
        // of which the second is expired, the views get 0 and 2.
        view->SetIndex(i);
        view->SetLocation(_location);
        if (_resizeBanners) {
            _bannersList.emplace_back(view);
            // Removing first keeps this component from being registered twice on the same view.
            view->OnBannerLoaded().RemoveListener(this,
                                                  &IMSBannerGroupViewComponent::OnBannerLoaded);
            view->OnBannerLoaded().AddListener(this, &IMSBannerGroupViewComponent::OnBannerLoaded);
        }
        view->SetScrollGroupFlag(true);
        // Called after the index, location and scroll flag are set, so that the view has them when
        // it initialises.
        view->InitBanner();
        view->OnTimerExpired().AddListener(
            [self = engine::Ref<IMSBannerGroupViewComponent>(this), location = _location](int32_t) {
                if (self)
                    self->RefreshGroupView(location);
            });
        _items.emplace_back(&item->Transform());
    }
    // The template served only as the source of the copies and would otherwise stay in the scroll
    // view as an extra banner.
    engine::Destroy(bannerTemplate);
    QuarloLogger::Debug("Finished IMSBannerGroupViewComponent:GenerateItems");
}

void IMSBannerGroupViewComponent::OnBannerLoaded(int32_t index) {
    // The int32_t type matters: OnComponentSizeSet reads the value back by exactly that type.
    OnComponentSizeSet(std::any(index));
}

void IMSBannerGroupViewComponent::OnComponentSizeSet(const std::any& data) {
    // The pointer form of any_cast gives null for a different type instead of throwing, so foreign
    // data is ignored.
    const auto* index = std::any_cast<int32_t>(&data);
    if (index == nullptr || !_scrollableGroupView)
        return;
    // Searched by Index, because skipped zones shift the positions: with views 0 and 2, the view
    // of index 2 sits at position 1.
    for (const auto& view : _bannersList)
        if (view && view->Index() == *index) {
            _scrollableGroupView->UpdatePostBannerLoaded(&view->GameObject());
            return;
        }
}
