#pragma once

#ifdef GONDEL_DEV_TOOLS

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The hidden gesture that opens the debug panel's issue sheet in builds with
// the development tools: the children of buttonsHolder are screen areas,
// tapped in child order. A tap on the area expected next advances the
// sequence, the last one opens the sheet; taps elsewhere are ignored. The
// sequence starts again sequenceTryTimeout seconds of game time after its
// first tap, whatever its progress.
//
// AddWithCornerAreas puts one on the persistent platform object, with three
// invisible corner areas: top left, top right, bottom right. Main thread only.
class SendLogPatternController : public engine::Component {
public:
    static constexpr float DEFAULT_SEQUENCE_TRY_TIMEOUT = 8.0f;
    // The side of each corner area, in canvas units.
    static constexpr float CORNER_AREA_SIZE = 160.0f;

    // A child "SendLogPattern" of owner (an overlay canvas holding the three
    // areas) with the controller; returns the controller.
    static SendLogPatternController& AddWithCornerAreas(engine::GameObject& owner);

    engine::Ref<engine::Transform> buttonsHolder;
    float sequenceTryTimeout = DEFAULT_SEQUENCE_TRY_TIMEOUT;

    int CurrentButtonIndex() const { return curButtonIndex; }

protected:
    void Created() override;
    void Update() override;

private:
    void ResetSequence();
    void HandleTap();
    void OpenSendLogScreen();
    engine::Task<void> ResetAfterTimeout(engine::CancellationToken token);

    int curButtonIndex = 0;
    engine::CancellationTokenSource m_timeout;
};

#endif
