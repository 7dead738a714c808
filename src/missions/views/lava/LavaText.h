#pragma once

#include <initializer_list>
#include <string>

// The lava views' labels: "{0}", "{1}", ... in a format replaced by the
// texts in order; a placeholder without a text stays as written.
inline std::string LavaText(std::string format, std::initializer_list<std::string> texts) {
    std::size_t index = 0;
    for (const std::string& value : texts) {
        const std::string placeholder = "{" + std::to_string(index++) + "}";
        for (std::size_t at = format.find(placeholder); at != std::string::npos;
             at = format.find(placeholder, at + value.size()))
            format.replace(at, placeholder.size(), value);
    }
    return format;
}
