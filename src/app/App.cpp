#include "app/App.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

#include "ads/AdsServices.h"
#include "ads/DesktopHost.h"
#include "ads/HostBridge.h"
#include "ads/ScriptedHost.h"
#include "ads/UIAgreement.h"
#include "app/Bench.h"
#include "app/CommandLine.h"
#include "app/RunStats.h"
#include "app/SceneTable.h"
#include "bot/Autoplay.h"
#include "bot/Recorder.h"
#include "bot/ScriptCommand.h"
#include "bot/ScriptPlayer.h"
#include "core/Random.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/LogRotation.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "platform/PlatformFactory.h"
#include "platform/SdlUrlOpener.h"
#include "presentation/LanguageManager.h"
#include "presentation/SaveNotice.h"

namespace app {

namespace {

// Exit status of a start that found the data folder in use by another copy of the game.
constexpr int kFolderInUseExit = 3;
// A window's frame lasts at least this long (a clock that did not move between two frames).
constexpr double kShortestFrameSeconds = 1e-6;
// How long a second copy with a window shows why it does not start.
constexpr double kFolderInUseSeconds = 4.0;

int ListScenesAndFail(const engine::Scenes& scenes, const std::string& name) {
    std::cerr << "sushi: " << UnknownSceneMessage(name, scenes.Names()) << "\n";
    return 2;
}

// A second copy of the game on one data folder: one line, and with a window the same on
// screen for a moment. No file is opened for writing (not even the log).
int ReportFolderInUse(const Options& opt, const engine::DataFolderLock& lock) {
    std::cerr << "sushi: the data folder "
              << bot::EscapeForMessage(engine::DataFolder(), bot::ScriptPlayer::kShownPathBytes)
              << " is in use by another copy of the game"
              << (lock.ownerProcess().empty() ? "" : " (process " + lock.ownerProcess() + ")")
              << "; close it first, or start with another --data-dir\n";
    if (opt.headless) return kFolderInUseExit;
    std::string error;
    auto platform = platform::CreatePlatform(false, error);
    if (!platform) return kFolderInUseExit;
    engine::Engine engine(std::move(platform));
    auto& camera = engine.world().CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().backgroundColor = engine::Color::Hex(0xFFE2B8);
    presentation::SaveNotice::Create().Show("游戏已在运行", kFolderInUseSeconds);
    double last = engine.platform()->NowSeconds();
    while (!engine.quitRequested() && engine.clock().unscaledTime() < kFolderInUseSeconds) {
        const double now = engine.platform()->NowSeconds();
        engine.Step(now - last);
        last = now;
        if (!opt.screenshot.empty() && !engine.lastScreenshotOk() &&
            engine.clock().unscaledTime() >= 1.0)
            engine.RequestScreenshot(opt.screenshot);
    }
    return kFolderInUseExit;
}

// The lock of the data folder cannot be taken: one line, and nothing in the folder changes.
int ReportLockUnavailable(const engine::DataFolderLock& lock) {
    std::cerr << "sushi: the data folder "
              << bot::EscapeForMessage(engine::DataFolder(), bot::ScriptPlayer::kShownPathBytes)
              << " cannot be locked against a second copy of the game ("
              << bot::EscapeForMessage(lock.problem(), bot::ScriptPlayer::kShownPathBytes)
              << "); nothing was changed, start with another --data-dir\n";
    return kFolderInUseExit;
}

// The host of this run (--host): the desktop host by default, opening addresses only when the
// game has a window.
std::unique_ptr<ads::Host> MakeHost(const Options& opt, bool headless) {
    constexpr std::string_view kScripted = "scripted:";
    if (opt.host.rfind(kScripted, 0) == 0) {
        const auto outcome = ads::ScriptedHost::ParseOutcome(opt.host.substr(kScripted.size()));
        return std::make_unique<ads::ScriptedHost>(
            outcome.value_or(ads::ScriptedHost::Outcome::success));
    }
    std::unique_ptr<engine::UrlOpener> opener;
    if (!headless) opener = std::make_unique<platform::SdlUrlOpener>();
    return std::make_unique<ads::DesktopHost>(std::move(opener));
}

// Ends the host with the run, before the engine it shows its cards in.
struct HostForRun {
    HostForRun(const Options& opt, bool headless) {
        ads::HostBridge::SetHost(MakeHost(opt, headless));
    }
    ~HostForRun() { ads::HostBridge::Reset(); }
};

}  // namespace

int RunApp(int argc, char** argv) {
    // A write beyond the file-size limit is a failed write (progress is then held in memory).
    engine::TreatFileSizeLimitAsFailedWrite();
    const double startSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const ParseResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::cerr << "sushi: " << parsed.error << "\n";
        return 2;
    }
    const Options& opt = parsed.options;
    if (opt.help) {
        std::cout << HelpText();
        return 0;
    }

