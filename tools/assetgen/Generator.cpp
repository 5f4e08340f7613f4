/*
 * Turns the text lists of effects, music and voice lines into WAV files and makes again only what
 * changed or went missing. `Generate` lets a `Planner` check each line and turn the good ones into
 * jobs, each with a hash of its output path, its recipe or words, and the program itself. A job is
 * skipped when its file exists and the stamp file holds the same hash; the others run on several
 * threads, each filling its own result slot. The report and stamps are updated only after the
 * threads have joined, so they need no lock. Clips stamped earlier but no longer listed are
 * removed last.
 */
#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <variant>

#include "EffectRecipe.h"
#include "Lists.h"
#include "Music.h"
#include "Speech.h"
#include "Stamps.h"
#include "Text.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

struct SpeechLine {
    std::string text;
    bool english = false;  // spoken by the English voice
};

// One clip to make. The type held in `work` decides how `Run` makes it.
struct Job {
    std::string where;  // "file:line" for messages
    std::string name;
    std::string relative;  // output path below outDir
    std::uint64_t hash = 0;
    std::variant<EffectRecipe, MusicRecipe, SpeechLine> work;
};

// A job can write a file and still have errors: when speech fails, a placeholder is left without a
// stamp, so the next run tries again.
struct JobResult {
    bool stamp = false;  // record the hash: the file is exactly what the recipe asks for
    std::vector<std::string> errors;
};

struct Folder {
    const char* list;
    const char* folder;
};

// The folder ends in a slash because clip names are appended to it as plain text. It also serves
// as the key for finding duplicates.
constexpr Folder kEffects{"effects.txt", "Audio/Effect/"};
constexpr Folder kMusic{"music.txt", "Audio/BGM/"};
constexpr Folder kVoices{"voices.txt", "Audio/Voices/"};
// The same lines in English, spoken from their English caption.
constexpr Folder kEnglishVoices{"voices.txt", "Audio/Voices/English/"};

constexpr LengthLimits kEffectLimits{0.05, 1.5};
// Sounds among the voice lines may last up to 4 s, where effects must end within 1.5 s.
constexpr LengthLimits kVoiceSoundLimits{0.05, 4.0};

// The English words of each voice name: the English caption table ("name=words" a line; the
// words end at a second '='), which the English recordings say.
struct EnglishLines {
    // Kept for the message about a name that has no line.
    fs::path path;
    std::map<std::string, std::string> lines;
};

// Gives nothing only when the file cannot be opened. Lines without '=' are passed over, and
// `a=b=c` maps `a` to `b`.
std::optional<EnglishLines> ReadEnglishLines(const fs::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the English lines";
        return std::nullopt;
    }
    EnglishLines out{path, {}};
    std::string line;
    while (std::getline(in, line)) {
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string words = line.substr(equals + 1);
        // Without a second '=' the search gives `npos`, and the whole text is kept.
        words = words.substr(0, words.find('='));
        // `emplace` leaves an existing entry alone, so the first line for a name wins.
        out.lines.emplace(line.substr(0, equals), std::move(words));
    }
    return out;
}

class Planner;
std::optional<SpeechVoice> ChooseEnglishVoice(const Options& options, Planner& planner);

// Collects jobs, names and messages while the lists are read. It has no lock and is used only from
// the thread that called `Generate`; the workers hand their errors back in a `JobResult`.
class Planner {
  public:
    Planner(Report& report, std::uint64_t identity) : report_(report), identity_(identity) {}

    void Error(const std::string& where, const std::string& why) {
        report_.messages.push_back(where + ": error: " + why);
        ++report_.errors;
    }
    void Warning(const std::string& where, const std::string& why) {
        report_.messages.push_back(where + ": warning: " + why);
        ++report_.warnings;
    }

    // An unreadable list is reported here as an error, so the caller just skips it and carries on
    // with the others.
    std::optional<ListFile> Read(const fs::path& dir, const Folder& folder) {
        std::string error;
        auto list = ReadList(dir / folder.list, error);
        if (!list) Error((dir / folder.list).string(), error);
        return list;
    }

