#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Templates.h"
#include "engine/data/DataTemplate.h"
#include "engine/data/Types.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/tasks/Task.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/widgets/WidgetFixture.h"
#include "ui/RegisterUiBaseTypes.h"

// The UI base tests' base: the widgets' base with the UI base's types, the
// app's shipped assets (UseShippedAssets) or a catalogue of the test's own
// (AddCatalog), and the configuration's keyed assets. The templates a test
// registers (its catalogues, the shipped catalogue) are unregistered when it
// ends, so that the tests run alike in one process and one process each.
class UiFixture : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        RegisterUiBaseTypes(engine::Types::Global());
    }

    static std::filesystem::path ShippedAssets() {
        return std::filesystem::path(GONDEL_SOURCE_DIR) / "assets";
    }
    static void UseShippedAssets() {
        engine::Paths::SetReadOnlyAssets(ShippedAssets());
        engine::Assets::ReadCatalog();
    }
    // Writes files (name -> text) into the folder `folder` of this test's
    // own temporary folder and adds its catalogue (the file named
    // "catalog.json" among them). The keys it registers go at the test's end.
    void AddCatalog(const std::string& folder,
                    const std::vector<std::pair<std::string, std::string>>& files) {
        const auto dir = CatalogDir(folder);
        ASSERT_TRUE(engine::Files::CreateDirectories(dir));
        for (const auto& [name, text] : files)
            ASSERT_TRUE(engine::Files::WriteText(dir / name, text));
        engine::Assets::AddCatalogFile(dir / "catalog.json");
    }
    // The folder AddCatalog writes `folder` into.
    std::filesystem::path CatalogDir(const std::string& folder) const {
        return PersistentDir() / "test-assets" / folder;
    }

    // The configuration with these keyed assets (all empty by default).
    static void Configure(const std::string& bar = "", const std::string& progress = "",
                          const std::string& simple = "", const std::string& social = "") {
        QuarloConfig config;
        config.game.keyedAssets.progressBarContainer = bar;
        config.game.keyedAssets.loadingProgressOverlay = progress;
        config.game.keyedAssets.loadingSimpleOverlay = simple;
        config.game.keyedAssets.loadingSocialOverlay = social;
        QuarloConfigManager::Store(config);
    }
    static void ConfigureShippedKeys() {
        Configure("ProgressBarContainer", "LoadingProgressOverlay", "LoadingSimpleOverlay",
                  "LoadingSocialOverlay");
    }

    // The shipped global canvas, read from its file (so that it needs no
    // catalogue).
    static engine::GameObject* MakeGlobalCanvas() {
        auto canvas = engine::DataTemplate::LoadFile(
            (ShippedAssets() / "templates/ui/GlobalCanvas.tpl.json").string());
        return canvas ? canvas->Instantiate(nullptr) : nullptr;
    }

    template <typename T>
    bool Finish(const engine::Task<T>& task, engine::Duration limit = engine::Seconds(5)) {
        return StepUntil([&] { return task.Completed(); }, limit);
    }

private:
    engine::TemplateRegistrationScope m_templates;
};
