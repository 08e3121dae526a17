// The static file route over the embedded page tree: "/" serves index.html, folders redirect to
// their slash form and list themselves, single byte ranges, no caching, content types by extension.
#pragma once

#include "http.h"

// `request.path` must already be clean (cleanPath): the router redirects every other path first.
Response serveStatic(const Request& request);
