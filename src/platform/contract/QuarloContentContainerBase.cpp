#include "platform/contract/QuarloContentContainerBase.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets/DataAsset.h"
#include "engine/data/DataFile.h"
#include "engine/data/TypeInfo.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Process-wide, like the type registry whose entries it points at.
std::map<const engine::TypeInfo*,
         std::function<std::shared_ptr<const QuarloContentContainerBase>(std::shared_ptr<void>)>>&
Kinds() {
    static std::map<
        const engine::TypeInfo*,
        std::function<std::shared_ptr<const QuarloContentContainerBase>(std::shared_ptr<void>)>>
        kinds;
    return kinds;
}

}  // namespace

void QuarloContentContainerBase::AddKind(const engine::TypeInfo& type, Upcast upcast) {
    Kinds()[&type] = std::move(upcast);
}

std::shared_ptr<const QuarloContentContainerBase> QuarloContentContainerBase::FromDataAsset(
    const engine::DataAsset& asset) {
    std::optional<engine::DataFile::Loaded> loaded =
        engine::DataFile::Parse(asset.Json().dump(), asset.Source());
    if (!loaded)
        return nullptr;  // the data module has named the problem
    auto kind = Kinds().find(loaded->type);
    if (kind == Kinds().end()) {
        QuarloLogger::ErrorFormat("{0}: {1} is not a content container kind", asset.Source(),
                                  loaded->type->name);
        return nullptr;
    }
    return kind->second(std::move(loaded->value));
}
