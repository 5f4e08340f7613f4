#pragma once
// The record of the version file: which save layout the main file was written for.
#include <string>

namespace save {

struct SystemData {
    std::string DataVersion = "1.0";

    bool operator==(const SystemData&) const = default;
};

}  // namespace save
