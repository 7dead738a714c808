/*
 * Creates the models registry on first use and turns the version text into one comparable integer,
 * cached after the first call.
 */
#include "platform/locator/QuarloModels.h"

#include <charconv>
#include <memory>

#include "engine/core/WorldScoped.h"

QuarloModels& QuarloModels::Instance() {
    return engine::WorldScoped<QuarloModels>::GetOrCreate(
        [] { return std::unique_ptr<QuarloModels>(new QuarloModels()); });
}

int32_t QuarloModels::VersionCode() {
    // -1 can mark "not computed yet" because VersionCodeOf never returns a negative number.
    if (versionCode == -1)
        versionCode = VersionCodeOf(GONDEL_VERSION);
    return versionCode;
}

int32_t QuarloModels::VersionCodeOf(std::string_view text) {
    static constexpr int32_t weights[] = {1'000'000, 1'000, 1};
    int32_t code = 0;
    std::size_t index = 0;
    while (index < 3) {
        const auto dot = text.find('.');
        const std::string_view piece = text.substr(0, dot);
        int32_t value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The cap of 999 keeps a piece from spilling into the next weight and the sum within
        // int32_t; "1.1000.2" gives 1000002.
        if (error != std::errc() || end != piece.data() + piece.size() || value < 0 || value > 999)
            value = 0;
        code += value * weights[index];
        ++index;
        if (dot == std::string_view::npos)
            break;
        text.remove_prefix(dot + 1);
    }
    return code;
}
