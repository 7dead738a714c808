#pragma once

#include <any>
#include <memory>

#include "cardgame/endgame/EndGamePhase.h"
#include "engine/tasks/Task.h"

struct EndGameCommandDTO;

// The end-game phase that declares the result: it keeps the "G5" record,
// disables the screen's buttons while a level-up phase is still to come,
// sends "Game:EndGame" with the result's name and awaits the presenter's
// declaration. A return past the session time-out before its start leaves
// all of it out. Main thread only.
class EndGameDeclarationPhase : public EndGamePhase {
public:
    // Completes at once.
    engine::Task<void> SkipPhase(std::any context) override;
    // Owned by the component.
    engine::Task<void> StartPhase(std::any context) override;
    // The presenter's declaration ("endGamePresenter.ShowEndGameDeclaration").
    virtual engine::Task<void> StartDeclarationPhase();
    // False here.
    virtual bool DidUserLeveledUp();

    const std::shared_ptr<EndGameCommandDTO>& EndGameCommand() const { return _endGameCommandDto; }

protected:
    // Whether a level-up phase follows this one: the screen's continue
    // button is enabled again only by that phase.
    virtual bool LevelUpPhaseStillToCome() { return false; }

    std::shared_ptr<EndGameCommandDTO> _endGameCommandDto;

private:
    engine::Task<void> StartBody(std::any context);
    engine::Task<void> DeclarationBody();
};
