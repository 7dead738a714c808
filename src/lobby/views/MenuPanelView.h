#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
class Button;
class Image;
class VerticalLayoutGroup;
}  // namespace engine

// The lobby's side menu: a panel that slides in over the lobby (its "Entry"
// animator state and sound) and out again ("Exit"). While it is open a
// full-screen click block behind it catches taps, and its button closes the
// panel. A move requested while one runs is dropped, not queued, so two
// quick taps on the menu icon slide it in once. Every live panel is listed
// in Instances, so that the icon and the popups can reach them without a
// reference.
//
// Main thread only; each move is an owned flow, so a panel destroyed while
// it slides never resumes it.
class MenuPanelView : public engine::Component {
public:
    static constexpr const char* ICON_CLICKED_EVENT = "Side_menu:Icon_Clicked";
    static constexpr const char* CHEATS_LOAD_FAILED = "Failed to load cheats popup";

    // Starts MoveMenuPanel(true) / (false) on every live panel, not awaited.
    static void OpenAllMenuPanels();
    static void CloseAllMenuPanels();
    // The live panels, in creation order (valid for this frame).
    static std::vector<MenuPanelView*> Instances();

    void OpenMenuPanel() { MoveMenuPanel(true); }
    void CloseMenuPanel() { MoveMenuPanel(false); }
    // Slides the panel in or out unless a move runs (then nothing happens).
    virtual void MoveMenuPanel(bool shouldOpenMenuPanel);
    // The development cheats popup through the lobby's popup adapter; does
    // nothing in a build without the development tools.
    virtual void OnCheatsClick();

    bool IsCurrentlyAnimating() const { return _isCurrentlyAnimating; }
    // Whether the click block catches taps (the panel is open).
    bool CatchesTaps() const;

    // Template fields.
    engine::Ref<engine::Image> _menuClickBlock;
    engine::Ref<engine::VerticalLayoutGroup> _menuOptionsLayoutGroup;
    float _entryAnimationDuration = 0.5f;
    std::string _entrySound = "OpenPopup";
    std::string _entryAnimation = "Entry";
    float _exitAnimationDuration = 0.4f;
    std::string _exitSound = "ClosePopup";
    std::string _exitAnimation = "Exit";
    engine::Ref<engine::Button> _cheatsButton;
    std::string _cheatsKeyName;

    const std::vector<std::string> analyticsChannels = {"Development", "Lobby", "SideMenu"};

protected:
    void Created() override;
    void Destroyed() override;

private:
    engine::Task<void> Move(bool open);
    engine::Task<void> ShowCheats();
    void SetCatchTaps(bool on);

    engine::Ref<engine::Animator> _animator;
    bool _isCurrentlyAnimating = false;
};
