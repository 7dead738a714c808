#include "missions/views/RegisterMissionsViewTypes.h"

#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "missions/RegisterMissionsTypes.h"
#include "missions/views/ChallengeClaimView.h"

namespace {

// The claim view's template fields, on every claim view type.
template <typename T>
void ClaimView(engine::Types& types, const char* name) {
    types.Component<T>(name)
        .Field("_animator", &ChallengeClaimView::_animator)
        .Field("_closeButton", &ChallengeClaimView::_closeButton)
        .Field("_goodsViewContainer", &ChallengeClaimView::_goodsViewContainer)
        .Field("_triggerPopupEntry", &ChallengeClaimView::_triggerPopupEntry)
        .Field("_triggerPopupExit", &ChallengeClaimView::_triggerPopupExit);
}

}  // namespace

void RegisterMissionsViewTypes(engine::Types& types) {
    RegisterMissionsTypes(types);
    ClaimView<ChallengeClaimView>(types, "ChallengeClaimView");
    ClaimView<FinalChallengeClaimView>(types, "FinalChallengeClaimView");
}
