/*
 * Registers the names by which templates reach the pre-game popups, their bet panels and stepper,
 * the play buttons and one enum. Views that share a base class share a helper template: the helper
 * adds the base's fields to whatever entry it is given and hands that entry back, and the caller
 * chains the fields of the derived view. A field added to a helper therefore reaches each view
 * that goes through it. The views themselves are not created here.
 */
#include "gondel/lobby/pregame/RegisterPreGamePopupTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gondel/flow/endgame/UniqueLevelsLocation.h"
#include "gondel/lobby/pregame/GondelLobbyPlayEnergyButtonView.h"
#include "gondel/lobby/pregame/GondelPreGamePopupEnergyButtonView.h"
#include "gondel/lobby/pregame/LobbyPlayMomentumTableButtonView.h"
#include "gondel/lobby/pregame/MomentumPanelView.h"
#include "gondel/lobby/pregame/PreGameBoosterPanelView.h"
#include "gondel/lobby/pregame/PreGamePopupBetsTransitionView.h"
#include "gondel/lobby/pregame/PreGamePopupView.h"
#include "gondel/lobby/pregame/PreGamePopupWithBetsView.h"
#include "gondel/lobby/pregame/PregamePopupBetPanel.h"
#include "ui/RegisterUiBaseTypes.h"

namespace {

// Adds the two fields of LobbyPlayButtonBaseView to the entry of any view derived from it. The
// entry's type is deduced, so one helper serves several views. The parameter is a non-const
// reference, which a temporary cannot bind to; callers therefore store the result of Component in
// a variable first.
template <typename Registration>
Registration& PlayButtonFields(Registration& registration) {
    using Base = LobbyPlayButtonBaseView;
    // What the chain returns is dropped, because Field changes the entry in place; the caller gets
    // back the same object it passed in.
    registration.Field("_showEntryCost", &Base::_showEntryCost)
        .Field("_entryCostText", &Base::_entryCostText);
    return registration;
}

// Builds on PlayButtonFields, so an entry gets the two base fields and then these four, six in
// all. It serves both energy buttons, since the pointers name members of
// GondelPreGamePopupEnergyButtonView.
template <typename Registration>
Registration& EnterButtonFields(Registration& registration) {
    using Button = GondelPreGamePopupEnergyButtonView;
    PlayButtonFields(registration)
        .Field("_playText", &Button::_playText)
        .Field("_energyObject", &Button::_energyObject)
        .Field("_showUniqueLevel", &Button::_showUniqueLevel)
        .Field("_uniqueLevelBgHolder", &Button::_uniqueLevelBgHolder);
    return registration;
}

// Adds the popup fields shared by the plain pre-game popup and the one with bets. The pointers are
// taken from PreGamePopupView, so the entry must belong to that class or to one derived from it.
template <typename Registration>
Registration& PreGamePopupFields(Registration& registration) {
    using Popup = PreGamePopupView;
    // PopupFields goes first with the fields that popups have in common, and the chain then adds
    // the pre-game ones to the same entry.
    PopupFields<Popup>(registration)
        .Field("_loadingIndication", &Popup::_loadingIndication)
        .Field("_momentumPanelView", &Popup::_momentumPanelView)
        .Field("_preGameBoosterPanelView", &Popup::_preGameBoosterPanelView)
        .Field("enterGameButton", &Popup::enterGameButton)
        .Field("levelTitle", &Popup::levelTitle)
        .Field("uniqueLevelBgHolder", &Popup::uniqueLevelBgHolder)
        .Field("_defaultBgHolder", &Popup::_defaultBgHolder)
        .Field("_variantTableHolder", &Popup::_variantTableHolder)
        .Field("_variantTableDefaultTitle", &Popup::_variantTableDefaultTitle)
        .Field("_useExternalLoading", &Popup::_useExternalLoading)
        .Field("_uniqueLevelsLocation", &Popup::_uniqueLevelsLocation)
        .Field("_balancesWithEnergyGO", &Popup::_balancesWithEnergyGO)
        .Field("_gemEconomybalancesGO", &Popup::_gemEconomybalancesGO)
        .Field("_coinEconomybalancesGO", &Popup::_coinEconomybalancesGO)
        .Field("_craftingTokenEconomyPanelGO", &Popup::_craftingTokenEconomyPanelGO)
        .Field("_entryButtonEnergyIconGO", &Popup::_entryButtonEnergyIconGO)
        .Field("_entryButtonGemIconGO", &Popup::_entryButtonGemIconGO)
        .Field("_entryButtonCoinIconGO", &Popup::_entryButtonCoinIconGO);
    return registration;
}

}  // namespace

