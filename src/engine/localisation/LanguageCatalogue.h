#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The fixed list of languages the localisation knows by name, with their
// codes and the alternative codes some systems report instead (Hebrew "he"
// is also "iw"). Used to find a language the app ships from what the device
// says, when the device's own name or code is not one of the app's.
class LanguageCatalogue {
public:
    struct Entry {
        std::string Name;  // "Portuguese (Brazil)"
        std::string Code;  // "pt-BR"
        std::string AlternativeCode;
    };

    LanguageCatalogue() = delete;

    // Every entry, in a fixed order.
    static const std::vector<Entry>& Entries();
    // The name of the first entry with that code (compared without case),
    // else, with allowDiscardingRegion, of the first entry with the code's
    // language part ("pt" of "pt-BR"); without useParenthesis a bracketed
    // region is dropped ("Portuguese (Brazil)" -> "Portuguese"). Empty when
    // none.
    static std::string GetLanguageName(std::string_view code, bool useParenthesis,
                                       bool allowDiscardingRegion);
    // The code of the first entry with that name (compared without case), or
    // empty.
    static std::string GetLanguageCode(std::string_view name);
    // Whether text written in the language of that code runs right to left.
    static bool IsRightToLeftCode(std::string_view code);

    // The language without its region: "English (Canada)" -> "English",
    // "pt-BR" -> "pt", "German [de]" -> "German".
    static std::string LanguageWithoutRegion(std::string_view language);
    // ASCII comparison without case.
    static bool SameText(std::string_view a, std::string_view b);
};

}  // namespace engine