    engine::SetDataFolder(opt.dataDir.empty() ? engine::DefaultDataFolder() : opt.dataDir);
    // One copy owns the folder; the lock is taken before any file in it is touched. A data
    // folder that is not a folder holds nothing to protect: play goes on in memory.
    std::optional<engine::DataFolderLock> folderLock;
    const bool folderUsable = engine::DataFolderIsFolder();
    if (folderUsable) {
        folderLock.emplace(engine::DataFolder());
        if (folderLock->state() == engine::DataFolderLock::State::inUse)
            return ReportFolderInUse(opt, *folderLock);
        if (folderLock->state() == engine::DataFolderLock::State::unavailable)
            return ReportLockUnavailable(*folderLock);
    } else {
        std::cerr << "sushi: the data folder "
                  << bot::EscapeForMessage(engine::DataFolder(), bot::ScriptPlayer::kShownPathBytes)
                  << " is not a folder and cannot be made one; the game plays on, but nothing "
                     "is saved\n";
    }
    auto& logger = engine::Logger::Get();
    logger.SetEcho(opt.verbose);
    if (folderUsable) logger.OpenFile(engine::DataFolder() + "/sushi.log", engine::kLogRotateBytes);
    engine::Preferences::Get().Open(engine::DataFolder() + "/preferences.json");
    {
        std::string roots;
        for (const std::string& r : engine::Resources::Get().roots())
            roots += (roots.empty() ? "" : ", ") + r;
        engine::Log("assets from " + roots);
    }
    presentation::LanguageManager::ApplyLanguageOption(opt.lang);

    // Scripts and the bot are checked before any window opens.
    std::unique_ptr<bot::ScriptPlayer> script;
    if (!opt.script.empty()) {
        std::string error;
        script = bot::ScriptPlayer::Load(opt.script, error);
        if (!script) {
            std::cerr << "sushi: " << error << "\n";
            return 2;
        }
    }

    // Check the scene name before any window opens. `--autoplay SCENE` starts in that scene, a
    // recording in the scene it was made in.
    std::string first = opt.scene.empty() ? kEntrySceneName : opt.scene;
    if (opt.scene.empty() && script && script->startScene()) first = *script->startScene();
    // A repeated mini-game is entered from the title each time.
    if (opt.scene.empty() && opt.repeat == 1 &&
        bot::BotDirector::IsSceneGoal(SceneTable(), opt.autoplay))
        first = opt.autoplay;
    // The first start of a data folder opens on the agreement screen, which leads to the title.
    else if (opt.scene.empty() && !(script && script->startScene()) && !ads::UIAgreement::Agreed())
        first = presentation::SceneNames::kAgreement;
    {
        engine::Scenes probe;
        RegisterScenes(probe);
        if (!probe.Has(first)) return ListScenesAndFail(probe, first);
    }

    // `--bench --autoplay`: the run itself is measured, from the process's start to its end.
    if (opt.bench && opt.autoplay.empty()) return RunBench(opt, startSeconds);

    // One seed for the whole run: given, taken from a recording, or fresh (and then recorded).
    if (opt.seed)
        core::Random::Seed(*opt.seed);
    else if (script && script->seed())
        core::Random::Seed(*script->seed());
    std::unique_ptr<bot::Recorder> recorder;
    if (!opt.record.empty())
        recorder = std::make_unique<bot::Recorder>(opt.record, core::Random::seed(), first);

    std::unique_ptr<bot::Autoplay> autoplay;
    if (!opt.autoplay.empty()) {
        std::string error;
        autoplay = bot::Autoplay::Create(opt.autoplay, SceneTable(), error, opt.repeat);
        if (!autoplay) {
            std::cerr << "sushi: " << error << "\n";
            return 2;
        }
        if (opt.reportEvery > 0) {
            // After the first round, every K rounds and after the last: start, middle, end.
            autoplay->OnRound([every = opt.reportEvery](int round, int rounds) {
                if (round != 1 && round % every != 0 && round != rounds) return;
                std::cout << "round " << round << " of " << rounds << ": "
                          << Describe(TakeRunStats()) << std::endl;
            });
        }
    }

