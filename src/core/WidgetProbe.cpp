#include "core/WidgetProbe.h"

#include "engine/Engine.h"
#include "engine/ui/UISystem.h"

namespace core {

bool IsScreenPointOverWidget(engine::Vec2 screen) {
    if (!engine::Engine::HasCurrent()) return false;
    // No interface system yet means no canvas has been made, so there is no widget.
    auto* ui = engine::Engine::Get().FindSystem<engine::UISystem>();
    return ui && ui->IsPointerOverWidget(screen);
}

}  // namespace core
