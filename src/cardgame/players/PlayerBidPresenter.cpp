/*
 * Carries a confirmed bid from the picker to listeners that also need to know whose bid it is.
 * Set-up stores the seat in the model and subscribes to the view; a confirm unsubscribes, waits
 * for the view to finish, then raises OnBidSelected with the bid and the stored seat. After a
 * confirm, SetupBidView has to run again before the next press is heard.
 */
#include "cardgame/players/PlayerBidPresenter.h"

#include <utility>

#include "cardgame/services/TaskUtils.h"
#include "engine/tasks/Forget.h"
#include "platform/common/ActionUtilities.h"

void PlayerBidPresenter::SetupBidView(IPlayer* player, std::shared_ptr<StartTurnCommandDTO> turnDto,
                                      std::shared_ptr<StartRoundCommandDTO> roundDto,
                                      int32_t bidTime, int32_t remainingTime,
                                      std::optional<int32_t> blockedBid) {
    Model->CurrentPlayer = player;
    PlayerBidView* view = View.Get();
    if (view == nullptr)
        return;
    view->SetupBidView(std::move(turnDto), std::move(roundDto), bidTime, remainingTime, blockedBid);
    view->OnBidPressed.Add(this, &PlayerBidPresenter::OnBid);
}

void PlayerBidPresenter::OnBid(int32_t bid) {
    engine::Forget(Run(&PlayerBidPresenter::OnBidBody, this, bid), "PlayerBidPresenter.OnBid");
}

engine::Task<void> PlayerBidPresenter::OnBidBody(int32_t bid) {
    // Removed before the wait, so that a second press meanwhile is not a
    // second bid.
    PlayerBidView* view = View.Get();
    if (view != nullptr) {
        view->OnBidPressed.Remove(this, &PlayerBidPresenter::OnBid);
        co_await TaskUtils::DoTask(view->PostBidViewUpdate(), "View.PostBidViewUpdate()",
                                   TaskType::General);
    }
    // The seat is looked up after the wait, through the model's weak reference, so listeners must
    // accept a null seat if it was destroyed meanwhile.
    ActionUtilities::SafeInvoke(OnBidSelected, bid, Model->CurrentPlayer.Get());
}

void PlayerBidPresenter::Destroyed() {
    if (PlayerBidView* view = View.Get())
        view->OnBidPressed.Remove(this, &PlayerBidPresenter::OnBid);
    AbstractPresenter::Destroyed();
}
