#include "net.h"

#include <fcntl.h>
#include <sys/socket.h>

namespace platform {

void makeListenerExclusive(std::uintptr_t socket) {
    // Lets a restarted instance bind while old connections sit in TIME_WAIT; unlike SO_REUSEPORT
    // it never lets two sockets listen on the same port.
    int fd = static_cast<int>(socket);
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // A program we start must not inherit the listener and keep the port after we exit.
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
}

}  // namespace platform
