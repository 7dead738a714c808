/*
 * Draws the in-game booster row and runs its two timed flows, the button hint and the card throw.
 * Redraw, reconnect and hint find a button through a dictionary keyed by card code, built from the
 * template's list when first needed. Hiding, locking and goods updates walk the list itself, so
 * they also reach buttons without a card code. Each flow has a public method that starts a
 * coroutine through Run and a Body that does the work.
 */
#include "gondel/lobby/boosters/PlayerInGameBoosterView.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "cardgame/boosters/InGameBoosterItemView.h"
#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/records/InGameBoosterViewStatus.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAny.h"
#include "gondel/lobby/boosters/BoostersThrowCard.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

namespace {

bool ContainsIgnoringCase(const std::string& text, const std::string& part) {
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can give for non-ASCII bytes.
    const auto at = std::search(
        text.begin(), text.end(), part.begin(), part.end(),
        [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    return at != text.end();
}

}  // namespace

void PlayerInGameBoosterView::UpdateView(const std::any& obj) {
    // The pointer form of any_cast gives null for another type instead of throwing. A held null
    // list still passes this test and hides the row.
    if (const auto* data = std::any_cast<std::shared_ptr<InGameBoostersData>>(&obj))
        UpdateBoosterItems(*data);
}

void PlayerInGameBoosterView::UpdateBoosterItems(const std::shared_ptr<InGameBoostersData>& data) {
    if (!data) {
        HideAllBoosters();
        return;
    }
    if (_boosterItems.empty())
        InitializeBoosterDictionary();
    // Taken by reference because the address of the list's own element goes to the button. The
    // aliasing pointer keeps the whole list object alive, but a record must stay in place in
    // Boosters while a button holds it.
    for (InGameBoosterData& record : data->Boosters) {
        InGameBoosterItemView* item = ItemFor(record.Card);
        if (item == nullptr)
            continue;
        // Aliases the list: the button and the list hold one record.
        UpdateBoosterView(item, std::shared_ptr<InGameBoosterData>(data, &record));
    }
}

void PlayerInGameBoosterView::HideAllBoosters() {
    for (const engine::Ref<InGameBoosterItemView>& item : _boosterItemsList)
        if (InGameBoosterItemView* button = item.Get())
            button->GameObject().SetActive(false);
}

void PlayerInGameBoosterView::InitializeBoosterDictionary() {
    _boosterItems.clear();
    for (const engine::Ref<InGameBoosterItemView>& item : _boosterItemsList) {
        InGameBoosterItemView* button = item.Get();
        if (button == nullptr || button->BoosterCardId().empty())
            continue;
        _boosterItems[button->BoosterCardId()] = item;
    }
}

void PlayerInGameBoosterView::UpdateBoosterView(InGameBoosterItemView* item,
                                                std::shared_ptr<InGameBoosterData> data) {
    if (item == nullptr || !data)
        return;
    // A hidden button does not get the record and keeps what it held before. For every other
    // status the button's own update does the rest; nothing here switches its object back on.
    if (data->BoosterViewStatus == InGameBoosterViewStatus::Hide) {
        item->GameObject().SetActive(false);
        return;
    }
    item->UpdateBoosterItem(std::move(data));
}

void PlayerInGameBoosterView::Reconnect(const std::shared_ptr<InGameBoostersData>& data) {
    if (!data)
        return;
    // Only Hide is filtered out here; any further condition on playing the entry is left to the
    // button's own Reconnect.
    for (const InGameBoosterData& record : data->Boosters) {
        if (record.BoosterViewStatus == InGameBoosterViewStatus::Hide)
            continue;
        if (InGameBoosterItemView* item = ItemFor(record.Card))
            item->Reconnect();
    }
}

void PlayerInGameBoosterView::AddedGoods(const QuarloGoodsList& goods) {
    for (const engine::Ref<InGameBoosterItemView>& item : _boosterItemsList)
        if (InGameBoosterItemView* button = item.Get())
            button->TryUpdateGoodsCount(goods);
}

void PlayerInGameBoosterView::SetButtonLockState(bool shouldAllowClick) {
    for (const engine::Ref<InGameBoosterItemView>& item : _boosterItemsList)
        if (InGameBoosterItemView* button = item.Get())
            button->ChangeButtonInteractable(shouldAllowClick);
}

InGameBoosterItemView* PlayerInGameBoosterView::ItemFor(const std::string& card) {
    // An empty map stands for "not built yet". If no button carries a card code the map stays
    // empty and each lookup scans the list again; ids changed after the build are not seen until
    // InitializeBoosterDictionary runs again.
    if (_boosterItems.empty())
        InitializeBoosterDictionary();
    const auto found = _boosterItems.find(card);
    return found != _boosterItems.end() ? found->second.Get() : nullptr;
}

// --- hint --------------------------------------------------------------------

engine::Task<void> PlayerInGameBoosterView::ShowBoosterHint(std::string boosterID, int32_t times,
                                                            HintController* hintController,
                                                            engine::CancellationToken token) {
    return Run(&PlayerInGameBoosterView::ShowBoosterHintBody, this, std::move(boosterID), times,
               hintController, std::move(token));
}

engine::Task<void> PlayerInGameBoosterView::ShowBoosterHintBody(std::string boosterID,
                                                                int32_t times,
                                                                HintController* hintController,
                                                                engine::CancellationToken token) {
    InGameBoosterItemView* item = ItemFor(boosterID);
    if (item == nullptr)
        co_return;
    const float length = GetAnimationLength(item);
    engine::Task<void> hint = item->ShowBoosterHint(hintController, token);
    // A clip of 1.5 s shown 3 times gives 4.5 s. Without a clip the length is 0, and then, as with
    // times of 0 or less, the wait falls to the hint task itself.
    const float total = length * static_cast<float>(times);
    // Only cancellation is swallowed, so the caller sees a normal end; any other exception leaves
    // the coroutine.
    try {
        if (total > 0) {
            QuarloLogger::Log("Waiting for booster hint animation: {0}s ({1}s x {2} times)",
                              LoggingLevel::Info, total, length, times);
            engine::Task<bool> wait =
                engine::Delay(engine::Seconds(static_cast<double>(total)), token,
                              engine::TimeSource::Scaled, engine::OnCancel::Throw);
            // Ends with whichever finishes first, the hint or the delay. The delay runs on scaled
            // time and throws on cancellation, which the catch below takes.
            co_await engine::WhenAny(hint, wait);
        } else {
            QuarloLogger::Info("Waiting for booster hint animation (unknown duration) for " +
                               boosterID);
            co_await hint;
        }
    } catch (const engine::OperationCanceled&) {
    }
    if (token.IsCancellationRequested())
        QuarloLogger::Info("Booster hint animation for " + boosterID + " was cancelled");
}

// Zero also answers a null button, an animator without a controller and an exception while reading
// the clips, so a failure here only changes how ShowBoosterHintBody waits.
float PlayerInGameBoosterView::GetAnimationLength(const InGameBoosterItemView* item) {
    try {
        const engine::Animator* animator = item != nullptr ? item->_animator.Get() : nullptr;
        if (animator == nullptr || animator->Controller() == nullptr)
            return 0;
        for (const engine::ClipInfo& clip : animator->Clips())
            if (ContainsIgnoringCase(clip.name, "Hint"))
                return clip.length;
    } catch (const std::exception& failure) {
        QuarloLogger::Warn(std::string("Failed to get animation length: ") + failure.what());
    }
    return 0;
}

// --- throw -------------------------------------------------------------------

BaseCardPresenter* PlayerInGameBoosterView::GetCardToThrow() {
    BoostersThrowCard* thrower = _throwCard.Get();
    return thrower != nullptr ? thrower->ProvideCardGOToThrow() : nullptr;
}

engine::Task<void> PlayerInGameBoosterView::ThrowCardStraightAway(BaseCardPresenter* card,
                                                                  std::string generatedBooster) {
    // The card goes into the coroutine as a Ref, so after the frame's wait it is looked up again
    // instead of being used through an old pointer.
    return Run(&PlayerInGameBoosterView::ThrowCardStraightAwayBody, this,
               engine::Ref<BaseCardPresenter>(card), std::move(generatedBooster));
}

engine::Task<void> PlayerInGameBoosterView::ThrowCardStraightAwayBody(
    engine::Ref<BaseCardPresenter> card, std::string generatedBooster) {
    if (engine::Animator* animator = _throwCardAnimator.Get())
        animator->SetTrigger(_throwCardTrigger);
    // The frame lets the animator take up the trigger before the throw works with its layer. The
    // throw component is read only afterwards, as it may go away during the wait.
    co_await engine::NextFrame();
    BoostersThrowCard* thrower = _throwCard.Get();
    if (thrower == nullptr)
        co_return;
    // The callback holds a Ref and not this, because the reveal can come after the view is gone;
    // it then does nothing.
    const engine::Ref<PlayerInGameBoosterView> self(this);
    std::function<void()> revealed = [self] {
        if (PlayerInGameBoosterView* view = self.Get())
            view->OnRevealCardSuccess();
    };
    engine::Task<void> throwing =
        thrower->ThrowCard(_throwCardAnimator.Get(), card.Get(), std::move(generatedBooster),
                           _throwCardAnimatorLayerName, std::move(revealed));
    co_await TaskUtils::DoTask(std::move(throwing), "throwCard.ThrowCard", TaskType::General);
}

void PlayerInGameBoosterView::OnRevealCardSuccess() {
    QO::C().Haptics().PlayPreset(HapticPresetKind::LightImpact);
}
