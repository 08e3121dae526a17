#include "browser.h"

#include "log.h"

void openWindow(const std::string& pageAddress) {
    logLine("open " + pageAddress + " in your browser");
}
