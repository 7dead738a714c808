/*
 * Connects the booster list with the row's view and carries out the throw of a booster card. A new
 * list goes into the model, whose change leads to UpdateViewOnModelChanged and so to the view.
 * PlayBoosterCard awaits the view's throw and then plays the card; meanwhile _tokenSource and
 * _cardToThrow stand for the running throw, and Reconnect and Clear cancel the first before they
 * destroy the second. InitModel has to run before a list arrives, because Model is used without a
 * null check.
 */
#include "gondel/lobby/boosters/PlayerInGameBoosterPresenter.h"

#include <exception>
#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/WithCancellation.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// A task of the row ends cancelled when the row goes meanwhile: the step
// awaiting it must still go on.
engine::Task<void> EndingNormally(engine::Task<void> task, std::string cancelledLine) {
    try {
        // Only a cancellation is absorbed; other exceptions still reach whoever awaits the task.
        co_await task;
    } catch (const engine::OperationCanceled&) {
        QuarloLogger::Info(cancelledLine);
    }
}

engine::Task<void> Done() {
    co_return;
}

}  // namespace

void PlayerInGameBoosterPresenter::InitModel() {
    Model = std::make_shared<PlayerInGameBoosterModel>();
}

void PlayerInGameBoosterPresenter::UpdateViewOnModelChanged() {
    // The any holds a shared_ptr to the list, so the view has to cast to exactly that type.
    if (PlayerInGameBoosterView* view = View.Get())
        view->UpdateView(std::any(Model->InGameBoostersData));
}

void PlayerInGameBoosterPresenter::SetGameDataInMvp(IGameDataProvider* dataProvider) {
    // Stored even without a list, since a later throw gets the player director from it.
    _dataProvider = dataProvider;
    if (_dataProvider != nullptr)
        if (std::shared_ptr<InGameBoostersData> data = _dataProvider->InGameBoostersData())
            UpdateBoosterData(std::move(data));
}

void PlayerInGameBoosterPresenter::UpdateBoosterData(
    std::shared_ptr<InGameBoostersData> boostersData) {
    if (!boostersData) {
        QuarloLogger::Info("PlayerInGameBoosterPresenter: Boosters data is null");
        return;
    }
    Model->UpdateBoosterData(std::move(boostersData));
}

void PlayerInGameBoosterPresenter::SetButtonLockState(bool isButtonAvailable) {
    if (PlayerInGameBoosterView* view = View.Get())
        view->SetButtonLockState(isButtonAvailable);
}

void PlayerInGameBoosterPresenter::AddedInGameBoostersGoods(const QuarloGoodsList& goods) {
    if (PlayerInGameBoosterView* view = View.Get())
        view->AddedGoods(goods);
}

engine::Task<void> PlayerInGameBoosterPresenter::PlayBoosterCard(std::string activatedBooster) {
    return EndingNormally(
        Run(&PlayerInGameBoosterPresenter::PlayBoosterCardBody, this, std::move(activatedBooster)),
        "PlayBoosterCard flow cancelled - cancellation requested");
}

