/*
 * Holds decoded pixels whose buffer length matches width, height and format whenever m_readable is
 * true; the constructor establishes that, ConvertTo keeps it and MarkNonReadable ends it by
 * dropping the buffer.
 */
#include "engine/assets/Texture.h"

namespace engine {

Texture::Texture(int32_t width, int32_t height, TextureFormat format, std::vector<uint8_t> pixels)
    : m_format(format) {
    if (width < 1 || height < 1)
        return;
    // Widening before multiplying avoids int32_t overflow. A 2 x 2 RGB24 image needs 12 bytes.
    const std::size_t expected =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel(format);
    if (pixels.size() != expected)
        return;
    m_width = width;
    m_height = height;
    m_pixels = std::move(pixels);
    m_readable = true;
}

void Texture::MarkNonReadable() {
    m_readable = false;
    // clear() would empty the vector but keep its capacity; the swap releases the memory.
    std::vector<uint8_t>().swap(m_pixels);
}

bool Texture::ConvertTo(TextureFormat format) {
    if (!m_readable)
        return false;
    if (format == m_format)
        return true;
    const std::size_t count =
        static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    const std::size_t from = BytesPerPixel(m_format);
    const std::size_t to = BytesPerPixel(format);
    std::vector<uint8_t> converted(count * to);
    // From RGBA32 to RGB24, pixel 1 is read at offset 4 and written at offset 3.
    for (std::size_t i = 0; i < count; ++i) {
        const uint8_t* src = &m_pixels[i * from];
        uint8_t* dst = &converted[i * to];
        dst[0] = src[0];
        dst[1] = src[1];
        dst[2] = src[2];
        if (to == 4)
            dst[3] = 255;
    }
    m_pixels = std::move(converted);
    m_format = format;
    return true;
}

}  // namespace engine
