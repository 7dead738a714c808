#pragma once

#include "cardgame/messages/ActivateBoosterCommand.h"

// The answer "B3" to a throw of the booster bar (Game queue): the layout,
// checks and record of "B2", with an event of its own.
class PlayBoosterCommand : public ActivateBoosterCommand {
public:
    static DTOEvent& OnActivateBoosterCommandArrived();

    QueueTypes QueueType() const override { return QueueTypes::Game; }

protected:
    void OnCommandArrivedCorrectly() override;
};
