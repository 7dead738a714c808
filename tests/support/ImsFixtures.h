#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/data/Json.h"

// A document of tests/fixtures/ims/, parsed in the order it is written. A
// missing file fails the test, and a broken one throws, so that a misspelt
// name never passes as an empty document.
inline engine::Json ImsFixture(const std::string& name) {
    std::ifstream in(std::string(GONDEL_SOURCE_DIR) + "/tests/fixtures/ims/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::stringstream text;
    text << in.rdbuf();
    return engine::Json::parse(text.str());
}
