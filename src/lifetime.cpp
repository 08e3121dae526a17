#include "lifetime.h"

#include <thread>

#include "hub.h"
#include "log.h"

void exitWhenAbandoned(hub& h, std::chrono::milliseconds grace) {
    constexpr auto tick = std::chrono::seconds(2);
    auto next = hub::Clock::now() + tick;
    for (;; next += tick) {
        std::this_thread::sleep_until(next);
        bool abandoned;
        {
            std::lock_guard lock(h.mu);
            abandoned = h.everSeen && h.clients.empty() && hub::Clock::now() - h.idleFrom > grace;
        }
        if (abandoned) {
            logLine("window closed, exiting");
            endProcess(0);
        }
    }
}
