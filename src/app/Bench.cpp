/*
 * Times the game scene by scene and prints the figures. One platform serves the whole run: each
 * pass moves it into a new engine, which loads a scene, starts its play where the scene's table
 * row asks for that, warms up, is timed frame by frame and then gives the platform back for the
 * next pass. The first pass opens on the entry scene whichever scene was asked for, because the
 * start-up time is taken there. Peak memory is read after the loop, so that it covers the whole
 * run.
 */
#include "app/Bench.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "app/RunStats.h"
#include "app/SceneTable.h"
#include "bot/Autoplay.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/PlatformFactory.h"

namespace app {

namespace {

constexpr int kWarmupFrames = 90;
constexpr int kMeasuredFrames = 600;

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct Stats {
    double median = 0, p95 = 0;
};

// Takes its own copy, since sorting would disturb the caller's order. With 600 samples the median
// is the one at index 300 and p95 the one at index 570, both counted from the cheapest. No samples
// give zeros, which can happen when a quit is requested before the first measured frame.
Stats Summarise(std::vector<double> samples) {
    Stats s;
    if (samples.empty()) return s;
    std::sort(samples.begin(), samples.end());
    s.median = samples[samples.size() / 2];
    s.p95 = samples[std::min(samples.size() - 1, samples.size() * 95 / 100)];
    return s;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::unique_ptr<engine::Platform> MakePlatform(bool headless) {
    std::string error;
    auto p = platform::CreatePlatform(headless, error);
    if (!p) std::cerr << "sushi: " << error << "\n";
    return p;
}

}  // namespace

int RunBench(const Options& options, double startSeconds) {
    const bool headless = options.headless;
    // Frame costs are measured without waiting for the display's refresh.
    ::setenv("SDL_RENDER_VSYNC", "0", 1);
    std::vector<std::string> names;
    {
        engine::Scenes probe;
        RegisterScenes(probe);
        names = options.scene.empty() ? probe.Names() : std::vector<std::string>{options.scene};
    }
    bool first = true;
    // One window for every scene, as in play: the drawing's caches and the graphics driver's
    // memory are those of one session.
    auto platform = MakePlatform(headless);
    if (!platform) return 1;
    for (const auto& name : names) {
        engine::Engine engine(std::move(platform));
        RegisterScenes(engine.scenes());
        engine.scenes().Load(first ? kEntrySceneName : name);
        if (first) {
            // The first drawn title frame: built, updated once and drawn once.
            engine.Step();
            engine::DrawList frame;
            engine.BuildDrawList(frame);
            std::printf("bench: start-up to the first title frame: %.1f ms\n",
                        (Now() - startSeconds) * 1000.0);
            // When the title itself is to be measured it stays loaded, already one step old.
            if (name != kEntrySceneName) engine.scenes().Load(name);
            first = false;
        }
        if (const kit::SceneEntry* row = kit::FindScene(SceneTable(), name);
            row && row->benchSetUp) {
            engine.StepFrames(2);  // the scene is built, then started
            row->benchSetUp();
        }
        // A scene that waits behind a menu is measured while its bot plays it.
        std::unique_ptr<bot::Autoplay> player;
        if (const kit::SceneEntry* row = kit::FindScene(SceneTable(), name);
            row && row->benchPlayed && row->player) {
            std::string error;
            player = bot::Autoplay::Create(name, SceneTable(), error);
            if (player) player->AttachTo(engine);
        }
        engine.StepFrames(kWarmupFrames);
        std::vector<double> frameMs, drawMs;
        frameMs.reserve(kMeasuredFrames);
        engine::DrawList frame;
        double last = Now();
        for (int i = 0; i < kMeasuredFrames && !engine.quitRequested(); ++i) {
            const double t0 = Now();
            // Headless frames advance by a fixed step, so runs simulate the same time however fast
            // the machine is. Windowed frames advance by the real time from the previous frame's
            // start to this one's; the first gets almost nothing, as `last` was read just before
            // the loop.
            engine.Step(headless ? engine::Engine::kHeadlessFrameSeconds : t0 - last);
            const double t1 = Now();
            last = t0;
            frameMs.push_back((t1 - t0) * 1000.0);
            if (headless) {
                // Headless runs draw nothing; the cost of building the picture is measured apart.
                engine.BuildDrawList(frame);
                drawMs.push_back((Now() - t1) * 1000.0);
            }
        }
        const Stats f = Summarise(frameMs);
        std::printf("bench: scene %s: %s frame median %.3f ms, p95 %.3f ms", name.c_str(),
                    headless ? "headless" : "windowed", f.median, f.p95);
        if (!drawMs.empty()) {
            const Stats d = Summarise(drawMs);
            std::printf("; draw list median %.3f ms", d.median);
        }
        std::printf("; %zu objects", engine.world().objectCount());
        if (player) std::printf("; played by the bot");
        std::printf("\n");
        // The bot is attached to this engine, so it goes before the engine is taken apart.
        player.reset();
        // The next pass moves from `platform` again; without this it would build its engine on an
        // empty pointer.
        platform = engine.ReleasePlatform();
    }
    if (const double driver = GraphicsDriverMegabytes(); driver > 0)
        std::printf("bench: peak memory %.1f MB, of it %.1f MB the graphics driver's code and "
                    "data\n",
                    PeakMegabytes(), driver);
    else
        std::printf("bench: peak memory %.1f MB\n", PeakMegabytes());
    return 0;
}

}  // namespace app
