/*
 * Probes IsHebrew at the edges of its code point ranges: given a code point alone it accepts 1488
 * and 1514 and refuses 1515, while a second argument selects the kinds of character to look for.
 */
#include "platform/common/HebrewCharsExtensions.h"

#include <gtest/gtest.h>

namespace {

TEST(HebrewCharsExtensionsTest, RangesByKind) {
    using H = HebrewCharsExtensions;
    EXPECT_TRUE(H::IsHebrew(1488));   // alef
    EXPECT_TRUE(H::IsHebrew(1514));   // tav
    EXPECT_FALSE(H::IsHebrew(1515));  // past the letters
    EXPECT_FALSE(H::IsHebrew(U'a'));
    // The same code point passes as a Vowel and fails as a Letter, so the kind decides and not the
    // code point alone.
    EXPECT_TRUE(H::IsHebrew(64318, HebrewCharTypes::Vowel));
    EXPECT_FALSE(H::IsHebrew(64318, HebrewCharTypes::Letter));
    EXPECT_TRUE(H::IsHebrew(64335, HebrewCharTypes::Biblical | HebrewCharTypes::Letter));
    EXPECT_TRUE(H::IsHebrew(1520, HebrewCharTypes::Yiddish));
    EXPECT_TRUE(H::IsHebrew(64297, HebrewCharTypes::Special));
    EXPECT_FALSE(H::IsHebrew(1488, HebrewCharTypes::None));
}

}  // namespace
