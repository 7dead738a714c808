/*
 * Binds six component types of the journey to the type registry it is given, each as a string name
 * followed by a chain of string keys and member pointers. Two registrations differ from the plain
 * pattern: the popup first takes on a shared set of fields, and the group has a key that is not
 * its member's name. The strings are not checked by the compiler, so a key and the template data
 * that uses it have to be changed together.
 */
#include "gondel/lobby/journey/RegisterPlayerJourneyTypes.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/journey/GondelUnlockableFeaturesGroupViewComponent.h"
#include "gondel/lobby/journey/PlayerJourneyInfoScreenView.h"
#include "gondel/lobby/journey/PlayerJourneyLevelIndicatorView.h"
#include "gondel/lobby/journey/PlayerJourneyPopupView.h"
#include "gondel/lobby/journey/UnlockFeatureLevelView.h"
#include "gondel/lobby/journey/UnlockFeatureView.h"
#include "ui/RegisterUiBaseTypes.h"
#include "ui/UnlockableFeaturesLobbyButtonView.h"

void RegisterPlayerJourneyTypes(engine::Types& types) {
    types.Component<UnlockFeatureLevelView>("UnlockFeatureLevelView")
        .Field("_levelIndicator", &UnlockFeatureLevelView::_levelIndicator)
        .Field("_lockContainer", &UnlockFeatureLevelView::_lockContainer)
        .Field("_unlockContainer", &UnlockFeatureLevelView::_unlockContainer);
    types.Component<UnlockFeatureView>("UnlockFeatureView")
        .Field("_animator", &UnlockFeatureView::_animator)
        .Field("_featureImage", &UnlockFeatureView::_featureImage)
        .Field("_featureName", &UnlockFeatureView::_featureName);
    types.Component<PlayerJourneyLevelIndicatorView>("PlayerJourneyLevelIndicatorView")
        .Field("_levelText", &PlayerJourneyLevelIndicatorView::_levelText);
    types.Component<PlayerJourneyInfoScreenView>("PlayerJourneyInfoScreenView")
        .Field("_animator", &PlayerJourneyInfoScreenView::_animator)
        .Field("_closeButton", &PlayerJourneyInfoScreenView::_closeButton);
    using Popup = PlayerJourneyPopupView;
    auto popup = types.Component<Popup>("PlayerJourneyPopupView");
    // PopupFields is handed the popup's registration and returns something the chain can go on
    // from, so the shared popup fields and the twelve named here end up on the same component
    // type.
    PopupFields<Popup>(popup)
        .Field("_closeButton", &Popup::_closeButton)
        .Field("_infoButton", &Popup::_infoButton)
        .Field("_infoScreenView", &Popup::_infoScreenView)
        .Field("_scrollRect", &Popup::_scrollRect)
        .Field("_slider", &Popup::_slider)
        .Field("_sliderParent", &Popup::_sliderParent)
        .Field("_levelIndicatorView", &Popup::_levelIndicatorView)
        .Field("_levelIndicatorPositionHolder", &Popup::_levelIndicatorPositionHolder)
        .Field("_stagesHolder", &Popup::_stagesHolder)
        .Field("_stagesLevelIconsHolder", &Popup::_stagesLevelIconsHolder)
        .Field("_unlockFeatureLevelViewPrefab", &Popup::_unlockFeatureLevelViewPrefab)
        .Field("_unlockFeatureViewPrefabs", &Popup::_unlockFeatureViewPrefabs);
    using Group = GondelUnlockableFeaturesGroupViewComponent;
    // The key "_buttonViewPrefab" fills the member _buttonViewTemplate. It is the one key here
    // that differs from its member, so bringing the two into line by changing the string would
    // lose the value stored under the old key.
    types.Component<Group>("GondelUnlockableFeaturesGroupViewComponent")
        .Field("_buttonViewPrefab", &Group::_buttonViewTemplate)
        .Field("_buttonViewPrefabV2", &Group::_buttonViewPrefabV2);
}
