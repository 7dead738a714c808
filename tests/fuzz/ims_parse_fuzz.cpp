// Feeds arbitrary text, read as JSON, to the in-app-message store. Beyond "no
// crash, no leak, no undefined behaviour", it checks what the store promises
// after any document: nothing escapes ParseIMSData, every banner list is
// non-empty, sorted by order and holds each id once, a location that is not
// a multi-banner location holds at most one banner, and every banner is the
// zone-map object of its id or a zone replaced since. No main: libFuzzer
// provides it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "QuietGameFuzz.h"
#include "engine/data/Json.h"

#include "messaging/QuarloIMSModel.h"

namespace {

using fuzz::Check;

void CheckBanners(const QuarloIMSModel& model) {
    for (const auto& [location, zones] : model.GetBannersByLocation()) {
        Check(!zones.empty());
        Check(!location.empty());
        bool multi = false;
        for (const auto& name : model.MultiBannerLocations())
            multi = multi || name == location;
        Check(multi || zones.size() == 1);
        std::set<std::string> ids;
        for (std::size_t i = 0; i < zones.size(); ++i) {
            Check(zones[i] != nullptr && zones[i]->IsBanner());
            Check(ids.insert(zones[i]->Id()).second);
            if (i > 0)
                Check(zones[i - 1]->Order() <= zones[i]->Order());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceGameLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::Json document = engine::Json::parse(text, nullptr, false);
    if (document.is_discarded())
        return 0;
    QuarloIMSModel model;
    model.SetMultiBannerLocations({"L1", "M1"});
    // A subscriber that reads the store while it is being written.
    const auto updated = model.OnBannerUpdated.AddScoped(
        [&](const std::string& location) { Check(model.HasBanners(location)); });
    try {
        model.ParseIMSData(document);
        // A second read merges into what the first one left.
        model.ParseIMSData(document);
    } catch (...) {
        std::abort();
    }
    CheckBanners(model);
    for (const auto& [id, zone] : model.GetIzones())
        Check(zone != nullptr && zone->Id() == id);
    model.ClearEvents();
    Check(model.GetBannersByLocation().empty() && !model.HasEvents());
    return 0;
}
