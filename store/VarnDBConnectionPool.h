// The SQLite handles the data store keeps open between its operations, for VarnDBConnection only.
// Each store call still reads and writes the file as it is on disk at that moment: a handle is kept
// for one path and handed out again only while that path names the same file as when the handle
// was last put back (device, inode, size, change and status times), through the same SQLite file
// layer and in the same process. A file restored, replaced, deleted, rewritten or re-permissioned
// by anyone else is opened afresh, and a handle never crosses a fork. A few handles are kept at
// most; the oldest is closed first.
#pragma once

#include <string>

struct sqlite3;

namespace varn_db {

// An idle handle on the file, taken out of the pool; null when none fits.
sqlite3* takeIdleHandle(const std::string& path);
// Gives back a handle with no transaction open and its connection settings as opened; it is kept
// for the file as the disk shows it now, or closed when that cannot be told.
void putBackHandle(const std::string& path, sqlite3* db);
// Closes every idle handle of this process.
void closeIdleHandles();

}  // namespace varn_db
