#pragma once

#include <string>
#include <utility>

// One engine error the developer error box holds: the log text and its
// stack trace.
class ErrorMessage {
public:
    ErrorMessage(std::string primaryMessage, std::string secondaryMessage)
        : m_primary(std::move(primaryMessage)), m_secondary(std::move(secondaryMessage)) {}

    const std::string& PrimaryMessage() const { return m_primary; }
    const std::string& SecondaryMessage() const { return m_secondary; }

private:
    std::string m_primary;
    std::string m_secondary;
};
