#include "tests/support/ServicesServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/platform/Config.h"

namespace varn::test {

namespace {

constexpr const char* kServerBinary = VARN_BIN_DIR "/varn-services";
constexpr std::string_view kListeningPrefix = "listening on 127.0.0.1:";
constexpr const char* kHostKeys[] = {"services.lobbyHost", "services.draftLobbyHost",
                                     "services.statisticsHost", "services.backupHost", "services.codesHost"};
constexpr size_t kReadChunk = 256;

int millisecondsLeft(std::chrono::steady_clock::time_point deadline) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits (bounded) for the process to end and reaps it; its exit code, or -1.
int reap(int pid, int timeoutMs) {
    int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd >= 0) {
        pollfd waiter{pidfd, POLLIN, 0};
        int ready = poll(&waiter, 1, timeoutMs);
        close(pidfd);
        if (ready <= 0) return -2;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ServicesServer::~ServicesServer() { stop(); }

bool ServicesServer::start(const std::string& configPath) {
    if (isRunning()) return true;
    error_.clear();
    std::string data = dataDir();
    std::vector<std::string> args = {kServerBinary, "--port", "0", "--data", data};
    if (!configPath.empty()) {
        args.push_back("--config");
        args.push_back(configPath);
    }
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return _fail("cannot make a pipe");
    int logFd = open(_logPath().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (logFd < 0) {
        close(out[0]);
        close(out[1]);
        return _fail("cannot open the server's log file");
    }
    int parent = getpid();
    int pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls until exec: the test process may have threads.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(127);
        dup2(out[1], STDOUT_FILENO);
        dup2(logFd, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    close(logFd);
    if (pid < 0) {
        close(out[0]);
        return _fail("cannot start the server");
    }
    pid_ = pid;
    stdoutFd_ = out[0];

    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    std::string printed;
    for (;;) {
        size_t newline = printed.find('\n');
        if (newline != std::string::npos) {
            std::string_view line(printed.data(), newline);
            if (line.substr(0, kListeningPrefix.size()) != kListeningPrefix) {
                return _fail("unexpected first line: " + std::string(line));
            }
            port_ = std::stoi(std::string(line.substr(kListeningPrefix.size())));
            return port_ > 0 || _fail("no port in: " + std::string(line));
        }
        pollfd reader{stdoutFd_, POLLIN, 0};
        int ready = poll(&reader, 1, millisecondsLeft(deadline));
        if (ready == 0) return _fail("the server did not print its port in time");
        if (ready < 0 && errno == EINTR) continue;
        char chunk[kReadChunk];
        ssize_t got = read(stdoutFd_, chunk, sizeof chunk);
        if (got <= 0) return _fail("the server ended before it listened");
        printed.append(chunk, static_cast<size_t>(got));
    }
}

int ServicesServer::stop() {
    if (!isRunning()) return -1;
    kill(pid_, SIGTERM);
    int code = reap(pid_, kStopTimeoutMs);
    if (code == -2) {
        kill(pid_, SIGKILL);
        reap(pid_, kStopTimeoutMs);
        code = -1;
    }
    close(stdoutFd_);
    stdoutFd_ = -1;
    pid_ = -1;
    port_ = 0;
    return code;
}

std::string ServicesServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string ServicesServer::dataDir() const { return (dir_ / "data").string(); }

std::vector<std::string> ServicesServer::query(const std::string& sql) const {
    std::vector<std::string> values;
    sqlite3* db = nullptr;
    const std::string path = dataDir() + "/services.db3";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(statement, 0);
                const int size = sqlite3_column_bytes(statement, 0);
                values.emplace_back(text ? reinterpret_cast<const char*>(text) : "",
                                    static_cast<size_t>(size));
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return values;
}

std::string ServicesServer::log() const { return readFile(_logPath()); }

void ServicesServer::useInGameConfig() const {
    for (const char* key : kHostKeys) engine::Config::shared().setString(key, url());
}

bool ServicesServer::_fail(std::string reason) {
    error_ = std::move(reason);
    if (isRunning()) stop();
    return false;
}

std::string ServicesServer::_logPath() const { return (dir_ / "services.log").string(); }

}  // namespace varn::test
