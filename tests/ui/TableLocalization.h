/*
 * Stands in for the localization controller in tests: Install fills a table and makes the object
 * the shared instance, and lookups then read from it without files or network.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/localisation/QuarloLocalizationController.h"

// Translations from a table; a key without one has none.
class TableLocalization : public QuarloLocalizationController {
public:
    static void Install(std::map<std::string, std::string> table) {
        // The constructor is private, which std::make_unique can't reach, hence the plain new.
        auto controller = std::unique_ptr<TableLocalization>(new TableLocalization());
        controller->m_table = std::move(table);
        SetInstance(std::move(controller));
    }
    // Ignored, so CurrentLanguage() stays English whatever a test selects.
    void ChangeLanguage(const std::string&) override {}
    bool IsRTL() override { return false; }
    std::string GetTranslation(const std::string& key, std::optional<int32_t>) override {
        auto it = m_table.find(key);
        return it == m_table.end() ? "" : it->second;
    }
    engine::Task<void> UpdateLocalizationFromRemote() override { co_return; }
    void LoadLocalizationFromCache() override {}
    void SetToLastKnownLanguage() override {}
    std::string CurrentLanguage() override { return "English"; }

private:
    TableLocalization() = default;
    std::map<std::string, std::string> m_table;
};
