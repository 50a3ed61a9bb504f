// A real varn-services process for tests and benchmarks: started on a free loopback port with a
// data directory of its own, its log kept in a file, stopped (and reaped) when the object goes. The
// process is tied to the thread that started it, so a crashed test leaves no server behind.
#pragma once

#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace varn::test {

class ServicesServer {
public:
    // Real time allowed for start-up and for a clean stop; generous, the server may run under the
    // sanitizers on a busy machine.
    static constexpr int kStartTimeoutMs = 30000;
    static constexpr int kStopTimeoutMs = 10000;

    ServicesServer() = default;
    ~ServicesServer();
    ServicesServer(const ServicesServer&) = delete;
    ServicesServer& operator=(const ServicesServer&) = delete;

    // Runs `varn-services --port 0 --data DIR [--config FILE]` and waits for its "listening on" line.
    // Without a file the server reads the configuration built beside it, which pairs with varn.json.
    // False when it did not come up; the reason is in error() and the server's own lines in log().
    bool start(const std::string& configPath = {});
    // SIGTERM, then the exit status (0 after a clean stop; -1 when it had to be killed or never ran).
    int stop();
    bool isRunning() const { return pid_ > 0; }
    // The server process, for tests that watch or signal it; -1 when none runs.
    int pid() const { return pid_; }

    int port() const { return port_; }
    // "http://127.0.0.1:PORT"
    std::string url() const;
    // Where the server keeps its SQLite file and the stored backups.
    std::string dataDir() const;
    // The first column of every row a read-only query gives on the server's data base, byte for
    // byte; empty when the file or the query cannot be read.
    std::vector<std::string> query(const std::string& sql) const;
    // Everything the server has logged so far.
    std::string log() const;
    const std::string& error() const { return error_; }

    // Points every services.*Host of the loaded game configuration at this server.
    void useInGameConfig() const;

private:
    bool _fail(std::string reason);
    std::string _logPath() const;

    TempDir dir_;
    int pid_ = -1;
    int stdoutFd_ = -1;
    int port_ = 0;
    std::string error_;
};

}  // namespace varn::test
