#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/contract/IPopupGameAdapter.h"

// A popup adapter that records ShowLoading, CloseLoading, ShowOverlay and
// ShowErrorPopup in order and, for an error popup, runs the callback the
// test chose (the action, the close, or neither). Overlays answer `overlay`
// (null unless the test sets one). Header-only.
class RecordingPopupAdapter : public IPopupGameAdapter {
public:
    enum class Choice { None, Action, Close };
    struct ErrorPopup {
        bool isNetworkError = false;
        std::string message;
        bool hasActionButton = false;
    };

    std::vector<std::string> calls;
    std::vector<ErrorPopup> errorPopups;
    std::vector<engine::GameObject*> overlayContents;
    // Decisions for the next error popups, first used first; then `Choice::None`.
    std::vector<Choice> choices;
    IQuarloPopupRef* overlay = nullptr;
    // Called with each overlay's content before the handle is answered.
    std::function<void(engine::GameObject*)> onOverlay;

    IQuarloPopupRef* ShowOverlay(const std::string&, bool, engine::GameObject* content,
                                 QuarloPopupAddMode, std::optional<bool>,
                                 std::optional<bool>) override {
        calls.push_back("ShowOverlay");
        overlayContents.push_back(content);
        if (onOverlay)
            onOverlay(content);
        return overlay;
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
};
