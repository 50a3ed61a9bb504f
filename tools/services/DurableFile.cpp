/*
 * Replaces, reads, links and removes files by direct system calls. A write goes to a new file
 * beside the target, is synced and closed, and only then renamed over it, so the target's name
 * never shows half-written contents. Writing and linking finish by syncing the directory, since a
 * name is stored there and not in the file. Failures of both are logged from errno.
 */
#include "tools/services/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "tools/services/RandomText.h"
#include "tools/services/ServicesLog.h"

namespace services {

namespace {

constexpr size_t kTempNameBytes = 8;
constexpr int kTempAttempts = 4;
constexpr mode_t kFileMode = 0600;

class FileDescriptor {
public:
    // Owns the descriptor from here on; a negative one is accepted and never closed.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // The close's own result: a write may fail only there.
    bool close() {
        // Cleared before the close, so the destructor does not close the same number again, even
        // after a failure.
        int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        // A write may take only part: if 4096 of 10000 bytes went, the next starts at 4096 with
        // 5904 left.
        ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += static_cast<size_t>(count);
    }
    return true;
}

bool syncDirectoryOf(const std::string& path) {
    std::string directory = std::filesystem::path(path).parent_path().string();
    // A bare file name has an empty parent path, which stands for the current directory.
    FileDescriptor dir(
        ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.get() >= 0 && ::fsync(dir.get()) == 0;
}

// Reads errno, so it must be called before anything else can change it.
bool failed(const char* step, const std::string& path) {
    log("services: cannot %s %s: %s", step, path.c_str(), std::strerror(errno));
    return false;
}

}  // namespace

bool writeFileDurably(const std::string& path, const std::string& bytes) {
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < kTempAttempts && fd < 0; ++attempt) {
        auto suffix = randomHex(kTempNameBytes);
        if (!suffix) return failed("name a temporary file for", path);
        temp = path + "." + *suffix + ".tmp";
        // Only a name already taken is worth another random suffix; other errors end the loop. The
        // temporary file shares the target's directory because rename cannot cross file systems.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return failed("create a temporary file for", path);
    FileDescriptor file(fd);
    bool ok = writeAll(file.get(), bytes) && ::fsync(file.get()) == 0;
    // The close stands first so that it runs even when the write or sync has failed.
    ok = file.close() && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        // Kept because unlink may overwrite the error that is to be logged.
        int error = errno;
        ::unlink(temp.c_str());
        errno = error;
        return failed("write", path);
    }
    if (!syncDirectoryOf(path)) return failed("sync the directory of", path);
    return true;
}

std::optional<std::string> readFileNoFollow(const std::string& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    // The type is asked of the open descriptor, so it is that of the very file read below.
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) break;
        bytes.append(buffer, static_cast<size_t>(count));
    }
    return bytes;
}

bool linkFileDurably(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) != 0) return failed("link", to);
    if (!syncDirectoryOf(to)) return failed("sync the directory of", to);
    return true;
}

// A file that is already missing counts as removed.
bool removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

}  // namespace services
