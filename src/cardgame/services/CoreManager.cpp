/*
 * Keeps one root per world in a world-scoped slot. Creation claims the slot, makes the controllers
 * and replays a login that has already happened; destruction gives the slot back.
 */
#include "cardgame/services/CoreManager.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorldScoped.h"
#include "platform/rest/Response.h"
#include "platform/user/QuarloUserController.h"

namespace {

engine::Ref<CoreManager>& InstanceSlot() {
    return engine::WorldScoped<engine::Ref<CoreManager>, CoreManager>::GetOrCreate();
}

}  // namespace

CoreManager* CoreManager::Instance() {
    return InstanceSlot().Get();
}

void CoreManager::Created() {
    engine::Ref<CoreManager>& slot = InstanceSlot();
    // A later root leaves here before touching the slot, so it never makes controllers of its own.
    if (CoreManager* current = slot.Get(); current != nullptr && current != this) {
        OnAnotherRootExists();
        return;
    }
    // The slot is filled before the controllers are made, so code run by their constructors
    // already finds this root through Instance().
    slot = engine::Ref<CoreManager>(this);
    engine::SceneManager::DontDestroyOnLoad(&GameObject());
    CreateControllers();
    // Controllers made after a completed login ran their hook inside their
    // base constructors, where no call reaches a subclass's override: the
    // game's hooks run now, as at a login.
    const QuarloUserController* users = QuarloUserController::Instance();
    if (const Response* login = users != nullptr ? users->LoginResponse() : nullptr) {
        // An overridden CreateControllers may leave either pointer empty, hence both checks.
        if (CoreTableController)
            CoreTableController->OnLogin(*login);
        if (CoreUserController)
            CoreUserController->OnLogin(*login);
    }
}

void CoreManager::Destroyed() {
    // Only the root held in the slot clears it; the end of a rejected duplicate leaves the first
    // one in place.
    if (engine::Ref<CoreManager>* slot =
            engine::WorldScoped<engine::Ref<CoreManager>, CoreManager>::Get();
        slot != nullptr && slot->Get() == this)
        *slot = engine::Ref<CoreManager>();
}

void CoreManager::CreateControllers() {
    CoreTableController = std::make_unique<::CoreTableController>();
    CoreUserController = std::make_unique<::CoreUserController>();
}

void CoreManager::OnAnotherRootExists() {
    engine::Destroy(&GameObject());
}
