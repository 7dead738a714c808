/*
 * Checks that shader lookup echoes whatever name it is given while nothing is registered, and
 * after the first Register echoes only registered names.
 */
#include "engine/core/Shaders.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

class ShadersTest : public EngineFixture {};

TEST_F(ShadersTest, AnyNameIsAShaderUntilTheAppDeclaresItsOwn) {
    EXPECT_EQ(engine::Shaders::Find("Bundle/Glow"), "Bundle/Glow");
    EXPECT_EQ(engine::Shaders::Find(""), "");
    engine::Shaders::Register("UI/Default");
    EXPECT_EQ(engine::Shaders::Find("UI/Default"), "UI/Default");
    EXPECT_EQ(engine::Shaders::Find("Bundle/Glow"), "");
}

}  // namespace
