#pragma once

#include <chrono>
#include <thread>

// Polls a condition with 1 ms real pauses until it holds or the real time-out
// passes; returns whether it held. For tests whose other side runs on its own
// thread.
template <typename Predicate>
bool PollUntil(Predicate predicate, std::chrono::milliseconds realTimeout) {
    const auto deadline = std::chrono::steady_clock::now() + realTimeout;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
