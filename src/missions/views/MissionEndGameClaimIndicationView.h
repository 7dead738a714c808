#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// A light on the mission screens that tells whether the ad-hoc mission has
// a challenge ready to claim: green when it has, red when not. It follows
// the missions model from its start to its destruction; without an ad-hoc
// mission it keeps its colour.
class MissionEndGameClaimIndicationView : public engine::Component {
public:
    // Template field.
    engine::Ref<engine::Image> claimIndication;

    // Green (0, 1, 0, 1) when showIndication, else red (1, 0, 0, 1).
    virtual void VisualizeIndication(bool showIndication);

protected:
    void Start() override;
    void Destroyed() override;

private:
    void SetIndication();
};
