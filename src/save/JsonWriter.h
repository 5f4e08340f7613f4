#pragma once
// The exact compact JSON of the save files: no whitespace, members in the order they are
// written, UTF-8 text as it is (only quotes, backslashes and control characters escaped),
// single-precision floats in their shortest round-trip form with ".0" on whole numbers.
#include <string>
#include <string_view>
#include <vector>

namespace save {

class JsonWriter {
  public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    // Throws SaveError when `text` is not valid UTF-8: such a file could never be read back.
    void String(std::string_view text);
    void Null();
    void Int(int value);
    void Float(float value);
    void Bool(bool value);

    [[nodiscard]] const std::string& Text() const { return out_; }

  private:
    void BeforeValue();
    std::string out_;
    std::vector<bool> firstInContainer_;
    bool afterKey_ = false;
};

// "0.0", "12.5", "0.1", "-3.0", "1e-07": the shortest text that reads back to `value`.
// Non-finite values, which JSON cannot hold, are written as 0.0 so the file stays readable.
[[nodiscard]] std::string FormatSaveFloat(float value);

}  // namespace save
