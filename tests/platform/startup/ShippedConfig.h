#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "engine/storage/Files.h"
#include "engine/tasks/Task.h"
#include "platform/config/QuarloConfigManager.h"

// The shipped configuration with every server of every environment on
// baseUrl, changed further by edit.
inline std::string ShippedConfigOn(const std::string& baseUrl,
                                   const std::function<void(engine::Json&)>& edit = {}) {
    auto text = engine::Files::ReadText(std::filesystem::path(GONDEL_SOURCE_DIR) /
                                        "assets/config/config.json");
    engine::Json doc = engine::Json::parse(*text);
    for (auto& env : doc["envs"]["envsList"])
        for (auto& server : env["servers"])
            server["host"] = baseUrl;
    if (edit)
        edit(doc);
    return doc.dump();
}

// Makes the configuration loads read text, as from the shipped file.
inline void LoadConfigFrom(std::string text) {
    QuarloConfigManager::SetLoader([text = std::move(text)](const std::string&) {
        return engine::Task<std::optional<QuarloConfigManager::SourceText>>::FromResult(
            QuarloConfigManager::SourceText{text, "config/config.json"});
    });
}
