#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Bundle;
class GameObject;
}  // namespace engine

// A view that dresses itself in the current plan's skin: the first asset of
// the skin bundle the controller loaded, a template, made as the one child
// of the bundle holder. A skin is applied only while both skin bundles (the
// lobby panel's and the popup's) are loaded, and only for a bundle path other
// than the one shown, so the skin shown stays until the plan names another.
// The popup's skin view and the lobby panel's derive from it. Main thread
// only.
class BattlePassSkinViewBase : public engine::Component {
public:
    // Template fields.
    engine::Ref<engine::GameObject> _bundleHolder;

    // False for an empty path (an Info line), while either skin bundle is
    // not loaded, and for the path shown now.
    bool ShouldLoadNewBundle(const std::string& bundlePath) const;
    // Destroys every child of the holder.
    void ClearBundleHolder();
    // Makes the bundle's first asset, when it is a template, as a child of
    // the holder; it becomes the current skin (none otherwise).
    virtual void ApplySkin(std::shared_ptr<engine::Bundle> bundle);

    const std::string& CurrentBundleDisplayedId() const { return _currentBundleDisplayedId; }
    engine::GameObject* CurrentBundleSkin() const { return _currentBundleSkin.Get(); }

protected:
    // The bundle path of the skin shown.
    std::string _currentBundleDisplayedId;
    engine::Ref<engine::GameObject> _currentBundleSkin;
};
