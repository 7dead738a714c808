/*
 * Describes the end-game video classes to the engine's type registry, pairing each name with a C++
 * class, field or method. The strings are separate from the C++ identifiers: renaming a member
 * does not change its registered name, and data that uses a name depends on the string staying the
 * same.
 */
#include "gondel/presentation/screens/RegisterEndGameVideoTypes.h"

#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/ui/Text.h"
#include "gondel/presentation/screens/GondelEndGameRVView.h"
#include "gondel/presentation/screens/GondelEndGameRewardedButtonView.h"
#include "gondel/presentation/screens/GondelEndGameRvPresenter.h"
#include "messaging/views/RegisterMessagingViewTypes.h"

void RegisterEndGameVideoTypes(engine::Types& types) {
    using B = GondelEndGameRewardedButtonView;
    auto button = types.Component<B>("GondelEndGameRewardedButtonView");
    // The helper adds the fields shared by video buttons and hands back the registration, so the
    // button's own fields chain onto it.
    RewardedVideoButtonFields<B>(button)
        .Field("_multiplicativeViewContainer", &B::_multiplicativeViewContainer)
        .Field("_additiveViewContainer", &B::_additiveViewContainer)
        .Field("_goodTypeToObject", &B::_goodTypeToObject)
        .Field("_additiveViewGoodTypeToObject", &B::_additiveViewGoodTypeToObject)
        .Field("_singleGoodText", &B::_singleGoodText)
        .Field("_tooltipHeader", &B::_tooltipHeader)
        .Field("_tooltipHeaderTextFormat", &B::_tooltipHeaderTextFormat)
        .Field("_rvInfoButtonContainer", &B::_rvInfoButtonContainer)
        .Method("OnRvInfoButtonClicked", &B::OnRvInfoButtonClicked);
    types.Component<GondelEndGameRVView>("GondelEndGameRVView");
    // View is the one field registered here for the presenter; the view class above adds none.
    types.Component<GondelEndGameRvPresenter>("GondelEndGameRvPresenter")
        .Field("View", &GondelEndGameRvPresenter::View);
}
