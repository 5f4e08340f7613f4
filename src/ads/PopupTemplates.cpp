/*
 * Keeps builder functions in one shared table by name, and Make runs the one asked for. A name
 * must be registered before it is made.
 */
#include "ads/PopupTemplates.h"

#include <map>

#include "engine/Log.h"

namespace ads {

namespace {

std::map<std::string, std::function<void()>>& Table() {
    // Created on first use, so Register works even during static initialization.
    static std::map<std::string, std::function<void()>> table;
    return table;
}

}  // namespace

void PopupTemplates::Register(const std::string& name, std::function<void()> make) {
    // Registering a name again replaces its builder.
    Table()[name] = std::move(make);
}

bool PopupTemplates::Has(const std::string& name) {
    return Table().count(name) > 0;
}

bool PopupTemplates::Make(const std::string& name) {
    auto it = Table().find(name);
    if (it == Table().end()) {
        engine::LogWarning("no pop-up template Prefabs/" + name);
        return false;
    }
    engine::Log("弹出 " + name);
    // The registered function must not be empty, or this call throws.
    it->second();
    return true;
}

}  // namespace ads
