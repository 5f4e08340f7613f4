/*
 * Looks at the first two touches only; a third has no influence, and one of two lying off the
 * widgets gives false.
 */
#include "core/CheckClickUIObj.h"

#include "core/WidgetProbe.h"
#include "engine/Engine.h"

namespace core {

bool CheckClickUIObj::CheckIsClickUIObj() {
    const auto& pointers = engine::Engine::Get().input().pointers();
    if (pointers.empty()) return false;
    if (!IsScreenPointOverWidget(pointers[0].screen)) return false;
    return pointers.size() < 2 || IsScreenPointOverWidget(pointers[1].screen);
}

}  // namespace core
