#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/events/Event.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine {

class EventSystem;

// The per-world input state behind Input. In the input phase it applies the
// events queued since the last frame (touch phases, the primary pointer's
// went-down/went-up flags, keys, text), then lets the current EventSystem
// route them to the UI, then raises OnPrimaryPointerUp. The flags stay set
// until the next frame's input phase. Engine-internal; use Input.
class InputSystem : public WorldSystem {
public:
    void Enqueue(InputEvent event);

    const std::vector<Touch>& Touches() const { return m_touches; }
    const PointerState& Primary() const { return m_primary; }
    bool PrimaryWentDown() const { return m_primaryWentDown; }
    bool PrimaryWentUp() const { return m_primaryWentUp; }
    bool KeyDown(KeyCode key) const { return m_keysDown.count(key) > 0; }
    const std::string& TypedText() const { return m_text; }
    Event<Vector2>& OnPrimaryPointerUp() { return m_onPrimaryUp; }
    bool MultiTouchEnabled() const { return m_multiTouch; }
    void SetMultiTouchEnabled(bool value) { m_multiTouch = value; }

    void Add(EventSystem& system);
    void Remove(EventSystem& system);
    // The first enabled event system, or nullptr.
    EventSystem* CurrentEventSystem() const;

    void OnPhase(FramePhase phase) override;

private:
    void BeginFrame();
    void Apply(const InputEvent& event);
    Touch* FindTouch(int32_t id);

    std::vector<InputEvent> m_queue;
    std::vector<Touch> m_touches;
    PointerState m_primary;
    bool m_primaryWentDown = false;
    bool m_primaryWentUp = false;
    std::optional<Vector2> m_primaryUpAt;
    std::set<KeyCode> m_keysDown;
    std::string m_text;
    Event<Vector2> m_onPrimaryUp;
    bool m_multiTouch = true;
    std::vector<Ref<EventSystem>> m_eventSystems;
};

}  // namespace engine
