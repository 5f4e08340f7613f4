#include "app/App.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsServices.h"
#include "ads/DesktopHost.h"
#include "ads/HostBridge.h"
#include "ads/ScriptedHost.h"
#include "ads/UIAgreement.h"
#include "app/Bench.h"
#include "app/CommandLine.h"
#include "app/PageProbe.h"
#include "app/RunStats.h"
#include "app/SceneTable.h"
#include "bot/Autoplay.h"
#include "bot/Monkey.h"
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
#include "engine/io/DurableStorage.h"
#include "engine/io/LogRotation.h"
#include "engine/io/OutputPath.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "platform/FrameLoop.h"
#include "platform/PageArguments.h"
#include "platform/PageHabits.h"
#include "platform/PlatformFactory.h"
#include "platform/SdlUrlOpener.h"
#include "platform/Storage.h"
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
// screen for a moment (in a browser page for good: a page cannot quit). No file is opened for
// writing (not even the log). `owner` is the other copy's process id, when known.
int ReportFolderInUse(const Options& opt, const std::string& owner) {
    if (platform::InBrowserPage())
        std::cerr << "sushi: the game is already open in another tab of this site; this tab "
                     "changes nothing\n";
    else
        std::cerr << "sushi: the data folder "
                  << bot::EscapeForMessage(engine::DataFolder(), bot::ScriptPlayer::kShownPathBytes)
                  << " is in use by another copy of the game"
                  << (owner.empty() ? "" : " (process " + owner + ")")
                  << "; close it first, or start with another --data-dir\n";
    if (opt.headless) return kFolderInUseExit;
    std::string error;
    auto platform = platform::CreatePlatform(false, error);
    if (!platform) return kFolderInUseExit;
    auto engine = std::make_shared<engine::Engine>(std::move(platform));
    auto& camera = engine->world().CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().backgroundColor = engine::Color::Hex(0xFFE2B8);
    const bool forGood = platform::InBrowserPage();
    presentation::SaveNotice::Create().Show(
        "游戏已在运行", forGood ? std::numeric_limits<float>::max() : kFolderInUseSeconds);
    auto last = std::make_shared<double>(engine->platform()->NowSeconds());
    const std::string screenshot = opt.screenshot;
    return platform::RunFrames(
        [engine, last, screenshot, forGood] {
            if (engine->quitRequested() ||
                (!forGood && engine->clock().unscaledTime() >= kFolderInUseSeconds))
                return false;
            const double now = engine->platform()->NowSeconds();
            engine->Step(now - *last);
            *last = now;
            if (!screenshot.empty() && !engine->lastScreenshotOk() &&
                engine->clock().unscaledTime() >= 1.0)
                engine->RequestScreenshot(screenshot);
            return true;
        },
        [] { return kFolderInUseExit; });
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

// One run of the game, from the first frame to the exit status: what the frames need lives here,
// owned by the frame loop (which in a browser page runs after RunApp has returned). Members end
// in reverse order: the host before the engine it shows its cards in, the folder lock last.
struct GameRun {
    Options opt;
    double startSeconds = 0;
    std::optional<engine::DataFolderLock> folderLock;
    std::unique_ptr<bot::ScriptPlayer> script;
    std::unique_ptr<bot::Recorder> recorder;
    std::unique_ptr<bot::Autoplay> autoplay;
    std::unique_ptr<bot::Monkey> monkey;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<HostForRun> host;
    bool headless = true;
    bool replay = false;
    long frameLimit = -1;
    long frame = 0;
    double last = 0;
    bool ended = false;

    // One frame; false once the run is over.
    bool Frame();
    // The exit status, after the last frame.
    int Finish();
};

bool GameRun::Frame() {
    if (!ended) {
        ended =
            (frameLimit >= 0 && frame >= frameLimit) || engine->quitRequested() ||
            (script && script->done()) || (autoplay && autoplay->finished()) ||
            (monkey && monkey->finished()) ||
            // The monkey takes --seconds as the game time of its turns.
            (!headless && opt.seconds && !monkey && engine->clock().unscaledTime() >= *opt.seconds);
    }
    // A run is over once what it wrote is kept (in a browser page the copy into the browser's
    // database finishes later; on the desktop it is done with the write).
    if (ended) return engine::DurableStorage::pending();
    const bool lastFrame = frameLimit >= 0 && frame + 1 == frameLimit;
    if (lastFrame && !opt.screenshot.empty()) engine->RequestScreenshot(opt.screenshot);
    double dt = engine::Engine::kHeadlessFrameSeconds;
    if (!headless) {
        const double now = engine->platform()->NowSeconds();
        // Never a frame of no time: a recording could not play it back.
        dt = std::max(now - last, kShortestFrameSeconds);
        last = now;
    }
    if (replay)
        if (const std::optional<double> given = script->TakeFrameSeconds()) dt = *given;
    if (recorder) recorder->BeginFrame(dt);
    engine->Step(dt);
    ++frame;
    return true;
}

int GameRun::Finish() {
    // Runs stopped by time, by the window, by a script or by the bot still get their picture.
    if (!opt.screenshot.empty() && !engine->lastScreenshotOk()) {
        engine->RequestScreenshot(opt.screenshot);
        engine->Step(headless ? engine::Engine::kHeadlessFrameSeconds : 0.0);
    }
    engine::Log("sushi: quit after " + std::to_string(engine->clock().frameCount()) +
                " frames in scene " + engine->scenes().activeScene());
    // The player quit (the exit panel, the window): a page goes where the player came from.
    if (engine->quitRequested()) platform::LeavePage();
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
        const double gameSeconds = engine->clock().time();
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
    if (monkey) {
        if (!monkey->finished()) monkey->Stop();
        if (monkey->exitCode() == 0)
            std::cout << monkey->lastLine() << std::endl;
        else
            std::cerr << "sushi: " << monkey->lastLine() << std::endl;
        rc = std::max(rc, monkey->exitCode());
    }
    if (!opt.screenshot.empty() && !engine->lastScreenshotOk()) {
        std::cerr << "sushi: the screenshot could not be written to "
                  << bot::EscapeForMessage(opt.screenshot, bot::ScriptPlayer::kShownPathBytes)
                  << " (see the log)\n";
        rc = 1;
    }
    return rc;
}

// Takes the data folder for this copy of the game and opens its log and preferences. Returns
// an exit status when the run must end here.
std::optional<int> OpenDataFolder(const Options& opt, GameRun& run) {
    // One copy owns the folder; the lock is taken before any file in it is touched. A data
    // folder that is not a folder holds nothing to protect: play goes on in memory.
    const bool folderUsable = engine::DataFolderIsFolder();
    if (folderUsable) {
        run.folderLock.emplace(engine::DataFolder());
        if (run.folderLock->state() == engine::DataFolderLock::State::inUse)
            return ReportFolderInUse(opt, run.folderLock->ownerProcess());
        if (run.folderLock->state() == engine::DataFolderLock::State::unavailable)
            return ReportLockUnavailable(*run.folderLock);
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
    std::string roots;
    for (const std::string& r : engine::Resources::Get().roots())
        roots += (roots.empty() ? "" : ", ") + r;
    engine::Log("assets from " + roots);
    presentation::LanguageManager::ApplyLanguageOption(opt.lang);
    return std::nullopt;
}

// The scene the run starts in: --scene, a recording's own, the mini-game the bot repeats, the
// agreement screen of a fresh data folder, else the title.
std::string FirstScene(const Options& opt, const bot::ScriptPlayer* script) {
    // `--autoplay SCENE` starts in that scene, a recording in the scene it was made in.
    std::string first = opt.scene.empty() ? kEntrySceneName : opt.scene;
    if (opt.scene.empty() && script && script->startScene()) first = *script->startScene();
    // A repeated mini-game is entered from the title each time.
    if (opt.scene.empty() && opt.repeat == 1 &&
        bot::BotDirector::IsSceneGoal(SceneTable(), opt.autoplay))
        first = opt.autoplay;
    // The first start of a data folder opens on the agreement screen, which leads to the title.
    else if (opt.scene.empty() && !(script && script->startScene()) && !ads::UIAgreement::Agreed())
        first = presentation::SceneNames::kAgreement;
    return first;
}

// The files the run writes (--record, --screenshot): what is not a file, a pipe or a device is
// refused with one line.
std::optional<int> CheckOutputFiles(const Options& opt) {
    for (const auto& [flag, path] :
         {std::pair{"--record", &opt.record}, std::pair{"--screenshot", &opt.screenshot}}) {
        if (path->empty()) continue;
        const engine::OutputPath where = engine::CheckOutputPath(*path);
        if (where.kind != engine::OutputPath::Kind::refused) continue;
        std::cerr << "sushi: " << flag << " "
                  << bot::EscapeForMessage(*path, bot::ScriptPlayer::kShownPathBytes) << " "
                  << where.problem << "\n";
        return 2;
    }
    return std::nullopt;
}

// The script and the first scene, checked before any window opens. Returns an exit status
// when the run must end here.
std::optional<int> CheckRun(const Options& opt, GameRun& run, std::string& first) {
    if (!opt.script.empty()) {
        std::string error;
        run.script = bot::ScriptPlayer::Load(opt.script, error);
        if (!run.script) {
            std::cerr << "sushi: " << error << "\n";
            return 2;
        }
    }
    if (const std::optional<int> refused = CheckOutputFiles(opt)) return refused;
    first = FirstScene(opt, run.script.get());
    engine::Scenes probe;
    RegisterScenes(probe);
    if (!probe.Has(first)) return ListScenesAndFail(probe, first);
    return std::nullopt;
}

// The seed, the recorder and the bot of a run that plays. Returns an exit status when the run
// must end here.
std::optional<int> SetUpRun(const Options& opt, GameRun& run, const std::string& first) {
    // One seed for the whole run: given, taken from a recording, or fresh (and then recorded).
    if (opt.seed)
        core::Random::Seed(*opt.seed);
    else if (run.script && run.script->seed())
        core::Random::Seed(*run.script->seed());
    if (!opt.record.empty()) {
        std::string error;
        run.recorder = bot::Recorder::Open(opt.record, core::Random::seed(), first, error);
        if (!run.recorder) {
            std::cerr << "sushi: " << error << "\n";
            return 1;
        }
    }
    if (opt.autoplay.empty()) return std::nullopt;
    std::string error;
    if (opt.autoplay == bot::kMonkeyGoal) {
        bot::Monkey::Options options;
        options.seed = core::Random::seed();
        options.seconds = opt.seconds;
        options.scene = opt.scene;
        options.wallClock = !opt.headless;
        run.monkey = bot::Monkey::Create(SceneTable(), options, error);
        if (!run.monkey) {
            std::cerr << "sushi: " << error << "\n";
            return 2;
        }
        return std::nullopt;
    }
    run.autoplay = bot::Autoplay::Create(opt.autoplay, SceneTable(), error, opt.repeat);
    if (!run.autoplay) {
        std::cerr << "sushi: " << error << "\n";
        return 2;
    }
    if (opt.reportEvery > 0) {
        // After the first round, every K rounds and after the last: start, middle, end.
        run.autoplay->OnRound([every = opt.reportEvery](int round, int rounds) {
            if (round != 1 && round % every != 0 && round != rounds) return;
            std::cout << "round " << round << " of " << rounds << ": " << Describe(TakeRunStats())
                      << std::endl;
        });
    }
    return std::nullopt;
}

// The window (or none), the engine with every scene, the host and services, the first scene
// loaded and the frame limit. Returns an exit status when the run must end here.
std::optional<int> StartEngine(const Options& opt, GameRun& run, const std::string& first) {
    std::string platformError;
    auto platform = platform::CreatePlatform(opt.headless, platformError, opt.drawEvery);
    if (!platform) {
        std::cerr << "sushi: " << platformError << "\n";
        return 1;
    }
    run.engine = std::make_unique<engine::Engine>(std::move(platform));
    engine::Engine& engine = *run.engine;
    RegisterScenes(engine.scenes());
    presentation::SaveNotice::Create();
    run.host = std::make_unique<HostForRun>(opt, engine.headless());
    ads::StartServices();
    if (run.script) run.script->AttachTo(engine);
    if (run.recorder) run.recorder->AttachTo(engine);
    if (run.autoplay) run.autoplay->AttachTo(engine);
    if (run.monkey) run.monkey->AttachTo(engine);

    engine.scenes().Load(first);
    // A recording gives the first frame's touches and length before the first frame.
    run.replay = run.script && run.script->givesFrameTimes();
    if (run.replay) run.script->Frame();

    run.headless = engine.headless();
    if (opt.frames) run.frameLimit = *opt.frames;
    if (opt.seconds && run.headless && !run.monkey) {
        const long f = static_cast<long>(*opt.seconds * 60.0 + 0.5);
        run.frameLimit = run.frameLimit < 0 ? f : std::min(run.frameLimit, f);
    }
    run.last = engine.platform()->NowSeconds();
    return std::nullopt;
}

// Everything after the storage of the data folder is ready: the lock, the log, the checks of
// the command line that need the files, then the frames.
int StartRun(const Options& opt, double startSeconds, platform::StorageStart storage) {
    if (storage == platform::StorageStart::inUse) return ReportFolderInUse(opt, {});
    auto run = std::make_shared<GameRun>();
    run->opt = opt;
    run->startSeconds = startSeconds;
    if (const std::optional<int> exit = OpenDataFolder(opt, *run)) return *exit;
    // Scripts, the first scene and the bot are checked before any window opens.
    std::string first;
    if (const std::optional<int> exit = CheckRun(opt, *run, first)) return *exit;
    // `--bench --autoplay`: the run itself is measured, from the process's start to its end.
    if (opt.bench && opt.autoplay.empty()) return RunBench(opt, startSeconds);
    if (const std::optional<int> exit = SetUpRun(opt, *run, first)) return *exit;
    if (const std::optional<int> exit = StartEngine(opt, *run, first)) return *exit;
    return platform::RunFrames([run] { return run->Frame(); }, [run] { return run->Finish(); });
}

}  // namespace

int RunApp(int argc, char** argv) {
    // A write beyond the file-size limit is a failed write (progress is then held in memory).
    engine::TreatFileSizeLimitAsFailedWrite();
    const double startSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const std::vector<std::string> args = platform::CommandLineArguments(argc, argv);
    std::vector<const char*> argp;
    for (const std::string& a : args) argp.push_back(a.c_str());
    const ParseResult parsed = ParseCommandLine(static_cast<int>(argp.size()), argp.data());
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
    InstallPageProbe();
    // At once on the desktop; in a browser page once the browser's storage has been read.
    auto status = std::make_shared<int>(0);
    platform::OpenStorage(engine::DataFolder(), [opt, startSeconds, status](auto storage) {
        *status = StartRun(opt, startSeconds, storage);
    });
    return *status;
}

}  // namespace app
