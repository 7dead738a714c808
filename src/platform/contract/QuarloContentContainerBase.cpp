/*
 * Keeps one table of container kinds, each entered with its cast to the base class; FromDataAsset
 * looks documents up there, so a kind must be registered before its documents are read.
 */
#include "platform/contract/QuarloContentContainerBase.h"

#include <utility>

#include "engine/assets/DataAsset.h"
#include "engine/assets/DataKinds.h"

namespace {

using Kinds = engine::DataKinds<const QuarloContentContainerBase>;

}  // namespace

void QuarloContentContainerBase::AddKind(const engine::TypeInfo& type, Upcast upcast) {
    Kinds::Add(type, std::move(upcast));
}

std::shared_ptr<const QuarloContentContainerBase> QuarloContentContainerBase::FromDataAsset(
    const engine::DataAsset& asset) {
    return Kinds::FromDataAsset(asset, "content container kind");
}
