#pragma once

class RaceModel;

namespace race {

// A view inside a race popup that needs the race model; the view manager
// hands the model to every one of them when the popup opens. (The battle
// pass has its own interface of this name in its namespace.)
class IModelReceiver {
public:
    virtual ~IModelReceiver() = default;
    virtual void Initialize(RaceModel& model) = 0;

protected:
    IModelReceiver() = default;
};

}  // namespace race
