#include "app/App.h"

#include "engine/Engine.h"

namespace app {
int RunApp(int, char**) {
    engine::Engine engine;
    engine.StepFrames(1);
    return 0;
}
}  // namespace app
