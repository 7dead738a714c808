#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class IMSBannerInjector;

// The injector of each banner template, by template id ("PO", "S1"): the
// modules register theirs at start-up, and a banner asks for its zone's
// template. The first registration of an id wins; a later one is ignored
// without a message, so the set-up that runs first decides. Unregistered
// ids (and none) get the base IMSBannerInjector. Main thread only.
class IMSBannerInjectorFactory {
public:
    using Factory = std::function<std::unique_ptr<IMSBannerInjector>()>;

    IMSBannerInjectorFactory() = delete;

    static void AddInjector(const std::string& templateName, Factory factory);
    // A new injector of the template's factory, or a base one.
    static std::unique_ptr<IMSBannerInjector> CreateByTemplate(
        const std::optional<std::string>& templateName);
    static bool IsRegistered(const std::string& templateName);
};
