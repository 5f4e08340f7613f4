#pragma once
// One kind of fish in the stock.
#include <string>
#include <utility>

namespace save {

struct FishData {
    std::string name;  // the key
    int number = 0;    // never below 0 after a change

    FishData() = default;
    FishData(std::string aName, int aNumber) : name(std::move(aName)), number(aNumber) {}
    bool operator==(const FishData&) const = default;
};

}  // namespace save
