/*
 * Supplies the data tests with registered types, a shared event log and a small asset source.
 * Registration goes into the global type registry and covers the engine's own data types as well
 * as the test ones. The resolver hands requests on to a fixed table of two assets, and it stays
 * installed until it is replaced by an empty one. Hooks and listener methods append to the log,
 * which lives as long as the process, so a test has to start by clearing it.
 */
#include "DataTestTypes.h"

#include <map>

#include "engine/data/AssetResolver.h"
#include "engine/data/RegisterDataTypes.h"
#include "engine/data/Types.h"

namespace datatest {

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

void RegisterTestTypes() {
    engine::Types& types = engine::Types::Global();
    engine::RegisterDataTypes(types);
    types.Enum<GoodSize>(
        "DataTest.GoodSize",
        {{"Medium", GoodSize::Medium}, {"Small", GoodSize::Small}, {"Large", GoodSize::Large}});
    types.Struct<ViewConfig>("DataTest.ViewConfig")
        .Field("size", &ViewConfig::size)
        .Field("kind", &ViewConfig::kind)
        .Field("steps", &ViewConfig::steps);
    // Reads an object such as {"curve": [[0, 5], [0.5, 9]]} and keeps the first number of each
    // key, here 0 and 0.5. The second number is not looked at.
    types.Codec<Curve>("DataTest.Curve",
                       [](const nlohmann::json& value, Curve& out, engine::FieldReader& reader) {
                           if (!value.is_object() || !value.contains("curve"))
                               return reader.WrongType("{\"curve\": [...]}", value);
                           // Points are collected in a local curve and moved out at the end, so a
                           // bad key halfway leaves the target as it was.
                           Curve read;
                           for (const auto& key : value["curve"]) {
                               float t = 0;
                               // The empty check must come before key[0], which may not be read
                               // from an empty array.
                               if (!key.is_array() || key.empty() || !reader.ReadFloat(key[0], t))
                                   return reader.WrongType("[t, v]", key);
                               read.points.push_back(t);
                           }
                           out = std::move(read);
                           return true;
                       });
    types.Component<Label>("DataTest.Label")
        .Field("text", &Label::text)
        .Field("fontSize", &Label::fontSize);
    types.Component<Probe>("DataTest.Probe")
        .Method("Ping", &Probe::Ping)
        .Method("SetFlag", &Probe::SetFlag)
        .Method("SetCount", &Probe::SetCount)
        .Method("SetRatio", &Probe::SetRatio)
        .Method("SetTitle", &Probe::SetTitle)
        .Method("Fail", &Probe::Fail);
    types.Component<AllKinds>("DataTest.AllKinds")
        .Field("flag", &AllKinds::flag)
        .Field("count", &AllKinds::count)
        .Field("big", &AllKinds::big)
        .Field("small", &AllKinds::small)
        .Field("ratio", &AllKinds::ratio)
        .Field("precise", &AllKinds::precise)
        .Field("title", &AllKinds::title)
        .Field("size", &AllKinds::size)
        .Field("v2", &AllKinds::v2)
        .Field("v3", &AllKinds::v3)
        .Field("v4", &AllKinds::v4)
        .Field("rect", &AllKinds::rect)
        .Field("color", &AllKinds::color)
        .Field("curve", &AllKinds::curve)
        .Field("list", &AllKinds::list)
        .Field("triple", &AllKinds::triple)
        .Field("scaleBySize", &AllKinds::scaleBySize)
        .Field("config", &AllKinds::config)
        .Field("configs", &AllKinds::configs)
        .Field("target", &AllKinds::target)
        .Field("label", &AllKinds::label)
        .Field("secondLabel", &AllKinds::secondLabel)
        .Field("rectRef", &AllKinds::rectRef)
        .Field("icon", &AllKinds::icon)
        .Field("seat", &AllKinds::seat)
        .Field("onShown", &AllKinds::onShown)
        .Field("onValue", &AllKinds::onValue);
}

std::shared_ptr<FakeAsset> Asset(const std::string& key) {
    // The table is built once, so asking for a key again gives the same instance and tests can
    // compare pointers. An unknown key gives null.
    static std::map<std::string, std::shared_ptr<FakeAsset>> assets = {
        {"Goods/Coins", std::make_shared<FakeAsset>(FakeAsset{"Goods/Coins"})},
        {"Goods/Gems", std::make_shared<FakeAsset>(FakeAsset{"Goods/Gems"})}};
    auto found = assets.find(key);
    return found == assets.end() ? nullptr : found->second;
}

void InstallResolver() {
    engine::AssetResolver::Set(
        [](std::type_index type, std::string_view key) -> std::shared_ptr<void> {
            // The result is a shared_ptr<void>, which no longer knows its type. Handing a
            // FakeAsset to a request for another type would let the caller cast it wrongly, so
            // such requests get null.
            if (type != std::type_index(typeid(FakeAsset)))
                return nullptr;
            return Asset(std::string(key));
        });
}

void RemoveResolver() {
    engine::AssetResolver::Set({});
}

}  // namespace datatest
