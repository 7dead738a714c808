#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cardgame/services/TableFixture.h"
#include "cardgame/table/RegisterCardgameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "platform/common/QuarloKeyedAssets.h"

// The Gondel tests' base: a table test (Base: TableFixture or one derived
// from it) with the framework's and the game's types, the app's shipped
// assets and the small documents of tests/gondel/fixtures (keys
// "GondelTest/...").
template <typename Base>
class GondelFixtureOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        RegisterCardgameTypes(engine::Types::Global());
        RegisterGondelTypes(engine::Types::Global());
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
        engine::Assets::AddCatalogFile(std::filesystem::path(GONDEL_SOURCE_DIR) / "tests" /
                                       "gondel" / "fixtures" / "catalog.json");
    }

    // The task's result once it has completed within a second of frames.
    template <typename T>
    T Await(engine::Task<T> task) {
        this->StepUntil([&] { return task.Completed(); }, engine::Seconds(1));
        EXPECT_TRUE(task.Completed());
        return task.Completed() ? task.Result() : T{};
    }

    // A data asset of the catalogue, loaded by key as the app loads one.
    std::shared_ptr<engine::DataAsset> LoadData(const std::string& key) {
        auto handle = Await(QuarloKeyedAssets::TryLoadAsset<engine::DataAsset>(key));
        if (!handle)
            return nullptr;
        auto asset = handle->Result();
        handle->Release();
        return asset;
    }
};

using GondelFixture = GondelFixtureOn<TableFixture>;
