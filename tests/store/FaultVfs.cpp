/*
 * Sits between SQLite and the layer that was its default, passing calls on until a chosen write is
 * reached. The constructor registers faultVfs; SQLite then opens files through vfsOpen, which
 * installs kFileMethods, and those methods forward to the real file kept behind ours. Writes,
 * truncations and deletions first ask nextWriteFails, which counts them together in the one shared
 * state. The destructor puts the previous default back.
 */
#include "tests/store/FaultVfs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace varn::test {

namespace {

// One layer at a time: the state the SQLite callbacks reach.
struct State {
    sqlite3_vfs* real = nullptr;
    FaultVfs::Mode mode = FaultVfs::Mode::kCount;
    // One-based; 0 matches no write, since the count is raised before it is compared.
    size_t at = 0;
    size_t writes = 0;
    bool fired = false;
};
State state;

// True when this write is to fail.
bool nextWriteFails() {
    // With at = 3 the third call fires; the fourth raises the count to 4 and passes again, so a
    // rollback after the failure can still write.
    ++state.writes;
    if (state.mode == FaultVfs::Mode::kCount || state.writes != state.at) return false;
    state.fired = true;
    // _exit skips destructors, exit handlers and stream flushing, so SQLite gets no chance to roll
    // back and the file stays as the earlier writes left it.
    if (state.mode == FaultVfs::Mode::kStop) _exit(FaultVfs::kStoppedExitCode);
    return true;
}

// Our file: the real layer's file follows it in the same allocation.
struct File {
    // Must stay the first member: SQLite holds a pointer to base, and fileOf casts it back to
    // File.
    sqlite3_file base;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* fileOf(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

int fileClose(sqlite3_file* f) { return fileOf(f)->real()->pMethods->xClose(fileOf(f)->real()); }
int fileRead(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return fileOf(f)->real()->pMethods->xRead(fileOf(f)->real(), data, amount, offset);
}
int fileWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (nextWriteFails()) return SQLITE_IOERR_WRITE;
    return fileOf(f)->real()->pMethods->xWrite(fileOf(f)->real(), data, amount, offset);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (nextWriteFails()) return SQLITE_IOERR_TRUNCATE;
    return fileOf(f)->real()->pMethods->xTruncate(fileOf(f)->real(), size);
}
int fileSync(sqlite3_file* f, int flags) {
    return fileOf(f)->real()->pMethods->xSync(fileOf(f)->real(), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    return fileOf(f)->real()->pMethods->xFileSize(fileOf(f)->real(), size);
}
int fileLock(sqlite3_file* f, int level) {
    return fileOf(f)->real()->pMethods->xLock(fileOf(f)->real(), level);
}
int fileUnlock(sqlite3_file* f, int level) {
    return fileOf(f)->real()->pMethods->xUnlock(fileOf(f)->real(), level);
}
int fileCheckLock(sqlite3_file* f, int* out) {
    return fileOf(f)->real()->pMethods->xCheckReservedLock(fileOf(f)->real(), out);
}
int fileControl(sqlite3_file* f, int op, void* arg) {
    return fileOf(f)->real()->pMethods->xFileControl(fileOf(f)->real(), op, arg);
}
int fileSectorSize(sqlite3_file* f) { return fileOf(f)->real()->pMethods->xSectorSize(fileOf(f)->real()); }
int fileDeviceCharacteristics(sqlite3_file* f) {
    return fileOf(f)->real()->pMethods->xDeviceCharacteristics(fileOf(f)->real());
}

// Version 1 methods only: SQLite then keeps to rollback journals and plain reads, which is how
// the store opens its files.
const sqlite3_io_methods kFileMethods = {
    1,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckLock,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    // Shared memory and memory mapping are version 2 and 3 methods, unused at version 1.
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = fileOf(f);
    // SQLite calls xClose even after a failed open if pMethods is set, so it stays null until the
    // real open has succeeded.
    file->base.pMethods = nullptr;
    int rc = state.real->xOpen(state.real, name, file->real(), flags, outFlags);
    if (rc == SQLITE_OK) file->base.pMethods = &kFileMethods;
    return rc;
}
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) {
    // When a rollback journal is deleted to commit, this call is the commit itself: the pages are
    // written, but the change can still be undone.
    if (nextWriteFails()) return SQLITE_IOERR_DELETE;
    return state.real->xDelete(state.real, name, syncDir);
}
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return state.real->xAccess(state.real, name, flags, out);
}
int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return state.real->xFullPathname(state.real, name, size, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* name) { return state.real->xDlOpen(state.real, name); }
void vfsDlError(sqlite3_vfs*, int size, char* out) { state.real->xDlError(state.real, size, out); }
void (*vfsDlSym(sqlite3_vfs*, void* handle, const char* name))(void) {
    return state.real->xDlSym(state.real, handle, name);
}
void vfsDlClose(sqlite3_vfs*, void* handle) { state.real->xDlClose(state.real, handle); }
int vfsRandomness(sqlite3_vfs*, int size, char* out) {
    return state.real->xRandomness(state.real, size, out);
}
int vfsSleep(sqlite3_vfs*, int micros) { return state.real->xSleep(state.real, micros); }
int vfsCurrentTime(sqlite3_vfs*, double* out) { return state.real->xCurrentTime(state.real, out); }
int vfsGetLastError(sqlite3_vfs*, int size, char* out) {
    return state.real->xGetLastError ? state.real->xGetLastError(state.real, size, out) : 0;
}

// Not const: the constructor fills in both sizes, and SQLite links registered layers through the
// pointer after them.
sqlite3_vfs faultVfs = {
    1,
    0,
    0,
    nullptr,
    "varn-fault",
    nullptr,
    vfsOpen,
    vfsDelete,
    vfsAccess,
    vfsFullPathname,
    vfsDlOpen,
    vfsDlError,
    vfsDlSym,
    vfsDlClose,
    vfsRandomness,
    vfsSleep,
    vfsCurrentTime,
    vfsGetLastError,
    // Version 2 and 3 members, unused at version 1.
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

}  // namespace

FaultVfs::FaultVfs(Mode mode, size_t at) {
    sqlite3_initialize();
    // Looked up before registering; afterwards the default would be faultVfs, and its calls would
    // forward to itself.
    previous_ = sqlite3_vfs_find(nullptr);
    state = State{previous_, mode, at, 0, false};
    // SQLite allocates szOsFile bytes for each open file, which must hold our File and the real
    // one behind it: 8 and 120 would make 128.
    faultVfs.szOsFile = static_cast<int>(sizeof(File)) + previous_->szOsFile;
    faultVfs.mxPathname = previous_->mxPathname;
    sqlite3_vfs_register(&faultVfs, 1);
}

// Connections opened through this layer must be closed first: once state is cleared, state.real is
// null, and a call such as vfsDelete would go through it.
FaultVfs::~FaultVfs() {
    sqlite3_vfs_unregister(&faultVfs);
    sqlite3_vfs_register(previous_, 1);
    state = State{};
}

size_t FaultVfs::writes() const { return state.writes; }

bool FaultVfs::fired() const { return state.fired; }

}  // namespace varn::test
