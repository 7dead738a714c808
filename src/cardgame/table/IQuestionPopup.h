#pragma once

#include <string>

#include "engine/events/Event.h"

// A question popup as the match's steps use it (the resign question): four
// texts, an accept and a decline event, and its close.
class IQuestionPopup {
public:
    virtual ~IQuestionPopup() = default;

    virtual void UpdateView(const std::string& textForTitle, const std::string& popupMessage,
                            const std::string& approveBtnText,
                            const std::string& cancelBtnText) = 0;
    virtual engine::Event<>& OnAcceptPressed() = 0;
    virtual engine::Event<>& OnDeclinePressed() = 0;
    // As a press of the close button: neither event.
    virtual void Close() = 0;
};
