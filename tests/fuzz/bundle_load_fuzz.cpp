// Feeds arbitrary bytes to the bundle loader as a .tar / .tar.gz in a fresh
// World, loads every asset it accepts and instantiates its templates: bad
// archives must be refused with a log line and never crash, leak, hang or
// write outside memory. Images are checked by their headers at load but not
// decoded here (the decoders are the system's libraries, and a legal 8192 x
// 8192 image would only make each run slow).
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <span>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/RegisterDataTypes.h"
#include "engine/data/Types.h"

namespace {

class FuzzBundleView : public engine::Component {
public:
    std::shared_ptr<engine::TextAsset> text;
    std::shared_ptr<engine::DataAsset> data;
    std::shared_ptr<engine::AudioClip> clip;
};

void RegisterOnce() {
    static bool done = [] {
        engine::Types& types = engine::Types::Global();
        engine::RegisterDataTypes(types);
        types.Component<FuzzBundleView>("Fuzz.BundleView")
            .Field("text", &FuzzBundleView::text)
            .Field("data", &FuzzBundleView::data)
            .Field("clip", &FuzzBundleView::clip);
        return true;
    }();
    (void)done;
}

}  // namespace

// Every refused input logs a line, and the engine's sink prints it to
// std::cerr: thousands of lines a second that would bury libFuzzer's own.
// A stream without a buffer drops them; libFuzzer and the sanitizers write to
// the file descriptor, so their reports still come through.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RegisterOnce();
    engine::World world;
    engine::BundleResult result =
        engine::Bundles::LoadFromMemory(std::span<const uint8_t>(data, size), "fuzz input");
    if (!result.AssetBundle)
        return 0;
    engine::Bundle& bundle = *result.AssetBundle;
    (void)bundle.AssetNames();
    (void)bundle.LoadAll<engine::TextAsset>();
    (void)bundle.LoadAll<engine::DataAsset>();
    (void)bundle.LoadAll<engine::AudioClip>();
    const auto templates = bundle.LoadAll<engine::Template>();
    // Half the inputs unload first, so templates are also built from an
    // unloaded bundle.
    if (size % 2 == 0)
        bundle.Unload(true);
    for (const auto& t : templates)
        (void)t->Instantiate(nullptr);
    bundle.Unload(false);
    return 0;
}
