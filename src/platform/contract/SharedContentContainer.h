#pragma once

#include <memory>
#include <utility>

#include "engine/assets/Template.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/contract/QuarloContentContainerBase.h"

namespace engine {
class Transform;
}

// The platform's own content container: the templates of the avatar and
// good views and of the popup and overlay wrappers that every popup of the
// platform is shown in. Its data asset is stored under "SharedContentContainer":
//   { "format": "gondel-data/1", "type": "SharedContentContainer",
//     "fields": { "avatarView": {"asset": "..."}, "goodView": {"asset": "..."},
//                 "popupWrapper": {"asset": "..."}, "overlayWrapper": {"asset": "..."} } }
class SharedContentContainer : public QuarloContentContainerBase {
public:
    static constexpr const char* TypeName = "SharedContentContainer";

    SharedContentContainer() = default;
    SharedContentContainer(std::shared_ptr<engine::Template> avatarView,
                           std::shared_ptr<engine::Template> goodView,
                           std::shared_ptr<engine::Template> popupWrapper,
                           std::shared_ptr<engine::Template> overlayWrapper)
        : avatarView(std::move(avatarView)),
          goodView(std::move(goodView)),
          popupWrapper(std::move(popupWrapper)),
          overlayWrapper(std::move(overlayWrapper)) {}

    // The templates as set; null when the content left one out.
    const std::shared_ptr<engine::Template>& AvatarView() const { return avatarView; }
    const std::shared_ptr<engine::Template>& GoodView() const { return goodView; }

    // A new copy of the popup (or overlay) wrapper template under `parent`
    // (null: a root of the active scene), as the popup handle its root
    // carries. The wrapper's template must carry a view implementing
    // IQuarloPopupRef on its root: without one the copy is destroyed and the
    // result is null with an Error line naming the member and the view it
    // needs; an unset template is null with an Error line too. The copy
    // belongs to the scene; the caller shows or destroys it.
    IQuarloPopupRef* PopupWrapper(engine::Transform* parent) const;
    IQuarloPopupRef* OverlayWrapper(engine::Transform* parent) const;

private:
    friend void RegisterContractTypes(engine::Types& types);

    static IQuarloPopupRef* InstantiateWrapper(const std::shared_ptr<engine::Template>& wrapper,
                                               const char* member, engine::Transform* parent);

    std::shared_ptr<engine::Template> avatarView;
    std::shared_ptr<engine::Template> goodView;
    std::shared_ptr<engine::Template> popupWrapper;
    std::shared_ptr<engine::Template> overlayWrapper;
};
