#pragma once

// A revive screen that decides for itself whether it is worth showing.
class IDecideIfShowReviveScreen {
public:
    virtual ~IDecideIfShowReviveScreen() = default;
    virtual bool ShouldShowReviveScreen() = 0;
};
