/*
 * Keeps a fixed table of languages and searches it from top to bottom to turn a code into a name
 * or a name into a code; a separate short list decides which codes are right to left. Comparisons
 * go through SameText, so case does not matter, and LanguageWithoutRegion cuts text down to the
 * bare language where a region should not count. A lookup that finds nothing gives an empty string
 * or false.
 */
#include "engine/localisation/LanguageCatalogue.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

const std::vector<LanguageCatalogue::Entry>& LanguageCatalogue::Entries() {
    // Built on the first call and kept until the program ends, so pointers into it, such as those
    // GetLanguageName works with, stay valid.
    static const std::vector<Entry> entries = {
        {"Afrikaans", "af", "af"},
        {"Albanian", "sq", "sq"},
        {"Arabic", "ar", "ar"},
        {"Armenian", "hy", "hy"},
        {"Basque", "eu", "eu"},
        {"Belarusian", "be", "be"},
        {"Bulgarian", "bg", "bg"},
        {"Catalan", "ca", "ca"},
        {"Chinese (Simplified)", "zh-CN", "zh-CN"},
        {"Chinese (Traditional)", "zh-TW", "zh-TW"},
        {"Croatian", "hr", "hr"},
        {"Czech", "cs", "cs"},
        {"Danish", "da", "da"},
        {"Dutch", "nl", "nl"},
        {"English", "en", "en"},
        {"English (United Kingdom)", "en-GB", "en"},
        {"English (United States)", "en-US", "en"},
        {"Estonian", "et", "et"},
        {"Filipino", "fil", "tl"},
        {"Finnish", "fi", "fi"},
        {"French", "fr", "fr"},
        {"French (Canada)", "fr-CA", "fr"},
        {"Georgian", "ka", "ka"},
        {"German", "de", "de"},
        {"Greek", "el", "el"},
        {"Hebrew", "he", "iw"},
        {"Hindi", "hi", "hi"},
        {"Hungarian", "hu", "hu"},
        {"Icelandic", "is", "is"},
        {"Indonesian", "id", "id"},
        {"Irish", "ga", "ga"},
        {"Italian", "it", "it"},
        {"Japanese", "ja", "ja"},
        {"Korean", "ko", "ko"},
        {"Latvian", "lv", "lv"},
        {"Lithuanian", "lt", "lt"},
        {"Malay", "ms", "ms"},
        {"Norwegian", "no", "no"},
        {"Norwegian Bokmal", "nb", "no"},
        {"Persian", "fa", "fa"},
        {"Polish", "pl", "pl"},
        {"Portuguese", "pt", "pt"},
        {"Portuguese (Brazil)", "pt-BR", "pt"},
        {"Romanian", "ro", "ro"},
        {"Russian", "ru", "ru"},
        {"Serbian", "sr", "sr"},
        {"Slovak", "sk", "sk"},
        {"Slovenian", "sl", "sl"},
        {"Spanish", "es", "es"},
        {"Spanish (Mexico)", "es-MX", "es"},
        {"Swedish", "sv", "sv"},
        {"Thai", "th", "th"},
        {"Turkish", "tr", "tr"},
        {"Ukrainian", "uk", "uk"},
        {"Urdu", "ur", "ur"},
        {"Vietnamese", "vi", "vi"},
        {"Yiddish", "yi", "ji"},
    };
    return entries;
}

bool LanguageCatalogue::SameText(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast is needed because std::tolower is undefined for negative char values,
               // which bytes of UTF-8 text can be.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string LanguageCatalogue::LanguageWithoutRegion(std::string_view language) {
    // "Portuguese (Brazil)" is cut to "Portuguese " here; the space left at the end goes in the
    // last loop.
    for (const char open : {'(', '['}) {
        const size_t at = language.find(open);
        if (at != std::string_view::npos)
            language = language.substr(0, at);
    }
    // Codes: "pt-BR", "zh_TW".
    if (language.find(' ') == std::string_view::npos) {
        // Only text without a space is treated as a code, so a dash in a name of several words is
        // kept. The cut is at the first mark: "zh-Hant-TW" gives "zh".
        const size_t dash = language.find_first_of("-_");
        if (dash != std::string_view::npos)
            language = language.substr(0, dash);
    }
    while (!language.empty() && language.back() == ' ')
        language.remove_suffix(1);
    return std::string(language);
}

std::string LanguageCatalogue::GetLanguageName(std::string_view code, bool useParenthesis,
                                               bool allowDiscardingRegion) {
    const auto find = [](std::string_view wanted) -> const Entry* {
        for (const auto& entry : Entries()) {
            if (SameText(entry.Code, wanted))
                return &entry;
        }
        return nullptr;
    };
    // The full code is tried first, so "fr-CA" finds "French (Canada)". "de-AT" has no entry and
    // finds "German" through "de", but only when allowDiscardingRegion is set.
    const Entry* entry = find(code);
    if (entry == nullptr && allowDiscardingRegion)
        entry = find(LanguageWithoutRegion(code));
    if (entry == nullptr)
        return "";
    if (useParenthesis)
        return entry->Name;
    // Both Chinese entries come out as "Chinese" here, so the result may not lead back to the code
    // it came from.
    return LanguageWithoutRegion(entry->Name);
}

std::string LanguageCatalogue::GetLanguageCode(std::string_view name) {
    // The whole name has to match: "Portuguese (Brazil)" gives "pt-BR", while "Chinese" gives ""
    // because the table lists it only with a script in brackets.
    for (const auto& entry : Entries()) {
        if (SameText(entry.Name, name))
            return entry.Code;
    }
    return "";
}

bool LanguageCatalogue::IsRightToLeftCode(std::string_view code) {
    static constexpr std::array<std::string_view, 11> kRightToLeft = {
        "ar", "arc", "dv", "fa", "he", "iw", "ji", "ps", "ur", "yi", "ug"};
    // The region goes first, so "ar-EG" is compared as "ar". The list is matched against whole
    // codes, not prefixes, and holds codes only, so the name "Arabic" gives false.
    const std::string language = LanguageWithoutRegion(code);
    return std::any_of(kRightToLeft.begin(), kRightToLeft.end(),
                       [&](std::string_view rtl) { return SameText(rtl, language); });
}

}  // namespace engine