void RegisterPreGamePopupTypes(engine::Types& types) {
    // Each value gets its enumerator's name as text, so a template can write a word instead of a
    // number. An enumerator added later has no text name until it gets a row here.
    types.Enum<UniqueLevelsLocation>(
        "UniqueLevelsLocation",
        {{"PlayButton", UniqueLevelsLocation::PlayButton},
         {"PreGamePopup", UniqueLevelsLocation::PreGamePopup},
         {"PreGamePopupV2", UniqueLevelsLocation::PreGamePopupV2},
         {"PreGamePopupBets", UniqueLevelsLocation::PreGamePopupBets},
         {"EndGameSummaryScreen", UniqueLevelsLocation::EndGameSummaryScreen},
         {"QuitPopup", UniqueLevelsLocation::QuitPopup}});
    auto enter =
        types.Component<GondelPreGamePopupEnergyButtonView>("GondelPreGamePopupEnergyButtonView");
    EnterButtonFields(enter);
    using Lobby = GondelLobbyPlayEnergyButtonView;
    auto lobby = types.Component<Lobby>("GondelLobbyPlayEnergyButtonView");
    // The lobby button takes the six fields of the enter button and adds five of its own, eleven
    // in all.
    EnterButtonFields(lobby)
        .Field("_levelText", &Lobby::_levelText)
        .Field("_energyIcon", &Lobby::_energyIcon)
        .Field("_gemIcon", &Lobby::_gemIcon)
        .Field("_coinIcon", &Lobby::_coinIcon)
        .Field("_buyInLayoutGroupRectTransform", &Lobby::_buyInLayoutGroupRectTransform);
    using Table = LobbyPlayMomentumTableButtonView;
    auto table = types.Component<Table>("LobbyPlayMomentumTableButtonView");
    // This button skips EnterButtonFields and takes just the two base fields, so it has to bind
    // its own _uniqueLevelBgHolder.
    PlayButtonFields(table).Field("_uniqueLevelBgHolder", &Table::_uniqueLevelBgHolder);

    types.Component<PregamePopupBetPanel>("PregamePopupBetPanel")
        .Field("_topTexts", &PregamePopupBetPanel::_topTexts)
        .Field("_bottomTexts", &PregamePopupBetPanel::_bottomTexts)
        .Field("_lockPanel", &PregamePopupBetPanel::_lockPanel);
    using Stepper = PreGamePopupBetsTransitionView;
    // Only fields are bound for the stepper. The click methods for next, previous and a panel are
    // bound on PreGamePopupWithBetsView below, so a template has to direct those clicks at the
    // popup.
    types.Component<Stepper>("PreGamePopupBetsTransitionView")
        .Field("_pregamePopupBetPanels", &Stepper::_pregamePopupBetPanels)
        .Field("_prevButton", &Stepper::_prevButton)
        .Field("_nextButton", &Stepper::_nextButton)
        .Field("_animator", &Stepper::_animator)
        .Field("_energyText", &Stepper::_energyText);

    auto popup = types.Component<PreGamePopupView>("PreGamePopupView");
    PreGamePopupFields(popup);
    using Bets = PreGamePopupWithBetsView;
    auto bets = types.Component<Bets>("PreGamePopupWithBetsView");
    // The popup with bets has every field of the plain popup under the same names, plus the
    // stepper and three click methods. A template can therefore set the shared part of either
    // popup in the same way.
    PreGamePopupFields(bets)
        .Field("_preGamePopupBetsTransitionView", &Bets::_preGamePopupBetsTransitionView)
        .Method("NextButtonClicked", &Bets::NextButtonClicked)
        .Method("PrevButtonClicked", &Bets::PrevButtonClicked)
        .Method("OnPanelClicked", &Bets::OnPanelClicked);
}
