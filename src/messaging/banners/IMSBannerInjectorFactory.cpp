/*
 * Keeps one map from template id to factory, filled by AddInjector and read by CreateByTemplate,
 * which falls back to the base injector for an unknown id or a factory that returns null.
 */
#include "messaging/banners/IMSBannerInjectorFactory.h"

#include <map>
#include <utility>

#include "messaging/banners/IMSBannerInjector.h"

namespace {

// Built on first use, so registering works even during another source file's static
// initialisation.
std::map<std::string, IMSBannerInjectorFactory::Factory, std::less<>>& Factories() {
    static std::map<std::string, IMSBannerInjectorFactory::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void IMSBannerInjectorFactory::AddInjector(const std::string& templateName, Factory factory) {
    // An empty std::function would throw when CreateByTemplate calls it.
    if (!factory)
        return;
    Factories().try_emplace(templateName, std::move(factory));
}

std::unique_ptr<IMSBannerInjector> IMSBannerInjectorFactory::CreateByTemplate(
    const std::optional<std::string>& templateName) {
    if (templateName) {
        const auto found = Factories().find(*templateName);
        if (found != Factories().end())
            if (std::unique_ptr<IMSBannerInjector> made = found->second())
                return made;
    }
    return std::make_unique<IMSBannerInjector>();
}

bool IMSBannerInjectorFactory::IsRegistered(const std::string& templateName) {
    return Factories().contains(templateName);
}
