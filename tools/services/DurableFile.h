// The services' own file writes and reads. A file is written to a temporary file of a random name,
// created exclusively and never through a link, flushed to disk, renamed over the old one and the
// directory synced: a crash leaves the old file or the new one, and a link planted in the data
// directory is never followed, neither on writing nor on reading.
#pragma once

#include <optional>
#include <string>

namespace services {

// False (logged) when any step fails; the old file then stays as it was.
bool writeFileDurably(const std::string& path, const std::string& bytes);
// Nothing when the file is missing, not a regular file or a link.
std::optional<std::string> readFileNoFollow(const std::string& path);
// A second name for the file (a hard link), created exclusively, the directory synced. The file
// keeps its contents whatever later writes do to the first name.
bool linkFileDurably(const std::string& from, const std::string& to);
bool removeFile(const std::string& path);

}  // namespace services
