/*
 * Turns a frame's sorted draw items into SDL calls. Draw first brings the render target textures
 * up to date, then clears the output and passes the items to DrawOne, which sets the clip, builds
 * the transforms and picks a drawer by kind. Shapes and lines end as triangles in FillMesh;
 * glyphs, texts and render targets end as textured boxes in DrawPicture. The drawers share a
 * scratch mesh, the clip last sent to SDL and outputScale_, which must be set before items are
 * drawn because text and glyph sizes depend on it.
 */
#include "platform/FrameDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/render/RenderTarget.h"

namespace platform {

using engine::Affine2D;
using engine::Color;
using engine::DrawItem;
using engine::DrawKind;
using engine::Vec2;

namespace {

// Clamped before the cast, so an out-of-range colour saturates instead of wrapping in eight bits;
// 0.5 gives 127.5 and rounds to 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(engine::Clamp01(v) * 255.0f));
}
SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// The sign tells whether the map mirrors, the size how much it scales areas: a world map with
// factors 100 and -100 gives -10000.
float Det(const Affine2D& m) {
    return m.a * m.d - m.b * m.c;
}

// Texts are rendered at a few sizes only, so that a growing or shrinking text reuses them.
int QuantisePoint(float pixels) {
    // The steps widen with the size: 2 up to 48, 4 up to 96, 8 up to 192, then 16. For example 50
    // to 53 all become 52, and 54 becomes 56.
    const int p = static_cast<int>(std::lround(pixels));
    if (p <= 16) return std::max(p, 4);
    if (p <= 48) return (p + 1) / 2 * 2;
    if (p <= 96) return (p + 2) / 4 * 4;
    if (p <= 192) return (p + 4) / 8 * 8;
    return std::min((p + 8) / 16 * 16, TextCache::kMaxPointSize);
}

}  // namespace

FrameDrawer::FrameDrawer(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}

