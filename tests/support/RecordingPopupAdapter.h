#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/contract/IPopupGameAdapter.h"

// A popup adapter that records ShowLoading, CloseLoading, ShowOverlay and
// ShowErrorPopup in order (`calls`, with each overlay's and error popup's
// arguments) and, for an error popup, runs the callback the test chose (the
// action, the close, or neither). An overlay is what `makeOverlay` builds
// for its content, else `overlay` (null unless the test sets one).
// Header-only.
class RecordingPopupAdapter : public IPopupGameAdapter {
public:
    enum class Choice { None, Action, Close };
    struct Overlay {
        std::string title;
        bool showCloseButton = false;
        engine::GameObject* content = nullptr;
        QuarloPopupAddMode addMode{};
        std::optional<bool> darken;
        std::optional<bool> block;
    };
    struct ErrorPopup {
        bool isNetworkError = false;
        std::string message;
        bool hasActionButton = false;
    };

    std::vector<std::string> calls;
    std::vector<Overlay> overlays;
    std::vector<ErrorPopup> errorPopups;
    // Decisions for the next error popups, first used first; then Choice::None.
    std::vector<Choice> choices;
    IQuarloPopupRef* overlay = nullptr;
    std::function<IQuarloPopupRef*(engine::GameObject* content)> makeOverlay;

    IQuarloPopupRef* ShowOverlay(const std::string& title, bool showCloseButton,
                                 engine::GameObject* content, QuarloPopupAddMode addMode,
                                 std::optional<bool> darken, std::optional<bool> block) override {
        calls.push_back("ShowOverlay");
        overlays.push_back({title, showCloseButton, content, addMode, darken, block});
        return makeOverlay ? makeOverlay(content) : overlay;
    }
    engine::Task<IQuarloPopupRef*> ShowOverlay(engine::GameObject*, QuarloPopupAddMode,
                                               std::optional<bool>, std::optional<bool>) override {
        calls.push_back("ShowOverlay");
        co_return overlay;
    }
    std::function<void(float)> ShowLoading() override {
        calls.push_back("ShowLoading");
        return nullptr;
    }
    void CloseLoading() override { calls.push_back("CloseLoading"); }
    void ShowErrorPopup(bool isNetworkError, const std::string& message, const std::string&,
                        bool hasActionButton, std::function<void()> action,
                        std::function<void()> close, bool) override {
        calls.push_back("ShowErrorPopup");
        errorPopups.push_back({isNetworkError, message, hasActionButton});
        Choice choice = Choice::None;
        if (!choices.empty()) {
            choice = choices.front();
            choices.erase(choices.begin());
        }
        if (choice == Choice::Action && action)
            action();
        else if (choice == Choice::Close && close)
            close();
    }
    void RemoveAllPopups() override { calls.push_back("RemoveAllPopups"); }
    engine::Task<engine::GameObject*> CreatePopup(std::string key, QuarloPopupAddMode, bool,
                                                  bool) override {
        calls.push_back("CreatePopup " + key);
        co_return nullptr;
    }
    engine::Task<void> LoadSceneTransition(std::string key) override {
        calls.push_back("LoadSceneTransition " + key);
        co_return;
    }
};
