/*
 * Runs borrowed drivers in the order they were attached, looping over a copy because Frame may
 * change the list.
 */
#include "bot/DriverSystem.h"

#include <algorithm>

namespace bot {

void DriverSystem::Attach(Driver& driver) {
    if (!attached(driver)) drivers_.push_back(&driver);
}

void DriverSystem::Detach(Driver& driver) {
    std::erase(drivers_, &driver);
}

bool DriverSystem::attached(const Driver& driver) const {
    return std::find(drivers_.begin(), drivers_.end(), &driver) != drivers_.end();
}

void DriverSystem::EndFrame() {
    // A driver may detach itself while it runs.
    const auto snapshot = drivers_;
    // The second look skips a driver detached earlier in this pass.
    for (Driver* d : snapshot)
        if (attached(*d)) d->Frame();
}

}  // namespace bot
