// The app window: starts a Chromium-family browser in application mode on the page address with
// its own profile folder, else the system's default web handler, else logs the address.
#pragma once

#include <string>

// Starts at most one program and never waits for it.
void openWindow(const std::string& pageAddress);
