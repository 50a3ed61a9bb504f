#include "data/VarnWorkingCrypto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "data/VarnDataFileKey.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The engine resolves the name; the bytes are then read with one open, fstat, read and close, since
// the catalogue reads every card file through here and the stream-based read costs several times
// that per file.
std::optional<std::string> readWhole(const std::string& name) {
    const std::string full = engine::FileUtils::getInstance()->fullPathForFilename(name);
    if (full.empty()) return std::nullopt;
    FileDescriptor file(full);
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::string bytes(static_cast<size_t>(info.st_size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;  // the file shrank while it was read
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

}  // namespace

VarnWorkingCrypto::VarnWorkingCrypto() { engine::log("VarnWorkingCrypto()"); }

VarnWorkingCrypto::~VarnWorkingCrypto() { engine::log("~VarnWorkingCrypto()"); }

VarnWorkingCrypto* VarnWorkingCrypto::create() {
    auto* reader = new VarnWorkingCrypto();
    reader->autorelease();
    return reader;
}

std::string VarnWorkingCrypto::getFileData(const std::string& path, unsigned long* size) {
    auto bytes = readWhole(path);
    engine::log("filename - %s", path.c_str());
    std::string data = bytes ? std::move(*bytes) : std::string();
    if (!data.empty() && !VarnCryptoPath::sharedCryptoPath()->isDesableCrypto()) {
        if (const VarnDataFileKey* key = VarnDataFileKey::configured()) {
            key->apply(data);
        } else {
            // A wrong key would hand the caller garbage that looks like a bad file; refuse instead.
            engine::log("cannot decipher %s without a valid data-file key", path.c_str());
            data.clear();
        }
    }
    if (size) *size = static_cast<unsigned long>(data.size());
    return data;
}

std::string VarnWorkingCrypto::getFileData(enumVarnCryptoPathTag tag, unsigned long* size) {
    return getFileData(std::string(VarnCryptoPath::sharedCryptoPath()->getCryptoPath(tag)), size);
}
