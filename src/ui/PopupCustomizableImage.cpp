/*
 * Fetches a sprite by key and puts it into an image, holding the asset handle for as long as the
 * sprite is in use. Load passes through its checks in order and touches the image and the held
 * handle only after the last one, so a failed load leaves an earlier sprite in place. The held
 * handle is given back by the next successful load or by the destructor, both through Release.
 */
#include "ui/PopupCustomizableImage.h"

#include "engine/assets/AssetStatus.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "platform/logging/QuarloLogger.h"

engine::Task<void> PopupCustomizableImage::Load(engine::Ref<engine::Image> image,
                                                std::string imageKey) {
    if (GeneralUtilities::IsEmptyOrWhiteSpace(imageKey)) {
        QuarloLogger::Info(m_logPrefix + " did not receive an asset key to load an image with.");
        co_return;
    }
    if (!image) {
        QuarloLogger::Warn(
            m_logPrefix + " does not reference a customizable image component. Cannot load image " +
            imageKey);
        co_return;
    }
    auto handle = co_await QuarloKeyedAssets::TryLoadAsset<engine::Sprite>(imageKey);
    if (!handle) {
        QuarloLogger::Error(m_logPrefix + " could not find keyed customizable image using key " +
                            imageKey);
        co_return;
    }
    std::shared_ptr<engine::Sprite> sprite = handle->Result();
    // The image is tested again because it may have been destroyed during the await. The new
    // handle is not yet in m_handle, so it has to be given back here; the destructor would not
    // know of it.
    if (!sprite || handle->Status() != engine::AssetStatus::Succeeded || !image) {
        QuarloKeyedAssets::Release(*handle);
        QuarloLogger::Error(m_logPrefix + " failed to load keyed customizable image using key " +
                            imageKey);
        co_return;
    }
    // A second load replaces the first; the first sprite is given back.
    Release();
    m_handle = std::move(handle);
    image->GameObject().SetActive(true);
    image->SetSprite(std::move(sprite));
}

void PopupCustomizableImage::SetActive(const engine::Ref<engine::Image>& image, bool isActive) {
    if (image)
        image->GameObject().SetActive(isActive);
}

void PopupCustomizableImage::Release() {
    if (!m_handle)
        return;
    QuarloKeyedAssets::Release(*m_handle);
    // Emptying the optional makes a repeated Release do nothing, so one handle is never given back
    // twice.
    m_handle.reset();
}
