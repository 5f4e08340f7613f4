/*
 * Clears the whole preference store when the component's object starts.
 */
#include "save/DeleteAllKeys.h"

#include "engine/io/Preferences.h"

namespace save {

void DeleteAllKeys::Start() {
    engine::Preferences::Get().DeleteAll();
}

}  // namespace save
