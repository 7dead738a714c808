/*
 * Gives templates text names for the members of five view components: the booster, the panel that
 * holds boosters, a progress bar, the momentum panel and its info popup. It is one straight pass
 * over the registry passed in: Component opens the entry for a type, and the chained Field and
 * Method calls add to that entry. No view is created and nothing is kept here, so the lasting
 * effect is what the registry holds afterwards.
 */
#include "gondel/lobby/pregame/RegisterPreGamePanelTypes.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/pregame/MomentumInfoPopupView.h"
#include "gondel/lobby/pregame/MomentumPanelView.h"
#include "gondel/lobby/pregame/PreGameBoosterPanelView.h"
#include "gondel/lobby/pregame/PreGameBoosterView.h"
#include "gondel/lobby/pregame/PreGamePopupProgressBarView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "ui/RegisterUiBaseTypes.h"

void RegisterPreGamePanelTypes(engine::Types& types) {
    using Booster = PreGameBoosterView;
    // Each text is a key for templates, while the compiler checks only the member pointer beside
    // it. Renaming a member breaks the build here, but changing a text does not: a template that
    // still uses the old text would no longer match. Change a text only together with the
    // templates that use it.
    types.Component<Booster>("PreGameBoosterView")
        .Field("_bannerLocation", &Booster::_bannerLocation)
        .Field("_bgSprites", &Booster::_bgSprites)
        .Field("_countBgSprites", &Booster::_countBgSprites)
        .Field("_countIconSprites", &Booster::_countIconSprites)
        .Field("_boosterSpriteLockIcon", &Booster::_boosterSpriteLockIcon)
        .Field("bgImage", &Booster::bgImage)
        .Field("boosterButton", &Booster::boosterButton)
        .Field("boosterCountBg", &Booster::boosterCountBg)
        .Field("boosterCountIcon", &Booster::boosterCountIcon)
        .Field("boosterCountText", &Booster::boosterCountText)
        .Field("boosterDurationBg", &Booster::boosterDurationBg)
        .Field("boosterDurationText", &Booster::boosterDurationText)
        .Field("boosterIcon", &Booster::boosterIcon)
        .Field("boosterLockLevel", &Booster::boosterLockLevel)
        .Field("_animator", &Booster::_animator)
        .Field("_exchangeBG", &Booster::_exchangeBG)
        .Field("_exchangeBGButton", &Booster::_exchangeBGButton)
        .Field("_directExchange", &Booster::_directExchange)
        .Field("_gemHolder", &Booster::_gemHolder)
        .Field("_directExchangeGemsText", &Booster::_directExchangeGemsText)
        .Field("_directExchangeGoodsListView", &Booster::_directExchangeGoodsListView)
        .Field("lockIconYOffset", &Booster::lockIconYOffset)
        .Field("_directExchangeSizeInPrecentage", &Booster::_directExchangeSizeInPrecentage)
        .Method("BoosterClicked", &Booster::BoosterClicked)
        .Method("HideTimerTask", &Booster::HideTimerTask);
    types.Component<PreGameBoosterPanelView>("PreGameBoosterPanelView")
        .Field("boostersHolder", &PreGameBoosterPanelView::boostersHolder);

    using Bar = PreGamePopupProgressBarView;
    types.Component<Bar>("PreGamePopupProgressBarView")
        .Field("percentageProgressBar", &Bar::percentageProgressBar)
        .Field("_ease", &Bar::_ease)
        .Field("progressBar", &Bar::progressBar)
        .Field("progressBarFillDuration", &Bar::progressBarFillDuration)
        .Field("_dividerPrefab", &Bar::_dividerPrefab)
        .Field("_dividersContainer", &Bar::_dividersContainer);
    using Momentum = MomentumPanelView;
    // Method puts a function under a text name, as Field does for data. Without the
    // InfoButtonClicked entry a template would have no name by which to reach that click.
    types.Component<Momentum>("MomentumPanelView")
        .Field("_lockedView", &Momentum::_lockedView)
        .Field("_lockLevelText", &Momentum::_lockLevelText)
        .Field("_noDataView", &Momentum::_noDataView)
        .Field("_activeView", &Momentum::_activeView)
        .Field("_inActiveView", &Momentum::_inActiveView)
        .Field("_infoButtonObject", &Momentum::_infoButtonObject)
        .Field("_animator", &Momentum::_animator)
        .Field("_winStreakProgressBar", &Momentum::_winStreakProgressBar)
        .Field("_popupEntryAnimDelay", &Momentum::_popupEntryAnimDelay)
        .Method("InfoButtonClicked", &Momentum::InfoButtonClicked);
    // The entry is kept in a variable because it is passed to PopupFields before the chain goes
    // on.
    auto info = types.Component<MomentumInfoPopupView>("MomentumInfoPopupView");
    // PopupFields adds the fields that popups share and returns an entry that can be chained, so
    // Close lands in the same registration as those fields.
    PopupFields<MomentumInfoPopupView>(info).Method("Close", &MomentumInfoPopupView::Close);
}
