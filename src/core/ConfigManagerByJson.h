#pragma once
// Reads a configuration record of type T from a JSON text resource (for example the more-games
// list). T needs a from_json: declare it with CONFIG_RECORD (ConfigRecord.h).
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/ConfigRecord.h"

namespace core {

class ConfigManagerByJson {
  public:
    // The error text raised when the resource cannot be read or parsed.
    static constexpr const char* kAnalysisError = "JSon解析出错！ConfigManagerByJson/AnalysisJson";

    // Nothing (and a warning) for an empty path. Throws std::runtime_error with kAnalysisError
    // when the resource is missing or its text is not a T in JSON.
    template <class T>
    static std::optional<T> AnalysisJson(const std::string& jsonPath);
    // The record in `text`, read from the resource `jsonPath` (named in the error). Throws as
    // AnalysisJson does.
    template <class T>
    static T ParseJson(const std::string& text, const std::string& jsonPath);

    // The text resource at `path`, or nothing when there is none.
    [[nodiscard]] static std::optional<std::string> LoadText(const std::string& path);
    // The JSON of the text resource at `path`, for tables read value by value. Throws
    // std::runtime_error ("no such text resource") when there is none, and nlohmann's parse
    // error when its text is not JSON.
    [[nodiscard]] static nlohmann::json LoadJson(const std::string& path);

  private:
    static bool PathIsEmpty(const std::string& jsonPath);
    [[noreturn]] static void Fail(const std::string& jsonPath, const std::string& cause);
};

template <class T>
std::optional<T> ConfigManagerByJson::AnalysisJson(const std::string& jsonPath) {
    if (PathIsEmpty(jsonPath)) return std::nullopt;
    const std::optional<std::string> text = LoadText(jsonPath);
    if (!text) Fail(jsonPath, "no such text resource");
    return ParseJson<T>(*text, jsonPath);
}

template <class T>
T ConfigManagerByJson::ParseJson(const std::string& text, const std::string& jsonPath) {
    try {
        T record{};
        nlohmann::json::parse(text).get_to(record);
        return record;
    } catch (const nlohmann::json::exception& e) {
        Fail(jsonPath, e.what());
    }
}

}  // namespace core
