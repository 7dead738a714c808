#pragma once

class OptInUpdateData;

// A listener of an opt-in count-up (MissionOptInHandler): told every value
// the count shows while it reports itself valid.
class IGetOptInUpdates {
public:
    virtual ~IGetOptInUpdates() = default;

    // The count's shared data, its CurrentNumber the value to show now. Not
    // kept: the same object changes before the next call.
    virtual void OnOptInUpdate(OptInUpdateData* optInUpdateData) = 0;
    // Whether the listener still wants the updates; one that does not is
    // skipped for that value.
    virtual bool IsValid() = 0;

protected:
    IGetOptInUpdates() = default;
    IGetOptInUpdates(const IGetOptInUpdates&) = default;
    IGetOptInUpdates& operator=(const IGetOptInUpdates&) = default;
};
