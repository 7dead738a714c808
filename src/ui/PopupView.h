#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/contract/IQuarloPopupRef.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// What the popups manager finds a popup by.
class IPopupView {
public:
    virtual ~IPopupView() = default;
    // The popup's own engine object.
    virtual engine::GameObject* PopupObject() const = 0;

protected:
    IPopupView() = default;
};

// The base of every popup. Enabled (made the visible popup of the queue), it
// plays a light haptic, "OpenPopup" and its "Entry" trigger; closed, it plays
// "ClosePopup", its "Exit" trigger, runs AfterClose and hands itself back to
// the popups manager, which destroys it. The four flags tell the queue how
// to darken and block the screen behind it. A popup closes once: presses
// after the close flow began do nothing. Its flows are owned by it
// (Component::Run), so a popup destroyed meanwhile never resumes them. Main
// thread only.
class PopupView : public engine::Component, public IPopupView, public IQuarloPopupRef {
public:
    static constexpr const char* ANIM_ENTRY = "Entry";
    static constexpr const char* ANIM_EXIT = "Exit";
    static constexpr float LOBBY_UI_ANIM_WAITING = 0.13f;

    engine::GameObject* PopupObject() const override;
    // As a press of the close button.
    void Close() override;
    engine::GameObject* RootObject() const override;
    // Haptic, "ClosePopup", then the close flow (not awaited). Subclasses run
    // their own logic first, then call this; it does nothing once closing.
    virtual void CloseButtonPressed();
    virtual engine::Task<void> OpenPopupAnimation();
    virtual engine::Task<void> ClosePopupAnimation();
    // Last-popup event, exit animation, AfterClose, then the manager's
    // ClosePopup. A failure inside ends the flow quietly.
    virtual engine::Task<void> CloseFlow();
    // The registered manager's ClosePopup(this); nothing without one.
    virtual void CallClosePopupMethod();
    // The name of the popup's object.
    virtual std::string Name() const;

    virtual bool Darken() const { return darken; }
    virtual void SetDarken(bool value) { darken = value; }
    virtual bool Block() const { return block; }
    virtual void SetBlock(bool value) { block = value; }
    virtual bool CloseOnClickOutsideView() const { return closeOnClickOutsideView; }
    virtual void SetCloseOnClickOutsideView(bool value) { closeOnClickOutsideView = value; }
    virtual bool ShowAbovePopupBelow() const { return showAbovePopupBelow; }
    virtual void SetShowAbovePopupBelow(bool value) { showAbovePopupBelow = value; }

    // Nothing in the base.
    void AddContent(engine::GameObject* content) override;
    engine::GameObject* Content() const override;
    virtual void SetContent(engine::GameObject* value);

    bool IsAnimating() const { return isAnimating; }
    // True once the close flow has been started.
    bool IsClosing() const { return m_closing; }

    std::function<void()> AfterClose;
    bool block = true;
    bool closeOnClickOutsideView = false;
    bool darken = false;
    bool isAnimating = false;
    bool showAbovePopupBelow = false;

protected:
    void Created() override;
    void Enabled() override;
    // The trigger the entry animation sets on the root animator.
    virtual std::string EntryTrigger() const { return ANIM_ENTRY; }

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> m_content;

private:
    engine::Task<void> OpenBody();
    engine::Task<void> CloseBody();
    engine::Task<void> CloseFlowBody();
    // The last frame's length (unscaled), then whether the popup may go on.
    engine::Task<bool> WaitFrameAndCheck(bool unscaled);

    bool m_closing = false;
};
