#pragma once

// The online road's whole-app fixture with what the end-game checks read:
// the shared online match (the start-up to the Lobby, gondel-peer's match
// script for the signed-in user, one level up at its end, the Lobby's main
// play button to both seats on the table, the client's moves to "G5"), and
// the seats' avatars and the end-game screen's trail.
#include "OfflineMatchFixture.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "gondel/lobby/journey/AntTrailDrawerView.h"
#include "gondel/lobby/journey/AntTrailProgressionView.h"
#include "gondel/presentation/screens/GondelEndGameView.h"
#include "gondel/presentation/table/GondelPlayerPresenter.h"
#include "gondel/presentation/table/GondelPlayerView.h"
#include "lobby/views/FlatAvatarView.h"
#include "platform/widgets/CurrencyBalanceView.h"

namespace online_match {

using namespace std::chrono_literals;
using offline_match::Loaded;
using offline_match::Named;

// The coins the Lobby's shown balance reads once its roll has ended.
inline std::string LobbyCoins() {
    const auto views = engine::FindObjectsOfType<CurrencyBalanceView>();
    for (CurrencyBalanceView* view : views)
        if (view->CurrencyType == "C" && view->HasDeferredRoll())
            return "";
    for (CurrencyBalanceView* view : views)
        if (view->CurrencyType == "C" && view->GameObject().ActiveInHierarchy() &&
            view->balanceText)
            return view->balanceText->GetText();
    return "";
}

// The digits of a shown number, without its group separators.
inline std::string Digits(const std::string& shown) {
    std::string digits;
    for (char c : shown)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

class OnlineMatchRoadFixture : public offline_match::OnlineMatchFixture {
protected:
    // The avatar view of a seat's own side, once its sprite has loaded.
    static FlatAvatarView* ShownAvatar(GondelPlayerPresenter& seat) {
        GondelPlayerView* view = seat.GondelView();
        if (view == nullptr)
            return nullptr;
        auto* avatar =
            dynamic_cast<FlatAvatarView*>(view->IsClient() ? view->_clientFlatAvatarView.Get()
                                                           : view->_opponentFlatAvatarView.Get());
        return avatar != nullptr && avatar->FlatAvatarImage() != nullptr &&
                       avatar->FlatAvatarImage()->Sprite() != nullptr
                   ? avatar
                   : nullptr;
    }
    // The end-game screen's trail, once its avatar stands; each step it
    // stands on after another goes to trailSteps.
    AntTrailProgressionView* FollowTrail() {
        const auto screens = engine::FindObjectsOfType<GondelEndGameView>();
        auto* trail = screens.size() == 1 ? dynamic_cast<AntTrailProgressionView*>(
                                                screens.front()->_trailProgressionView.Get())
                                          : nullptr;
        if (trail == nullptr || !trail->DidFinishInit())
            return nullptr;
        if (trailSteps.empty() || trailSteps.back() != trail->LastStep())
            trailSteps.push_back(trail->LastStep());
        return trail;
    }
    // The trail's avatar stands on step (within a pixel).
    static bool StandsOn(AntTrailProgressionView& trail, int32_t step) {
        AntTrailDrawerView* drawer = trail.TrailDrawer();
        if (drawer == nullptr || !trail._avatarHolder)
            return false;
        const engine::Vector3 at = trail._avatarHolder->Position();
        const engine::Vector3 slot = drawer->GetStepPosition(step);
        return std::abs(at.x - slot.x) < 1 && std::abs(at.y - slot.y) < 1;
    }
    std::vector<int64_t> trailSteps;
};

}  // namespace online_match