    // Checks the name of a line; false (and reported) when it cannot be used.
    bool Claim(const std::string& where, const ListLine& line, const Folder& folder,
               std::size_t columns) {
        const std::string& name = line.columns[0];
        // An empty answer means the name can be used. This comes first because the name becomes
        // part of a path below, and `../` in it would lead out of the folder.
        const std::string bad = CheckClipName(name);
        if (!bad.empty()) {
            Error(where, bad + " ('" + name + "')");
            return false;
        }
        // Names are compared within one folder only, so an effect and a music track may share one;
        // `CrossCheck` warns about that.
        if (!seen_[folder.folder].insert(name).second) {
            Error(where, "'" + name + "' is listed twice");
            return false;
        }
        // Entered before the columns and the recipe are checked, so a line with a mistake still
        // protects the clip it made earlier from the cleanup in `Generate`.
        keep_.insert(std::string(folder.folder) + name + ".wav");
        if (line.columns.size() < columns) {
            Error(where, "'" + name + "' has no recipe (columns are separated by tabs)");
            return false;
        }
        return true;
    }

    void Add(const std::string& where, const std::string& name, const Folder& folder,
             const std::string& recipeText, decltype(Job::work) work) {
        Job job;
        job.where = where;
        job.name = name;
        job.relative = std::string(folder.folder) + name + ".wav";
        // The hashes are chained: program, then path, then recipe. A change to any of them gives
        // another hash, and the clip is made again.
        job.hash = HashText(recipeText, HashText(job.relative, identity_));
        job.work = std::move(work);
        jobs_.push_back(std::move(job));
    }

    void Effects(const ListFile& list) {
        for (const ListLine& line : list.lines) {
            const std::string where = Where(list, line);
            // `Claim` has already reported the reason, so the line is simply left out.
            if (!Claim(where, line, kEffects, 2)) continue;
            if (line.columns.size() > 2) Warning(where, "text after the recipe is ignored");
            std::string error;
            // Parsed while planning and not in the worker, so a run that only checks finds the
            // same recipe errors as a full one.
            auto recipe = ParseEffectRecipe(line.columns[1], kEffectLimits, error);
            if (!recipe) {
                Error(where, "'" + line.columns[0] + "': " + error);
                continue;
            }
            Add(where, line.columns[0], kEffects, line.columns[1], std::move(*recipe));
        }
    }

    void Music(const ListFile& list) {
        for (const ListLine& line : list.lines) {
            const std::string where = Where(list, line);
            if (!Claim(where, line, kMusic, 2)) continue;
            if (line.columns.size() > 2) Warning(where, "text after the recipe is ignored");
            std::string error;
            auto recipe = ParseMusicRecipe(line.columns[1], MusicLimits{}, error);
            if (!recipe) {
                Error(where, "'" + line.columns[0] + "': " + error);
                continue;
            }
            Add(where, line.columns[0], kMusic, line.columns[1], std::move(*recipe));
        }
    }

