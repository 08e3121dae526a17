// The League Client's local API: one client per set of credentials, reading paths with `get`.
// The token is a secret: it goes only into the request's authentication, never into a text.
#pragma once

#include <memory>
#include <string>

#include "platform/https.h"

namespace lcu {

struct creds {
    std::string port;   // decimal digits, as found
    std::string token;  // the API password; user name "riot"
};

struct answer {
    int status = 0;     // 0 when the request could not be sent
    std::string body;
    std::string error;  // empty on success
};

class lcuClient {
public:
    explicit lcuClient(creds c);
    // Reads `path` (e.g. "/lol-gameflow/v1/gameflow-phase"); safe from several threads at once.
    answer get(const std::string& path) const;
    const std::string& port() const { return c_.port; }

private:
    creds c_;
    std::unique_ptr<platform::HttpsClient> http_;  // own pool, 3 s per whole request
};

}  // namespace lcu
