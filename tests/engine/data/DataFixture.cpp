/*
 * Gives each data test the registered types, the test asset resolver, an empty event log and its
 * own temporary folder, and removes the resolver and folder afterwards.
 */
#include "DataFixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"

void DataFixture::SetUp() {
    EngineFixture::SetUp();
    datatest::RegisterTestTypes();
    datatest::InstallResolver();
    datatest::Events().clear();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test processes that run at the same time out of each other's folders.
    std::string name = "gondel-data-" + std::string(info->test_suite_name()) + "-" + info->name() +
                       "-" + std::to_string(::getpid());
    // Parameterized and typed tests have slashes in their names, which would otherwise turn into
    // nested folders.
    std::replace(name.begin(), name.end(), '/', '_');
    m_dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
}

void DataFixture::TearDown() {
    datatest::RemoveResolver();
    std::error_code ec;
    // With an error code, a failed removal does not throw and the base teardown still runs.
    std::filesystem::remove_all(m_dir, ec);
    EngineFixture::TearDown();
}

std::string DataFixture::WriteFile(const std::string& name, const std::string& text) {
    const std::filesystem::path path = m_dir / name;
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

std::string DataFixture::Doc(const std::string& root) {
    return R"({"format": "gondel-template/1", "root": )" + root + "}";
}
