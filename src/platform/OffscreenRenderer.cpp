/*
 * Renders draw lists into an SDL surface and lets callers read single pixels or save the whole as
 * a PNG. The constructor builds font session, surface, renderer and drawer in that order and stops
 * at the first failure, so ok() need only test for the drawer. Draw must run before the pixels
 * show a frame.
 */
#include "platform/OffscreenRenderer.h"

#include <SDL.h>

#include "engine/Input.h"
#include "platform/FrameDrawer.h"
#include "platform/PngImage.h"
#include "platform/TtfSession.h"

namespace platform {

struct OffscreenRenderer::Impl {
    TtfSession ttf;  // first in, last out: the drawer's fonts close before it
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FrameDrawer> drawer;
    std::string error;

    // The drawer goes while its renderer still exists, and the renderer before the surface it
    // draws into. The font session, as a member, is destroyed after this body.
    ~Impl() {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

OffscreenRenderer::OffscreenRenderer(int widthPixels, int heightPixels)
    : impl_(std::make_unique<Impl>()) {
    if (!impl_->ttf.ok()) {
        impl_->error = std::string("the font library did not start: ") + SDL_GetError();
        return;
    }
    impl_->surface =
        SDL_CreateRGBSurfaceWithFormat(0, widthPixels, heightPixels, 32, SDL_PIXELFORMAT_ARGB8888);
    // With no surface the renderer stays null, so the one check below covers both failures.
    if (impl_->surface) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
    if (!impl_->renderer) {
        impl_->error = std::string("no offscreen renderer: ") + SDL_GetError();
        return;
    }
    // A landscape start value; Draw replaces it when a frame has another view size.
    SDL_RenderSetLogicalSize(impl_->renderer, static_cast<int>(engine::View::kLongPixels),
                             static_cast<int>(engine::View::kShortPixels));
    impl_->drawer = std::make_unique<FrameDrawer>(impl_->renderer);
}

// Defaulted here because unique_ptr needs the complete Impl to delete it.
OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::ok() const {
    return impl_->drawer != nullptr;
}

const std::string& OffscreenRenderer::error() const {
    return impl_->error;
}

void OffscreenRenderer::Draw(const engine::DrawList& frame) {
    if (!ok()) return;
    // The frame's view shape (landscape or portrait) is letter-boxed into the picture.
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(impl_->renderer, &logicalW, &logicalH);
    const int wantW = static_cast<int>(frame.viewPixels.x);
    const int wantH = static_cast<int>(frame.viewPixels.y);
    if (logicalW != wantW || logicalH != wantH)
        SDL_RenderSetLogicalSize(impl_->renderer, wantW, wantH);
    impl_->drawer->Draw(frame);
    SDL_RenderPresent(impl_->renderer);  // the software renderer writes the surface here
}

bool OffscreenRenderer::SavePng(const std::string& path) const {
    return ok() && platform::SavePng(impl_->surface, path);
}

// Returns 0 outside the picture or without a surface, which cannot be told from a fully
// transparent black pixel.
std::uint32_t OffscreenRenderer::PixelAt(int x, int y) const {
    SDL_Surface* s = impl_->surface;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
    // Rows are stepped by pitch, in bytes, since it may be larger than the width times four.
    const auto* row =
        static_cast<const unsigned char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

int OffscreenRenderer::width() const {
    return impl_->surface ? impl_->surface->w : 0;
}
int OffscreenRenderer::height() const {
    return impl_->surface ? impl_->surface->h : 0;
}

}  // namespace platform
