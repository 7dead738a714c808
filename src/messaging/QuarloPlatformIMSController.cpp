#include "messaging/QuarloPlatformIMSController.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

QuarloPlatformIMSController::QuarloPlatformIMSController(IGeneralGameAdapter* generalGameAdapter,
                                                         IPopupGameAdapter* popupGameAdapter)
    : QuarloIMSController(generalGameAdapter), m_popupGameAdapter(popupGameAdapter) {}

void QuarloPlatformIMSController::Initialize() {
    if (m_initialized)
        return;
    m_initialized = true;
}

void QuarloPlatformIMSController::UpdateModel(const engine::Json& imsData, bool clearCache) {
    if (!imsData.is_object()) {
        QuarloLogger::Warn("Cannot update ims.");
        return;
    }
    QuarloIMSController::UpdateModel(imsData, clearCache);
}

engine::Task<void> QuarloPlatformIMSController::FetchInsufficientFunds(
    std::string eventId, std::string goodType, int64_t currentBalance, int64_t requiredBalance,
    int32_t goodId, bool isLeveledUp, std::string imsMetadata) {
    // The server request of the offer comes with the in-app-message comms;
    // until then the request is only logged.
    QuarloLogger::WarnFormat(
        "Insufficient funds request for event {0} (good {1}, id {2}, balance {3} of {4}, levelled "
        "up {5}, metadata '{6}') is not available.",
        eventId, goodType, goodId, currentBalance, requiredBalance, isLeveledUp, imsMetadata);
    co_return;
}

engine::Task<IQuarloPopupRef*> QuarloPlatformIMSController::CreateGenericImsPopupAsync(
    QuarloPopupAddMode addMode, std::optional<bool> darken, std::optional<bool> block,
    bool stretchContent) {
    if (m_popupGameAdapter == nullptr) {
        QuarloLogger::Error("No popup adapter: the in-app-message popup cannot be shown.");
        co_return nullptr;
    }
    IQuarloPopupRef* popup =
        co_await m_popupGameAdapter->ShowOverlay(nullptr, addMode, darken, block);
    if (popup == nullptr || popup->RootObject() == nullptr)
        co_return nullptr;
    engine::GameObject* content =
        engine::GameObject::Create("Content", &popup->RootObject()->Transform(), true);
    if (stretchContent) {
        if (engine::RectTransform* rect = content->RectTransformOrNull()) {
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetSizeDelta({0, 0});
        }
    }
    popup->AddContent(content);
    co_return popup;
}
