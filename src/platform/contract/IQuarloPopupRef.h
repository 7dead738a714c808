#pragma once

namespace engine {
class GameObject;
}

// The handle of a shown popup, as feature modules hold it: a popup view
// component implements it, so a holder keeps it as an
// engine::Ref<IQuarloPopupRef>, which reads null once the popup is gone.
// Main thread only.
class IQuarloPopupRef {
public:
    virtual ~IQuarloPopupRef() = default;

    // Closes the popup; its object is destroyed by the popup itself.
    virtual void Close() = 0;
    // Puts `content` (a scene object) into the popup's content area.
    virtual void AddContent(engine::GameObject* content) = 0;
    // The content scene object, or null when none was added.
    virtual engine::GameObject* Content() const = 0;
    // The popup's own root scene object (never null while the popup lives).
    virtual engine::GameObject* RootObject() const = 0;

protected:
    IQuarloPopupRef() = default;
    IQuarloPopupRef(const IQuarloPopupRef&) = default;
    IQuarloPopupRef& operator=(const IQuarloPopupRef&) = default;
};
