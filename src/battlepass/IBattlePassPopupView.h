#pragma once

#include "engine/tasks/Task.h"

// The pass popup's contract with the controller: given the model once it
// is shown.
class IBattlePassPopupView {
public:
    virtual ~IBattlePassPopupView() = default;
    virtual void SetModel() = 0;

protected:
    IBattlePassPopupView() = default;
};

// A pass view the popup initialises when it receives the model; the popup
// may await it, other holders start it and go on.
class IInitOnRequest {
public:
    virtual ~IInitOnRequest() = default;
    virtual engine::Task<void> Init() = 0;

protected:
    IInitOnRequest() = default;
};
