#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class InputField;
class Text;
class Transform;
}  // namespace engine

// The data viewer's previewer: loads an asset bundle (".bundle", version 0)
// or a picture (".png") from the content host by path and shows it, with a
// line saying how the load went. The remote asset manager refuses unsafe
// paths before any request; that refusal shows as "Loading error: ".
// Development builds only; main thread only.
class BundleViewerView : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::InputField> cashierCustomeBundle;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Transform> objHolder;

    // The path is the part after the first line break when the text holds
    // one (a detail field's value), else the whole text. True when it names
    // a bundle or a picture and the load was started; otherwise the
    // previewer is hidden and false.
    bool TryToLoadAsset(const std::string& path);
    // Destroys what is shown and hides the previewer.
    void CloseBundleViewerClicked();

    const std::string& LoadedBundlePath() const { return loadedBundlePath; }

private:
    engine::Task<void> LoadBundle(std::string path);
    engine::Task<void> LoadPicture(std::string path);
    void SetMessage(const std::string& text);
    // False (with the previewer cleared and hidden) when it was closed
    // while loading.
    bool StillShown();
    void ClearHolder();

    std::string loadedBundlePath;
};

#endif  // GONDEL_DEV_TOOLS
