// One call puts every process-wide flag of a run back where a fresh run has it.
#include "PresentationFixture.h"
#include "core/MessageCenter.h"
#include "core/Random.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/LanguageManager.h"
#include "presentation/RunContext.h"
#include "presentation/SceneLoader.h"

namespace {

using presentation::LanguageLocalization;
using presentation::RunContext;

class RunContextTest : public PresentationTest {};

TEST_F(RunContextTest, ResetForgetsWhatTheEarlierRunSet) {
    // An earlier run: English, a strict loader, another folder and roots, a listener.
    ASSERT_TRUE(RunContext::Reset({.dataFolder = (folder_ / "other").string(),
                                   .lang = "en",
                                   .failLoudOnUnknownScene = true,
                                   .assetRoots = {(folder_ / "nowhere").string()},
                                   .randomSeed = 1}));
    EXPECT_FALSE(LanguageLocalization::IsChinese);
    EXPECT_TRUE(presentation::SceneLoader::failLoudOnUnknown);
    static int target = 0;
    core::MessageCenter::AddMsgListener("Ping", core::MsgHandler::Of(&target, "Ping", {}));

    StartRun();
    EXPECT_TRUE(LanguageLocalization::IsChinese);
    EXPECT_EQ(LanguageLocalization::GetLanguage("返回"), "返回");  // the Chinese table again
    EXPECT_TRUE(presentation::LanguageManager::_isFirstTimeSetLanguage);
    EXPECT_FALSE(presentation::SceneLoader::failLoudOnUnknown);
    EXPECT_EQ(engine::DataFolder(), folder_.string());
    EXPECT_EQ(engine::Resources::Get().roots(), RunForTest().assetRoots);
    EXPECT_EQ(core::MessageCenter::ListenerCount("Ping"), 0u);
    const int first = core::Random::Range(0, 1000000);
    StartRun();
    EXPECT_EQ(core::Random::Range(0, 1000000), first);  // the same seed, the same draws
}

TEST_F(RunContextTest, AnUnknownLanguageIsRefusedAndTheRestApplied) {
    EXPECT_FALSE(RunContext::Reset({.dataFolder = (folder_ / "fr").string(), .lang = "fr"}));
    EXPECT_TRUE(LanguageLocalization::IsChinese);
    EXPECT_EQ(engine::DataFolder(), (folder_ / "fr").string());
}

}  // namespace
