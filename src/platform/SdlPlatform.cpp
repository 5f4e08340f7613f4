/*
 * Runs the game's window through SDL: it opens window and renderer, feeds SDL events to the
 * engine's input, draws frames and saves them as pictures. Create builds the parts step by step
 * and hands out an object only once font library, window and renderer are there. Present and
 * Screenshot both pass through FitWindowTo, so the window has the frame's orientation before
 * drawing starts. The first Present sets a flag that a later PollEvents reads before it opens the
 * sound device. Impl owns the SDL objects, and its destructor takes them down in the order they
 * depend on each other.
 */
#include "platform/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/View.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/DrawList.h"
#include "platform/FrameDrawer.h"
#include "platform/LateAudioDevice.h"
#include "platform/MixerAudioDevice.h"
#include "platform/PageHabits.h"
#include "platform/PngImage.h"
#include "platform/PointerMapper.h"
#include "platform/TtfSession.h"
#include "platform/WindowShape.h"

namespace platform {

namespace {
constexpr const char* kWindowTitle = "寿司小店 Sushi Shop";
}

// Each handle starts out null or false, so the destructor also works on an Impl that Create has
// filled only in part.
struct SdlPlatform::Impl {
    bool videoStarted = false;
    std::unique_ptr<TtfSession> ttf;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FrameDrawer> drawer;
    PointerMapper pointers;
    LateAudioDevice audio;
    bool presented = false;  // a frame is on screen
    // The shape the window shows now, and the landscape window to go back to.
    bool portrait = false;
    SDL_Rect landscapeWindow{0, 0, kWindowWidth, kWindowHeight};

    void FitWindowTo(engine::Vec2 viewPixels);
    // Taken when Impl is made, so the time NowSeconds counts includes the start of SDL and the
    // fonts.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    ~Impl() {
        audio.Close();
        drawer.reset();  // textures and fonts before the renderer and the font library
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        ttf.reset();
        // SDL counts the starts of a subsystem, so only a start that succeeded may be undone here.
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

SdlPlatform::SdlPlatform() : impl_(std::make_unique<Impl>()) {}

SdlPlatform::~SdlPlatform() = default;

std::unique_ptr<SdlPlatform> SdlPlatform::Create(std::string& error) {
    // The constructor is private, out of reach for std::make_unique. Each early return below
    // destroys `p`, and ~Impl then releases what had been started up to that point.
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    Impl& m = *p->impl_;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display found (") + SDL_GetError() + ")";
        return nullptr;
    }
    m.videoStarted = true;
    // Without a window system SDL falls back to its invisible drivers; a window there would
    // run the game unseen. They count only when asked for by name (tests use "dummy").
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // The hint can be a comma-separated list, so the driver's name is searched for inside it: with
    // "x11,dummy" asked for and "dummy" started the run goes on, with no hint set it ends in the
    // error.
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") &&
        (!requested || std::string(requested).find(driver) == std::string::npos)) {
        error = "no display found (no window system answered; only SDL's " + driver +
                " driver started)";
        return nullptr;
    }
    m.ttf = std::make_unique<TtfSession>();
    if (!m.ttf->ok()) {
        error = std::string("the font library did not start (") + SDL_GetError() + ")";
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the drawer makes
    // one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const SDL_Rect at = NewWindowRect();
    m.window = SDL_CreateWindow(kWindowTitle, at.x, at.y, at.w, at.h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!m.window) {
        error = std::string("no display found (") + SDL_GetError() + ")";
        return nullptr;
    }
    m.landscapeWindow = at;
    m.renderer =
        SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m.renderer) {
        engine::LogWarning(std::string("no accelerated renderer, drawing in software: ") +
                           SDL_GetError());
        // Only the accelerated renderer is asked for vsync; with this one Present may return
        // without waiting for the display.
        m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m.renderer) {
        error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    // From here on drawing is in units of the design view and SDL scales it: 1920 x 1080 in a 1280
    // x 720 window gives a factor of 2/3.
    SDL_RenderSetLogicalSize(m.renderer, static_cast<int>(engine::View::kLongPixels),
                             static_cast<int>(engine::View::kShortPixels));
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
    m.drawer = std::make_unique<FrameDrawer>(m.renderer);
    InstallPageHabits();
    // The sound device opens after the first frame (Present), in a page after the first touch.
    return p;
}

void SdlPlatform::PollEvents(engine::Input& input, bool& quit) {
    // The frame after the first one on screen asks for the sound device.
    if (!impl_->audio.tried() && SoundMayStart(impl_->presented)) {
        std::string error;
        // A failure here is logged and not passed on, because the game can be played without
        // sound.
        const bool opened = impl_->audio.Open(
            [](std::string& why) -> std::unique_ptr<engine::AudioDevice> {
                return MixerAudioDevice::Open(why);
            },
            error);
        if (!opened) engine::LogWarning(error + "; the game runs silent");
    }
    for (int presses = TakePageBackPresses(); presses > 0; --presses) input.InjectBack();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Pointer events end here; the switch below sees only what the mapper did not take.
        if (impl_->pointers.Handle(e, input)) continue;
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
                break;
            // A held key sends repeats. They are ignored, so one press goes back one step.
            case SDL_KEYDOWN:
                // Escape is the desktop's back key (a phone's back button sends AC_BACK).
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) &&
                    !e.key.repeat)
                    input.InjectBack();
                break;
            // Textures may have lost their content at this point, so the drawer must hear of it
            // before it draws the next frame.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                impl_->drawer->DeviceReset();
                break;
            default:
                break;
        }
    }
}

