/*
 * Turns the engine's pointer state into two events that listeners can follow without holding the
 * service; Update stays silent until Register has run and after UnRegister.
 */
#include "cardgame/services/InputService.h"

#include "engine/core/WorldScoped.h"
#include "engine/input/Input.h"
#include "platform/common/ActionUtilities.h"

namespace {
// Both events have the same type, so these tags are what keeps their world-scoped instances apart.
struct PointerDownTag;
struct PointerUpTag;
}  // namespace

engine::Event<>& InputService::OnPointerDown() {
    return engine::WorldScoped<engine::Event<>, PointerDownTag>::GetOrCreate();
}

engine::Event<>& InputService::OnPointerUp() {
    return engine::WorldScoped<engine::Event<>, PointerUpTag>::GetOrCreate();
}

int InputService::GetNumberOfTouches() const {
    return engine::Input::TouchCount();
}

void InputService::Update() {
    if (!_isInitialized)
        return;
    if (engine::Input::PrimaryWentDownThisFrame())
        ActionUtilities::SafeInvoke(OnPointerDown());
    if (engine::Input::PrimaryWentUpThisFrame())
        ActionUtilities::SafeInvoke(OnPointerUp());
}
