// The preference file on any bytes: reading never throws, and whatever was read is written back
// as a file that reads again to the same values.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const fs::path dir =
        fs::temp_directory_path() / ("sushi-fuzz-prefs-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "preferences.json";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Preferences& prefs = engine::Preferences::Get();
    prefs.Open(file.string());
    prefs.SetInt("fuzzProbe", 1);  // forces a write of what was read
    const float bgm = prefs.GetFloat("BGMVolume", 0.5f);
    prefs.Open(file.string());
    if (prefs.GetInt("fuzzProbe") != 1) __builtin_trap();
    if (prefs.GetFloat("BGMVolume", 0.5f) != bgm) __builtin_trap();
    prefs.CloseForTests();
    return 0;
}