    std::string platformError;
    auto platform = platform::CreatePlatform(opt.headless, platformError, opt.drawEvery);
    if (!platform) {
        std::cerr << "sushi: " << platformError << "\n";
        return 1;
    }
    engine::Engine engine(std::move(platform));
    RegisterScenes(engine.scenes());
    presentation::SaveNotice::Create();
    const HostForRun host(opt, engine.headless());
    ads::StartServices();
    if (script) script->AttachTo(engine);
    if (recorder) recorder->AttachTo(engine);
    if (autoplay) autoplay->AttachTo(engine);

    engine.scenes().Load(first);
    // A recording gives the first frame's touches and length before the first frame.
    const bool replay = script && script->givesFrameTimes();
    if (replay) script->Frame();

    const bool headless = engine.headless();
    long frameLimit = -1;
    if (opt.frames) frameLimit = *opt.frames;
    if (opt.seconds && headless) {
        const long f = static_cast<long>(*opt.seconds * 60.0 + 0.5);
        frameLimit = frameLimit < 0 ? f : std::min(frameLimit, f);
    }
    double last = engine.platform()->NowSeconds();
    for (long frame = 0;; ++frame) {
        if (frameLimit >= 0 && frame >= frameLimit) break;
        if (engine.quitRequested()) break;
        if (script && script->done()) break;
        if (autoplay && autoplay->finished()) break;
        if (!headless && opt.seconds && engine.clock().unscaledTime() >= *opt.seconds) break;
        const bool lastFrame = frameLimit >= 0 && frame + 1 == frameLimit;
        if (lastFrame && !opt.screenshot.empty()) engine.RequestScreenshot(opt.screenshot);
        double dt = engine::Engine::kHeadlessFrameSeconds;
        if (!headless) {
            const double now = engine.platform()->NowSeconds();
            // Never a frame of no time: a recording could not play it back.
            dt = std::max(now - last, kShortestFrameSeconds);
            last = now;
        }
        if (replay)
            if (const std::optional<double> given = script->TakeFrameSeconds()) dt = *given;
        if (recorder) recorder->BeginFrame(dt);
        engine.Step(dt);
    }
    // Runs stopped by time, by the window, by a script or by the bot still get their picture.
    if (!opt.screenshot.empty() && !engine.lastScreenshotOk()) {
        engine.RequestScreenshot(opt.screenshot);
        engine.Step(headless ? engine::Engine::kHeadlessFrameSeconds : 0.0);
    }
    engine::Log("sushi: quit after " + std::to_string(engine.clock().frameCount()) +
                " frames in scene " + engine.scenes().activeScene());
    int rc = 0;
    if (recorder) {
        std::string error;
        if (!recorder->Finish(error)) {
            std::cerr << "sushi: " << error << "\n";
            rc = 1;
        }
    }
    if (script && script->failed()) {
        std::cerr << "sushi: " << script->message() << "\n";
        rc = 1;
    }
    if (autoplay && opt.bench) {
        const double wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
                .count() -
            startSeconds;
        const double gameSeconds = engine.clock().time();
        std::printf(
            "bench: %s %s: %.1f s of game time in %.1f ms from the start, %.0f times real "
            "time\n",
            opt.autoplay.c_str(), headless ? "headless" : "windowed", gameSeconds,
            wallSeconds * 1000.0, wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0);
    }
    if (autoplay) {
        if (!autoplay->finished()) autoplay->Stop();
        // The paid line is the run's result; a failure is an error line like every other.
        if (autoplay->exitCode() == 0)
            std::cout << autoplay->lastLine() << std::endl;
        else
            std::cerr << "sushi: " << autoplay->lastLine() << std::endl;
        rc = std::max(rc, autoplay->exitCode());
    }
    if (!opt.screenshot.empty() && !engine.lastScreenshotOk()) {
        std::cerr << "sushi: the screenshot could not be written to " << opt.screenshot << "\n";
        rc = 1;
    }
    return rc;
}

}  // namespace app
