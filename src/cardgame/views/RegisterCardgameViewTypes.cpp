/*
 * Binds members of the match views to the names that table templates use for them. For the popups
 * and the bag, a shared helper adds the fields of the base class first and the class's own fields
 * follow. The strings are the contract with the templates: a member can be renamed freely, but
 * changing its string cuts off templates that use the old one.
 */
#include "cardgame/views/RegisterCardgameViewTypes.h"

#include "cardgame/views/BaseQuestionPopupView.h"
#include "cardgame/views/CoreGameGenericPopup.h"
#include "cardgame/views/GoodsInventoryGameStep.h"
#include "cardgame/views/GoodsInventoryView.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/ui/Text.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "ui/RegisterUiBaseTypes.h"

void RegisterCardgameViewTypes(engine::Types& types) {
    auto question = types.Component<BaseQuestionPopupView>("BaseQuestionPopupView");
    // The helper takes its registration by non-const reference, hence the named variable; the
    // class is spelled out because it cannot be deduced from the registration.
    QuestionPopupFields<BaseQuestionPopupView>(question);
    auto generic = types.Component<CoreGameGenericPopup>("CoreGameGenericPopup");
    PopupFields<CoreGameGenericPopup>(generic)
        .Field("HeaderTitle", &CoreGameGenericPopup::HeaderTitle)
        .Field("MainText", &CoreGameGenericPopup::MainText)
        .Field("_closeBtn", &CoreGameGenericPopup::_closeBtn);

    // The goods bag and its step.
    types.Component<GoodsInventoryGameStep>("GoodsInventoryGameStep")
        .Field("_inventoryAssetRef", &GoodsInventoryGameStep::_inventoryAssetRef);
    using Bag = GoodsInventoryView;
    auto bag = types.Component<Bag>("GoodsInventoryView");
    // Of the triggers bound here, only _closeBagTrigger has no default in the class, so its text
    // has to come from the template.
    GoodsTooltipButtonFields<Bag>(bag)
        .Field("_cometStartRectTransform", &Bag::_cometStartRectTransform)
        .Field("_cometEndRectTransform", &Bag::_cometEndRectTransform)
        .Field("_delayBeforeEntry", &Bag::_delayBeforeEntry)
        .Field("_delayBeforeCometStart", &Bag::_delayBeforeCometStart)
        .Field("_delayBeforeBagOpen", &Bag::_delayBeforeBagOpen)
        .Field("_delayBeforeBagClose", &Bag::_delayBeforeBagClose)
        .Field("_entryAnimTrigger", &Bag::_entryAnimTrigger)
        .Field("_exitAnimTrigger", &Bag::_exitAnimTrigger)
        .Field("_notificationEntryTrigger", &Bag::_notificationEntryTrigger)
        .Field("_notificationExitTrigger", &Bag::_notificationExitTrigger)
        .Field("_openBagTrigger", &Bag::_openBagTrigger)
        .Field("_punchAnimationTrigger", &Bag::_punchAnimationTrigger)
        .Field("_closeBagTrigger", &Bag::_closeBagTrigger);
}
