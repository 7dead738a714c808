#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A file's content as it was read: the bytes, and the same bytes as text.
class TextAsset {
public:
    static constexpr const char* TypeName = "TextAsset";

    explicit TextAsset(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    std::string_view Text() const {
        return {reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size()};
    }

private:
    std::vector<uint8_t> m_bytes;
};

}  // namespace engine
