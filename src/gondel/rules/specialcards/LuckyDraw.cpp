/*
 * Runs the lucky-draw overlay in coroutines that share one State through a shared_ptr, so a
 * suspended step can finish after the LuckyDraw object is gone. The constructor starts the
 * template load, and Open loads again if the template is not there when it is needed. A reveal
 * waits under a cancellation token, and a new reveal, a new offer or the teardown cancels it
 * first. After such a cancel revealRunning stays set until Open or the teardown clears it, which
 * tells Open that the overlay on screen is still due to close itself.
 */
#include "gondel/rules/specialcards/LuckyDraw.h"

#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WithCancellation.h"

LuckyDraw::LuckyDraw() {
    engine::Forget(LoadLuckDrawArt(), "LuckyDraw.LoadLuckDrawArt");
}

bool LuckyDraw::IsOpen(const State& state) {
    const LuckyDrawView* view = state._luckyDrawView.Get();
    // Destruction takes effect at the end of the frame, so a view already on its way out can still
    // be reached through the reference. The view and its object are both asked, since either may
    // carry the request.
    return view != nullptr && !view->IsDestroyRequested() &&
           !view->GameObject().IsDestroyRequested();
}

bool LuckyDraw::IsOpen() const {
    return IsOpen(*m_state);
}

engine::Task<void> LuckyDraw::LoadLuckDrawArt() {
    // The static coroutine gets a copy of the shared pointer and never touches this.
    return Load(m_state);
}

engine::Task<void> LuckyDraw::Load(std::shared_ptr<State> state) {
    state->_go = co_await TaskUtils::DoTask(
        KeyedAssetsUtils::LoadKeyedAssetReference(std::string(LUCKY_DRAW_KEY)),
        "LoadKeyedAssetReference", TaskType::LoadKeyedAsset);
}

void LuckyDraw::CancelReveal(State& state) {
    if (state._cancellationTokenSource) {
        // Cancel comes before the reset so that tokens already handed out see the request.
        // revealRunning is left alone because Open reads it right after this call.
        state._cancellationTokenSource->Cancel();
        state._cancellationTokenSource.reset();
    }
}

engine::Task<void> LuckyDraw::OpenLuckyDraw(IPlayer* player, std::vector<Card> cards,
                                            ILuckyDrawHandler* luckyDrawHandler) {
    return Open(m_state, player, std::move(cards), luckyDrawHandler);
}

engine::Task<void> LuckyDraw::Open(std::shared_ptr<State> state, IPlayer* player,
                                   std::vector<Card> cards, ILuckyDrawHandler* luckyDrawHandler) {
    // Weak across the waits: a reconnect rebuilds the seats meanwhile (a
    // seat that is no engine object is kept as given).
    IPlayer* const given = player;
    const engine::Ref<IPlayer> seat(player);
    co_await engine::NextFrame();
    CancelReveal(*state);
    if (state->revealRunning && IsOpen(*state)) {
        // The stopped reveal would still tear this overlay down at its end:
        // the new offer gets an overlay of its own.
        state->_luckyDrawView->DestroyView();
        // Emptied at once, so the IsOpen test further down cannot pick up the old view and a new
        // one is created.
        state->_luckyDrawView = {};
    }
    // Cleared even when the overlay was already gone: the flag belonged to the stopped reveal, not
    // to the coming offer.
    state->revealRunning = false;
    // The template is also missing while the constructor's load is still pending, so two loads can
    // overlap; both store into the same field.
    if (!state->_go)
        co_await Load(state);
    // For an engine object Get() gives null if the seat was destroyed during the waits, and the
    // offer is then dropped without a log line.
    player = seat.Life() != nullptr ? seat.Get() : given;
    if (player == nullptr)
        co_return;
    // An overlay still open is filled with the new cards and handler; it needs neither a canvas
    // nor another instance.
    if (IsOpen(*state)) {
        state->_luckyDrawView->Init(*player, cards, luckyDrawHandler);
        co_return;
    }
    engine::Transform* canvas = CameraService::CurrentCanvasTransform(RenderModeType::Default);
    if (!state->_go || canvas == nullptr) {
        DebugLogUtils::Log("Lucky draw overlay not opened: no template or no Default canvas",
                           LoggingLevel::Warn);
        co_return;
    }
    engine::GameObject* object = state->_go->Instantiate(canvas);
    // Searched in the children too, so the view need not sit on the template's root.
    LuckyDrawView* view =
        object != nullptr ? object->GetComponentInChildren<LuckyDrawView>() : nullptr;
    state->_luckyDrawView = engine::Ref<LuckyDrawView>(view);
    if (view == nullptr) {
        DebugLogUtils::Log("Lucky draw overlay not opened: the template has no LuckyDrawView",
                           LoggingLevel::Warn);
        if (object != nullptr)
            engine::Destroy(object);
        co_return;
    }
    view->Init(*player, cards, luckyDrawHandler);
}

engine::Task<BaseCardPresenter*> LuckyDraw::ShowOpponentSelect(std::optional<Card> selectedCard) {
    // Answered with a finished task before Reveal is entered, so a missing card does not stop a
    // reveal that is running.
    if (!selectedCard)
        return engine::Task<BaseCardPresenter*>::FromResult(nullptr);
    return Reveal(m_state, std::move(*selectedCard));
}

engine::Task<BaseCardPresenter*> LuckyDraw::Reveal(std::shared_ptr<State> state,
                                                   Card selectedCard) {
    CancelReveal(*state);
    state->_cancellationTokenSource.emplace();
    // Kept as a local copy because CancelReveal empties the source in the state; asking there
    // later could meet no source, or that of a newer reveal.
    engine::CancellationToken token = state->_cancellationTokenSource->Token();
    LuckyDrawView* view = IsOpen(*state) ? state->_luckyDrawView.Get() : nullptr;
    if (view == nullptr)
        co_return nullptr;
    state->revealRunning = true;
    engine::Task<BaseCardPresenter*> pick = view->ShowOpponentSelect(std::move(selectedCard));
    BaseCardPresenter* card = nullptr;
    try {
        // Cancelling ends this wait, not the view's own task, which is why Open replaces an
        // overlay whose reveal was stopped.
        card = co_await engine::WithCancellation(pick, token);
    } catch (const engine::OperationCanceled&) {
        // The overlay went with the table.
        card = nullptr;
    }
    // Tested even when the pick arrived, as a cancel can come just before this coroutine resumes.
    // It returns without touching the state, whose flag and source may by then belong to a newer
    // reveal.
    if (token.IsCancellationRequested())
        co_return nullptr;
    state->revealRunning = false;
    state->_cancellationTokenSource.reset();
    // The overlay has just asked to be destroyed, and its children go with
    // it at the end of this frame: the picked card moves onto the table,
    // where it is on screen now, before the caller takes it over.
    engine::Transform* canvas = CameraService::CurrentCanvasTransform(RenderModeType::Default);
    // Without a canvas the card stays a child of the overlay and is still returned.
    if (card != nullptr && canvas != nullptr)
        card->Transform().SetParent(canvas, engine::KeepWorld::Yes);
    co_return card;
}

void LuckyDraw::DestroyLuckDraw() {
    // The state and its loaded template are kept, so a later OpenLuckyDraw can use them again.
    CancelReveal(*m_state);
    m_state->revealRunning = false;
    if (IsOpen(*m_state))
        m_state->_luckyDrawView->DestroyView();
}
