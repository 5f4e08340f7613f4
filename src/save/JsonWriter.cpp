/*
 * Builds JSON text by appending to one string, with commas placed automatically. Each value or key
 * first passes through BeforeValue, which consults a stack holding one flag per open container and
 * a mark that a key was just written. Begin and End calls must pair up, and a Key must be followed
 * by exactly one value.
 */
#include "save/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/NumberText.h"
#include "save/SaveError.h"
#include "save/Utf8.h"

namespace save {

void JsonWriter::BeforeValue() {
    // A value after a key needs no comma, since the key already took it. For {"a":1,"b":2} the
    // flag is true at "a", so no comma; 1 only clears afterKey_; at "b" the flag is false and the
    // comma goes in.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!firstInContainer_.empty()) {
        if (!firstInContainer_.back()) out_ += ',';
        firstInContainer_.back() = false;
    }
}

void JsonWriter::BeginObject() {
    // This must run before the push, because the comma belongs to the enclosing container's flag.
    BeforeValue();
    out_ += '{';
    firstInContainer_.push_back(true);
}

void JsonWriter::EndObject() {
    out_ += '}';
    firstInContainer_.pop_back();
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    firstInContainer_.push_back(true);
}

void JsonWriter::EndArray() {
    out_ += ']';
    firstInContainer_.pop_back();
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
    // Checked before anything is appended, so a throw leaves the text as it was.
    if (!IsValidUtf8(text)) throw SaveError("text to save is not valid UTF-8");
    BeforeValue();
    out_ += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out_ += escaped;
                } else {
                    out_ += c;
                }
        }
    }
    out_ += '"';
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonWriter::Int(int value) {
    BeforeValue();
    out_ += std::to_string(value);
}

void JsonWriter::Float(float value) {
    BeforeValue();
    out_ += FormatSaveFloat(value);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

std::string FormatSaveFloat(float value) {
    if (!std::isfinite(value)) return "0.0";
    char buffer[64];
    // Plain decimals for the range the game uses; exponents only for extreme magnitudes,
    // where the decimal form would be dozens of digits long.
    const float magnitude = std::fabs(value);
    // Zero is named separately because it lies below the lower limit.
    const bool plain = magnitude == 0.0f || (magnitude >= 1e-5f && magnitude < 1e15f);
    const auto result = plain ? engine::FloatToChars(buffer, buffer + sizeof buffer, value,
                                                     std::chars_format::fixed)
                              : engine::FloatToChars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // 3 becomes "3.0", while "12.5" and "1e-07" already read as non-integers.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

}  // namespace save
