// varn-services: the developer's web services, local. Prints "listening on 127.0.0.1:PORT" once
// it accepts connections, serves until SIGINT or SIGTERM, and exits 0 after a clean stop.
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "tools/services/ServerOptions.h"
#include "tools/services/ServicesLog.h"
#include "tools/services/ServicesServer.h"
#include "tools/services/ServicesSettings.h"

namespace {

constexpr int kExitFailure = 1;

sigset_t stopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

// Every connection held is an open file: the server may have as many as the system lets it.
void raiseFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &files) != 0) services::log("services: cannot raise the open-file limit");
}

}  // namespace

int main(int argc, char** argv) {
    auto options = services::ServerOptions::parse(argc, argv);
    if (!options) return kExitFailure;
    auto settings = services::ServicesSettings::load(options->configPath);
    if (!settings) return kExitFailure;
    int port = options->port.value_or(settings->port);

    // Blocked before the server starts its threads, so only the waiter below receives them.
    sigset_t signals = stopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    raiseFileLimit();
    services::ServicesServer server(*settings, options->dataDir);
    if (!server.open()) return kExitFailure;
    int bound = server.bind(port);
    if (bound < 0) {
        services::log("services: cannot listen on %s:%d", services::ServicesServer::kLoopback, port);
        return kExitFailure;
    }
    std::printf("listening on %s:%d\n", services::ServicesServer::kLoopback, bound);
    std::fflush(stdout);

    std::thread waiter([&server, signals] {
        int received = 0;
        sigwait(&signals, &received);
        server.stop();
    });
    bool served = server.run();
    if (!served) {
        // Serving ended by itself: wake the waiter.
        kill(getpid(), SIGTERM);
    }
    waiter.join();
    return served ? 0 : kExitFailure;
}
