#pragma once

#include <string>
#include <utility>

// The header and body of one local notification.
struct NotificationText {
    std::string Header;
    std::string Body;

    NotificationText() = default;
    NotificationText(std::string header, std::string body)
        : Header(std::move(header)), Body(std::move(body)) {}
};
