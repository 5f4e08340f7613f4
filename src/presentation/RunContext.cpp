#include "presentation/RunContext.h"

#include "core/MessageCenter.h"
#include "core/Random.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/LanguageManager.h"
#include "presentation/SceneLoader.h"

namespace presentation {

bool RunContext::Reset(const RunSettings& settings) {
    // "" leaves the choice to the first DataFolder() call (the user's data folder).
    engine::SetDataFolder(settings.dataFolder);
    if (settings.assetRoots.empty())
        engine::Resources::Get().ResetRoots();
    else
        engine::Resources::Get().SetRoots(settings.assetRoots);
    if (settings.randomSeed)
        core::Random::Seed(*settings.randomSeed);
    else
        core::Random::SeedFromDevice();
    core::MessageCenter::ClearMsgListener();
    SceneLoader::failLoudOnUnknown = settings.failLoudOnUnknownScene;

    // The language last: its tables are read from the roots set above.
    LanguageLocalization::Reset();
    LanguageManager::ResetRun();
    return settings.lang.empty() || LanguageManager::ApplyLanguageOption(settings.lang);
}

}  // namespace presentation
