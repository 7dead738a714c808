#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/data/Vector4.h"
#include "engine/events/UiEvent.h"

namespace datatest {

// What hooks and listeners did, in order ("Created:Quantity", "SetCount:3").
std::vector<std::string>& Events();

enum class GoodSize { Medium, Small, Large };

struct ViewConfig {
    float size = 1;
    GoodSize kind = GoodSize::Medium;
    std::vector<int32_t> steps;
};

// An asset type the test resolver hands out by key.
struct FakeAsset {
    std::string key;
};

// A lazy asset key, the way AssetRef declares itself.
struct KeyRef {
    using AssetKeyTag = void;
    KeyRef() = default;
    explicit KeyRef(std::string k) : key(std::move(k)) {}
    std::string key;
};

// The shape of the game's serialized dictionary.
template <typename K, typename V>
struct Dict : std::unordered_map<K, V> {
    std::vector<K> keyData;
    std::vector<V> valueData;
    void Rebuild() {
        this->clear();
        for (std::size_t i = 0; i < keyData.size() && i < valueData.size(); ++i)
            this->try_emplace(keyData[i], valueData[i]);
    }
};

// A value type with a codec registered at run time (as curves are).
struct Curve {
    std::vector<float> points;
};

class Label : public engine::Component {
public:
    std::string text;
    int32_t fontSize = 14;
};

// Records its hooks and the methods listeners call.
class Probe : public engine::Component {
public:
    void Ping() { Events().push_back("Ping:" + GameObject().Name()); }
    void SetFlag(bool v) { Events().push_back(std::string("SetFlag:") + (v ? "true" : "false")); }
    void SetCount(int32_t v) { Events().push_back("SetCount:" + std::to_string(v)); }
    void SetRatio(float v) { Events().push_back("SetRatio:" + std::to_string(v)); }
    void SetTitle(const std::string& v) { Events().push_back("SetTitle:" + v); }
    void Fail() { throw std::runtime_error("listener failed"); }

protected:
    void Created() override { Events().push_back("Created:" + GameObject().Name()); }
    void Enabled() override { Events().push_back("Enabled:" + GameObject().Name()); }
    void Start() override { Events().push_back("Start:" + GameObject().Name()); }
};

class AllKinds : public engine::Component {
public:
    bool flag = false;
    int32_t count = 0;
    int64_t big = 0;
    uint16_t small = 0;
    float ratio = 0;
    double precise = 0;
    std::string title;
    GoodSize size = GoodSize::Medium;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Vector4 v4;
    engine::Rect rect;
    engine::Color color;
    Curve curve;
    std::vector<int32_t> list;
    std::array<float, 3> triple{};
    Dict<GoodSize, float> scaleBySize;
    ViewConfig config;
    std::vector<ViewConfig> configs;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Label> label;
    engine::Ref<Label> secondLabel;
    engine::Ref<engine::RectTransform> rectRef;
    std::shared_ptr<FakeAsset> icon;
    KeyRef seat;
    engine::UiEvent<> onShown;
    engine::UiEvent<float> onValue;
};

// Registers the types above (and the engine's own) in the global registry;
// safe to call in every test.
void RegisterTestTypes();

// Installs a resolver that knows FakeAssets "Goods/Coins" and "Goods/Gems"
// (the same instances every time); RemoveResolver takes it away.
void InstallResolver();
void RemoveResolver();
std::shared_ptr<FakeAsset> Asset(const std::string& key);

}  // namespace datatest
