#pragma once

#include <filesystem>
#include <string>

#include "DataTestTypes.h"
#include "support/EngineFixture.h"

// An engine test with the data test types registered, the test asset
// resolver installed and a private temporary folder for files.
class DataFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `text` to a file in the temporary folder; returns its path.
    std::string WriteFile(const std::string& name, const std::string& text);
    // A template document around a root object's JSON text.
    static std::string Doc(const std::string& root);

    std::filesystem::path m_dir;
};
