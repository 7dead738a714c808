#pragma once

#include <optional>
#include <string>

// The generic popups' texts given as localisation terms: a term becomes its
// translation in the current language. Before localisation is set up the
// term is shown as it is. Main thread only.
class PopupTerms {
public:
    PopupTerms() = delete;

    static std::string Translate(const std::string& term);
    // nullopt stays nullopt (a text the popup leaves as it is).
    static std::optional<std::string> Translate(const std::optional<std::string>& term);
};
