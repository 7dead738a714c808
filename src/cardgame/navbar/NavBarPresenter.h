#pragma once

#include <any>

#include "cardgame/mvp/AbstractPresenter.h"
#include "cardgame/navbar/GameNavBarModel.h"
#include "cardgame/navbar/GameNavBarView.h"
#include "engine/events/Event.h"

// The presenter of the match's nav bar: whether the bar is open (its
// model), the bar's toggle press, the quiet close that a round's end and the
// resign flow use, and the resign press that the nav-bar step hears. The bar
// starts closed. Main thread only.
class NavBarPresenter : public AbstractPresenter<GameNavBarModel, GameNavBarView> {
public:
    // Raised by the bar's resign entry (ResignButtonPressed).
    engine::Event<> PlayerPressedResignedButton;

    // Init(context) on every INavBarComponent of this object and its
    // children, inactive ones included, in hierarchy order.
    void InitComponents(const std::any& context);
    // The bar's toggle: only while the table's input service reports at most
    // one touch, flips IsNavBarOpen, plays "OpenPopup" and the Selection
    // haptic, and has the view play the clip of the new state.
    virtual void OpenOrCloseNavBar();
    // An open bar closes without sound or haptic; a closed one is left as
    // it is.
    virtual void CloseNavBar();
    // The resign entry's press: raises PlayerPressedResignedButton.
    void ResignButtonPressed();

    bool IsNavBarOpen() const { return Model && Model->IsNavBarOpen; }

protected:
    // The base subscription, then the bar closed.
    void Start() override;
    void InitModel() override;
    void UpdateViewOnModelChanged() override {}
};
