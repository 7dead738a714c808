#include "race/views/RegisterRaceViewTypes.h"

#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "race/views/JoinRacePopupView.h"
#include "race/views/RaceLobbyButtonView.h"

void RegisterRaceViewTypes(engine::Types& types) {
    using Button = RaceLobbyButtonView;
    types.Component<Button>("RaceLobbyButtonView")
        .Field("_fillAnimationEase", &Button::_fillAnimationEase)
        .Field("_fillSpeed", &Button::_fillSpeed)
        .Field("_showCollectAnimationBoolean", &Button::_showCollectAnimationBoolean)
        .Field("_medalEnterTrigger", &Button::_medalEnterTrigger)
        .Field("_medalExitTrigger", &Button::_medalExitTrigger)
        .Field("_fakeTrailTrigger", &Button::_fakeTrailTrigger)
        .Field("_showProgressBar", &Button::_showProgressBar)
        .Field("_animatorMedalLayerIndex", &Button::_animatorMedalLayerIndex)
        .Field("_animatorFakeTrailLayerIndex", &Button::_animatorFakeTrailLayerIndex)
        .Field("_button", &Button::_button)
        .Field("_notificationPanel", &Button::_notificationPanel)
        .Field("_animator", &Button::_animator)
        .Field("_joinPanelContainer", &Button::_joinPanelContainer)
        .Field("_progressPanelContainer", &Button::_progressPanelContainer)
        .Field("_radialProgressBar", &Button::_radialProgressBar)
        .Field("_placementPanelContainer", &Button::_placementPanelContainer)
        .Field("_placementImage", &Button::_placementImage)
        .Field("_placesSprites", &Button::_placesSprites)
        .Field("_claimPanelContainer", &Button::_claimPanelContainer)
        .Field("_endedPanelContainer", &Button::_endedPanelContainer)
        .Field("_timerText", &Button::_timerText)
        .Method("ButtonClick", &Button::ButtonClick);

    using Join = JoinRacePopupView;
    types.Component<Join>("JoinRacePopupView")
        .Field("_triggerOpenInfo", &Join::_triggerOpenInfo)
        .Field("_triggerCloseInfo", &Join::_triggerCloseInfo)
        .Field("_closeButton", &Join::_closeButton)
        .Field("_joinButton", &Join::_joinButton)
        .Field("_openInfoButton", &Join::_openInfoButton)
        .Field("_closeInfoButton", &Join::_closeInfoButton)
        .Field("_timer", &Join::_timer)
        .Field("_animator", &Join::_animator)
        .Field("_infoEntrySound", &Join::_infoEntrySound)
        .Field("_infoExitSound", &Join::_infoExitSound)
        .Method("Close", &Join::Close)
        .Method("JoinRace", &Join::JoinRace)
        .Method("OnOpenInfoButtonClicked", &Join::OnOpenInfoButtonClicked)
        .Method("OnCloseInfoButtonClicked", &Join::OnCloseInfoButtonClicked);
}