// The steady clock does not jump when the system time is set, so differences between two calls are
// never negative.
double SdlPlatform::NowSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - impl_->start).count();
}

// Acts only when the orientation changes; otherwise it returns at once and leaves the window as
// the player sized it. A square view counts as landscape, since y must be larger than x.
void SdlPlatform::Impl::FitWindowTo(engine::Vec2 viewPixels) {
    const bool wantPortrait = viewPixels.y > viewPixels.x;
    if (wantPortrait == portrait) return;
    ShapeWindow(window, wantPortrait, landscapeWindow);
    portrait = wantPortrait;
    // Without the new logical size a portrait view would be squeezed into the wide area of the
    // landscape one.
    SDL_RenderSetLogicalSize(renderer, static_cast<int>(viewPixels.x),
                             static_cast<int>(viewPixels.y));
}

void SdlPlatform::Present(const engine::DrawList& frame) {
    impl_->FitWindowTo(frame.viewPixels);
    impl_->drawer->Draw(frame);
    SDL_RenderPresent(impl_->renderer);
    impl_->presented = true;
}

// The frame is drawn again because the back buffer's content is undefined after SDL_RenderPresent.
// It is not presented here.
bool SdlPlatform::Screenshot(const engine::DrawList& frame, const std::string& path) {
    SDL_Renderer* r = impl_->renderer;
    impl_->FitWindowTo(frame.viewPixels);
    impl_->drawer->Draw(frame);
    // Read the whole window, bars included: drop the logical size for the read.
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(r, &logicalW, &logicalH);
    SDL_RenderSetLogicalSize(r, 0, 0);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The && keeps a null `shot` from being read into. The pixel format asked for must match the
    // surface's, as the rows are written straight into it.
    bool ok = shot && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                           shot->pitch) == 0;
    if (!ok) engine::LogWarning(std::string("cannot read the window back: ") + SDL_GetError());
    // Restored even after a failed read. FitWindowTo would not do it, since it returns early while
    // the orientation stays the same, and later frames would be drawn unscaled.
    SDL_RenderSetLogicalSize(r, logicalW, logicalH);
    ok = ok && SavePng(shot, path);
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

engine::AudioDevice& SdlPlatform::audio() {
    return impl_->audio;
}

std::size_t SdlPlatform::textureCount() const {
    return impl_->drawer ? impl_->drawer->textureCount() : 0;
}

}  // namespace platform
