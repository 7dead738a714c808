#pragma once

#include <filesystem>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Glyph metrics from font files through SDL2_ttf, the same headless and in a
// window, so layout numbers agree everywhere. Fonts are opened on first use
// at each pixel size and kept for the process. A bold face uses the
// family's "-Bold" file next to the regular one when it exists (looked for
// once per file, on first use), else SDL2_ttf's synthetic bold.
//
// When a font file cannot be opened the metrics fall back to a fixed 0.6 em
// advance per code point and a 1.2 em line, with one Warn per file. Sizes
// are rounded and clamped to 1..1024 pixels. Main thread only.
class FontMetrics {
public:
    // The default face, DejaVu Sans.
    static const std::filesystem::path& DefaultFontFile();

    // The horizontal advance of one code point, in pixels.
    static float Advance(const std::filesystem::path& file, float size, bool bold, bool italic,
                         char32_t codePoint);
    // The distance between baselines of consecutive lines, in pixels.
    static float LineHeight(const std::filesystem::path& file, float size, bool bold, bool italic);
    // Whether the file opens (no fallback metrics).
    static bool Available(const std::filesystem::path& file);

    // The open face at a pixel size (clamped to 1..1024), chosen as above, or
    // nullptr (after the one Warn) when the file cannot be opened. The font
    // stays owned by this cache for the process, so the renderer draws with
    // exactly the faces that layout measured.
    static TTF_Font* OpenFont(const std::filesystem::path& file, int pixels, bool bold,
                              bool italic);
};

}  // namespace engine
