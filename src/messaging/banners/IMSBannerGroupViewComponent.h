#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/widgets/BaseGroupViewComponent.h"

namespace engine {
class GameObject;
}
class IMSInteractionZone;
class QuarloIMSBannerView;

// Fills its ScrollableGroupView with one banner view per banner zone of
// _location, leaving out zones whose time is over, and rebuilds the whole
// view when the location's banners change or one of them expires. With
// _resizeBanners the views take their content's size and the view's layout
// follows each loaded banner.
//
// It follows the model once the controller exists (waiting for it when it is
// made later). Without a controller the group has no banners. Main thread
// only.
class IMSBannerGroupViewComponent : public BaseGroupViewComponent {
public:
    static constexpr const char* BANNER_TEMPLATE_NAME = "QuarloIMSBanner";

    // Destroys the items made before and makes one per zone not expired,
    // each view keeping its zone's position in the list as its Index.
    engine::Task<void> GenerateItems() override;
    // With an integer index reported by a view of the last generation: that
    // view's object goes to the owning view's UpdatePostBannerLoaded.
    void OnComponentSizeSet(const std::any& data) override;
    // A view limit whose positive expiry is less than a second away or past.
    virtual bool IsBannerExpired(const IMSInteractionZone& bannerZone) const;
    // Refreshes the owning view when bannerLocation is _location.
    void RefreshGroupView(const std::string& bannerLocation);
    // The model's banner count at _location; 0 without a controller.
    int32_t GetNumberOfBanners() const;
    const std::vector<engine::Ref<QuarloIMSBannerView>>& BannersList() const {
        return _bannersList;
    }

    // Scene data.
    std::string _location;
    bool _resizeBanners = false;

protected:
    void Created() override;
    void Destroyed() override;
    // The object every item is copied from, under the owning view.
    virtual engine::GameObject* CreateBannerTemplateInstance();

private:
    engine::Task<void> FollowModel();
    void OnBannerLoaded(int32_t index);

    std::vector<engine::Ref<QuarloIMSBannerView>> _bannersList;
    bool m_following = false;
};
