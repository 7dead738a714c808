#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include <unistd.h>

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
// (AddCatalog), and the configuration's keyed assets.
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
    // Writes files (name -> text) into the folder `folder` and adds its
    // catalogue (the file named "catalog.json" among them). Template keys
    // stay registered for the whole process with their file, so the folder
    // is the same in every test that names it (a shared temporary folder,
    // written through a rename so that parallel runs never read half a file).
    static void AddCatalog(const std::string& folder,
                           const std::vector<std::pair<std::string, std::string>>& files) {
        const auto dir = std::filesystem::temp_directory_path() / "gondel-ui-test-assets" / folder;
        ASSERT_TRUE(engine::Files::CreateDirectories(dir));
        for (const auto& [name, text] : files) {
            const auto staged = dir / (name + "." + std::to_string(::getpid()));
            ASSERT_TRUE(engine::Files::WriteText(staged, text));
            std::filesystem::rename(staged, dir / name);
        }
        engine::Assets::AddCatalogFile(dir / "catalog.json");
    }
    // Template keys live for the whole process: a test that needs a key
    // unregistered runs alone (ctest runs every test in its own process).
    static bool AnyRegistered(std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            if (engine::Templates::IsRegistered(key))
                return true;
        }
        return false;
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
};
