/*
 * Drives a freeze card from loading its effect to showing the other seat frozen out. The pre step
 * loads the effect and keeps m_loading set meanwhile; the post step waits for that flag to clear
 * and then runs the throw sequence. The sequence asks the subclass for its targets, starts the
 * colour change, marks the targets frozen, awaits the comets and last lets the subclass freeze the
 * seat. The colour change runs detached beside the rest, so it does not depend on there being
 * targets.
 */
#include "gondel/rules/specialcards/GondelFreezeBaseSpecialCard.h"

#include <functional>
#include <memory>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/events/ExceptionText.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "gondel/presentation/animations/SpecialCardFreezePresenter.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "gondel/rules/players/GondelPlayer.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

engine::Task<void> GondelFreezeBaseSpecialCard::ActivateCardFunctionPreCommand() {
    if (IsGameLastCard())
        co_return;
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    // Set before the first suspension, so a post step that starts during the load sees it. Both
    // exits clear it; left set after a failed load, it would hold up the post step.
    m_loading = true;
    try {
        auto base = GondelSpecialCardWithMvp::ActivateCardFunctionPreCommand();
        co_await base;
    } catch (...) {
        m_loading = false;
        throw;
    }
    m_loading = false;
}

engine::Task<void> GondelFreezeBaseSpecialCard::ActivateCardFunctionPostCommand() {
    if (IsGameLastCard())
        co_return;
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    // The answer can come while the pre step still loads the effect; the
    // comets need it.
    if (m_loading) {
        std::weak_ptr<GondelSpecialCard> weak = weak_from_this();
        // weak is tested before m_loading, so the flag is not read through this after the
        // behaviour is gone.
        std::function<bool()> loaded = [this, weak] { return weak.expired() || !m_loading; };
        engine::Task<bool> wait = engine::WaitUntil(std::move(loaded));
        co_await TaskUtils::DoTask(std::move(wait), "Wait for freeze effect", TaskType::General);
    }
    engine::Task<void> sequence = DoThrowSequence();
    // After the phase's last card the caller is not held up by the animation. The detached
    // sequence locks its own shared reference to stay alive.
    if (IsPhaseLastCard()) {
        engine::Forget(std::move(sequence), "Freeze throw card task");
        co_return;
    }
    co_await TaskUtils::DoTask(std::move(sequence), "Freeze throw card task", TaskType::None);
}

// A null card, another presenter type or a missing freeze view all count as not frozen.
bool GondelFreezeBaseSpecialCard::IsFrozen(const BaseCardPresenter* card) {
    const auto* gondel = dynamic_cast<const GondelCardPresenter*>(card);
    const GondelFreezeCardView* view = gondel != nullptr ? gondel->FreezeCardView() : nullptr;
    return view != nullptr && view->IsFrozen();
}

// Empty when the answer is of another type, carries no freeze data or has no entry for that
// position. The record is returned by value, so it stays valid independently of the answer.
std::optional<GondelPlayerFreezeCardData> GondelFreezeBaseSpecialCard::FreezeDataOf(
    int32_t position) const {
    const auto* record =
        dynamic_cast<const GondelPlayCardCommandDTO*>(DataContainer.PlayCardCommandDto.get());
    if (record == nullptr || record->PlayedCardData.FreezeCardsData == nullptr)
        return std::nullopt;
    const GondelPlayerFreezeCardData* data =
        record->PlayedCardData.FreezeCardsData->GetPlayerFreezeCardData(position);
    if (data == nullptr)
        return std::nullopt;
    return *data;
}

// Accepts null, so a subclass can pass the result of a seat lookup straight in.
void GondelFreezeBaseSpecialCard::Mark(GondelPlayer* seat, int32_t freezeTurnsAmount) {
    if (seat != nullptr)
        seat->FreezePlayer(freezeTurnsAmount);
}

engine::Task<void> GondelFreezeBaseSpecialCard::DoThrowSequence() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    CometTargets targets = GetCometTargets();
    // Comes before the empty test so that the card takes its colour even when nothing freezes.
    ChangeCardColor();
    if (targets.second.empty())
        co_return;
    auto* presenter = dynamic_cast<SpecialCardFreezePresenter*>(_specialCardPresenter.Get());
    if (presenter == nullptr) {
        SpecialCardPresenter* other = _specialCardPresenter.Get();
        // The null test is needed because typeid on a dereferenced null pointer throws. For a live
        // object the name logged is that of its actual type.
        const std::string name =
            other != nullptr ? engine::DemangledTypeName(typeid(*other)) : "SpecialCardPresenter";
        DebugLogUtils::Log("Can't get ref to " + name, LoggingLevel::Warn);
        co_return;
    }
    // Frozen in state before the comets show it.
    for (const engine::Ref<BaseCardPresenter>& target : targets.second)
        if (auto* card = dynamic_cast<GondelCardPresenter*>(target.Get()))
            if (GondelFreezeCardView* view = card->FreezeCardView())
                view->UpdateIsFrozenState(true);
    // targets lives in this frame and so lasts through the animation. The seat's freeze waits for
    // the comets: with IsFrozenOut set and FrozenOutTurnAmount 2, FreezeOtherPlayer(2) runs once
    // they are done.
    co_await presenter->PlayFreezeAnimation(targets.second);
    if (targets.first && targets.first->IsFrozenOut)
        FreezeOtherPlayer(targets.first->FrozenOutTurnAmount);
}

void GondelFreezeBaseSpecialCard::ChangeCardColor() {
    engine::Forget(ChangeCardColorLater(), "ChangeCardColor");
}

engine::Task<void> GondelFreezeBaseSpecialCard::ChangeCardColorLater() {
    // Nobody awaits this coroutine, so it has to keep the behaviour alive by itself during the
    // delay.
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    if (_delayForChangeColorMil > 0)
        co_await Wait(_delayForChangeColorMil);
    // Looked up after the delay, because the card may have gone by then. With the default delay of
    // 0 there is no wait.
    BaseCardPresenter* card = DataContainer.Card.Get();
    BaseCardModel* model = card != nullptr ? card->GetModel() : nullptr;
    const auto* record =
        dynamic_cast<const GondelPlayCardCommandDTO*>(DataContainer.PlayCardCommandDto.get());
    if (model == nullptr || !model->Card || record == nullptr)
        co_return;
    const std::optional<std::string>& color = record->PlayedCardData.AdditionalData;
    if (!color || !IsColorLetter(*color)) {
        // The card keeps its own colour rather than taking one no card has.
        DebugLogUtils::Log(
            "Freeze card answered without a color: '" + color.value_or(std::string()) + "'",
            LoggingLevel::Warn);
        co_return;
    }
    // The model changes first, since the animation is handed this same card and has to see the new
    // colour.
    model->Card->Type = *color;
    if (auto* gondel = dynamic_cast<GondelCardPresenter*>(card))
        gondel->PlayCardColorChangeAnimation(*model->Card);
}

void GondelFreezeBaseSpecialCard::PlayFreezeCardSound() {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(FREEZE_CARD_SOUND);
}

void GondelFreezeBaseSpecialCard::PlayHaptic() {
    QO::C().Haptics().PlayPreset(HapticPresetKind::Selection, HapticPresetKind::SoftImpact);
}
