#include "server.h"

#include "hub.h"

struct Server::Impl {
    hub& h;
};

Server::Server(hub& h) : impl_(std::make_unique<Impl>(Impl{h})) {}
Server::~Server() = default;
std::string Server::listen(long long) { return "not built yet"; }
unsigned short Server::port() const { return 0; }
std::string Server::serve(Handler) { return "not built yet"; }
void Server::stop() {}
bool probeInstance(long long) { return false; }
