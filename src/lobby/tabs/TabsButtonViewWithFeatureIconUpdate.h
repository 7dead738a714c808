#pragma once

#include "lobby/tabs/TabsButtonView.h"

// A tab button whose icon follows a feature: it hooks the feature's icon
// updates right after waking and unhooks them right after its destruction.
class TabsButtonViewWithFeatureIconUpdate : public TabsButtonView {
protected:
    void Created() override;
    void Destroyed() override;

    virtual void SubscribeToIconUpdate() = 0;
    virtual void UnSubscribeToIconUpdate() = 0;
};
