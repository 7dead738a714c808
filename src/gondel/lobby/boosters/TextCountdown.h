#pragma once

#include <cstdint>

namespace engine {
class Text;
}

// A countdown of seconds written without days ("01:15") into a text, counted
// down by whatever time the owner hands it. The text is formatted only when
// the whole seconds it shows change, so a frame between two changes makes
// no text and allocates nothing. A value type; main thread only.
class TextCountdown {
public:
    // Starts from seconds (in double: a duration of days loses no second
    // to float rounding).
    void Start(int64_t seconds);
    void Stop() { m_running = false; }
    bool Running() const { return m_running; }
    void Advance(double seconds) { m_remaining -= seconds; }
    // While time is left: writes it into text (when given and its whole
    // seconds changed) and answers true. Without time left: false.
    bool Show(engine::Text* text);

private:
    double m_remaining = 0;
    int64_t m_shownSeconds = -1;
    bool m_running = false;
};
