/*
 * Previews a remote asset under objHolder. TryToLoadAsset empties the holder, activates the
 * previewer and starts a load coroutine chosen by the marker found in the path. Once the load is
 * done, the coroutine asks StillShown whether the previewer is still visible, and only then places
 * the result and writes the message.
 */
#include "messaging/popups/BundleViewerView.h"

#ifdef GONDEL_DEV_TOOLS

#include <memory>
#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/remote/QuarloRemoteAssetManager.h"

bool BundleViewerView::TryToLoadAsset(const std::string& path) {
    ClearHolder();
    const std::size_t lineBreak = path.find('\n');
    std::string used = lineBreak == std::string::npos ? path : path.substr(lineBreak + 1);
    loadedBundlePath = used;
    // The object has to be active before a load starts, because StillShown takes an inactive one
    // as closed and the result is then dropped.
    GameObject().SetActive(true);
    // The marker may stand anywhere in the text, and ".bundle" is tested first, so "a.bundle.png"
    // loads as a bundle.
    if (used.find(".bundle") != std::string::npos) {
        if (engine::InputField* field = cashierCustomeBundle.Get())
            field->SetTextWithoutNotify(used);
        engine::Forget(Run(&BundleViewerView::LoadBundle, this, std::move(used)),
                       "BundleViewerView.LoadBundle");
        return true;
    }
    if (used.find(".png") != std::string::npos) {
        if (engine::InputField* field = cashierCustomeBundle.Get())
            field->SetTextWithoutNotify(used);
        engine::Forget(Run(&BundleViewerView::LoadPicture, this, std::move(used)),
                       "BundleViewerView.LoadPicture");
        return true;
    }
    GameObject().SetActive(false);
    return false;
}

void BundleViewerView::CloseBundleViewerClicked() {
    ClearHolder();
    GameObject().SetActive(false);
}

engine::Task<void> BundleViewerView::LoadBundle(std::string path) {
    auto load = QO::C().RemoteAssetManager().LoadTemplateFromAssetBundle(std::move(path), 0);
    const auto [loaded, error] = co_await load;
    if (!StillShown())
        co_return;
    if (loaded && objHolder) {
        loaded->Instantiate(objHolder.Get());
        SetMessage("Loading Successful");
    } else {
        SetMessage("Loading error: " + error.value_or(""));
    }
}

engine::Task<void> BundleViewerView::LoadPicture(std::string path) {
    auto load = QO::C().RemoteAssetManager().LoadSprite(std::move(path));
    std::shared_ptr<engine::Sprite> sprite = co_await load;
    if (!StillShown())
        co_return;
    if (!sprite) {
        SetMessage("Failed to load image");
        co_return;
    }
    SetMessage("Loading Successful");
    if (!objHolder)
        co_return;
    engine::GameObject* picture = engine::GameObject::Create("Image", objHolder.Get(), true);
    picture->Transform().SetLocalScale({1, 1, 0});
    picture->Transform().SetLocalPosition({0, 0, 0});
    auto& image = picture->AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    // The native size is taken from the sprite, so the sprite has to be set first.
    image.SetNativeSize();
}

void BundleViewerView::SetMessage(const std::string& text) {
    if (engine::Text* line = message.Get())
        line->SetText(text);
}

// ActiveInHierarchy is also false when a parent was hidden. Closing then deactivates the previewer
// itself, so it doesn't come back with the parent, and the waiting coroutine ends without placing
// its result.
bool BundleViewerView::StillShown() {
    if (GameObject().ActiveInHierarchy())
        return true;
    CloseBundleViewerClicked();
    return false;
}

void BundleViewerView::ClearHolder() {
    if (engine::Transform* holder = objHolder.Get())
        holder->DestroyChildren();
}

#endif  // GONDEL_DEV_TOOLS
