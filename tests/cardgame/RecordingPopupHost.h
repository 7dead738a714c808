/*
 * Writes popup removal, popup creation and scene transition requests as text lines into a list the
 * test supplies, while overlay, loading and error requests leave no line. Popup creation yields
 * null, and a transition stays pending until the test completes it.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/contract/IPopupGameAdapter.h"

// A popup host that records what the framework asks of it; its transition
// completes when the test says so.
class RecordingPopupHost : public IPopupGameAdapter {
public:
    IQuarloPopupRef* ShowOverlay(const std::string&, bool, engine::GameObject*, QuarloPopupAddMode,
                                 std::optional<bool>, std::optional<bool>) override {
        return nullptr;
    }
    engine::Task<IQuarloPopupRef*> ShowOverlay(engine::GameObject*, QuarloPopupAddMode,
                                               std::optional<bool>, std::optional<bool>) override {
        co_return nullptr;
    }
    // The returned function is empty, so a caller has to test it before use; invoking it would
    // throw std::bad_function_call.
    std::function<void(float)> ShowLoading() override { return {}; }
    void CloseLoading() override {}
    void ShowErrorPopup(bool, const std::string&, const std::string&, bool, std::function<void()>,
                        std::function<void()>, bool) override {}
    void RemoveAllPopups() override { calls->push_back("RemoveAllPopups"); }
    engine::Task<engine::GameObject*> CreatePopup(std::string key, QuarloPopupAddMode addMode, bool,
                                                  bool) override {
        calls->push_back("CreatePopup " + key);
        popupModes.push_back(addMode);
        co_return nullptr;
    }
    // The line is written before the wait, so a test can see the request while the transition is
    // still pending.
    engine::Task<void> LoadSceneTransition(std::string key) override {
        calls->push_back("LoadSceneTransition " + key);
        co_await transition.Task();
    }

    // Borrowed, not owned: it must point at a live list before a recorded request runs, because
    // they write through it unchecked.
    std::vector<std::string>* calls = nullptr;
    // The add mode of each CreatePopup, in order.
    std::vector<QuarloPopupAddMode> popupModes;
    engine::TaskCompletionSource<void> transition;
};
