#pragma once
// Reading of configuration records from JSON, tolerant of missing members.
//
//   struct SpreadUINode { std::string Name; std::string Packname; int Order = 0; };
//   CONFIG_RECORD(SpreadUINode, Name, Packname, Order)
//
// Put CONFIG_RECORD in the record's namespace, after the record. Members are matched by name;
// a member that is missing (or null) in the text keeps the value the record starts with.
// A text that is not an object, or a member of the wrong type, is an error (json exception).
// Nested records and lists of records work when their types have CONFIG_RECORD too.
#include <nlohmann/json.hpp>

#define CONFIG_RECORD_READ_MEMBER(member)                                          \
    if (auto found = json.find(#member); found != json.end() && !found->is_null()) \
        found->get_to(record.member);
#define CONFIG_RECORD_WRITE_MEMBER(member) json[#member] = record.member;

#define CONFIG_RECORD(Type, ...)                                                               \
    inline void from_json(const nlohmann::json& json, Type& record) {                          \
        if (!json.is_object())                                                                 \
            throw nlohmann::json::type_error::create(302, "a " #Type " must be a JSON object", \
                                                     &json);                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(CONFIG_RECORD_READ_MEMBER, __VA_ARGS__))      \
    }                                                                                          \
    inline void to_json(nlohmann::json& json, const Type& record) {                            \
        json = nlohmann::json::object();                                                       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(CONFIG_RECORD_WRITE_MEMBER, __VA_ARGS__))     \
    }
