/*
 * Passes reads and changes of the view shape to the running engine; with none running, a change is
 * dropped.
 */
#include "engine/View.h"

#include "engine/Engine.h"

namespace engine {

ViewOrientation View::orientation() {
    return Engine::HasCurrent() ? Engine::Get().viewOrientation() : ViewOrientation::landscape;
}

void View::SetOrientation(ViewOrientation orientation) {
    if (Engine::HasCurrent()) Engine::Get().SetViewOrientation(orientation);
}

}  // namespace engine