engine::Task<void> PlayerInGameBoosterPresenter::PlayBoosterCardBody(std::string activatedBooster) {
    // One throw at a time: a new one cancels the one still waiting before it makes its own source.
    DiscardCancellation();
    _tokenSource.emplace();
    // A local copy, because DiscardCancellation may empty _tokenSource during the wait, and this
    // throw must still see its own cancellation.
    const engine::CancellationToken token = _tokenSource->Token();
    QuarloLogger::Info("Starting Boosters Throw Card Flow");
    IPlayerDirector* players = _dataProvider != nullptr ? _dataProvider->PlayerDirector() : nullptr;
    if (IPlayer* client = players != nullptr ? players->GetClientPlayer() : nullptr)
        client->DisablePlayableDeck();
    // This throw's own card: a later throw may have replaced _cardToThrow by
    // the time this one hears of its cancellation.
    engine::Ref<BaseCardPresenter> mine;
    try {
        PlayerInGameBoosterView* view = View.Get();
        _cardToThrow =
            engine::Ref<BaseCardPresenter>(view != nullptr ? view->GetCardToThrow() : nullptr);
        // Taken before the wait, while _cardToThrow is still certain to be this throw's card.
        mine = _cardToThrow;
        if (view != nullptr) {
            // The token cuts the wait itself: the task service would end a
            // cancelled throw quietly, and a reconnect must be told apart.
            engine::Task<void> throwing =
                TaskUtils::DoTask(view->ThrowCardStraightAway(_cardToThrow.Get(), activatedBooster),
                                  "View.ThrowCardStraightAway", TaskType::General);
            co_await engine::WithCancellation(throwing, token, engine::OnCancel::Throw);
        }
        // Covers a cancel that comes when the throw has already finished: the wait then returns
        // normally, but the card must not be played.
        if (token.IsCancellationRequested()) {
            QuarloLogger::Info("PlayBoosterCard flow cancelled - cancellation requested");
            co_return;
        }
        // Read again after the wait, as the card may be gone by now; a missing view or a view
        // without a card ends here too.
        BaseCardPresenter* card = _cardToThrow.Get();
        if (card == nullptr) {
            QuarloLogger::Info("last chosen card is null, cant play card");
            co_return;
        }
        QuarloLogger::Info("Boosters Throw Card Flow- calling play card");
        card->IsNoneInteractionCardPlay = true;
        // Interaction is on just for the forced swipe and the move that follows, and goes off
        // again once the card is played.
        card->SetCardInteraction(true);
        card->ForceSwipe();
        // Handed to play: from here the card is the table's, so a reconnect
        // or the end of the match must not destroy it through this reference.
        _cardToThrow = {};
        // Goes through the local pointer, since the member was emptied above.
        card->OnCardMoved();
        card->SetCardInteraction(false);
    } catch (const engine::OperationCanceled&) {
        QuarloLogger::Info("PlayBoosterCard flow cancelled due to reconnection");
        // Clears by this throw's own reference; the member may belong to a newer throw.
        ClearThrownCard(mine);
    } catch (const std::exception& failure) {
        // Ends normally: the step releases the Game queue only after this.
        QuarloLogger::Error(std::string("PlayBoosterCard flow failed: ") + failure.what());
        ClearThrownCard(mine);
    }
}

void PlayerInGameBoosterPresenter::ClearThrownCard(const engine::Ref<BaseCardPresenter>& card) {
    // If throw B cancelled throw A, _cardToThrow may already hold B's card: the two differ, so A's
    // card alone is destroyed and B's flight goes on. When they match, ClearCardObject empties the
    // member as well.
    if (_cardToThrow.Get() == card.Get()) {
        ClearCardObject();
        return;
    }
    if (BaseCardPresenter* left = card.Get())
        engine::Destroy(&left->GameObject());
}

void PlayerInGameBoosterPresenter::Reconnect(
    std::shared_ptr<InGameBoostersData> inGameBoostersData) {
    // Cancelled before the card is destroyed, so a throw still waiting does not go on to play it.
    DiscardCancellation();
    ClearCardObject();
    // A null list keeps the one in the model, yet the view is still told of the reconnect and gets
    // the null. The pointer is copied here, not moved, because the view needs it next.
    if (inGameBoostersData)
        Model->UpdateBoosterData(inGameBoostersData);
    if (PlayerInGameBoosterView* view = View.Get())
        view->Reconnect(inGameBoostersData);
}

void PlayerInGameBoosterPresenter::Clear() {
    DiscardCancellation();
    ClearCardObject();
    // Last, because the steps before it still use this component's members.
    engine::Destroy(&GameObject());
}

engine::Task<void> PlayerInGameBoosterPresenter::RunBoosterHintAnimation(
    std::string boosterID, int32_t times, ::HintController* hintController,
    engine::CancellationToken token) {
    PlayerInGameBoosterView* view = View.Get();
    // A task that has nothing to do is returned instead of a failure, so a caller awaiting the
    // hint simply goes on.
    if (view == nullptr || boosterID.empty())
        return Done();
    // Built before boosterID is moved into the view's call, after which its text can't be relied
    // on.
    std::string cancelled = "Booster hint animation for " + boosterID + " was cancelled";
    return EndingNormally(
        view->ShowBoosterHint(std::move(boosterID), times, hintController, std::move(token)),
        std::move(cancelled));
}

void PlayerInGameBoosterPresenter::DiscardCancellation() {
    // Without a source there is nothing to cancel, which lets Reconnect and Clear call this at any
    // time, also twice in a row.
    if (!_tokenSource)
        return;
    // Cancel comes before Dispose, so that the waiting throw hears of it while the source is still
    // usable.
    _tokenSource->Cancel();
    _tokenSource->Dispose();
    _tokenSource.reset();
}

void PlayerInGameBoosterPresenter::ClearCardObject() {
    if (BaseCardPresenter* card = _cardToThrow.Get())
        engine::Destroy(&card->GameObject());
    // Emptied even when the card was already gone, so the next throw or clear starts without an
    // old reference.
    _cardToThrow = {};
}
