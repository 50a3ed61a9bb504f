#include "store/VarnDBConnectionPool.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace varn_db {
namespace {

// Enough for the player's file and the packaged copy with a nested operation on each.
constexpr size_t kMaxIdleHandles = 4;

struct FileStamp {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    timespec changed;

    bool operator==(const FileStamp& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileStamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

struct IdleHandle {
    std::string path;
    sqlite3* db;
    FileStamp stamp;
    sqlite3_vfs* layer;  // the file layer the handle goes through
    pid_t process;
};

// Oldest first.
std::vector<IdleHandle>& idle() {
    static struct Pool {
        std::vector<IdleHandle> handles;
        ~Pool() {
            for (const IdleHandle& handle : handles) {
                if (handle.process == getpid()) sqlite3_close_v2(handle.db);
            }
        }
    } pool;
    return pool.handles;
}

// Closes the handles of this process that the predicate picks; another process's are only forgotten.
template <typename Predicate>
void dropIdle(Predicate picks) {
    auto& handles = idle();
    const pid_t self = getpid();
    std::erase_if(handles, [&](const IdleHandle& handle) {
        if (handle.process != self) return true;
        if (!picks(handle)) return false;
        sqlite3_close_v2(handle.db);
        return true;
    });
}

}  // namespace

sqlite3* takeIdleHandle(const std::string& path) {
    const std::optional<FileStamp> now = stampOf(path);
    sqlite3_vfs* layer = sqlite3_vfs_find(nullptr);
    sqlite3* taken = nullptr;
    auto& handles = idle();
    for (auto it = handles.end(); it != handles.begin();) {
        --it;
        if (it->path != path || it->process != getpid()) continue;
        if (!taken && now && it->stamp == *now && it->layer == layer) {
            taken = it->db;
            handles.erase(it);
        }
    }
    // Handles of the file that no longer fit it are of no more use.
    dropIdle([&](const IdleHandle& handle) {
        return handle.path == path && (!now || !(handle.stamp == *now) || handle.layer != layer);
    });
    return taken;
}

void putBackHandle(const std::string& path, sqlite3* db) {
    if (!db) return;
    const std::optional<FileStamp> now = stampOf(path);
    if (!now) {
        sqlite3_close_v2(db);
        return;
    }
    auto& handles = idle();
    // What the handle wrote, the other handles of the file read coherently through SQLite itself.
    for (IdleHandle& handle : handles) {
        if (handle.path == path && handle.process == getpid()) handle.stamp = *now;
    }
    sqlite3_vfs* layer = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_VFS_POINTER, &layer) != SQLITE_OK || !layer) {
        sqlite3_close_v2(db);
        return;
    }
    handles.push_back({path, db, *now, layer, getpid()});
    while (handles.size() > kMaxIdleHandles) {
        if (handles.front().process == getpid()) sqlite3_close_v2(handles.front().db);
        handles.erase(handles.begin());
    }
}

void closeIdleHandles() {
    dropIdle([](const IdleHandle&) { return true; });
}

}  // namespace varn_db
