#pragma once

#include <string>

namespace engine {

// The application's lifecycle as the game sees it: background and focus,
// quitting, the frame-rate target and the build version. Per world, main
// thread only.
class Application {
public:
    // Going to (true) or returning from (false) the background. Calls
    // ApplicationPause(paused) on every started component of an active
    // object, then OnApplicationPause on every world system (the key-value
    // store saves when going to the background); while paused, no frame runs
    // (Loop::Step does nothing), and real and wall time keep going. Setting
    // the current state again does nothing.
    static void SetPaused(bool paused);
    static bool IsPaused();
    // Focus gained or lost: ApplicationFocus(focused) on the same components.
    static void SetFocused(bool focused);
    static bool IsFocused();

    // Ends Loop::Run after the current frame. Shutdown then runs the
    // ApplicationQuit hooks, sets IsQuitting, destroys every scene, and last
    // calls the systems' OnShutdown (the key-value store saves).
    static void Quit();
    static bool IsQuitRequested();
    static bool IsQuitting();

    // Frames per second that Loop::Run paces itself to (60 by default); 0 or
    // less runs frames back to back.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    // The version the program was built as.
    static std::string Version();
};

// The per-world values behind Application.
struct ApplicationState {
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool quitting = false;
    int targetFrameRate = 60;
};

}  // namespace engine
