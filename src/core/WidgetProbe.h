#pragma once
// Asks the interface system whether a screen point lies over a widget. Core's touch helpers go
// through this one function so that they do not depend on how the interface finds widgets.
#include "engine/Math.h"

namespace core {

// `screen` in pixels of the design view. False when the interface has no widgets.
[[nodiscard]] bool IsScreenPointOverWidget(engine::Vec2 screen);

}  // namespace core
