/*
 * Reports a missing scene role as a log warning and, in debug builds, on stderr and by an assert;
 * in a release build the call returns and Instance() goes on to create the object.
 */
#include "core/Singleton.h"

#include <cassert>
#include <cstdio>

#include "engine/Log.h"

namespace core {

void ReportMissingSceneRole(const std::string& typeName) {
    const std::string& scene = engine::Engine::Get().scenes().activeScene();
    const std::string message = "scene role " + typeName + " is missing in scene \"" + scene +
                                "\": the scene's builder must make it";
    engine::LogWarning(message + "; a blank stand-in is used");
#ifndef NDEBUG
    // The assert below stops the program; say which role first.
    std::fprintf(stderr, "%s\n", message.c_str());
#endif
    assert(false && "a scene role was reached that its scene does not have");
}

}  // namespace core
