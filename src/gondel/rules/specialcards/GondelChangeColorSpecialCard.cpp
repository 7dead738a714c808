/*
 * Holds the play back until a colour is known, then shows the card in it. The pre step loads the
 * colour effect, announces that deck and draw are disabled, and waits; the effect's event reaches
 * ColorPicked, which fills CardUsageData and so ends the wait. A reconnect can fall into each of
 * the pre step's waits, so m_stopped is read after every one and the step gives up when it is set.
 */
#include "gondel/rules/specialcards/GondelChangeColorSpecialCard.h"

#include <functional>
#include <memory>
#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/tasks/Waits.h"
#include "gondel/rules/messages/GondelClickableCardsStatusDTO.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"

// The event is reached through a static call and is not owned by this card, so a listener left on
// it would point at a destroyed object.
GondelChangeColorSpecialCard::~GondelChangeColorSpecialCard() {
    StopListening();
}

void GondelChangeColorSpecialCard::StopListening() {
    SpecialCardChangeColorPresenter::OnPlayerChoseColor().Remove(
        this, &GondelChangeColorSpecialCard::ColorPicked);
}

engine::Task<void> GondelChangeColorSpecialCard::ActivateCardFunctionPreCommand() {
    if (IsGameLastCard()) {
        CardUsageData = DEFAULT_COLOR;
        co_return;
    }
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    const std::optional<Card> saved = PlayedCard();
    const bool failed = co_await GetChangeColorPresenter();
    if (m_stopped)
        co_return;
    if (failed) {
        // A colour card played without a colour is a move the server cannot
        // apply.
        DebugLogUtils::Log(std::string("No colour could be asked for the change colour card; ") +
                               "choosing " + DEFAULT_COLOR,
                           LoggingLevel::Error);
        CardUsageData = DEFAULT_COLOR;
        co_return;
    }
    OnCardAvailabilityChange.Invoke(std::make_shared<GondelClickableCardsStatusDTO>(
        CardsAvailabilityStatusType::DeckAndDrawDisabled, SELECT_A_COLOR));
    co_await WaitForPlayerChosenColor();
    if (m_stopped)
        co_return;
    OnCardAvailabilityChange.Invoke(nullptr);
    // The effect is looked up again because the Ref may have become empty during the wait.
    SpecialCardChangeColorPresenter* presenter = _specialCardComp.Get();
    if (presenter == nullptr)
        co_return;
    presenter->DisableButtons();
    co_await presenter->WaitForColorChosenAnimation();
    if (m_stopped)
        co_return;
    if (saved)
        ChangeCardVisuals(*saved);
    DestroyPresenter();
}

engine::Task<void> GondelChangeColorSpecialCard::ActivateCardFunctionPostCommand() {
    co_return;
}

// Setting the flag makes the wait condition true, so a suspended pre step resumes and returns
// instead of finishing the pick. Nothing here clears it again.
void GondelChangeColorSpecialCard::Reconnect() {
    m_stopped = true;
    StopListening();
    GondelSpecialCardWithMvp::Reconnect();
}

engine::Task<bool> GondelChangeColorSpecialCard::GetChangeColorPresenter() {
    // An effect already held answers at once, so a caller may load it ahead of the pre step
    // without paying the 300 ms twice.
    if (_specialCardComp)
        co_return false;
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    co_await Wait(300);
    // The qualified name runs the base step itself; a virtual call would land in the override that
    // awaits this method.
    auto base = GondelSpecialCardWithMvp::ActivateCardFunctionPreCommand();
    co_await base;
    _specialCardComp = engine::Ref<SpecialCardChangeColorPresenter>(GetPresenterComponent());
    if (!_specialCardComp) {
        DebugLogUtils::Log("_specialCardComp is null", LoggingLevel::Debug);
        co_return true;
    }
    co_return false;
}

engine::Task<void> GondelChangeColorSpecialCard::WaitForPlayerChosenColor() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    // Listening starts before the effect's flow does, so an early pick is not lost.
    SpecialCardChangeColorPresenter::OnPlayerChoseColor().Resubscribe(
        this, &GondelChangeColorSpecialCard::ColorPicked);
    if (SpecialCardChangeColorPresenter* presenter = _specialCardComp.Get())
        presenter->InitClientFlow();
    std::weak_ptr<GondelSpecialCard> weak = weak_from_this();
    // The expiry test must stay first, as it keeps members from being read once the card is gone.
    // A pick of "B" turns the last test true; so would a CardUsageData filled beforehand, without
    // any pick.
    std::function<bool()> picked = [this, weak] {
        return weak.expired() || m_stopped || !CardUsageData.empty();
    };
    // The player's time to pick is not a stuck Game queue.
    QuarloSocketServerCommandManager::PlayerInputWait waiting;
    engine::Task<bool> wait = engine::WaitUntil(std::move(picked));
    co_await TaskUtils::DoTask(std::move(wait), "WaitForPlayerChosenColor", TaskType::General);
}

void GondelChangeColorSpecialCard::ColorPicked(std::string color) {
    StopListening();
    CardUsageData = std::move(color);
}

void GondelChangeColorSpecialCard::ChangeCardVisuals(const Card& saved) {
    const std::optional<Card> played = PlayedCard();
    BaseCardPresenter* card = DataContainer.Card.Get();
    if (!played || card == nullptr)
        return;
    // Only this copy takes the picked colour: with "B" the face is drawn as type "B", then
    // RestoreCard gives the data saved's values.
    Card shown = *played;
    shown.Type = CardUsageData;
    card->InitView(shown);
    RestoreCard(saved);
}

// The data are copied before the value is overwritten, so the result can undo the change; the type
// is left alone.
std::optional<Card> GondelChangeColorSpecialCard::ShowAsPlusTwo() {
    std::optional<Card> saved = PlayedCard();
    BaseCardPresenter* card = DataContainer.Card.Get();
    BaseCardModel* model = card != nullptr ? card->GetModel() : nullptr;
    if (model != nullptr && model->Card)
        model->Card->Value = "D2";
    return saved;
}
