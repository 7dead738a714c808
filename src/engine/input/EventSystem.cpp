/*
 * Turns a batch of raw input events into handler calls on UI objects, keeping one state record per
 * pointer id between batches. Process dispatches by event kind: a press, move or release runs
 * HandleDown, HandleMove or HandleUp, which raycast for the object under the point, settle
 * hovering in HandleEnterExit and then call the handlers. Keys and text skip the raycast and go to
 * the selected object. Handlers receive the live PointerEventData and may call back into
 * CapturePointer, so the order in which its fields are set and reread around a handler call
 * matters.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiSelection.h"

namespace engine {

namespace {

constexpr double kDoubleClickSeconds = 0.3;

float Distance(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// Walks up from `of` itself, so an object counts as its own ancestor.
bool IsSelfOrAncestor(const engine::GameObject& candidate, const engine::GameObject& of) {
    for (const Transform* t = &of.Transform(); t; t = t->Parent()) {
        if (&t->GameObject() == &candidate)
            return true;
    }
    return false;
}

// Finds the deepest object that contains both. With Canvas > Panel > {A, B}, A and B give Panel,
// while Panel and A give Panel itself. Objects under separate roots give null, which makes the
// walks in HandleEnterExit run up to the root.
engine::GameObject* CommonRoot(engine::GameObject* a, engine::GameObject* b) {
    if (!a || !b)
        return nullptr;
    for (engine::Transform* t = &a->Transform(); t; t = t->Parent()) {
        if (IsSelfOrAncestor(t->GameObject(), *b))
            return &t->GameObject();
    }
    return nullptr;
}

// A root object and a null both have depth 0, so references that no longer resolve sort among the
// roots in HandleEnterExit.
int Depth(const engine::GameObject* object) {
    int depth = 0;
    if (!object)
        return depth;
    for (const Transform* t = object->Transform().Parent(); t; t = t->Parent())
        ++depth;
    return depth;
}

std::optional<EditKey> ToEditKey(const InputEvent& e) {
    switch (e.key) {
        case KeyCode::LeftArrow:
            return EditKey::Left;
        case KeyCode::RightArrow:
            return EditKey::Right;
        case KeyCode::Home:
            return EditKey::Home;
        case KeyCode::End:
            return EditKey::End;
        case KeyCode::Backspace:
            return EditKey::Backspace;
        case KeyCode::Delete:
            return EditKey::Delete;
        case KeyCode::A:
            // The letter keys edit only with control held. A plain A gives no edit key here, and
            // the character it types is handled by the Text event instead.
            return e.control ? std::optional(EditKey::SelectAll) : std::nullopt;
        case KeyCode::C:
            return e.control ? std::optional(EditKey::Copy) : std::nullopt;
        case KeyCode::V:
            return e.control ? std::optional(EditKey::Paste) : std::nullopt;
        case KeyCode::X:
            return e.control ? std::optional(EditKey::Cut) : std::nullopt;
        default:
            return std::nullopt;
    }
}

// The canvases are updated before the raycast because handlers of an earlier event in the same
// batch may have changed the UI.
engine::GameObject* HitTest(Vector2 position) {
    if (auto* registry = World::Current().FindSystem<UiRegistry>())
        registry->UpdateCanvases();
    return UiRaycaster::Raycast(position);
}

}  // namespace

EventSystem* EventSystem::Current() {
    if (!World::HasCurrent())
        return nullptr;
    InputSystem* input = World::Current().FindSystem<InputSystem>();
    return input ? input->CurrentEventSystem() : nullptr;
}

void EventSystem::Enabled() {
    World::Current().System<InputSystem>().Add(*this);
}

void EventSystem::Disabled() {
    World::Current().System<InputSystem>().Remove(*this);
}

bool EventSystem::IsPointerOverUI() const {
    return IsPointerOverUI(0);
}

bool EventSystem::IsPointerOverUI(int32_t pointerId) const {
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end())
        return false;
    const Pointer& p = it->second;
    // A lifted finger keeps its record in the map but is no longer anywhere, whereas a mouse still
    // hovers when no button is down.
    if (!p.pressed && !p.data.IsMouse)
        return false;
    // Raycasts again at the last known position instead of reading PointerEnter, so UI that
    // appeared or vanished under a still pointer is taken into account.
    return UiRaycaster::Raycast(p.data.Position) != nullptr;
}

engine::GameObject* EventSystem::CurrentSelectedGameObject() const {
    return UiSelection::Current().Selected();
}

void EventSystem::SetSelectedGameObject(engine::GameObject* object) {
    UiSelection::Current().Select(object);
}

// The pointer's own id is left out, so a repeated down of the same finger passes and Process can
// cancel the earlier press. Mouse presses do not block a finger.
bool EventSystem::MultiTouchAllowsDown(int32_t pointerId) const {
    if (Input::MultiTouchEnabled())
        return true;
    for (const auto& [id, p] : m_pointers) {
        if (id != pointerId && p.pressed && !p.data.IsMouse)
            return false;
    }
    return true;
}

bool EventSystem::CapturePointer(int32_t pointerId, engine::GameObject& object) {
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end() || !it->second.pressed)
        return false;
    PointerEventData& d = it->second.data;
    engine::GameObject* former = d.PointerCapture.Get();
    if (former == &object)
        return true;
    // Set before any handler runs: ExitFormerHolder gives up while the holder it is asked about is
    // still the capture.
    d.PointerCapture = &object;
    engine::GameObject* drag = d.PointerDrag.Get();
    if (drag != &object) {
        // The old drag object hears OnEndDrag while PointerDrag still names it; only then does the
        // field move and the new object hear OnBeginDrag. With no drag running, both calls are
        // skipped and HandleDrag begins the drag on the new object once the threshold is passed.
        if (d.Dragging && drag) {
            ExecuteEvents::Execute<IEndDragHandler>(drag, "OnEndDrag",
                                                    [&](IEndDragHandler& h) { h.OnEndDrag(d); });
        }
        d.PointerDrag = &object;
        if (d.Dragging) {
            ExecuteEvents::Execute<IBeginDragHandler>(
                &object, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        }
    }
    if (former)
        ExitFormerHolder(d, former);
    return true;
}

void EventSystem::ExitFormerHolder(PointerEventData& d, engine::GameObject* holder) {
    if (holder == d.PointerCapture.Get())
        return;
    // The pointer is still on the holder when the entered object is the holder or lies inside it.
    // No exit is due then, and a later HandleEnterExit sends it in the normal way.
    if (engine::GameObject* over = d.PointerEnter.Get(); over && IsSelfOrAncestor(*holder, *over))
        return;
    auto hovered =
        std::find_if(d.Hovered.begin(), d.Hovered.end(),
                     [&](const Ref<engine::GameObject>& h) { return h.Get() == holder; });
    // An object missing from Hovered has no outstanding enter, so an exit would be unpaired. That
    // happens when an object captured the pointer without being under it.
    if (hovered == d.Hovered.end())
        return;
    // Removed before the call, so a nested capture change made by the handler cannot send the same
    // exit twice.
    d.Hovered.erase(hovered);
    ExecuteEvents::Execute<IPointerExitHandler>(
        holder, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
}

// The result points into the map's own record, so it shows later changes as events are processed.
// Map nodes do not move when other pointers are added.
const PointerEventData* EventSystem::PointerData(int32_t pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : &it->second.data;
}

// Creates the record on first sight. References to it stay valid while handlers run, since
// std::map insertions leave existing elements in place.
EventSystem::Pointer& EventSystem::PointerFor(int32_t id, bool isMouse) {
    Pointer& p = m_pointers[id];
    p.data.PointerId = id;
    p.data.IsMouse = isMouse;
    return p;
}

void EventSystem::Process(const std::vector<InputEvent>& events) {
    using Kind = InputEvent::Kind;
    for (const InputEvent& e : events) {
        // Tested before each event because a handler of the previous one may have destroyed this
        // event system.
        if (!IsAlive())
            return;
        switch (e.kind) {
            case Kind::PointerDown: {
                // A refused finger never becomes pressed, so its later moves and its release are
                // dropped by the `pressed` tests below.
                if (!e.isMouse && !MultiTouchAllowsDown(e.pointerId))
                    break;
                Pointer& p = PointerFor(e.pointerId, e.isMouse);
                // A second down without a release in between first cancels the old press at its
                // last position, so its targets get their OnPointerUp and OnEndDrag but no click.
                if (p.pressed)
                    HandleUp(p, p.data.Position, true);
                HandleDown(p, e.position);
                break;
            }
            case Kind::PointerMove: {
                Pointer& p = PointerFor(e.pointerId, e.isMouse);
                if (p.pressed || e.isMouse)
                    HandleMove(p, e.position);
                break;
            }
            case Kind::PointerUp:
            case Kind::PointerCancel: {
                auto it = m_pointers.find(e.pointerId);
                if (it != m_pointers.end() && it->second.pressed)
                    HandleUp(it->second, e.position, e.kind == Kind::PointerCancel);
                break;
            }
            case Kind::KeyDown:
                if (e.key == KeyCode::Return) {
                    // The selection is looked up anew for each key or text event, so text that
                    // follows a press in the same batch goes to whatever that press left selected.
                    ExecuteEvents::Execute<ITextInputHandler>(
                        CurrentSelectedGameObject(), "OnSubmitKey",
                        [](ITextInputHandler& h) { h.OnSubmitKey(); });
                } else if (const std::optional<EditKey> edit = ToEditKey(e)) {
                    ExecuteEvents::Execute<ITextInputHandler>(
                        CurrentSelectedGameObject(), "OnEditKey",
                        [&](ITextInputHandler& h) { h.OnEditKey(*edit, e.shift); });
                }
                break;
            case Kind::Scroll: {
                // The wheel moves the stored position without sending enter or exit; the next move
                // measures its Delta from here.
                Pointer& p = PointerFor(e.pointerId, true);
                p.data.Position = e.position;
                p.data.ScrollDelta = e.scroll;
                ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
                    HitTest(e.position), "OnScroll",
                    [&](IScrollHandler& h) { h.OnScroll(p.data); });
                // Cleared so that later events of this pointer do not carry an old wheel step.
                p.data.ScrollDelta = {};
                break;
            }
            case Kind::Text:
                ExecuteEvents::Execute<ITextInputHandler>(
                    CurrentSelectedGameObject(), "OnTextInput",
                    [&](ITextInputHandler& h) { h.OnTextInput(e.text); });
                break;
        }
    }
}

void EventSystem::ClearSelectionUnlessPressedOn(engine::GameObject* hit) {
    engine::GameObject* selected = CurrentSelectedGameObject();
    if (!selected)
        return;
    // The press counts as inside the selection when the nearest ISelectHandler from the hit upward
    // is the selected object, as with a press on a label inside a selected field. A press on empty
    // space or on another selectable clears it.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected)
        SetSelectedGameObject(nullptr);
}

void EventSystem::HandleDown(Pointer& p, Vector2 position) {
    PointerEventData& d = p.data;
    // Pressed is set and the old capture dropped before any handler runs: CapturePointer refuses
    // an unpressed pointer, and an enter or down handler may call it.
    p.pressed = true;
    d.IsPressed = true;
    d.PointerCapture = nullptr;
    // Must be computed before Position is overwritten in the next step.
    d.Delta = position - d.Position;
    d.Position = position;
    d.PressPosition = position;
    d.EligibleForClick = true;
    d.Dragging = false;

    engine::GameObject* hit = HitTest(position);
    d.PointerCurrentRaycast = hit;
    HandleEnterExit(d, hit);
    // Runs before OnPointerDown, so a selection made by a down handler is not cleared by its own
    // press.
    ClearSelectionUnlessPressedOn(hit);

    engine::GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    if (!pressed)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    const double now = Time::UnscaledTime();
    // Presses on one object at 1.0, 1.2 and 1.4 seconds count 1, 2, 3, since each is compared with
    // the one before it; another at 2.0 starts again at 1. The null test keeps two presses on
    // empty space from matching each other.
    if (pressed && pressed == p.lastPress.Get() && now - d.ClickTime < kDoubleClickSeconds)
        ++d.ClickCount;
    else
        d.ClickCount = 1;
    d.ClickTime = now;
    p.lastPress = pressed;

    d.PointerPress = pressed;
    d.RawPointerPress = hit;
    // An object that took the pointer in its enter or down keeps it.
    if (!d.PointerCapture)
        d.PointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        d.PointerDrag.Get(), "OnInitializePotentialDrag",
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::HandleMove(Pointer& p, Vector2 position) {
    PointerEventData& d = p.data;
    d.Delta = position - d.Position;
    d.Position = position;
    engine::GameObject* hit = HitTest(position);
    d.PointerCurrentRaycast = hit;
    // Hovering is settled before the drag, so OnDrag handlers see the current PointerEnter and
    // Hovered.
    HandleEnterExit(d, hit);
    if (p.pressed)
        HandleDrag(p);
}

void EventSystem::HandleDrag(Pointer& p) {
    PointerEventData& d = p.data;
    engine::GameObject* drag = d.PointerDrag.Get();
    if (!drag)
        return;
    // The comparison is strict. With the default threshold of 10, a move from (0, 0) to (6, 8)
    // covers exactly 10 and starts nothing, while (6, 9) covers about 10.8 and begins the drag.
    if (!d.Dragging &&
        Distance(d.Position, d.PressPosition) > static_cast<float>(m_dragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, "OnBeginDrag",
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.Dragging = true;
        // The drag's object holds the pointer from now on, unless one
        // already does.
        if (!d.PointerCapture && d.PointerDrag)
            d.PointerCapture = d.PointerDrag;
    }
    if (!d.Dragging)
        return;
    // A drag taken by another object ends the press: the press target is
    // released now and cannot click.
    if (engine::GameObject* press = d.PointerPress.Get(); press && press != d.PointerDrag.Get()) {
        // A button inside a draggable list is the typical case: the list takes the drag and the
        // button is let go. Clearing PointerPress afterwards makes this happen once per press. An
        // object that is both press and drag target stays eligible for a click.
        ExecuteEvents::Execute<IPointerUpHandler>(press, "OnPointerUp",
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.EligibleForClick = false;
        d.PointerPress = nullptr;
        d.RawPointerPress = nullptr;
    }
    // PointerDrag is read again because OnBeginDrag or OnPointerUp may have passed the pointer to
    // another object.
    ExecuteEvents::Execute<IDragHandler>(d.PointerDrag.Get(), "OnDrag",
                                         [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::HandleUp(Pointer& p, Vector2 position, bool canceled) {
    PointerEventData& d = p.data;
    // A release away from the last position is first played as a move, so it can still begin a
    // drag, and thereby lose the click, before the release is handled.
    if (position != d.Position)
        HandleMove(p, position);
    engine::GameObject* hit = HitTest(position);
    d.PointerCurrentRaycast = hit;

    ExecuteEvents::Execute<IPointerUpHandler>(d.PointerPress.Get(), "OnPointerUp",
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    engine::GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    engine::GameObject* press = d.PointerPress.Get();
    // Press and release need not hit the same graphic: going down on a button's label and up on
    // its icon both resolve to the button. A cancel suppresses only this click; the drop and end
    // of a running drag still follow.
    if (!canceled && press && press == clickHandler && d.EligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.Dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, "OnDrop",
                                                      [&](IDropHandler& h) { h.OnDrop(d); });
        ExecuteEvents::Execute<IEndDragHandler>(d.PointerDrag.Get(), "OnEndDrag",
                                                [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }

    // The press state is cleared after the handlers above, which read it, and before the exits
    // below.
    p.pressed = false;
    d.IsPressed = false;
    d.EligibleForClick = false;
    d.PointerPress = nullptr;
    d.RawPointerPress = nullptr;
    d.PointerDrag = nullptr;
    d.Dragging = false;
    // The holder is remembered and the capture dropped first, because both exit paths below spare
    // the current holder.
    engine::GameObject* holder = d.PointerCapture.Get();
    d.PointerCapture = nullptr;

    if (d.IsMouse) {
        if (holder)
            ExitFormerHolder(d, holder);
        if (hit != d.PointerEnter.Get())
            HandleEnterExit(d, hit);
    } else {
        // A lifted finger hovers over nothing, so everything it entered, the former holder
        // included, gets its exit.
        HandleEnterExit(d, nullptr);
        d.PointerCurrentRaycast = nullptr;
    }
}

void EventSystem::HandleEnterExit(PointerEventData& d, engine::GameObject* newEnter) {
    auto exit = [&](engine::GameObject* object) {
        ExecuteEvents::Execute<IPointerExitHandler>(
            object, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    };
    auto enter = [&](engine::GameObject* object) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            object, "OnPointerEnter", [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    };

    // The object holding the pointer stays hovered until the release.
    engine::GameObject* holder = d.PointerCapture.Get();
    // Keeps enters and exits paired: a holder whose exit was withheld is still listed, so
    // returning to it sends no second enter.
    auto isHovered = [&](const engine::GameObject* object) {
        return std::any_of(d.Hovered.begin(), d.Hovered.end(),
                           [&](const Ref<engine::GameObject>& h) { return h.Get() == object; });
    };

    // With no new target, or no resolvable old one, there is no pair of chains to compare, so the
    // hovered list itself says who is owed an exit.
    if (!newEnter || !d.PointerEnter) {
        // The list is moved out because an exit handler can change d.Hovered through
        // CapturePointer while the loop runs.
        std::vector<Ref<engine::GameObject>> hovered = std::move(d.Hovered);
        d.Hovered.clear();
        // Innermost first, as a walk up from the old target would go.
        std::stable_sort(hovered.begin(), hovered.end(), [](const auto& a, const auto& b) {
            return Depth(a.Get()) > Depth(b.Get());
        });
        for (const Ref<engine::GameObject>& h : hovered) {
            if (holder && h.Get() == holder)
                d.Hovered.push_back(h);
            else
                exit(h.Get());
        }
        if (!newEnter) {
            d.PointerEnter = nullptr;
            return;
        }
    }
    if (d.PointerEnter.Get() == newEnter)
        return;

    engine::GameObject* old = d.PointerEnter.Get();
    // Moving from A to B inside one Panel exits A and enters B, and Panel hears nothing. Moving
    // from Panel to its child A exits nothing, because the walk stops at Panel at once.
    engine::GameObject* common = CommonRoot(old, newEnter);
    if (old) {
        for (engine::Transform* t = &old->Transform(); t; t = t->Parent()) {
            engine::GameObject* object = &t->GameObject();
            if (object == common)
                break;
            // Only the holder is skipped; its ancestors below the common root still get their
            // exits.
            if (object == holder)
                continue;
            exit(object);
            std::erase_if(d.Hovered,
                          [&](const Ref<engine::GameObject>& h) { return h.Get() == object; });
        }
    }
    d.PointerEnter = newEnter;
    // The chain is collected before any enter call, so a handler that reparents objects cannot
    // derail the walk.
    std::vector<engine::GameObject*> chain;
    for (engine::Transform* t = &newEnter->Transform(); t; t = t->Parent()) {
        if (&t->GameObject() == common)
            break;
        chain.push_back(&t->GameObject());
    }
    for (engine::GameObject* object : chain) {
        // An enter handler earlier in the chain may have destroyed this object.
        if (!object->IsAlive() || isHovered(object))
            continue;
        enter(object);
        d.Hovered.emplace_back(object);
    }
}

}  // namespace engine
