#include "net.h"

#include <sys/socket.h>

namespace platform {

void makeListenerExclusive(std::uintptr_t socket) {
    // Lets a restarted instance bind while old connections sit in TIME_WAIT; unlike SO_REUSEPORT
    // it never lets two sockets listen on the same port.
    int on = 1;
    ::setsockopt(static_cast<int>(socket), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace platform
