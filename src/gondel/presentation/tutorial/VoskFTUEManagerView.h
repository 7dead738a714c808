#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Lesson analytics of a tutorial scene, on the "Game" channel with the
// active scene's name: the lesson's start (when the component starts), each
// step with its number counted from 1, the lesson's end and the way back to
// the lobby, whose two buttons then load "Lobby" alone without waiting.
// Everything but the start is bound to animation events and buttons.
// Main thread only.
class VoskFTUEManagerView : public engine::Component {
public:
    static constexpr const char* START_LESSON = "FTUE_Start_Lesson";
    static constexpr const char* END_LESSON = "FTUE_End_Lesson";
    static constexpr const char* STEP = "FTUE_Step";
    static constexpr const char* BACK_TO_LOBBY = "FTUE_Back_To_Lobby";
    static constexpr const char* LOBBY_SCENE = "Lobby";

    void EventStartLesson();
    void EventEndLesson();
    // "StepIndex" is the next step's number, which then grows by one.
    void EventStep();
    // "StepIndex" is the next step's number, unchanged.
    void EventBackToLobby();
    void EndScreenContinueButtonClicked();
    void QuitButtonClicked();

    int32_t LessonStep() const { return lessonStep; }

protected:
    void Start() override;

private:
    void Send(const char* name, bool withStep);
    void BackToLobby();

    int32_t lessonStep = 1;
};
