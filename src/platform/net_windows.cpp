#include "net.h"

#include <winsock2.h>

namespace platform {

void makeListenerExclusive(std::uintptr_t socket) {
    // Without it another process could bind the same port with SO_REUSEADDR and steal requests.
    BOOL on = TRUE;
    ::setsockopt(static_cast<SOCKET>(socket), SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&on),
                 sizeof on);
}

}  // namespace platform
