/*
 * Loads the plus effect and plays its clip in the card's colour. The pre step leads through
 * ShowPlusCard to AnimatePlus, which first awaits GetPlusPresenter and gives up quietly if that
 * reports failure.
 */
#include "gondel/rules/specialcards/GondelPlusSpecialCard.h"

#include <memory>

#include "cardgame/messages/DebugLogUtils.h"
#include "engine/tasks/Forget.h"

engine::Task<void> GondelPlusSpecialCard::ActivateCardFunctionPreCommand() {
    // ShowPlusCard is virtual, so a subclass decides here whether the effect is awaited or left
    // running.
    return ShowPlusCard();
}

engine::Task<bool> GondelPlusSpecialCard::GetPlusPresenter() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    auto base = GondelSpecialCardWithMvp::ActivateCardFunctionPreCommand();
    co_await base;
    // Cast only after the load, as the base step is what fills _specialCardPresenter. A presenter
    // of another type counts as a failure, just like none.
    _specialCardComp = engine::Ref<SpecialCardPlusPresenter>(
        dynamic_cast<SpecialCardPlusPresenter*>(_specialCardPresenter.Get()));
    if (!_specialCardComp) {
        DebugLogUtils::Log("_specialCardComp is null", LoggingLevel::Debug);
        co_return true;
    }
    co_return false;
}

engine::Task<void> GondelPlusSpecialCard::AnimatePlus() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    const bool failed = co_await GetPlusPresenter();
    if (failed)
        co_return;
    // Fetched after the load has been awaited, since the card may have gone in the meantime.
    BaseCardPresenter* card = DataContainer.Card.Get();
    SpecialCardPlusPresenter* presenter = _specialCardComp.Get();
    if (presenter == nullptr || card == nullptr || card->Card() == nullptr)
        co_return;
    co_await presenter->PlayAnimation(card->Card()->Type);
}

engine::Task<void> GondelPlusSpecialCard::ShowPlusCard() {
    if (!IsGameLastCard())
        engine::Forget(AnimatePlus(), "AnimatePlus");
    co_return;
}