    // Each line twice: in Chinese from its text, and in English from `english` (the English
    // caption of each voice name) when that table is given. A sound line is the same sound in
    // both folders.
    void Voices(const ListFile& list, const std::string& chineseIdentity,
                const std::optional<EnglishLines>& english, const std::string& englishIdentity) {
        for (const ListLine& line : list.lines) {
            const std::string where = Where(list, line);
            if (!Claim(where, line, kVoices, 2)) continue;
            const std::string& name = line.columns[0];
            // Kept as soon as the line is claimed, so an earlier English clip survives even if its
            // caption is missing this time.
            if (english) keep_.insert(std::string(kEnglishVoices.folder) + name + ".wav");
            if (line.columns.size() > 3) Warning(where, "text after the third column is ignored");
            if (line.columns.size() >= 3) {
                const std::string& third = line.columns[2];
                // Searching backwards from position 0 can match only at the start, so this asks
                // whether the column begins with the prefix. The 6 below is the prefix's length.
                if (third.rfind("sound:", 0) != 0) {
                    Error(where, "'" + name + "': the third column must start with 'sound:'");
                    continue;
                }
                const std::string recipeText = third.substr(6);
                std::string error;
                auto recipe = ParseEffectRecipe(recipeText, kVoiceSoundLimits, error);
                if (!recipe) {
                    Error(where, "'" + name + "': " + error);
                    continue;
                }
                // The order matters: the English job copies the recipe, and the Chinese one then
                // moves it away.
                if (english) Add(where, name, kEnglishVoices, "sound:" + recipeText, *recipe);
                Add(where, name, kVoices, "sound:" + recipeText, std::move(*recipe));
                continue;
            }
            // Only the trimmed text goes into the hash, so stray spaces around it do not cause a
            // new recording.
            const std::string text(Trim(line.columns[1]));
            if (text.empty()) {
                Error(where, "'" + name + "' has no text to say");
                continue;
            }
            // The voice's identity is part of the hash. A clip made as a placeholder is therefore
            // made again once a speech program is found, although its text is the same. This job
            // is added before the English lookup, so a missing caption costs only the English
            // clip.
            Add(where, name, kVoices, "say:" + chineseIdentity + ":" + text, SpeechLine{text});
            if (!english) continue;
            const auto it = english->lines.find(name);
            if (it == english->lines.end() || Trim(it->second).empty()) {
                Error(where, "'" + name + "' has no English line in " + english->path.string());
                continue;
            }
            const std::string words(Trim(it->second));
            Add(where, name, kEnglishVoices, "say:" + englishIdentity + ":" + words,
                SpeechLine{words, true});
        }
    }

    // Needs the names of both lists, so it runs after `Effects` and `Music`. Only names are
    // stored, which is why the warning gives no line number.
    void CrossCheck() {
        for (const std::string& name : seen_[kMusic.folder])
            if (seen_[kEffects.folder].count(name))
                Warning("music.txt", "'" + name +
                                         "' is both music and an effect; the game's clip "
                                         "cache holds one clip per bare name");
    }

    std::vector<Job>& jobs() { return jobs_; }
    const std::set<std::string>& keep() const { return keep_; }

  private:
    static std::string Where(const ListFile& list, const ListLine& line) {
        return list.path.string() + ":" + std::to_string(line.number);
    }

    Report& report_;
    std::uint64_t identity_;
    std::vector<Job> jobs_;
    // By output folder, the names claimed so far.
    std::map<std::string, std::set<std::string>> seen_;
    std::set<std::string> keep_;  // every listed file, made now or kept from before
};

// Runs on several threads at once, so it reads its arguments, writes only files named after its
// own target and returns errors instead of reporting them.
JobResult Run(const Job& job, const fs::path& outDir, const std::optional<SpeechVoice>& chinese,
              const std::optional<SpeechVoice>& english) {
    JobResult result;
    const fs::path target = outDir / fs::path(job.relative);
    // Seeded by the bare name and not the path, so a sound line comes out the same in the Chinese
    // and the English folder, and editing a recipe does not change its seed.
    const std::uint64_t seed = HashText(job.name);
    std::string error;
    if (const auto* effect = std::get_if<EffectRecipe>(&job.work)) {
        error = WriteWav(target, RenderEffect(*effect, seed));
    } else if (const auto* music = std::get_if<MusicRecipe>(&job.work)) {
        error = WriteWav(target, RenderMusic(*music));
    } else {
        const auto& line = std::get<SpeechLine>(job.work);
        const std::optional<SpeechVoice>& voice = line.english ? english : chinese;
        // Having no voice is not a failure: the placeholder is stamped like any finished clip,
        // under a hash that says "placeholder".
        if (!voice) {
            error = WriteWav(target, PlaceholderSpeech(line.text));
        } else {
            // Derived from the target (`你好.wav` gives `你好.wav.speech.tmp`), so jobs running side
            // by side do not share a temporary file.
            fs::path spoken = target;
            spoken += ".speech.tmp";
            std::error_code ec;
            // The speech program writes before `WriteWav` is called, so the folder has to be there
            // already.
            fs::create_directories(target.parent_path(), ec);
            std::string why = RunSpeech(*voice, line.text, spoken);
            std::optional<Samples> tidy;
            if (why.empty()) {
                if (auto wav = ReadWav(spoken, &why)) {
                    tidy = TidySpeech(*wav);
                    if (!tidy) why = "the speech came out silent";
                }
            }
            // Removed whether or not the speech worked. With the error code, a file that was never
            // written does not raise an exception.
            fs::remove(spoken, ec);
            if (tidy) {
                error = WriteWav(target, *tidy);
            } else {
                // The game still gets a clip; the line is tried again on the next run.
                result.errors.push_back("'" + job.name + "': speech failed (" + why +
                                        "); wrote a placeholder tone");
                error = WriteWav(target, PlaceholderSpeech(line.text));
                // Leaves without a stamp although a file was written. If even the placeholder
                // could not be written, the code goes on and reports that as a second error.
                if (error.empty()) return result;
            }
        }
    }
    if (!error.empty()) {
        result.errors.push_back("'" + job.name + "': " + error);
        return result;
    }
    result.stamp = true;
    return result;
}

