#include "core/ConfigManagerByJson.h"

#include "engine/Log.h"
#include "engine/io/Resources.h"

namespace core {

bool ConfigManagerByJson::PathIsEmpty(const std::string& jsonPath) {
    if (!jsonPath.empty()) return false;
    engine::LogWarning("jsonPath IsNullOrEmpty");
    return true;
}

void ConfigManagerByJson::Fail(const std::string& jsonPath, const std::string& cause) {
    // The cause goes to the log; the error itself carries the fixed text callers look for.
    engine::LogWarning("config " + jsonPath + ": " + cause);
    throw std::runtime_error(kAnalysisError);
}

std::optional<std::string> ConfigManagerByJson::LoadText(const std::string& path) {
    return engine::Resources::Get().LoadText(path);
}

nlohmann::json ConfigManagerByJson::LoadJson(const std::string& path) {
    const std::optional<std::string> text = LoadText(path);
    if (!text) throw std::runtime_error("no such text resource");
    return nlohmann::json::parse(*text);
}

}  // namespace core
