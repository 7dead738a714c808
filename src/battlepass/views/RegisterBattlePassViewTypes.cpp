#include "battlepass/views/RegisterBattlePassViewTypes.h"

#include "battlepass/views/BattlePassActivateButtonView.h"
#include "battlepass/views/BattlePassPopupPurchasePassButtonView.h"
#include "battlepass/views/BattlePassPopupSkinView.h"
#include "battlepass/views/BattlePassTimerPanelView.h"
#include "battlepass/views/GenericPunchAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void RegisterBattlePassViewTypes(engine::Types& types) {
    using Punch = GenericPunchAnimation;
    types.Component<Punch>("GenericPunchAnimation")
        .Field("_button", &Punch::_button)
        .Field("animator", &Punch::animator)
        .Field("punchDuration", &Punch::punchDuration)
        .Field("punchEase", &Punch::punchEase)
        .Field("punchPower", &Punch::punchPower)
        .Field("triggerName", &Punch::triggerName)
        .Method("PunchAnimation", &Punch::PunchAnimation)
        .Method("PlayAnimation", &Punch::PlayAnimation);

    using Timer = BattlePassTimerPanelView;
    types.Component<Timer>("BattlePassTimerPanelView")
        .Field("_audioClipFalseClick", &Timer::_audioClipFalseClick)
        .Field("_timerActive", &Timer::_timerActive)
        .Field("_timerEnded", &Timer::_timerEnded)
        .Field("timerText", &Timer::timerText)
        .Method("OnClick", &Timer::OnClick);

    using PurchaseButton = BattlePassPopupPurchasePassButtonView;
    types.Component<PurchaseButton>("BattlePassPopupPurchasePassButtonView")
        .Field("_availablePurchaseButton", &PurchaseButton::_availablePurchaseButton)
        .Field("_notAvailableGO", &PurchaseButton::_notAvailableGO);

    using Activate = BattlePassActivateButtonView;
    types.Component<Activate>("BattlePassActivateButtonView")
        .Field("_genericPunchAnimation", &Activate::_genericPunchAnimation)
        .Method("OnClick", &Activate::OnClick);

    using Skin = BattlePassPopupSkinView;
    types.Component<Skin>("BattlePassPopupSkinView")
        .Field("_bundleHolder", &Skin::_bundleHolder)
        .Field("_defaultContainer", &Skin::_defaultContainer);
}