std::uint64_t GeneratorIdentity() {
    // Any change to this program makes every sound again, so no stale clip outlives a fix.
    if (auto hash = HashFile("/proc/self/exe")) return *hash;
    // Used where the running program cannot be read through `/proc`. The identity is then
    // constant, and only changed paths, recipes or voices make a clip again.
    return HashText("sushi-assetgen");
}

// festival's voice when it speaks here, else espeak-ng's English, else none (placeholders).
std::optional<SpeechVoice> ChooseEnglishVoice(const Options& options, Planner& planner) {
    if (const auto festival = FindProgram(options.festival)) {
        SpeechVoice voice{SpeechVoice::Kind::festivalEnglish, *festival};
        // The program may be installed without the voice, so it is tried out and not only looked
        // up.
        if (SpeechWorks(voice, options.outDir / "Audio")) return voice;
        planner.Warning("sushi-assetgen", "'" + options.festival +
                                              "' has no voice cmu_us_slt_arctic_hts "
                                              "(festvox-us-slt-hts); English lines use espeak-ng");
    } else {
        planner.Warning("sushi-assetgen",
                        "'" + options.festival + "' not found; English lines use espeak-ng");
    }
    if (const auto espeak = FindProgram(options.espeak))
        return SpeechVoice{SpeechVoice::Kind::espeakEnglish, *espeak};
    return std::nullopt;
}

}  // namespace

