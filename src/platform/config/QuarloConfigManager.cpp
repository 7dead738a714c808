/*
 * Gets the configuration text from a named file, a custom loader or the asset catalogue, parses
 * it, mends it and keeps it for the current world. LoadGameConfig drives the load and hands a good
 * result to Store, which publishes the copy and then wakes the waiters. A failed load leaves a
 * reason in the state and the waiters pending, so a later Store can still complete them. The
 * loader and the file override live outside that state and therefore outlast a world.
 */
#include "platform/config/QuarloConfigManager.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <utility>

#include "engine/data/Json.h"

#include "engine/core/Log.h"
#include "engine/core/WorldScoped.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Config and loaded move together: loaded is completed only after config is set, so a finished
// wait means that QuarloConfig() is not null in this world.
struct ManagerState {
    std::unique_ptr<QuarloConfig> config;
    engine::TaskCompletionSource<void> loaded;
    std::optional<std::string> loadError;
};

QuarloConfigManager::Loader& LoaderSlot() {
    static QuarloConfigManager::Loader loader;
    return loader;
}

std::filesystem::path& FileSlot() {
    static std::filesystem::path file;
    return file;
}

ManagerState& State() {
    // Emptied with the world: waiters of the old world are dropped with it.
    return engine::WorldScoped<ManagerState>::GetOrCreate();
}

// The load passes calledFromAppStart as toConsole, so start-up lines go to the engine log and
// others to QuarloLogger.
void Message(bool toConsole, const std::string& text) {
    if (toConsole)
        engine::Log::Info(text);
    else
        QuarloLogger::Info(text);
}

void ErrorLine(bool toConsole, const std::string& text) {
    if (toConsole)
        engine::Log::Error(text);
    else
        QuarloLogger::Error(text);
}

// The text asset of key as the catalogue lists it ("type": "TextAsset",
// "file" relative to the catalogue's folder).
engine::Task<std::optional<QuarloConfigManager::SourceText>> CatalogueText(std::string key) {
    // The key is taken by value because the coroutine suspends here and may outlive the caller's
    // string.
    co_await engine::NextFrame();
    const auto root = engine::Paths::ReadOnlyAssets();
    const auto catalogue = engine::Files::ReadText(root / "catalog.json");
    if (!catalogue)
        co_return std::nullopt;
    // With exceptions turned off, a parse error yields a discarded value, which is not an object
    // and so fails the next check.
    const auto document = engine::Json::parse(*catalogue, nullptr, false);
    if (!document.is_object() || !document.contains("entries") || !document["entries"].is_array())
        co_return std::nullopt;
    for (const auto& entry : document["entries"]) {
        if (!entry.is_object() || entry.value("key", "") != key ||
            entry.value("type", "") != "TextAsset")
            continue;
        // The first entry with this key and type decides: when its path is refused or its file
        // cannot be read, the answer is nullopt and later entries are not tried.
        const std::string file = entry.value("file", "");
        const auto path = engine::Paths::SafeJoin(root, file);
        if (!path)
            co_return std::nullopt;
        auto text = engine::Files::ReadText(*path);
        if (!text)
            co_return std::nullopt;
        co_return QuarloConfigManager::SourceText{std::move(*text), file};
    }
    co_return std::nullopt;
}

// Store runs this on its own copy before publishing it, so readers never see the unmended values.
void Mend(QuarloConfig& config) {
    for (auto& env : config.envs.envsList)
        env.socketServer.ApplyTuningDefaults(env.name);
    const char* key = std::getenv(QuarloConfigManager::SIGNING_KEY_VARIABLE);
    // An empty variable counts as unset and leaves the file's key in place. The log line below
    // names the variable, never its value.
    if (key != nullptr && *key != '\0') {
        const std::string text(key);
        config.envs._dp.assign(text.begin(), text.end());
        QuarloLogger::Info(std::string("The request-signing key comes from ") +
                           QuarloConfigManager::SIGNING_KEY_VARIABLE + ".");
    }
}

}  // namespace

const QuarloConfig* QuarloConfigManager::QuarloConfig() {
    return State().config.get();
}

const QuarloConfig* QO::Config() {
    return QuarloConfigManager::QuarloConfig();
}

