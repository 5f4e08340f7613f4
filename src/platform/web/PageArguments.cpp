#include <emscripten.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/PageArguments.h"

namespace platform {

namespace {

struct PageOption {
    std::string_view name;
    bool takesValue;
};

// What an address may ask for: how the game plays, never which files it reads or writes.
constexpr std::array<PageOption, 9> kPageOptions{{
    {"autoplay", true},
    {"scene", true},
    {"lang", true},
    {"seed", true},
    {"repeat", true},
    {"host", true},
    {"frames", true},
    {"seconds", true},
    {"verbose", false},
}};

// The address's parameters as JSON pairs, [["autoplay","鱿鱼寿司"],...], decoded by the browser;
// written into `out` when it fits, and the length it needs returned either way.
// clang-format off
EM_JS(int, sushi_page_parameters, (char* out, int size), {
    var text = JSON.stringify(Array.from(new URLSearchParams(location.search)));
    var need = lengthBytesUTF8(text) + 1;
    if (need <= size) stringToUTF8(text, out, size);
    return need;
});
// clang-format on

std::string ParametersJson() {
    std::string text(256, '\0');
    int need = sushi_page_parameters(text.data(), static_cast<int>(text.size()));
    if (need > static_cast<int>(text.size())) {
        text.assign(static_cast<std::size_t>(need), '\0');
        need = sushi_page_parameters(text.data(), need);
    }
    text.resize(static_cast<std::size_t>(std::max(need - 1, 0)));
    return text;
}

}  // namespace

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    std::vector<std::string> args{argc > 0 ? argv[0] : "sushi"};
    const auto pairs = nlohmann::json::parse(ParametersJson(), nullptr, false);
    if (!pairs.is_array()) return args;
    for (const auto& pair : pairs) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
            continue;
        const std::string name = pair[0].get<std::string>();
        const auto option = std::find_if(kPageOptions.begin(), kPageOptions.end(),
                                         [&](const PageOption& o) { return o.name == name; });
        if (option == kPageOptions.end()) {
            std::cerr << "sushi: the page address's parameter '" << name
                      << "' is not one the page takes; it is left out\n";
            continue;
        }
        args.push_back("--" + name);
        if (option->takesValue) args.push_back(pair[1].get<std::string>());
    }
    return args;
}

}  // namespace platform