// Planning has to be finished before the cleanup, which takes any stamped file missing from the
// planner's keep list for one no longer listed.
Report Generate(const Options& options) {
    Report report;
    Planner planner(report, GeneratorIdentity());

    std::optional<SpeechVoice> chinese;
    // A check needs no speech programs, and skipping the search keeps warnings about this machine
    // out of a report on the lists.
    if (!options.checkOnly) {
        if (const auto espeak = FindProgram(options.espeak))
            chinese = SpeechVoice{SpeechVoice::Kind::espeakMandarin, *espeak};
        else
            planner.Warning("sushi-assetgen", "'" + options.espeak +
                                                  "' not found; voice lines get placeholder tones");
    }
    std::optional<EnglishLines> englishLines;
    if (!options.englishLines.empty()) {
        std::string error;
        englishLines = ReadEnglishLines(options.englishLines, error);
        // Without a readable table this is one error, and the Chinese lines are still made.
        if (!englishLines) planner.Error(options.englishLines.string(), error);
    }
    std::optional<SpeechVoice> english;
    if (englishLines && !options.checkOnly) english = ChooseEnglishVoice(options, planner);
    const std::string chineseIdentity = chinese ? chinese->Identity() : "placeholder";
    const std::string englishIdentity = english ? english->Identity() : "placeholder";

    // This order of lists is also the order of the jobs, and so of the messages and `madeFiles`.
    if (auto list = planner.Read(options.listsDir, kEffects)) planner.Effects(*list);
    if (auto list = planner.Read(options.listsDir, kMusic)) planner.Music(*list);
    if (auto list = planner.Read(options.listsDir, kVoices))
        planner.Voices(*list, chineseIdentity, englishLines, englishIdentity);
    planner.CrossCheck();
    // Leaves before the stamps are loaded, so a check writes nothing and removes nothing.
    if (options.checkOnly) return report;

    const fs::path stampPath = options.outDir / "Audio" / ".assetgen-stamps";
    StampFile stamps = StampFile::Load(stampPath);

    // Points into the planner's vector, so no job may be added from here on: growth would move the
    // jobs and leave these pointers dangling.
    std::vector<const Job*> todo;
    for (const Job& job : planner.jobs()) {
        std::error_code ec;
        const bool present = fs::is_regular_file(options.outDir / fs::path(job.relative), ec);
        // Both conditions are needed: a deleted clip still has its stamp, and an edited recipe
        // still has its old file.
        if (present && stamps.Get(job.relative) == job.hash)
            ++report.upToDate;
        else
            todo.push_back(&job);
    }

    // Full size from the start, so each worker writes to its own slot without a lock and the
    // vector never moves.
    std::vector<JobResult> results(todo.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        // The atomic counter hands out each index once; a worker that draws one past the end
        // stops.
        for (std::size_t i = next++; i < todo.size(); i = next++) {
            try {
                results[i] = Run(*todo[i], options.outDir, chinese, english);
            } catch (const std::exception& e) {
                // An exception that escaped a thread would end the whole program. Here it costs
                // one clip, which stays without a stamp.
                results[i].errors.push_back("'" + todo[i]->name + "': " + e.what());
            }
        }
    };
    // 0 jobs means choose automatically. `hardware_concurrency` may answer 0 when it does not
    // know, hence the minimum of two.
    unsigned threads =
        options.jobs ? options.jobs : std::max(2u, std::thread::hardware_concurrency());
    // No more threads than clips. With nothing to do this is 0, no thread starts and the direct
    // call of `worker` returns at once.
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, todo.size()));
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: for four threads, three are started.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();

    // Goes through the jobs in planning order, so the report does not depend on which thread
    // finished first.
    for (std::size_t i = 0; i < todo.size(); ++i) {
        for (const std::string& e : results[i].errors) planner.Error(todo[i]->where, e);
        if (results[i].stamp) {
            stamps.Set(todo[i]->relative, todo[i]->hash);
            report.madeFiles.push_back(todo[i]->relative);
            ++report.made;
        } else {
            // The old stamp must go as well. Otherwise, after recipe A was changed to B and B
            // failed, going back to A would match the old hash and accept whatever file the failed
            // run left.
            stamps.Erase(todo[i]->relative);
        }
    }

    // Clips this program made earlier for names no longer listed would linger in the folders
    // (the voice service loads the whole folder), so they go. Files it did not make stay.
    std::vector<std::string> gone;
    // Names are collected first, because erasing stamps inside this loop would change the
    // container it walks through.
    for (const auto& [relative, hash] : stamps.entries())
        if (!planner.keep().count(relative)) gone.push_back(relative);
    for (const std::string& relative : gone) {
        std::error_code ec;
        // Counts only files really deleted; for one already gone `remove` gives false, and just
        // its stamp is dropped.
        if (fs::remove(options.outDir / fs::path(relative), ec)) ++report.removed;
        stamps.Erase(relative);
    }

    // A run with nothing to make or remove leaves the stamp file untouched, unless there is none
    // yet.
    if (!todo.empty() || !gone.empty() || !fs::exists(stampPath)) {
        const std::string error = stamps.Save(stampPath);
        if (!error.empty()) planner.Error("sushi-assetgen", error);
    }
    return report;
}

}  // namespace assetgen
