#include "platform/PageHabits.h"

#include <emscripten.h>

namespace platform {

namespace {

// The page's listeners: a history entry that the back button takes away (counted, and put back
// so the next press is caught too), and the first gesture, which asks for fullscreen (a page may
// only ask from within a touch or key) and marks that sound may start.
// clang-format off
EM_JS(void, sushi_install_page_habits, (), {
    Module.sushiBackPresses = 0;
    Module.sushiGestured = false;
    history.pushState({sushi: true}, "");
    window.addEventListener(
        "popstate", function() {
            Module.sushiBackPresses++;
            history.pushState({sushi: true}, "");
        });
    var first = function() {
        if (Module.sushiGestured) return;
        Module.sushiGestured = true;
        var page = document.documentElement;
        if (!document.fullscreenElement && page.requestFullscreen) {
            page.requestFullscreen({navigationUI: "hide"}).catch(function(){});
        }
    };
    [ "pointerup", "touchend", "keydown" ].forEach(
        function(type) { window.addEventListener(type, first, {capture: true}); });
});
// clang-format on

// clang-format off
EM_JS(int, sushi_take_back_presses, (), {
    var n = Module.sushiBackPresses | 0;
    Module.sushiBackPresses = 0;
    return n;
});
// clang-format on

// clang-format off
// Sound also waits for the sounds themselves: page.js fetches them after the first frame, and
// until they are in, the file system holds only their heads (packaging/web/page.js).
EM_JS(int, sushi_gestured, (), {
    return Module.sushiGestured && Module.sushiSoundsReady !== false ? 1 : 0;
});

// Two steps back: past the entry the back button takes away, to the page before the game.
// clang-format off
EM_JS(void, sushi_leave_page, (), {
    history.go(-2);
    setTimeout(function() { location.reload(); }, 1000);
});
// clang-format on

}  // namespace

void LeavePage() {
    sushi_leave_page();
}

void InstallPageHabits() {
    sushi_install_page_habits();
}

int TakePageBackPresses() {
    return sushi_take_back_presses();
}

bool SoundMayStart(bool framePresented) {
    return framePresented && sushi_gestured() != 0;
}

}  // namespace platform
