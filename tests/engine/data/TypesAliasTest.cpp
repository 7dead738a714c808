/*
 * Checks that a second name given through Alias finds the same type entry as the first, and that a
 * name already in use keeps its meaning.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/data/Types.h"
#include "support/EngineFixture.h"

namespace {

class Badge : public engine::Component {};
class Ribbon : public engine::Component {};

class TypesAliasTest : public EngineFixture {};

TEST_F(TypesAliasTest, ASecondNameFindsTheSameTypeAndCannotBeTakenTwice) {
    engine::Types types;
    types.Component<Badge>("Badge");
    types.Component<Ribbon>("Ribbon");

    EXPECT_TRUE(types.Alias("OldBadge", "Badge"));
    EXPECT_TRUE(types.Alias("OldBadge", "Badge")) << "the same pair again";
    EXPECT_EQ(types.Find("OldBadge"), types.Find("Badge"));
    EXPECT_EQ(types.Find("OldBadge")->name, "Badge");

    ExpectErrors({"Types: "});
    EXPECT_FALSE(types.Alias("OldBadge", "Ribbon"));
    EXPECT_FALSE(types.Alias("Ribbon", "Badge"));
    EXPECT_FALSE(types.Alias("Gone", "Missing"));
    EXPECT_EQ(types.Find("Gone"), nullptr);
    // Registering a type under a name that is already an alias doesn't redirect it: OldBadge still
    // finds Badge, not Ribbon.
    types.Component<Ribbon>("OldBadge");
    EXPECT_EQ(types.Find("OldBadge"), types.Find("Badge"));
}

}  // namespace
