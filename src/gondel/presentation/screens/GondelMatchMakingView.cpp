/*
 * Drives the matchmaking screen from the search to the found opponent. Start and InitializeView
 * dress the search stage; ShowPlayersFound then fills in the opponent, waits, and plays the found
 * animation so that it ends near the requested time. The first wait is registered with the match's
 * task service when there is one, so the match can drop it, which surfaces as an exception.
 * Widgets that are not bound are skipped.
 */
#include "gondel/presentation/screens/GondelMatchMakingView.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskService.h"
#include "cardgame/services/TaskType.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "gondel/presentation/screens/GondelMatchMakingModelDTO.h"
#include "lobby/views/FlatAvatarView.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Discards the delay's own result; the one that counts is what AddGateTask's task returns.
engine::Task<void> AsVoid(engine::Task<bool> task) {
    co_await task;
}

// A registered Delay task of the match; true when the match dropped it.
// Outside a table scene it is a plain delay.
engine::Task<bool> MatchDelay(int64_t milliseconds) {
    engine::Task<bool> delay = engine::Delay(std::chrono::milliseconds(milliseconds));
    ServiceProvider* provider = ServiceProvider::Instance();
    TaskService* tasks = provider != nullptr ? provider->TaskService.Get() : nullptr;
    if (tasks == nullptr) {
        // Without a task service no match can drop the wait, so the answer is false whatever the
        // delay itself returned.
        co_await delay;
        co_return false;
    }
    engine::Task<bool> registered = tasks->AddGateTask(
        AsVoid(std::move(delay)), "delay " + std::to_string(milliseconds), TaskType::Delay);
    co_return co_await registered;
}

}  // namespace

void GondelMatchMakingView::Start() {
    if (engine::ClipPlayer* button = _cancelButtonAnimation.Get())
        button->Play(ENTRY_CANCELBUTTON_MATCHMAKING_ANIMATION);
    if (QuarloAudioController* audio = QO::C().Audio()) {
        // Earlier music stops first, so that the search loop does not play over it.
        audio->StopAllMusic();
        audio->PlayMusic(SEARCHING_MUSIC, true);
    }
}

void GondelMatchMakingView::InitializeView(const std::any& context) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The DTO may come
    // by value or as a std::shared_ptr<DTO>, the form the model's GetDTO returns; any_cast needs
    // that exact type, so a shared_ptr to the derived DTO does not match. The context keeps the
    // object alive during the call.
    const auto* stats = std::any_cast<GondelMatchMakingModelDTO>(&context);
    if (stats == nullptr) {
        if (const auto* shared = std::any_cast<std::shared_ptr<DTO>>(&context))
            stats = dynamic_cast<const GondelMatchMakingModelDTO*>(shared->get());
    }
    if (stats == nullptr) {
        QuarloLogger::Debug("VoskMatchMakingModelDTO returned null from initialize view");
        return;
    }
    WriteLines(_clientPlayerLevel.Get(), _clientPlayerWinRate.Get(), *stats);
}

void GondelMatchMakingView::SetOpponentStats(const GondelMatchMakingModelDTO* opponentStats) {
    if (opponentStats != nullptr) {
        WriteLines(_opponentPlayerLevel.Get(), _opponentPlayerWinRate.Get(), *opponentStats);
        return;
    }
    for (engine::Text* line : {_opponentPlayerLevel.Get(), _opponentPlayerWinRate.Get()})
        if (line != nullptr)
            line->SetText("");
}

void GondelMatchMakingView::WriteLines(engine::Text* level, engine::Text* winRate,
                                       const GondelMatchMakingModelDTO& stats) {
    // A level of "12" becomes "12" with "Level" on the line below it.
    if (level != nullptr)
        level->SetText(stats.PlayerLevel + LEVEL_SUFFIX);
    if (winRate != nullptr)
        winRate->SetText(stats.WinRate + WIN_SUFFIX);
}

int64_t GondelMatchMakingView::RevealLengthMilliseconds() const {
    const engine::Animator* animator = _animator.Get();
    if (animator == nullptr)
        return 0;
    for (const engine::ClipInfo& clip : animator->Clips()) {
        if (clip.name != OPPONENTFOUND_MATCHMAKING_CLIP_NAME)
            continue;
        // A NaN or infinite length has no valid integer conversion, so it is turned away before
        // the cast.
        if (!std::isfinite(clip.length) || clip.length <= 0)
            return 0;
        // The floor comes before the multiplication: 2.7 seconds gives 2000, and 0.8 seconds gives
        // 0.
        return static_cast<int64_t>(std::floor(clip.length)) * 1000;
    }
    return 0;
}

engine::Task<void> GondelMatchMakingView::ShowPlayersFound(int32_t delayTime,
                                                           std::string opponentAvatarID,
                                                           std::string opponentNickname) {
    if (auto* avatar = dynamic_cast<FlatAvatarView*>(_opponentFlatAvatarView.Get()))
        avatar->UpdateView(opponentAvatarID);
    if (engine::Text* nickname = _opponentNicknameView.Get()) {
        // Another player's name is shown as typed, never read as markup.
        nickname->SetRichText(false);
        nickname->SetText(opponentNickname);
    }
    // With delayTime 5 and a 2.7 second clip, reveal is 2000 and untilReveal 3000, so both waits
    // add up to the 5 seconds asked for. With delayTime 1 the first wait is 0 and the reveal still
    // takes its 2 seconds.
    const int64_t reveal = RevealLengthMilliseconds();
    // In 64 bits, and a negative start time counts as none.
    const int64_t untilReveal =
        std::max<int64_t>(0, int64_t{std::max(delayTime, 0)} * 1000 - reveal);
    const bool dropped = co_await MatchDelay(untilReveal);
    // The exception leaves before the found animation starts, but the avatar and nickname are
    // already on the screen.
    if (dropped)
        throw engine::OperationCanceled("delay " + std::to_string(untilReveal) + " was cancelled");
    if (engine::Animator* animator = _animator.Get())
        animator->Play(OPPONENT_FOUND_MATCHMAKING_ANIMATION_NAME);
    if (engine::ClipPlayer* glass = _magnifyGlassAnimation.Get())
        glass->Play(OPPONENTFOUND_MAGNIFY_GLASS_CLIP);
    // This wait is a plain delay, not registered with the match, so the match's task service
    // cannot drop it.
    co_await engine::Delay(std::chrono::milliseconds(reveal));
}

void GondelMatchMakingView::BTNCancelClicked() {
    // Listeners run before the haptics and the exit animations are started.
    CancelButtonClicked.Invoke();
    if (ServiceProvider* provider = ServiceProvider::Instance())
        if (HapticFeedbackWrapperService* haptics = provider->hapticFeedbackWrapperService.Get())
            haptics->PlaySelection();
    if (engine::Animator* animator = _animator.Get())
        animator->Play(cancelAnimationState);
    if (engine::ClipPlayer* button = _cancelButtonAnimation.Get())
        button->Play(EXIT_CANCELBUTTON_MATCHMAKING_ANIMATION_NAME);
}

void GondelMatchMakingView::SetTableBuyInText(engine::Text* text) {
    // Only the reference changes: the new text shows the level at the next InitializeView, and the
    // old one keeps what it last showed.
    _clientPlayerLevel = engine::Ref<engine::Text>(text);
}

void GondelMatchMakingView::SetGameRoomText(engine::Text* text) {
    _clientPlayerWinRate = engine::Ref<engine::Text>(text);
}