// The renderer has to outlive this object, because destroying an SDL renderer frees its textures
// too.
FrameDrawer::~FrameDrawer() {
    for (auto& [id, t] : targets_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

// Clearing the map also forgets how far each target was painted, so the next UpdateRenderTargets
// makes the textures anew and repaints them from the first stamp still kept.
void FrameDrawer::DeviceReset() {
    text_.DropTextures();
    for (auto& [id, t] : targets_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    targets_.clear();
}

Affine2D FrameDrawer::WorldToPixels(const engine::DrawList& frame) {
    // A zero or tiny camera height would make the scale below blow up, so a fixed half height
    // stands in for it.
    const float half = frame.cameraHalfHeight > 1e-6f ? frame.cameraHalfHeight : 5.4f;
    const float viewWidth = frame.viewPixels.x, viewHeight = frame.viewPixels.y;
    // Pixels per world unit, taken from the height alone. A 1920 x 1080 view with half height 5.4
    // gives 100; with the camera at (2, 1) the offsets are 760 and 640, so the camera's centre
    // lands on pixel (960, 540). The negative y factor turns world up into screen up.
    const float k = (viewHeight / 2) / half;
    return {k,
            0,
            0,
            -k,
            viewWidth / 2 - frame.cameraCenter.x * k,
            viewHeight / 2 + frame.cameraCenter.y * k};
}

void FrameDrawer::Draw(const engine::DrawList& frame) {
    // Must come first: it switches the renderer to other targets and sets outputScale_ to 1, both
    // of which are put right for the output just below.
    UpdateRenderTargets(frame);
    SDL_SetRenderTarget(renderer_, nullptr);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    // Real output pixels per logical pixel. The lower bound keeps text and glyph sizes from
    // falling to zero in a tiny window.
    outputScale_ = std::max(0.05f, std::min(sx, sy));
    ResetClip();
    // Bars outside the design view stay black; the view gets the camera's background. An
    // output of the design view's own shape has no bars: one clear paints it all.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Color bg = ToSdl(frame.clearColor);
    const float viewWidth = frame.viewPixels.x, viewHeight = frame.viewPixels.y;
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    // The two shapes are compared by cross-multiplying, which avoids a division. For a 1920 x 1080
    // view on a 1366 x 768 output the products differ by 720, less than 1920, so the rounding of
    // the height does not count as bars.
    const bool bars =
        std::fabs(static_cast<float>(outputW) * viewHeight -
                  static_cast<float>(outputH) * viewWidth) > viewWidth;  // off by more than a pixel
    if (bars) {
        // SDL's clear covers the whole output whatever the logical size, so it paints the bars;
        // the rectangle after it covers the design view only.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        const SDL_FRect full{0, 0, viewWidth, viewHeight};
        SDL_RenderFillRectF(renderer_, &full);
    } else {
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    // World items go through the camera, screen items are already in logical pixels. The last flag
    // decides how DrawText reads a font size.
    const View world{WorldToPixels(frame), viewWidth, viewHeight, true};
    const View screen{Affine2D{}, viewWidth, viewHeight, false};
    for (const DrawItem* item : frame.Sorted())
        DrawOne(*item, item->space == engine::DrawSpace::World ? world : screen, &frame);
    ResetClip();
}

// Each target's texture keeps its picture between frames, so only stamps added since the last call
// are drawn. Stamps are counted by a running index that goes on growing when old ones are dropped
// from the front.
void FrameDrawer::UpdateRenderTargets(const engine::DrawList& frame) {
    for (auto it = targets_.begin(); it != targets_.end();) {
        // Nobody holds this target any more, so its texture goes too; erase returns the next
        // entry, which keeps the loop valid.
        if (it->second.owner.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
    bool switched = false;
    outputScale_ = 1;  // stamps are drawn in the picture's own pixels
    for (const auto& target : frame.renderTargets()) {
        TargetTexture& entry = targets_[target->id()];
        bool clear = false;
        if (!entry.texture) {
            entry.owner = target;
            entry.texture =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  target->widthPixels(), target->heightPixels());
            if (!entry.texture) {
                // Without the entry, DrawTarget skips the picture and the next frame tries again.
                // The reference to the entry is dead from here on.
                targets_.erase(target->id());
                engine::LogWarning(std::string("cannot make a render target picture: ") +
                                   SDL_GetError());
                continue;
            }
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
            entry.generation = target->clearGeneration();
            entry.painted = target->firstKeptIndex();
            clear = true;
        }
        // A new generation means the target was cleared: what the texture shows is out of date,
        // and painting starts over from the first stamp kept.
        if (entry.generation != target->clearGeneration()) {
            entry.generation = target->clearGeneration();
            entry.painted = target->firstKeptIndex();
            clear = true;
        }
        // Stamps may have been dropped before they were painted. Moving forward to the first one
        // kept stops the unsigned subtraction in the loop below from wrapping.
        entry.painted = std::max(entry.painted, target->firstKeptIndex());
        if (!clear && entry.painted >= target->paintedCount()) continue;
        SDL_SetRenderTarget(renderer_, entry.texture);
        switched = true;
        ResetClip();
        if (clear) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            const SDL_Color bg = ToSdl(target->background());
            // The background keeps its alpha here, unlike the frame's own clear, so a target can
            // stay transparent where nothing is stamped.
            SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
            SDL_RenderClear(renderer_);
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        const View view{target->ViewToPixels(), static_cast<float>(target->widthPixels()),
                        static_cast<float>(target->heightPixels()), true};
        const auto& stamps = target->stamps();
        // With the first kept index at 100, 130 painted and a count of 133, this draws stamps[30]
        // to stamps[32]. The null frame makes DrawTarget skip a stamp that is itself a render
        // target.
        for (std::uint64_t i = entry.painted; i < target->paintedCount(); ++i)
            DrawOne(stamps[static_cast<std::size_t>(i - target->firstKeptIndex())], view, nullptr);
        entry.painted = target->paintedCount();
        ResetClip();
    }
    if (switched) SDL_SetRenderTarget(renderer_, nullptr);
}

void FrameDrawer::DrawOne(const engine::DrawItem& item, const View& view,
                          const engine::DrawList* frame) {
    if (item.color.a <= 0.0f) return;
    if (!SetClip(item, view)) return;
    // Two frames from here on: `local` keeps the y direction of the item's space, while `picture`
    // first flips the item's own y if that space points up.
    const Affine2D local = view.spaceToPixels * item.transform;
    // The picture frame has y down on screen whichever way the space points, so pictures
    // come out upright.
    const float ySign = Det(view.spaceToPixels) < 0 ? -1.0f : 1.0f;
    const Affine2D picture = local * Affine2D{1, 0, 0, ySign, 0, 0};
    switch (item.kind) {
        case DrawKind::Shape:
            DrawShape(item, local, picture, view);
            break;
        case DrawKind::Polyline:
            DrawPolyline(item, local, view);
            break;
        case DrawKind::Glyph:
            DrawGlyph(item, picture, view);
            break;
        case DrawKind::Text:
            DrawText(item, picture, view);
            break;
        case DrawKind::RenderTarget:
            DrawTarget(item, picture, view, frame);
            break;
    }
}

void FrameDrawer::DrawShape(const engine::DrawItem& item, const Affine2D& local,
                            const Affine2D& picture, const View& view) {
    mesh_.Clear();
    // Half extents in pixels after all scaling; they only choose how finely curves are split, not
    // the size drawn.
    const float rx = item.size.x * picture.ApplyVector({1, 0}).Length() / 2;
    const float ry = item.size.y * picture.ApplyVector({0, 1}).Length() / 2;
    const float radius = std::max(std::fabs(rx), std::fabs(ry));
    switch (item.shape) {
        case engine::ShapeKind::Rect:
            AppendRect(mesh_, item.size);
            break;
        case engine::ShapeKind::RoundedRect:
            // The corner radius is a share of the size: 0.1 on a longer side of 200 pixels is 20
            // pixels. A corner is a quarter circle, hence the division by 4, with at least two
            // segments.
            AppendRoundedRect(mesh_, item.size, item.cornerRadius,
                              std::max(2, CurveSegments(radius * 2 * item.cornerRadius) / 4));
            break;
        case engine::ShapeKind::Circle:
            AppendEllipse(mesh_, item.size, CurveSegments(radius));
            break;
        case engine::ShapeKind::Triangle:
            AppendTriangle(mesh_, item.size);
            break;
        case engine::ShapeKind::Polygon: {
            std::vector<Vec2> pts;
            pts.reserve(item.points.size());
            for (Vec2 p : item.points) pts.push_back({p.x * item.size.x, p.y * item.size.y});
            AppendPolygon(mesh_, pts);
            // Polygon points are given in the item's own space, so they go through `local`; the
            // shapes that leave the switch use `picture`.
            FillMesh(mesh_, local, item.color, view);
            return;
        }
    }
    FillMesh(mesh_, picture, item.color, view);
}

void FrameDrawer::DrawPolyline(const engine::DrawItem& item, const Affine2D& local,
                               const View& view) {
    std::vector<Vec2> pts;
    pts.reserve(item.points.size());
    // The points are moved to pixels before the line is widened, so an unevenly scaled item still
    // gets a line of even thickness.
    for (Vec2 p : item.points) pts.push_back(local.Apply({p.x * item.size.x, p.y * item.size.y}));
    // Only the scale of the space counts, not the item's own: at 100 pixels per unit a width of
    // 0.05 is 5 pixels. The square root turns the area scale into a length scale.
    const float width = item.lineWidth * std::sqrt(std::fabs(Det(view.spaceToPixels)));
    mesh_.Clear();
    AppendPolyline(mesh_, pts, std::max(width, 1.0f), item.closed);
    FillMesh(mesh_, Affine2D{}, item.color, view);
}

void FrameDrawer::DrawGlyph(const engine::DrawItem& item, const Affine2D& picture,
                            const View& view) {
    // This first lookup gives the glyph's proportions; the second, once the size on the output is
    // known, gives the picture to draw.
    const CachedPicture* native = text_.Glyph(item.text);
    if (!native || native->width <= 0 || native->height <= 0) return;
    // Fitted into the box, keeping the glyph's own proportions.
    const float s = std::min(std::fabs(item.size.x) / static_cast<float>(native->width),
                             std::fabs(item.size.y) / static_cast<float>(native->height));
    const float w = static_cast<float>(native->width) * s,
                h = static_cast<float>(native->height) * s;
    const float outputPixels = h * picture.ApplyVector({0, 1}).Length() * outputScale_;
    const CachedPicture* pic = text_.Glyph(item.text, outputPixels);
    DrawPicture(pic->texture, picture, {0, 0}, w, h, item.color, pic->tintable, view);
}

void FrameDrawer::DrawText(const engine::DrawItem& item, const Affine2D& picture,
                           const View& view) {
    if (item.text.empty()) return;
    // A font size of 36 is 0.36 world units, or 36 logical pixels at 100 per unit. On an output
    // scaled by 1.5 that is 54 real pixels, which QuantisePoint turns into 56.
    const float fontUnits = view.worldUnits ? item.fontPixels / 100.0f : item.fontPixels;
    const float logicalPixels = fontUnits * picture.ApplyVector({0, 1}).Length();
    if (logicalPixels < 2.0f) return;
    const int point = QuantisePoint(logicalPixels * outputScale_);
    const CachedPicture* pic = text_.Text(item.text, point, item.align, ToSdl(item.color));
    if (!pic) return;
    // Dividing by the rounded point size undoes the rounding: the text keeps its exact size in the
    // layout and is only resampled a little.
    const float unitsPerTexel = fontUnits / static_cast<float>(point);
    const float w = static_cast<float>(pic->width) * unitsPerTexel;
    const float h = static_cast<float>(pic->height) * unitsPerTexel;
    const float boxHalf = std::fabs(item.size.x) / 2;
    // Moves the centre so that the text touches the chosen edge: left-aligned text 1 wide in a box
    // 4 wide is centred at -1.5.
    const float x = item.align < 0 ? -boxHalf + w / 2 : (item.align > 0 ? boxHalf - w / 2 : 0.0f);
    DrawPicture(pic->texture, picture, {x, 0}, w, h, item.color, pic->tintable, view);
}

void FrameDrawer::DrawTarget(const engine::DrawItem& item, const Affine2D& picture,
                             const View& view, const engine::DrawList* frame) {
    // The target must belong to the frame being drawn; a texture left in the map is not enough.
    if (!frame || !frame->FindRenderTarget(item.renderTarget)) return;
    const auto it = targets_.find(item.renderTarget);
    if (it == targets_.end() || !it->second.texture) return;
    DrawPicture(it->second.texture, picture, {0, 0}, item.size.x, item.size.y, item.color, true,
                view);
}

void FrameDrawer::DrawPicture(SDL_Texture* texture, const Affine2D& picture, Vec2 centre, float w,
                              float h, Color color, bool tint, const View& view) {
    w = std::fabs(w);
    h = std::fabs(h);
    const Vec2 c = picture.Apply(centre);
    Vec2 ex = picture.ApplyVector({1, 0});
    const Vec2 ey = picture.ApplyVector({0, 1});
    const float lx = ex.Length(), ly = ey.Length();
    const float wpx = lx * w, hpx = ly * h;
    // Also keeps lx and ly above zero for the division below.
    if (wpx < 0.5f || hpx < 0.5f) return;
    // Half the diagonal bounds a square-cornered box at any rotation: 30 x 40 pixels reach 25 from
    // the centre.
    const float reach = 0.5f * std::sqrt(wpx * wpx + hpx * hpx);
    if (c.x + reach < 0 || c.y + reach < 0 || c.x - reach > view.width || c.y - reach > view.height)
        return;

    const SDL_Color col = ToSdl(color);
    // Pictures with colours of their own are not tinted, but still fade with the item's alpha.
    const SDL_Color mod = tint ? col : SDL_Color{255, 255, 255, col.a};
    // The cosine of the angle between the two axes: 0 when they are square, 0.02 when they are
    // about one degree off.
    const float skew = std::fabs(Vec2::Dot(ex, ey)) / (lx * ly);
    if (skew > 0.02f) {
        // A skewed picture (rotated child of a non-uniformly scaled parent): two textured
        // triangles take any affine map.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_Vertex v[4];
        const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
        for (int i = 0; i < 4; ++i) {
            // Texture coordinates run from 0 to 1 and the box is centred, so subtracting one half
            // turns them into corner offsets.
            const Vec2 p =
                picture.Apply({centre.x + (us[i] - 0.5f) * w, centre.y + (vs[i] - 0.5f) * h});
            v[i] = {{p.x, p.y}, mod, {us[i], vs[i]}};
        }
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, texture, v, 4, idx, 6);
        return;
    }
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    // A negative cross product means the picture is mirrored, which a rotation alone cannot show.
    // Flipping it and reversing the x axis leaves a plain rotation: axes (-1, 0) and (0, 1) become
    // a flip at angle 0.
    if (ex.x * ey.y - ex.y * ey.x < 0) {
        flip = SDL_FLIP_HORIZONTAL;
        ex = -ex;
    }
    const double angle = std::atan2(ex.y, ex.x) * engine::kRadToDeg;
    // The box is placed unrotated; with no pivot given, SDL turns it about its middle, which is
    // `c`.
    const SDL_FRect dst{c.x - wpx / 2, c.y - hpx / 2, wpx, hpx};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, angle, nullptr, flip);
}

void FrameDrawer::FillMesh(const Mesh& mesh, const Affine2D& toPixels, Color color,
                           const View& view) {
    if (mesh.indices.empty()) return;
    const SDL_Color col = ToSdl(color);
    vertices_.resize(mesh.positions.size());
    // The bounds start inside out, so the first vertex sets all four.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec2 p = toPixels.Apply(mesh.positions[i]);
        vertices_[i] = {{p.x, p.y}, col, {0, 0}};
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    if (maxX < 0 || maxY < 0 || minX > view.width || minY > view.height) return;
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

bool FrameDrawer::SetClip(const engine::DrawItem& item, const View& view) {
    if (!item.clip.enabled) {
        if (clip_) ResetClip();
        return true;
    }
    // A space with y up swaps the two corners vertically, hence the min and max below. Rounding
    // goes outwards, so an edge pixel is not lost: 10.2 to 20.1 becomes 10 to 21.
    const Vec2 a = view.spaceToPixels.Apply({item.clip.x, item.clip.y});
    const Vec2 b = view.spaceToPixels.Apply({item.clip.x + item.clip.w, item.clip.y + item.clip.h});
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x)));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    if (x1 <= x0 || y1 <= y0) return false;
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    // The clip is sent to SDL only when it changes, as neighbouring items often share one.
    if (!clip_ || clip_->x != rect.x || clip_->y != rect.y || clip_->w != rect.w ||
        clip_->h != rect.h) {
        SDL_RenderSetClipRect(renderer_, &rect);
        clip_ = rect;
    }
    return true;
}

// The renderer's clip and clip_ change together; if they drifted apart, SetClip would skip a call
// that is needed.
void FrameDrawer::ResetClip() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
}

}  // namespace platform
