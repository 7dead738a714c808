/*
 * Plays the lobby's entry and exit animations as popups come and go. Start links two events of the
 * popup manager to OnExit and OnEntry, and m_lobbyShown joins the two paths: an exit clears it,
 * which lets the next entry play. The current instance and the exit event sit in a record kept per
 * world, while the enter event belongs to LobbyEntryAnimationSlot.
 */
#include "lobby/manager/LobbyAnimationController.h"

#include <string>

#include "engine/core/Duration.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "lobby/ICraftingUIPortal.h"
#include "platform/logging/QuarloLogger.h"
#include "ui/QuarloPopupsManager.h"

namespace {

struct LobbyAnimationStatics {
    engine::Event<> onExit;
    engine::Ref<LobbyAnimationController> instance;
};

LobbyAnimationStatics& Statics() {
    return engine::WorldScoped<LobbyAnimationStatics>::GetOrCreate();
}

}  // namespace

engine::Event<>& LobbyAnimationController::OnLobbyAnimEnter() {
    return LobbyEntryAnimationSlot::OnLobbyAnimEnter();
}

engine::Event<>& LobbyAnimationController::OnLobbyAnimExit() {
    return Statics().onExit;
}

LobbyAnimationController* LobbyAnimationController::Instance() {
    // Only looks the record up, so asking before a lobby was created gives null.
    LobbyAnimationStatics* statics = engine::WorldScoped<LobbyAnimationStatics>::Get();
    return statics != nullptr ? statics->instance.Get() : nullptr;
}

void LobbyAnimationController::Created() {
    Statics().instance = this;
    LobbyEntryAnimationSlot::Register(engine::Ref<ILobbyEntryAnimation>(this));
}

void LobbyAnimationController::Start() {
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance()) {
        m_popupShow =
            popups->OnPopupShow.AddScoped([this](engine::GameObject* popup) { OnExit(popup); });
        m_lastPopupClosedStart = popups->OnLastPopupClosedStart.AddScoped([this] { OnEntry(); });
    }
    _lobbyAnimation = GameObject().GetComponent<engine::Animator>();
}

void LobbyAnimationController::Destroyed() {
    m_popupShow.Reset();
    m_lastPopupClosedStart.Reset();
}

void LobbyAnimationController::OnEntry() {
    // Run ties the task to this component, so an entry still waiting when the lobby goes is not
    // resumed.
    engine::Forget(Run(&LobbyAnimationController::PlayLobbyUiEntry, this),
                   "LobbyAnimationController.PlayLobbyUiEntry");
}

engine::Task<void> LobbyAnimationController::PlayLobbyUiEntry() {
    if (m_lobbyShown)
        co_return;
    (void)co_await engine::Delay(engine::Seconds(LOBBY_UI_ANIM_WAITING));
    // Looked at after the delay, because the village may have opened during it. m_lobbyShown stays
    // false on this way out, so a later entry can still play.
    if (_lobbyAnimation == nullptr || ShowingCrafting())
        co_return;
    Play(ANIM_ENTRY, "ENTRY");
    m_lobbyShown = true;
    OnLobbyAnimEnter().Invoke();
}

void LobbyAnimationController::OnExit(engine::GameObject*) {
    // A popup over the village leaves m_lobbyShown as it was and does not count as an exit.
    if (ShowingCrafting())
        return;
    Play(ANIM_EXIT, "EXIT");
    m_lobbyShown = false;
    OnLobbyAnimExit().Invoke();
}

bool LobbyAnimationController::ShowingCrafting() {
    const ICraftingUIPortal* portal = CraftingUIPortalSlot::Instance();
    return portal != nullptr && portal->ShowingCrafting();
}

void LobbyAnimationController::Play(const char* state, const char* word) {
    if (engine::Animator* animator = _lobbyAnimation.Get())
        animator->Play(state);
    QuarloLogger::Info(std::string("LobbyAnimationController- Playing lobby ") + word +
                       " animation in - " + GameObject().Name() + " game object");
}
