/*
 * Lets the page ask where a named object would be touched. The installed script function passes
 * the name to the exported C function, which looks the object up in the running engine and answers
 * with JSON text that the script parses. Without a running engine the scene is empty and nothing
 * is found.
 */
#include "app/PageProbe.h"

#include <emscripten.h>

#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "engine/View.h"
#include "kit/bot/ScreenPoint.h"

namespace {

// Escapes quotes and backslashes and drops bytes below 0x20, which JSON does not allow bare in a
// string.
std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + '"';
}

// Module.sushiProbe(name) -> {scene, found, x, y, viewWidth, viewHeight}: x and y in design
// view pixels (origin top left), where the bot would touch the active object `name`.
// clang-format off
EM_JS(void, sushi_install_probe, (), {
    Module.sushiProbe = function(name) {
        // The name is copied onto the wasm stack, so the stack pointer is put back even when the
        // call or the parse throws.
        var top = stackSave();
        try {
            return JSON.parse(UTF8ToString(Module["_sushi_probe"](allocateUTF8OnStack(String(name)))));
        } finally {
            stackRestore(top);
        }
    };
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* sushi_probe(const char* name) {
    // Static so that the returned pointer outlives the call; the next call overwrites the text.
    static std::string answer;
    const engine::Vec2 view = engine::View::sizePixels();
    std::string scene;
    bool found = false;
    engine::Vec2 at{0, 0};
    if (engine::Engine::HasCurrent()) {
        auto& eng = engine::Engine::Get();
        scene = eng.scenes().activeScene();
        if (name && *name)
            if (engine::GameObject* object = eng.world().Find(name))
                if (const auto point = bot::TouchPoint(*object)) {
                    found = true;
                    at = *point;
                }
    }
    char numbers[160];
    std::snprintf(numbers, sizeof numbers,
                  ",\"found\":%s,\"x\":%.1f,\"y\":%.1f,\"viewWidth\":%.0f,\"viewHeight\":%.0f}",
                  found ? "true" : "false", at.x, at.y, view.x, view.y);
    answer = "{\"scene\":" + JsonString(scene) + numbers;
    return answer.c_str();
}

namespace app {

void InstallPageProbe() {
    sushi_install_probe();
}

}  // namespace app
