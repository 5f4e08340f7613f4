// An installed copy of the game (cmake --install into a fresh prefix) runs from anywhere: it finds
// its assets and sounds beside its own binary, and the desktop entry, icon, metadata and licence
// texts are laid out with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e/RunGame.h"

// The file checks don't stop at the first miss, so one run lists the absent files. The exit codes
// are asserted, because what follows reads what those commands leave behind.
TEST(InstallTest, AnInstalledCopyRunsFromItsPrefixWithItsOwnAssets) {
    namespace fs = std::filesystem;
    const fs::path prefix = e2e::FreshDir("install-prefix");
    const fs::path data = e2e::FreshDir("install-data");
    // Run hands its arguments to a shell, so both paths stand in single quotes and a space in them
    // does no harm.
    const e2e::RunResult install = e2e::Run("cmake", "--install '" + std::string(SUSHI_BUILD_DIR) +
                                                         "' --prefix '" + prefix.string() + "'");
    ASSERT_EQ(install.exitCode, 0) << install.err;
    for (const char* file : {"bin/sushi", "bin/sushi-save", "share/applications/sushi-shop.desktop",
                             "share/icons/hicolor/256x256/apps/sushi-shop.png",
                             "share/metainfo/org.example.SushiShop.metainfo.xml",
                             "share/sushi-shop/assets/config/scrollDishData.json",
                             "share/doc/sushi-shop/licenses/libsdl2-2.0-0.copyright"})
        EXPECT_TRUE(fs::exists(prefix / file)) << file;

    // The installed binary is started by its full path, and the working directory stays that of
    // the test process, so neither can stand in for the prefix.
    const e2e::RunResult run =
        e2e::Run((prefix / "bin" / "sushi").string(),
                 "--headless --frames 60 --data-dir '" + data.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(data / "Save" / "GameData.sav"));
    std::ifstream log(data / "sushi.log");
    std::stringstream text;
    text << log.rdbuf();
    // A clean exit alone would not show which assets were used: a game that found another copy
    // could also run its 60 frames. The logged folder has to be the one below this prefix.
    EXPECT_NE(text.str().find("assets from " + (prefix / "share" / "sushi-shop").string()),
              std::string::npos);
}

TEST(InstallTest, TheDebianPackageUnpacksIntoARootWhoseGameStarts) {
    namespace fs = std::filesystem;
    // The && makes the shell's exit code nonzero when either tool is absent, and the test is then
    // skipped instead of failed.
    if (e2e::Run("sh", "-c 'command -v dpkg-deb && command -v cpack'").exitCode != 0)
        GTEST_SKIP() << "dpkg-deb or cpack missing";
    const fs::path out = e2e::FreshDir("package-out");
    const fs::path root = e2e::FreshDir("package-root");
    const fs::path data = e2e::FreshDir("package-data");
    const e2e::RunResult pack =
        e2e::Run("cpack", "-G DEB -B '" + out.string() + "' --config '" +
                              std::string(SUSHI_BUILD_DIR) + "/CPackConfig.cmake'");
    ASSERT_EQ(pack.exitCode, 0) << pack.out << pack.err;
    // Stays empty when cpack wrote no package, which the assertion below catches. The search looks
    // at the top level of the folder and does not descend.
    fs::path deb;
    for (const auto& entry : fs::directory_iterator(out))
        if (entry.path().extension() == ".deb") deb = entry.path();
    ASSERT_FALSE(deb.empty());
    // The -x option just unpacks the files: nothing is registered with the system, no package
    // script runs and no root rights are needed.
    ASSERT_EQ(e2e::Run("dpkg-deb", "-x '" + deb.string() + "' '" + root.string() + "'").exitCode,
              0);
    EXPECT_TRUE(fs::exists(root / "usr/share/applications/sushi-shop.desktop"));
    const e2e::RunResult run =
        e2e::Run((root / "usr/bin/sushi").string(),
                 "--headless --frames 60 --data-dir '" + data.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(data / "Save" / "GameData.sav"));
}
