/*
 * Describes the tutorial's components to the engine's type registry, pairing a string name with a
 * pointer to a C++ member for each entry. Data reaches a member through its string, so renaming
 * the C++ member only needs a new pointer here, while changing the string changes the name that
 * templates must use. The function runs straight through, with a single condition, for the Card
 * record.
 */
#include "gondel/presentation/tutorial/RegisterFTUETypes.h"

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/records/Card.h"
#include "cardgame/table/TablePresenter.h"
#include "engine/anim/Animator.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "gondel/flow/cards/GondelCardDeck.h"
#include "gondel/presentation/table/FTUETableObjectPlacementController.h"
#include "gondel/presentation/tutorial/FTUEGameDirector.h"
#include "gondel/presentation/tutorial/FTUEPlayAnimationSound.h"
#include "gondel/presentation/tutorial/FTUESummaryOverlayView.h"
#include "gondel/presentation/tutorial/VoskFTUEManagerView.h"

void RegisterFTUETypes(engine::Types& types) {
    // Card may already be registered under this name, so it is described only when the lookup
    // finds nothing. The components below are registered without such a check.
    if (types.Find("Card") == nullptr)
        types.Struct<Card>("Card").Field("Type", &Card::Type).Field("Value", &Card::Value);

    using Director = FTUEGameDirector;
    // Fields are listed so a template can fill them, methods so they can be called by name. A
    // public member left out of this list still works from C++ but cannot be reached by name.
    types.Component<Director>("FTUEGameDirector")
        .Field("baseCardTemplate", &Director::baseCardTemplate)
        .Field("discardAllTemplate", &Director::discardAllTemplate)
        .Field("endGame", &Director::endGame)
        .Field("summaryPopup", &Director::summaryPopup)
        .Field("FTUEPopupText", &Director::FTUEPopupText)
        .Field("FTUEsounds", &Director::FTUEsounds)
        .Field("playerAvatar", &Director::playerAvatar)
        .Field("opponentAvatar", &Director::opponentAvatar)
        .Field("playerCards", &Director::playerCards)
        .Field("opponentCards", &Director::opponentCards)
        .Field("playerDeck", &Director::playerDeck)
        .Field("opponentDeck", &Director::opponentDeck)
        .Field("placementController", &Director::placementController)
        .Field("gondelFTUEAnimator", &Director::gondelFTUEAnimator)
        .Field("tablePresenter", &Director::tablePresenter)
        .Method("Step1ButtonAction", &Director::Step1ButtonAction)
        .Method("Step2ButtonAction", &Director::Step2ButtonAction)
        .Method("Step7ButtonAction", &Director::Step7ButtonAction)
        .Method("ShowFTUEQuitQuestionPopup", &Director::ShowFTUEQuitQuestionPopup)
        .Method("PlayAnimationSound", &Director::PlayAnimationSound);

    using Summary = FTUESummaryOverlayView;
    // Only the references set in the template are described; PerformButtonAction is not, so it
    // cannot be bound by name.
    types.Component<Summary>("FTUESummaryOverlayView")
        .Field("animator", &Summary::animator)
        .Field("button", &Summary::button)
        .Field("buttonText", &Summary::buttonText)
        .Field("summaryText", &Summary::summaryText);

    // Shares its method name with the director above; the component's name tells the two apart.
    types.Component<FTUEPlayAnimationSound>("FTUEPlayAnimationSound")
        .Method("PlayAnimationSound", &FTUEPlayAnimationSound::PlayAnimationSound);

    using Lesson = VoskFTUEManagerView;
    // The step counter is not described, so data cannot set it and it starts from its initializer,
    // 1.
    types.Component<Lesson>("VoskFTUEManagerView")
        .Method("EventStartLesson", &Lesson::EventStartLesson)
        .Method("EventEndLesson", &Lesson::EventEndLesson)
        .Method("EventStep", &Lesson::EventStep)
        .Method("EventBackToLobby", &Lesson::EventBackToLobby)
        .Method("EndScreenContinueButtonClicked", &Lesson::EndScreenContinueButtonClicked)
        .Method("QuitButtonClicked", &Lesson::QuitButtonClicked);
}
