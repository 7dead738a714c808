#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "cardgame/endgame/EndGamePhase.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"

namespace engine {
class GameObject;
}
class QuarloBonusAwarded;

// The level-up part of the end-game screen: when the match brought level-up
// goods it claims the level-up bonus (type 3) from the bonus server, shows
// what it awarded in "GondelClaimBonusPopup" and, once the last popup of the
// queue has closed, fires in-app-message event "2", enables the screen's
// buttons and collects the popup's prize. The phase itself never waits for
// the popup. Every path on which no popup-closed work will come (no goods,
// no claim, a failed claim, a time-out during the claim, a popup that could
// not be made) enables the buttons itself, since the declaration disabled
// them for this phase. The popup-closed handler goes when the component is
// disabled or destroyed. Main thread only.
class EndGameLevelUpPopUpPhase : public EndGamePhase {
public:
    static constexpr const char* GONDEL_CLAIM_BONUS_POPUP_NAME = "GondelClaimBonusPopup";

    // Owned by the component.
    engine::Task<void> StartPhase(std::any context) override;

    // A hook; does nothing here.
    virtual void SendAnalytics() {}
    // False here: no level-up goods.
    virtual bool CheckForLevelUpGoodsFromServer() { return false; }
    // The handler of the popups manager's OnLastPopupClosedFinish: leaves
    // it, fires event "2", enables the buttons and collects the prize (not
    // awaited).
    virtual void PopupClosed();

    // Claims the level-up bonus under the loading overlay (after 1 s), with
    // the bonus controller's error popup on failure.
    engine::Task<void> LevelUpBonusClaimedDelegate();
    // The claim's answer: on success the popup with the awarded goods (not
    // awaited); on failure only the buttons.
    void ShowLevelUpBonusPopup(bool success, int64_t newBalance,
                               std::shared_ptr<QuarloBonusAwarded> bonusAwarded);
    // Opens the popup over everything else and fills its view with goods.
    engine::Task<void> ShowLevelUpBonusPopup(QuarloGoodsList goods);

    // The popup once made, or null.
    engine::GameObject* LevelUpPopup() const { return _endGameLevelUpPopup.Get(); }

protected:
    void Disabled() override;
    void Destroyed() override;

    void SubscribePopupClosed();
    void UnsubscribePopupClosed();
    // Whether PopupClosed is held by the popups manager's event.
    bool PopupClosedSubscribed() const { return m_popupClosedSubscribed; }
    // The presenter's EnableButtons, when there is a presenter.
    void EnableEndGameButtons();
    // Whether the level-up popup is being made or is shown and not closing:
    // the popups manager also reports an empty queue while it opens the
    // popup (its closing of the others), which is not the popup's close.
    bool LevelUpPopupOpen() const;

    engine::Ref<engine::GameObject> _endGameLevelUpPopup;

private:
    engine::Task<void> StartBody(std::any context);
    engine::Task<void> ShowPopupBody(QuarloGoodsList goods);

    bool m_popupPending = false;
    bool m_popupClosedSubscribed = false;
};
