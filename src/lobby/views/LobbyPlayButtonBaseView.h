#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Text;
}
struct LobbyTableModel;

// A play button of the lobby, aimed at the highest table the player may
// enter. When it first starts it takes the click of the button's double-click
// protection on its object (other run-time listeners dropped) and takes its
// table from the tables controller: at once when the lobby data is there,
// else when it is parsed. Subclasses say what a press does (ButtonClicked)
// and how a match is entered (EnterGame). An offline run has no lobby data
// and so no table for it: there the button hides itself as it is made, and
// never starts. Main thread only.
class LobbyPlayButtonBaseView : public engine::Component {
public:
    static constexpr const char* PLAY_BUTTON_CLICKED_SOUND = "PlayButtonClicked";

    // Set in the template.
    bool _showEntryCost = false;
    engine::Ref<engine::Text> _entryCostText;

    // The table the button plays; null before the lobby data or when the
    // player may enter no table.
    std::shared_ptr<LobbyTableModel> _tableModel;

    // Stops waiting for the lobby data and aims at the highest table the
    // player may enter (special tables left out as ShouldIgnoreSpecialTables
    // says).
    virtual void Initialize();
    virtual void PlayClickSoundEffect();
    virtual void ButtonClicked() = 0;
    virtual void EnterGame() = 0;
    virtual bool ShouldIgnoreSpecialTables() const { return true; }

    // The translation of term, or fallback when it is missing or empty.
    static std::string TranslationOr(std::string_view term, const char* fallback);

protected:
    // Subclasses that override it call it first.
    void Created() override;
    void Start() override;
    // True with a table; else an Error line naming the button, for presses
    // that would start a match without one.
    bool HasTableToPlay(const char* who) const;

private:
    engine::ScopedSubscription m_lobbyDataWait;
};
