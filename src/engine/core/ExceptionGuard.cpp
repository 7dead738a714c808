/*
 * Turns a caught exception into a single error line: ReportComponent gathers the type name and
 * owning object, and Report joins the parts and logs them.
 */
#include "engine/core/ExceptionGuard.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/events/ExceptionText.h"

namespace engine {

void ExceptionGuard::ReportComponent(const Component& component, std::string_view hook,
                                     std::exception_ptr error) {
    // typeid on a reference to a polymorphic class yields the dynamic type, so the line names the
    // concrete component.
    Report(ShortTypeName(typeid(component)), hook, &component.GameObject(), error);
}

void ExceptionGuard::Report(std::string_view type, std::string_view hook, const GameObject* object,
                            std::exception_ptr error) {
    std::string line = "Exception in ";
    line.append(type).append(".").append(hook);
    if (object)
        line.append(" on '").append(object->Path()).append("'");
    line.append(": ").append(ExceptionWhat(error));
    Log::Error(line);
}

std::string ExceptionGuard::ShortTypeName(const std::type_info& type) {
    std::string full = DemangledTypeName(type);
    // Strip qualifiers of the outermost name only, so template arguments
    // keep theirs.
    std::size_t end = full.find('<');
    // For "engine::Box<game::Item>" the '<' is at 11, so the search backwards finds the "::" at 6
    // and leaves "Box<game::Item>"; unbounded, it would leave "Item>".
    std::size_t cut = full.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

}  // namespace engine
