#include "gondel/presentation/GondelMatchMakingPresenter.h"

#include "engine/core/WorldScoped.h"

namespace {

struct MatchMakingStatics {
    engine::Event<> startingMatchMaking;
};

}  // namespace

engine::Event<>& GondelMatchMakingPresenter::StartingMatchMaking() {
    return engine::WorldScoped<MatchMakingStatics>::GetOrCreate().startingMatchMaking;
}
