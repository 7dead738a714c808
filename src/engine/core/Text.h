#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Text helpers for UTF-8 strings. Malformed input never fails: each maximal
// ill-formed subsequence (a stray continuation byte, a truncated sequence, an
// overlong form, an encoded surrogate or a value above U+10FFFF) reads as one
// U+FFFD, the replacement that Unicode recommends and .NET applies.

// The code points of s.
std::u32string Utf8Decode(std::string_view s);

// s with every ill-formed subsequence replaced by U+FFFD (EF BF BD); valid
// input comes back unchanged.
std::string Utf8Sanitize(std::string_view s);

// The length of s in UTF-16 code units: 2 per code point above U+FFFF, 1 for
// the others (a replaced byte counts as its U+FFFD).
int32_t Utf16Length(std::string_view s);

// The part of s that starts at UTF-16 unit `start` and spans `count` units,
// as UTF-8. Out-of-range arguments are clamped (a negative start reads as 0,
// a part past the end is cut at the end, a negative count gives ""). A cut
// inside a surrogate pair keeps that half as U+FFFD, so the result always
// spans exactly the units asked for, as a UTF-16 substring would.
std::string Utf16Substr(std::string_view s, int32_t start, int32_t count);

// Whether the code point has the Unicode White_Space property: U+0009..U+000D,
// U+0020, U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F,
// U+205F, U+3000. (Not U+180E or U+200B, which are not white space.)
bool IsWhiteSpace(char32_t codePoint);

// Whether text is empty or holds only white space (as IsWhiteSpace) once
// decoded from UTF-8.
bool IsEmptyOrWhiteSpace(std::string_view text);

// Whether text is empty or holds only ASCII white space: space, \t, \n, \v,
// \f and \r, whatever the locale. For keys, names and wire fields, where a
// byte above 0x7F is never white space.
bool IsBlank(std::string_view text);

// The bytes as lower-case hex digits, two a byte ("" for none).
std::string LowerHex(std::span<const uint8_t> bytes);

// "True" or "False", as .NET writes a bool: log lines and values that
// peers read keep that spelling.
const char* BoolText(bool value);

}  // namespace engine
