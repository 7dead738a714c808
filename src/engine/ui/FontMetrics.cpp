/*
 * Opens SDL2_ttf fonts on demand and turns their whole-pixel metrics into advances and line
 * heights for fractional sizes. Measuring, availability checks and OpenFont share one FontCache,
 * whose Open picks the face, looks it up by file, size and style, and stores the result, failures
 * included. SDL2_ttf is started by a lookup that misses and shut down by the cache's destructor.
 * Callers only borrow the font pointers and must not close them.
 */
#include "engine/ui/FontMetrics.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct FontKey {
    std::string file;
    int size;
    bool bold;
    bool italic;
};

// A key to look up without copying the file name.
struct FontKeyView {
    std::string_view file;
    int size;
    bool bold;
    bool italic;
};

// The is_transparent alias lets std::map::find take a FontKeyView, so a hit builds no std::string.
// Both key types go through the same Tie, which keeps lookups consistent with the stored order.
struct FontKeyLess {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        return Tie(a) < Tie(b);
    }

private:
    template <typename K>
    static std::tuple<std::string_view, int, bool, bool> Tie(const K& k) {
        return {k.file, k.size, k.bold, k.italic};
    }
};

class FontCache {
public:
    ~FontCache() {
        // Fonts have to be closed before TTF_Quit. Null entries are remembered failures and own
        // nothing.
        for (auto& [key, font] : m_fonts) {
            if (font)
                TTF_CloseFont(font);
        }
        if (m_initialised)
            TTF_Quit();
    }

    // The open font, or nullptr (after one Warn per file) when it cannot open.
    TTF_Font* Get(const std::filesystem::path& file, float size, bool bold, bool italic) {
        return Open(file, static_cast<int>(std::lround(size)), bold, italic);
    }

    TTF_Font* Open(const std::filesystem::path& file, int pixels, bool bold, bool italic) {
        // Clamped before the key is built, so sizes 0 and 1 share one entry.
        pixels = std::clamp(pixels, 1, 1024);
        // The pointer leads into m_boldChoices, whose map nodes stay in place when others are
        // added.
        const BoldChoice* choice = bold ? &ChooseBold(file) : nullptr;
        const std::string& chosen = choice ? choice->file : file.native();
        const bool syntheticBold = choice && choice->synthetic;
        // The key holds the resolved face, not the request: bold text with a "-Bold" file is
        // stored under that file with bold false, and shares the entry with a plain request for
        // the same file.
        const FontKeyView view{chosen, pixels, syntheticBold, italic};
        if (auto it = m_fonts.find(view); it != m_fonts.end())
            return it->second;
        TTF_Font* font = nullptr;
        if (Init())
            font = TTF_OpenFont(chosen.c_str(), pixels);
        if (!font) {
            // The second member is true only for a newly inserted name, so other sizes of the same
            // file fail without another line in the log.
            if (m_warned.insert(chosen).second)
                Log::Warn("Font '" + chosen +
                          "' could not be opened; text uses fixed fallback metrics");
        } else {
            int style = TTF_STYLE_NORMAL;
            if (syntheticBold)
                style |= TTF_STYLE_BOLD;
            if (italic)
                style |= TTF_STYLE_ITALIC;
            // Set once at opening, because the style is part of the key and each style has its own
            // TTF_Font.
            TTF_SetFontStyle(font, style);
        }
        // A null font is stored too, so the same key is not tried on disk again.
        m_fonts.emplace(FontKey{chosen, pixels, syntheticBold, italic}, font);
        return font;
    }

private:
    // The face a bold request of a file uses: the family's "-Bold" file or
    // the regular one made bold by SDL2_ttf.
    struct BoldChoice {
        std::string file;
        bool synthetic = true;
    };

    // Looks on disk once per file; text asks per character and frame.
    const BoldChoice& ChooseBold(const std::filesystem::path& file) {
        if (auto it = m_boldChoices.find(file); it != m_boldChoices.end())
            return it->second;
        BoldChoice choice{file.string(), true};
        std::filesystem::path boldFile = file;
        // "Foo.ttf" gives "Foo-Bold.ttf" in the same directory.
        boldFile.replace_filename(file.stem().string() + "-Bold" + file.extension().string());
        std::error_code ec;
        // With an error_code a failed check does not throw; it counts as no file and leaves
        // synthetic bold.
        if (std::filesystem::exists(boldFile, ec))
            choice = {boldFile.string(), false};
        return m_boldChoices.emplace(file, std::move(choice)).first->second;
    }

    bool Init() {
        if (!m_initialised)
            m_initialised = TTF_Init() == 0;
        return m_initialised;
    }

    bool m_initialised = false;
    std::map<FontKey, TTF_Font*, FontKeyLess> m_fonts;
    std::map<std::filesystem::path, BoldChoice> m_boldChoices;
    std::set<std::string> m_warned;
};

FontCache& Cache() {
    // Built on first use and destroyed at process exit, which ends the life of the font pointers
    // handed out.
    static FontCache cache;
    return cache;
}

}  // namespace

const std::filesystem::path& FontMetrics::DefaultFontFile() {
    static const std::filesystem::path file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return file;
}

float FontMetrics::Advance(const std::filesystem::path& file, float size, bool bold, bool italic,
                           char32_t codePoint) {
    TTF_Font* font = Cache().Get(file, size, bold, italic);
    if (!font)
        return 0.6f * size;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY,
                           &advance) != 0)
        return 0.6f * size;
    // Metrics are for the rounded pixel size; scale to the exact one.
    const float opened =
        static_cast<float>(std::clamp(static_cast<int>(std::lround(size)), 1, 1024));
    // A size of 15.5 opens at 16 pixels, so an advance of 8 becomes 8 * 15.5 / 16 = 7.75. The
    // rounding and clamping above must match Get and Open, or the scale would be wrong.
    return static_cast<float>(advance) * size / opened;
}

float FontMetrics::LineHeight(const std::filesystem::path& file, float size, bool bold,
                              bool italic) {
    TTF_Font* font = Cache().Get(file, size, bold, italic);
    if (!font)
        return 1.2f * size;
    const float opened =
        static_cast<float>(std::clamp(static_cast<int>(std::lround(size)), 1, 1024));
    return static_cast<float>(TTF_FontLineSkip(font)) * size / opened;
}

bool FontMetrics::Available(const std::filesystem::path& file) {
    // The size is just a probe; the font stays cached, and a failure logs the usual warning.
    return Cache().Get(file, 16, false, false) != nullptr;
}

TTF_Font* FontMetrics::OpenFont(const std::filesystem::path& file, int pixels, bool bold,
                                bool italic) {
    return Cache().Open(file, pixels, bold, italic);
}

}  // namespace engine
