#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace engine {

// The pixel layouts a decoded texture can hold, byte by byte in memory:
// R, G, B, A for RGBA32 and R, G, B for RGB24.
enum class TextureFormat { RGBA32, RGB24 };

// A texture. Two kinds exist:
// - a record of an image file (catalogue entries, resources): File() names
//   the file, which the renderer decodes itself; it has no pixels here and
//   Width()/Height() are 0;
// - a decoded image (ImageCodec::Decode, bundles, the content host): Width,
//   Height, Format and tightly packed rows of pixels, top row first.
// A decoded texture's pixels can be dropped with MarkNonReadable once they
// are no longer needed on the CPU; its size and format stay. A plain value;
// copying copies the pixels.
class Texture {
public:
    static constexpr const char* TypeName = "Texture";

    explicit Texture(std::filesystem::path file) : m_file(std::move(file)) {}
    // A decoded image. `pixels` must hold width * height * BytesPerPixel
    // bytes; a buffer of another size (or a size below 1) gives an empty,
    // non-readable texture of size 0 x 0.
    Texture(int32_t width, int32_t height, TextureFormat format, std::vector<uint8_t> pixels);

    // The image file of a record; empty for a decoded texture.
    const std::filesystem::path& File() const { return m_file; }

    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    TextureFormat Format() const { return m_format; }
    static std::size_t BytesPerPixel(TextureFormat format) {
        return format == TextureFormat::RGBA32 ? 4 : 3;
    }

    // Whether the pixels are held here (false for records and after
    // MarkNonReadable).
    bool IsReadable() const { return m_readable; }
    // The pixels (empty when not readable).
    const std::vector<uint8_t>& Pixels() const { return m_pixels; }
    // Frees the pixels; Width, Height and Format stay. Cannot be undone.
    void MarkNonReadable();
    // Changes the pixels to `format` (RGB24 drops alpha; RGBA32 adds an
    // opaque alpha). True when the texture is then in that format; false,
    // with nothing changed, when it is not readable.
    bool ConvertTo(TextureFormat format);

private:
    std::filesystem::path m_file;
    int32_t m_width = 0;
    int32_t m_height = 0;
    TextureFormat m_format = TextureFormat::RGBA32;
    std::vector<uint8_t> m_pixels;
    bool m_readable = false;
};

}  // namespace engine
