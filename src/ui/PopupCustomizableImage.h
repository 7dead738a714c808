#pragma once

#include <optional>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Image;
}

// The optional icon of the generic message and question popups: loads a
// sprite by catalogue key into the popup's image and keeps it for the
// popup's life. Every way the load can fail is a log line prefixed with the
// popup's name ("MessagePopup", "QuestionPopup") and leaves the icon hidden;
// the popup shows all the same. The popup runs Load as its own task
// (Component::Run), so a popup destroyed meanwhile never touches the slot
// again. Main thread only.
class PopupCustomizableImage {
public:
    explicit PopupCustomizableImage(std::string logPrefix) : m_logPrefix(std::move(logPrefix)) {}
    // Gives back the loaded sprite.
    ~PopupCustomizableImage() { Release(); }
    PopupCustomizableImage(const PopupCustomizableImage&) = delete;
    PopupCustomizableImage& operator=(const PopupCustomizableImage&) = delete;

    // Loads imageKey (no fallback) and, when a sprite came, shows image with
    // it. A blank key, an absent image, an unknown key and a failed load each
    // log and leave the icon as it was.
    engine::Task<void> Load(engine::Ref<engine::Image> image, std::string imageKey);
    // Shows or hides the image's object; nothing when the popup has none.
    static void SetActive(const engine::Ref<engine::Image>& image, bool isActive);

private:
    void Release();

    std::string m_logPrefix;
    std::optional<engine::AssetHandle<engine::Sprite>> m_handle;
};
