#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

// Restores JSON that the server carried inside a socket parameter, where
// ",", "{" and "}" cannot appear (the message text has no escaping).
class SocketCommUtils {
public:
    SocketCommUtils() = delete;

    // A copy of text with every "~" turned into ",", "(" into "{" and ")" into
    // "}"; everything else ("[", "]", ":", quotes) is copied unchanged. A
    // parenthesis inside a JSON string value is turned as well. Parsing the
    // result is the caller's business.
    static std::string ConvertSocketJsonToActualJson(std::string_view text);

    // The characters of ConvertSocketJsonToActualJson(text), turned as they
    // are read instead of copied first: a JSON parser reads the restored
    // text from [SocketJsonIterator(text.begin()), SocketJsonIterator(text.end())).
    class SocketJsonIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = char;

        SocketJsonIterator() = default;
        explicit SocketJsonIterator(std::string_view::const_iterator at) : m_at(at) {}

        char operator*() const { return Turned(*m_at); }
        SocketJsonIterator& operator++() {
            ++m_at;
            return *this;
        }
        SocketJsonIterator operator++(int) {
            SocketJsonIterator before = *this;
            ++m_at;
            return before;
        }
        friend bool operator==(const SocketJsonIterator& a, const SocketJsonIterator& b) {
            return a.m_at == b.m_at;
        }

    private:
        std::string_view::const_iterator m_at{};
    };

    // The character c stands for in restored JSON.
    static constexpr char Turned(char c) {
        return c == '~' ? ',' : c == '(' ? '{' : c == ')' ? '}' : c;
    }
};
