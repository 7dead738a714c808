/*
 * Tells the engine's type registry how to build the two revive screens, tying each template field
 * name to a C++ member. A shared helper creates the component type and adds the five fields both
 * screens inherit, and each registration then chains its own fields onto the returned builder. The
 * names are plain strings that the compiler does not compare with the members, so a renamed member
 * needs its string kept in step with the templates.
 */
#include "gondel/lobby/boosters/RegisterReviveScreenTypes.h"

#include <string>
#include <utility>

#include "engine/assets/Template.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/boosters/ReviveAboutToLoseScreenViewV2.h"
#include "gondel/lobby/boosters/ReviveAboutToLoseScreenWithAvatarView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "lobby/views/FlatAvatarView.h"

namespace {

// The fields both screens have of their base.
template <typename T>
engine::TypeBuilder<T> ScreenFields(engine::Types& types, std::string name) {
    auto builder = types.Component<T>(std::move(name));
    // For an inherited member, &T::_numOfCardsText has the type of a pointer to a member of the
    // base, not of T, so Field has to accept base member pointers for T.
    builder.Field("_numOfCardsText", &T::_numOfCardsText)
        .Field("_phasesStarsParent", &T::_phasesStarsParent)
        .Field("_phasesStarsShadowParent", &T::_phasesStarsShadowParent)
        .Field("_starTemplate", &T::_starTemplate)
        .Field("_starShadowTemplate", &T::_starShadowTemplate);
    // The result of the chain above is dropped; the builder goes back so that the caller adds its
    // fields to the same type.
    return builder;
}

}  // namespace

void RegisterReviveScreenTypes(engine::Types& types) {
    using V2 = ReviveAboutToLoseScreenViewV2;
    ScreenFields<V2>(types, "ReviveAboutToLoseScreenViewV2")
        .Field("_requestReviveButton", &V2::_requestReviveButton)
        .Field("_giveUpButton", &V2::_giveUpButton)
        .Field("_loadingButton", &V2::_loadingButton)
        .Field("_gemsReviveText", &V2::_gemsReviveText)
        .Field("_phasesParent", &V2::_phasesParent)
        .Field("_secondaryTrailGoodsListView", &V2::_secondaryTrailGoodsListView)
        .Field("_animator", &V2::_animator)
        .Field("_closeAction", &V2::_closeAction)
        .Method("SetLoadingView", &V2::SetLoadingView)
        .Method("RequestReviveButtonInteractable", &V2::RequestReviveButtonInteractable)
        .Method("GiveUpButtonInteractable", &V2::GiveUpButtonInteractable)
        .Method("ShowSecondaryTrail", &V2::ShowSecondaryTrail);
    using WithAvatar = ReviveAboutToLoseScreenWithAvatarView;
    // SetCardsView walks both picture lists by index, so their order in the template is the order
    // in which cards appear.
    ScreenFields<WithAvatar>(types, "ReviveAboutToLoseScreenWithAvatarView")
        .Field("_opponentFlatAvatarView", &WithAvatar::_opponentFlatAvatarView)
        .Field("_cardImage", &WithAvatar::_cardImage)
        .Field("_cardShadowImage", &WithAvatar::_cardShadowImage)
        .Field("_giveOpponentCardText", &WithAvatar::_giveOpponentCardText);
}
