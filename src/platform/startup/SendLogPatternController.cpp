/*
 * Watches for taps on a series of screen areas and opens the debug panel's issue sheet after the
 * last one. Update tests a new touch against the single area at curButtonIndex, and HandleTap then
 * either advances that index or finishes the sequence. Both a finished sequence and the time-out
 * go back to the start through ResetSequence. The time-out is a coroutine begun by the first tap,
 * and m_timeout lets the next first tap cancel it.
 */
#include "platform/startup/SendLogPatternController.h"

#ifdef GONDEL_DEV_TOOLS

#include <string>

#include "device/Services.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Anchors and pivot share the same corner, so the square lies inside the screen: with {1, 1} its
// top right corner sits on the holder's top right corner and it extends left and down.
void AddCorner(engine::Transform& holder, const char* name, engine::Vector2 corner) {
    engine::GameObject* area = engine::GameObject::Create(name, &holder, true);
    engine::RectTransform& rect = *area->RectTransformOrNull();
    rect.SetAnchorMin(corner);
    rect.SetAnchorMax(corner);
    rect.SetPivot(corner);
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta(
        {SendLogPatternController::CORNER_AREA_SIZE, SendLogPatternController::CORNER_AREA_SIZE});
}

}  // namespace

SendLogPatternController& SendLogPatternController::AddWithCornerAreas(engine::GameObject& owner) {
    engine::GameObject* root =
        engine::GameObject::Create("SendLogPattern", &owner.Transform(), true);
    root->AddComponent<engine::Canvas>();
    engine::GameObject* holder = engine::GameObject::Create("Areas", &root->Transform(), true);
    engine::RectTransform& holderRect = *holder->RectTransformOrNull();
    // Stretches the holder over the whole canvas, so that the corners its children anchor to are
    // the canvas corners.
    holderRect.SetAnchorMin({0, 0});
    holderRect.SetAnchorMax({1, 1});
    holderRect.SetSizeDelta({0, 0});
    // The order of creation is the order of the taps, because Update looks the areas up by child
    // index.
    AddCorner(holder->Transform(), "TopLeft", {0, 1});
    AddCorner(holder->Transform(), "TopRight", {1, 1});
    AddCorner(holder->Transform(), "BottomRight", {1, 0});
    auto& controller = root->AddComponent<SendLogPatternController>();
    // Set after the component is added. Created does not touch the holder, and Update does nothing
    // while it is null.
    controller.buttonsHolder = engine::Ref<engine::Transform>(&holder->Transform());
    return controller;
}

void SendLogPatternController::Created() {
    ResetSequence();
}

void SendLogPatternController::ResetSequence() {
    curButtonIndex = 0;
    QuarloLogger::Info("Send Log Pattern- Pattern has Restarted");
}

void SendLogPatternController::Update() {
    if (engine::Input::TouchCount() == 0 || buttonsHolder == nullptr)
        return;
    // Only the first touch counts, and only when it begins, so holding a finger down or sliding it
    // onto an area does not advance the sequence.
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.Phase != engine::TouchPhase::Began)
        return;
    // Also covers a holder without children (0 >= 0), so HandleTap is not reached with a last
    // index of -1.
    if (curButtonIndex >= buttonsHolder->ChildCount())
        return;
    const auto* area = buttonsHolder->GetChild(curButtonIndex)->GameObject().RectTransformOrNull();
    if (area != nullptr &&
        engine::RectTransformUtility::RectangleContainsScreenPoint(*area, touch.Position, nullptr))
        HandleTap();
}

void SendLogPatternController::HandleTap() {
    // With three areas last is 2: taps at index 0 and 1 advance, and the tap at 2 opens the sheet.
    // With one area the first tap is already the last, and no time-out starts.
    const int last = buttonsHolder->ChildCount() - 1;
    if (curButtonIndex < last) {
        QuarloLogger::Info("Send Log Pattern- Button- " + std::to_string(curButtonIndex) +
                           " has clicked");
        if (curButtonIndex == 0) {
            // A new sequence gets its own time-out; an older one no longer
            // cuts it short.
            m_timeout.Cancel();
            m_timeout = engine::CancellationTokenSource();
            engine::Forget(
                Run(&SendLogPatternController::ResetAfterTimeout, this, m_timeout.Token()),
                "SendLogPatternController.Timeout");
        }
        ++curButtonIndex;
        QuarloLogger::Info("Send Log Pattern- move to next button index in sequence -" +
                           std::to_string(curButtonIndex));
        return;
    }
    QuarloLogger::Info("Send Log Pattern- last button in sequence has clicked");
    OpenSendLogScreen();
    // The time-out is not cancelled here. If it ends before another first tap, it only sets the
    // index to 0 again.
    ResetSequence();
}

engine::Task<void> SendLogPatternController::ResetAfterTimeout(engine::CancellationToken token) {
    const bool elapsed = co_await engine::Delay(
        engine::Milliseconds(GeneralUtilities::ToMiliseconds(sequenceTryTimeout)), token);
    // A wait that was cancelled must not reset, since by then the index belongs to a newer
    // sequence.
    if (elapsed)
        ResetSequence();
}

void SendLogPatternController::OpenSendLogScreen() {
    const auto panel = device::Services::Current().DebugPanel;
    if (!panel)
        return;
    // Late initialisation is logged as an error, but the sheet is still shown afterwards. Without
    // a configuration the key passed is empty.
    if (!panel->IsInitialized()) {
        const QuarloConfig* config = QuarloConfigManager::QuarloConfig();
        panel->Initialize(config != nullptr ? config->game.debugPanelApiKey : std::string());
        QuarloLogger::Error(
            "User wants to send logs but the debug panel was not initialised: invalid state");
    }
    panel->ShowIssueSheet();
}

#endif