engine::Task<void> QuarloConfigManager::QuarloConfigLoaded() {
    auto& state = State();
    // When the copy is present a default-made task is enough; otherwise callers wait on the task
    // of the one completion source that Store completes.
    if (state.config)
        return engine::Task<void>();
    return state.loaded.Task();
}

const std::optional<std::string>& QuarloConfigManager::LoadError() {
    return State().loadError;
}

void QuarloConfigManager::SetLoader(Loader loader) {
    LoaderSlot() = std::move(loader);
}

void QuarloConfigManager::UseFile(std::filesystem::path file) {
    FileSlot() = std::move(file);
}

// A file or parse failure records its own text in loadError, while an exception or a missing asset
// does not and leaves the general text to LoadGameConfig. The leading :: on QuarloConfig is needed
// because the manager's method of that name hides the type.
engine::Task<std::optional<::QuarloConfig>> QuarloConfigManager::LoadGameConfigFromKeyedAssets(
    bool calledFromAppStart) {
    Message(calledFromAppStart, "Waiting for Quarlo config load");
    std::optional<SourceText> source;
    try {
        // The override slots are read only after this wait, so a UseFile or SetLoader call made in
        // the meantime still applies to this load.
        co_await engine::NextFrame();
        if (const std::filesystem::path& file = FileSlot(); !file.empty()) {
            // A file the user named: its own faults, in one line, and no
            // word of assets.
            std::string why;
            auto text = engine::Files::ReadText(file, why);
            if (!text) {
                const std::string error =
                    "Configuration file " + file.string() + " cannot be read: " + why;
                State().loadError = error;
                ErrorLine(calledFromAppStart, error);
                co_return std::nullopt;
            }
            source = SourceText{std::move(*text), file.string()};
        } else {
            const std::string key = ::QuarloConfig::CONFIG_ASSET_KEY;
            auto& loader = LoaderSlot();
            // Held in a local: GCC 12 mishandles temporaries of a conditional
            // inside co_await.
            engine::Task<std::optional<SourceText>> pending;
            if (loader)
                pending = loader(key);
            else
                pending = CatalogueText(key);
            // An exception thrown while the text is fetched surfaces at this await and becomes
            // nullopt in the handler below.
            source = co_await pending;
        }
    } catch (const std::exception& e) {
        ErrorLine(
            calledFromAppStart,
            std::string("Could not load the Quarlo config because of an exception: ") + e.what());
        co_return std::nullopt;
    }
    if (!source) {
        Message(calledFromAppStart,
                "Could not load the Quarlo config: no asset has the key \"config\".");
        co_return std::nullopt;
    }
    std::string error;
    auto config = ::QuarloConfig::FromJsonText(source->text, source->name, &error);
    if (!config) {
        State().loadError = error;
        ErrorLine(calledFromAppStart, error);
        co_return std::nullopt;
    }
    Message(calledFromAppStart, "Quarlo Config loaded");
    co_return config;
}

engine::Task<void> QuarloConfigManager::LoadGameConfig(bool calledFromAppStart) {
    auto config = co_await LoadGameConfigFromKeyedAssets(calledFromAppStart);
    if (!config) {
        auto& state = State();
        // Keeps the more exact reason when there is one, for example a parse position, and falls
        // back to the general text only when there is none.
        if (!state.loadError)
            state.loadError = "Configuration asset \"config\" could not be loaded.";
        // A named file's fault is already said, in its own words.
        if (FileSlot().empty())
            QuarloLogger::Error(LOAD_FAILED_MESSAGE);
        // The completion source is left untouched, so current waiters stay suspended.
        co_return;
    }
    Store(config->DeepCopy());
}

// The order matters: mend, publish, clear the error, then complete. Waiters may resume inside the
// last call and read QuarloConfig() at once, so the copy has to be in place by then.
void QuarloConfigManager::Store(::QuarloConfig config) {
    Mend(config);
    auto& state = State();
    state.config = std::make_unique<::QuarloConfig>(std::move(config));
    state.loadError.reset();
    // The Try form allows repeated stores: a second one replaces the copy, but the source is
    // already completed and earlier waiters are not run again.
    state.loaded.TrySetResult();
}
