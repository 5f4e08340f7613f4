#pragma once
// Draws a frame's DrawList with one SDL renderer: the window's in windowed runs, a software
// renderer on a picture for headless screenshots, so both look the same. The renderer must
// have the logical size of the frame's design view (DrawList::viewPixels) set.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/Transform.h"
#include "engine/render/DrawList.h"
#include "platform/ShapeMesh.h"
#include "platform/TextCache.h"

namespace platform {

class FrameDrawer {
  public:
    explicit FrameDrawer(SDL_Renderer* renderer);
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;
    ~FrameDrawer();

    // Clears and draws the whole frame into the renderer's own target (not presented).
    void Draw(const engine::DrawList& frame);
    // The renderer lost its textures (device reset): everything is made again on demand.
    void DeviceReset();

    // World units to logical pixels for the frame's camera.
    [[nodiscard]] static engine::Affine2D WorldToPixels(const engine::DrawList& frame);

  private:
    struct View {
        engine::Affine2D spaceToPixels;
        float width = 0, height = 0;  // pixels, for culling
        bool worldUnits = true;       // texts measure fontPixels / 100 in world units
    };
    void UpdateRenderTargets(const engine::DrawList& frame);
    void DrawOne(const engine::DrawItem& item, const View& view, const engine::DrawList* frame);
    void DrawShape(const engine::DrawItem& item, const engine::Affine2D& local,
                   const engine::Affine2D& picture, const View& view);
    void DrawPolyline(const engine::DrawItem& item, const engine::Affine2D& local,
                      const View& view);
    void DrawGlyph(const engine::DrawItem& item, const engine::Affine2D& picture, const View& view);
    void DrawText(const engine::DrawItem& item, const engine::Affine2D& picture, const View& view);
    void DrawTarget(const engine::DrawItem& item, const engine::Affine2D& picture, const View& view,
                    const engine::DrawList* frame);
    // Draws `texture` as a w x h box centred at `centre`, all in picture-frame units.
    void DrawPicture(SDL_Texture* texture, const engine::Affine2D& picture, engine::Vec2 centre,
                     float w, float h, engine::Color color, bool tint, const View& view);
    void FillMesh(const Mesh& mesh, const engine::Affine2D& toPixels, engine::Color color,
                  const View& view);
    // False when the item's clip leaves nothing to draw.
    bool SetClip(const engine::DrawItem& item, const View& view);
    void ResetClip();

    SDL_Renderer* renderer_;
    TextCache text_;
    struct TargetTexture {
        std::weak_ptr<const engine::RenderTarget> owner;
        SDL_Texture* texture = nullptr;
        std::uint64_t painted = 0;
        std::uint64_t generation = 0;
    };
    std::unordered_map<int, TargetTexture> targets_;
    Mesh mesh_;
    std::vector<SDL_Vertex> vertices_;
    float outputScale_ = 1;
    std::optional<SDL_Rect> clip_;
};

}  // namespace platform
