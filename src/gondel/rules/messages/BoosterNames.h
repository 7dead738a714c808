#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"

// The booster codes a turn message allows, kept as the message's own text.
// The lists hold a few short codes, so the text stays in the string's inline
// buffer: reading a turn costs no allocation for them, where a list of
// strings cost one on every "G3", "S1" and "G8".
class BoosterNames {
public:
    BoosterNames() = default;
    // The codes of text between separators; a blank text gives no codes.
    BoosterNames(std::string_view text, char separator)
        : m_text(engine::IsBlank(text) ? std::string_view{} : text), m_separator(separator) {}

    bool Empty() const { return m_text.empty(); }

    // Every code, blanks between two separators included.
    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        if (m_text.empty())
            return items;
        std::string_view rest = m_text;
        while (true) {
            const std::size_t at = rest.find(m_separator);
            items.emplace_back(rest.substr(0, at));
            if (at == std::string_view::npos)
                return items;
            rest.remove_prefix(at + 1);
        }
    }

private:
    std::string m_text;
    char m_separator = ',';
};
