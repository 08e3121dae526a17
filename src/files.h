// The static file route over the embedded page tree: "/" serves index.html, folders redirect to
// their slash form and list themselves, single byte ranges, no caching, content types by extension.
#pragma once

#include "http.h"

Response serveStatic(const Request& request);
