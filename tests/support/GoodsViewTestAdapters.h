#pragma once

// Host adapters for tests of the goods widgets (and of anything that
// initialises QuarloGoodsViewManager): a content-container adapter that
// loads containers from the keyed catalogue as the platform adapter does,
// ones that answer none or never answer, and sounds and haptics adapters
// that record what they are handed. Header-only, so that test_support does
// not link the contract; the test executable does.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetStatus.h"
#include "engine/assets/Assets.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/DataAsset.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Task.h"
#include "platform/contract/IContentContainerGameAdapter.h"
#include "platform/contract/IHapticsGameAdapter.h"
#include "platform/contract/ISoundsGameAdapter.h"
#include "platform/contract/QuarloContentContainerBase.h"

// Loads the data asset stored under the kind's name and calls back with
// the container it holds (null when the catalogue has none, the load fails
// or the document is of another kind). Counts the requests.
class CatalogueContentContainerAdapter : public IContentContainerGameAdapter {
public:
    using IContentContainerGameAdapter::GetContentContainer;

    void GetContentContainer(const QuarloContentContainerKind& kind,
                             ContentContainerFetched onContentContainerFetched) override {
        ++requests;
        engine::Forget(Load(kind, std::move(onContentContainerFetched)),
                       "CatalogueContentContainerAdapter");
    }

    int requests = 0;

private:
    static engine::Task<void> Load(QuarloContentContainerKind kind,
                                   ContentContainerFetched callback) {
        auto handle = co_await engine::Assets::Load<engine::DataAsset>(kind.name);
        std::shared_ptr<const QuarloContentContainerBase> container;
        if (handle.Status() == engine::AssetStatus::Succeeded && handle.Result())
            container = QuarloContentContainerBase::FromDataAsset(*handle.Result());
        if (!kind.Matches(container.get()))
            container = nullptr;
        if (callback)
            callback(std::move(container));
    }
};

// Answers every request at once with the container it holds (null: none).
class FixedContentContainerAdapter : public IContentContainerGameAdapter {
public:
    using IContentContainerGameAdapter::GetContentContainer;

    explicit FixedContentContainerAdapter(
        std::shared_ptr<const QuarloContentContainerBase> held = nullptr)
        : container(std::move(held)) {}

    void GetContentContainer(const QuarloContentContainerKind& kind,
                             ContentContainerFetched onContentContainerFetched) override {
        ++requests;
        if (onContentContainerFetched)
            onContentContainerFetched(kind.Matches(container.get()) ? container : nullptr);
    }

    std::shared_ptr<const QuarloContentContainerBase> container;
    int requests = 0;
};

// Keeps every request and never answers, unless the test answers the kept
// callbacks itself.
class SilentContentContainerAdapter : public IContentContainerGameAdapter {
public:
    using IContentContainerGameAdapter::GetContentContainer;

    void GetContentContainer(const QuarloContentContainerKind& /*kind*/,
                             ContentContainerFetched onContentContainerFetched) override {
        pending.push_back(std::move(onContentContainerFetched));
    }

    std::vector<ContentContainerFetched> pending;
};

// Records each clip it is asked to play (null included) and each sound name.
class RecordingSoundsAdapter : public ISoundsGameAdapter {
public:
    struct Played {
        std::shared_ptr<engine::AudioClip> clip;
        std::string name;
        bool loop = false;
    };

    void PlayAudioClip(std::shared_ptr<engine::AudioClip> audioClip, bool loop) override {
        played.push_back({std::move(audioClip), {}, loop});
    }
    void PlayAudioClip(const std::string& soundName, bool loop) override {
        played.push_back({nullptr, soundName, loop});
    }
    void StopAudioClip(std::shared_ptr<engine::AudioClip> /*audioClip*/) override { ++stops; }
    void StopAudioClip(const std::string& /*soundName*/) override { ++stops; }

    std::vector<Played> played;
    int stops = 0;
};

// Records each pattern and impact it is asked to play.
class RecordingHapticsAdapter : public IHapticsGameAdapter {
public:
    struct Pattern {
        std::vector<float> amplitude, time, frequency;
    };

    void PlayLight() override { impacts.push_back("Light"); }
    void PlayMedium() override { impacts.push_back("Medium"); }
    void PlayHeavy() override { impacts.push_back("Heavy"); }
    void PlayHapticPattern(const std::vector<float>& amplitude, const std::vector<float>& time,
                           const std::vector<float>& frequency) override {
        patterns.push_back({amplitude, time, frequency});
    }

    std::vector<std::string> impacts;
    std::vector<Pattern> patterns;
};
