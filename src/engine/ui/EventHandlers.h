#pragma once

#include <string>

namespace engine {

struct PointerEventData;

// The pointer handler interfaces. A component implements the ones it wants;
// the event system calls them on the main thread (see EventSystem for the
// routing rules). Each call is guarded: an exception is logged and the
// routing goes on. Kept together because each is a single hook.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// A drag released over an object: the dragged object is data.PointerDrag.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};

// The mouse wheel over an object (data.ScrollDelta).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

// Selection: the event system keeps one selected object (the last pressed
// selectable, or a focused input field); these hear it change.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// The editing commands the keyboard gives a focused text field.
enum class EditKey { Left, Right, Home, End, Backspace, Delete, SelectAll, Copy, Cut, Paste };

// Keyboard input for the selected object (an input field that has focus).
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    // Typed text, UTF-8.
    virtual void OnTextInput(const std::string& text) = 0;
    // Enter (Return) was pressed.
    virtual void OnSubmitKey() = 0;
    // An editing key; `extend` (Shift) grows the selection as the caret moves.
    virtual void OnEditKey(EditKey key, bool extend) {
        (void)key;
        (void)extend;
    }
};

}  // namespace engine
