/*
 * Hands out the key compiled in by the build, which stops if it is unset or not 32 bytes.
 */
#include "save/SaveKey.h"

#ifndef SUSHI_SAVE_KEY
#error "SUSHI_SAVE_KEY must be set by the build"
#endif

namespace save {

namespace {
constexpr std::string_view kBuiltInKey = SUSHI_SAVE_KEY;
static_assert(kBuiltInKey.size() == 32, "the save key must be exactly 32 bytes (AES-256)");
}  // namespace

std::string_view SaveKey() {
    return kBuiltInKey;
}

}  // namespace save
