// Listener socket options that differ per platform: a listening port is never shared with a
// second process (Linux: no SO_REUSEPORT, SO_REUSEADDR only for quick restarts; Windows:
// SO_EXCLUSIVEADDRUSE).
#pragma once

#include <cstdint>

namespace platform {

// Called on the opened socket before it is bound.
void makeListenerExclusive(std::uintptr_t socket);

}  // namespace platform
