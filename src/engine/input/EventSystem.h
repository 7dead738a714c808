#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Routes pointer, key and text input to the UI: the first enabled event
// system of the world does it in every input phase (add one to a scene with
// UI; tests get one from MakeUi).
//
// For each pointer:
// - Press: the hit object is the topmost graphic under the point
//   (UiRaycaster). The nearest IPointerDownHandler from it up gets
//   OnPointerDown; the press target is that object, or, when none handled
//   the down, the nearest IPointerClickHandler. The drag target is the
//   nearest IDragHandler; it gets OnInitializePotentialDrag now.
// - Move: once the pointer is more than DragThreshold pixels from the press
//   position, the drag target gets OnBeginDrag, then OnDrag on every move
//   (the first one included). When the drag begins and the press target is
//   not the drag target, the press target gets OnPointerUp at once and no
//   click follows.
// - Release: OnPointerUp to the press target (if still there); OnPointerClick
//   to it when it is also the nearest click handler under the release point
//   and the click is still eligible; then OnEndDrag to the drag target when
//   a drag was running, after OnDrop to the nearest IDropHandler under the
//   release point.
// - Wheel: OnScroll to the nearest IScrollHandler under the mouse.
// - Enter and exit: a touch enters at its press and exits after its release;
//   the mouse hovers. They go to the objects that the old and new hit chains
//   do not share.
// - Capture: a pressed pointer is held by one object until its release,
//   wherever it goes: the drag target once its drag begins, or whichever
//   object takes it (CapturePointer). The holder gets the pointer's drag
//   events and no exit before the release (then it gets the exit when the
//   pointer is off it); the objects the pointer passes still get theirs.
// "Nearest X handler" means the hit object or its nearest ancestor with an
// enabled component implementing X; every such component on that one
// object gets the event. Each handler call is guarded.
//
// A press outside the selected object (UiSelection) clears the selection;
// typed text, Return and the editing keys go to the selected object's
// ITextInputHandler.
class EventSystem : public Component {
public:
    // The first enabled event system of the world, or nullptr. Owned by its
    // object.
    static EventSystem* Current();

    // Pixels the pointer must move past before a drag begins.
    int32_t DragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(int32_t pixels) { m_dragThreshold = pixels < 0 ? 0 : pixels; }

    // Whether the primary pointer (pointer 0, when pressed or a hovering
    // mouse) is over a UI graphic now.
    bool IsPointerOverUI() const;
    bool IsPointerOverUI(int32_t pointerId) const;

    engine::GameObject* CurrentSelectedGameObject() const;
    void SetSelectedGameObject(engine::GameObject* object);

    // Gives the pressed pointer to object until its release: from now on its
    // drag events go to object (a drag already running ends on the object
    // that had it, OnEndDrag, and begins on object, OnBeginDrag), and object
    // hears no exit before the release. The object that held the pointer
    // before hears its withheld exit now when the pointer is off it. False,
    // and nothing changes, when the pointer is not pressed.
    bool CapturePointer(int32_t pointerId, engine::GameObject& object);

    // The state of a pointer the system has seen, or nullptr.
    const PointerEventData* PointerData(int32_t pointerId) const;

    // Routes the events of one input phase, in order (called by Input).
    void Process(const std::vector<InputEvent>& events);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        Ref<engine::GameObject> lastPress;
    };

    Pointer& PointerFor(int32_t id, bool isMouse);
    void HandleDown(Pointer& p, Vector2 position);
    void HandleMove(Pointer& p, Vector2 position);
    void HandleUp(Pointer& p, Vector2 position, bool canceled);
    void HandleDrag(Pointer& p);
    void HandleEnterExit(PointerEventData& data, engine::GameObject* newEnter);
    // The exit withheld from a former holder, when the pointer is off it.
    void ExitFormerHolder(PointerEventData& data, engine::GameObject* holder);
    void ClearSelectionUnlessPressedOn(engine::GameObject* hit);
    // Without multi-touch a finger is routed only while no other is down.
    bool MultiTouchAllowsDown(int32_t pointerId) const;

    int32_t m_dragThreshold = 10;
    std::map<int32_t, Pointer> m_pointers;
};

}  // namespace engine
