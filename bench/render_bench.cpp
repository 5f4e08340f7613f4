// Cost of drawing: building the draw list of 500 sprites (every windowed frame pays it), and
// drawing such a frame into a 1280 x 720 picture with the software renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/OffscreenRenderer.h"

namespace {

using namespace engine;

// 500 sprites as a busy scene has them: glyphs, shapes and a few texts, half of them children
// of 50 moving groups.
void BuildScene(World& world) {
    const char* glyphs[] = {"🍣", "🐟", "🦐", "🍚", "🥑", "🦀", "🐶", "🍜"};
    std::vector<GameObject*> groups;
    for (int g = 0; g < 50; ++g) {
        auto& group = world.CreateObject("组");
        group.transform().localPosition = {static_cast<float>(g % 10) * 1.8f - 8.5f,
                                           static_cast<float>(g / 10) * 2.0f - 4.5f, 0};
        groups.push_back(&group);
    }
    for (int i = 0; i < 500; ++i) {
        GameObject* parent = i % 2 ? groups[static_cast<std::size_t>(i % 50)] : nullptr;
        auto& sprite = world.CreateObject("精灵", parent).AddComponent<SpriteRenderer>();
        sprite.transform().localPosition = {static_cast<float>(i % 25) * 0.75f - 9.0f,
                                            static_cast<float>(i / 25) * 0.5f - 5.0f, 0};
        sprite.size = {0.7f, 0.7f};
        sprite.sortingOrder = i % 7;
        if (i % 10 == 0) {
            sprite.SetText("寿司 " + std::to_string(i % 30));
            sprite.textHeight = 0.3f;
            sprite.color = kBlack;
        } else if (i % 3 == 0) {
            sprite.SetShape(i % 2 ? ShapeKind::Circle : ShapeKind::RoundedRect);
            sprite.color = Color::Hex(0xE86A33, 0.8f);
        } else {
            sprite.SetGlyph(glyphs[i % 8]);
        }
    }
}

void BM_BuildDrawList500Sprites(benchmark::State& state) {
    Engine eng;
    BuildScene(eng.world());
    eng.StepFrames(1);
    DrawList frame;
    for (auto _ : state) {
        eng.BuildDrawList(frame);
        auto sorted = frame.Sorted();
        benchmark::DoNotOptimize(sorted.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(frame.items().size()));
}
BENCHMARK(BM_BuildDrawList500Sprites);

void BM_DrawFrameOffscreen500Sprites(benchmark::State& state) {
    Engine eng;
    BuildScene(eng.world());
    eng.StepFrames(1);
    DrawList frame;
    eng.BuildDrawList(frame);
    platform::OffscreenRenderer renderer;
    if (!renderer.ok()) {
        state.SkipWithError(renderer.error().c_str());
        return;
    }
    renderer.Draw(frame);  // fonts and glyph pictures are made once, outside the timing
    for (auto _ : state) {
        renderer.Draw(frame);
        benchmark::DoNotOptimize(renderer.PixelAt(640, 360));
    }
}
BENCHMARK(BM_DrawFrameOffscreen500Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
