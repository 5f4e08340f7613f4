#include <emscripten.h>

#include <memory>

#include "platform/FrameLoop.h"

namespace platform {

namespace {

struct Frames {
    std::function<bool()> frame;
    std::function<int()> finish;
};

// The page has one loop of frames at a time; it lives until its last frame.
std::unique_ptr<Frames>& Running() {
    static std::unique_ptr<Frames> running;
    return running;
}

// clang-format off
EM_JS(void, sushi_report_exit, (int status), {
    Module.sushiExitStatus = status;
    window.dispatchEvent(new CustomEvent("sushi-exit", {detail: status}));
});
// clang-format on

void OneFrame(void* /*unused*/) {
    std::unique_ptr<Frames>& running = Running();
    if (!running || running->frame()) return;
    emscripten_cancel_main_loop();
    const std::unique_ptr<Frames> last = std::move(running);
    sushi_report_exit(last->finish());
}

}  // namespace

int RunFrames(std::function<bool()> frame, std::function<int()> finish) {
    if (Running()) emscripten_cancel_main_loop();
    Running() = std::make_unique<Frames>(Frames{std::move(frame), std::move(finish)});
    // 0 frames a second: the browser's display callback (requestAnimationFrame).
    emscripten_set_main_loop_arg(OneFrame, nullptr, 0, false);
    return kFramesRunInPage;
}

bool InBrowserPage() {
    return true;
}

}  // namespace platform
