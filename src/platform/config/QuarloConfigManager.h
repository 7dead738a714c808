#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "platform/config/QuarloConfig.h"

// Loads the configuration asset once at start, keeps a deep copy of it for
// the whole process and lets any number of waiters await the moment it is
// there. Everything else reads the copy (QO::Config()); nobody changes it.
//
//   co_await QuarloConfigManager::QuarloConfigLoaded();
//   const QuarloConfig& config = *QuarloConfigManager::QuarloConfig();
//
// The asset is the text asset under the key "config" (see QuarloConfig for
// its form). A key that finds nothing, or text that is not a configuration,
// is an Error line and no copy: start-up cannot go on, every waiter keeps
// waiting, and LoadError() tells the app why so that it can stop.
//
// On load, two things are mended in the copy: every environment's socket
// tuning that is missing or not positive gets its default (with a Warn line),
// and the environment variable GONDEL_REST_SIGNING_KEY, when set and not
// empty, replaces the signing key of the file (so that a build need not
// ship it). Neither the key nor any other secret is ever logged.
//
// Process-wide; it forgets everything when a world is destroyed (tests).
// Main thread only.
class QuarloConfigManager {
public:
    QuarloConfigManager() = delete;

    static constexpr const char* SIGNING_KEY_VARIABLE = "GONDEL_REST_SIGNING_KEY";
    static constexpr const char* LOAD_FAILED_MESSAGE =
        "Failed loading Quarlo Config! Without this, Quarlo Platform does not know what game "
        "you're making.\nIt seems that there is no existing Quarlo Config in your assets. Please "
        "create one.";

    // The kept copy, or null until a load succeeded. Valid until the next
    // successful load replaces it (or the world is destroyed).
    static const ::QuarloConfig* QuarloConfig();

    // Completes at once when the copy is present, else when it is stored.
    static engine::Task<void> QuarloConfigLoaded();

    // Loads, copies and stores the configuration; completes the waiters on
    // the first success. Never throws; failures are Error lines.
    static engine::Task<void> LoadGameConfig(bool calledFromAppStart);

    // The parsed configuration under "config", or nullopt (with an Error line)
    // when no asset has the key, the load failed or the text is not a
    // configuration. Waits at least one frame.
    static engine::Task<std::optional<::QuarloConfig>> LoadGameConfigFromKeyedAssets(
        bool calledFromAppStart);

    // Why the last load failed (one line naming the file and the position or
    // section), or nullopt when it did not fail.
    static const std::optional<std::string>& LoadError();

    // Where the text of a key comes from. The answer holds the text and the
    // name of its file, or nullopt when no asset has the key. The default
    // reads the text asset of that key from the app's catalogue.
    struct SourceText {
        std::string text;
        std::string name;
    };
    using Loader = std::function<engine::Task<std::optional<SourceText>>(const std::string& key)>;
    // Replaces the loader (null restores the default). Kept across worlds.
    static void SetLoader(Loader loader);

    // Reads the configuration from this file instead of the asset under
    // "config" (empty: the asset again). Kept across worlds. A file that
    // cannot be read or is not a configuration gives one Error line naming
    // the file and the fault (LoadError() holds the same text) and nothing
    // about assets.
    static void UseFile(std::filesystem::path file);

    // Stores a configuration as if it had been loaded (mended as a load would
    // be) and completes the waiters. For tests and tools.
    static void Store(::QuarloConfig config);
};
