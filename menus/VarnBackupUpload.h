// The progress backup's upload request as the backup service reads it: a multipart form of text
// fields in a fixed order and the data base as the one file part, byte for byte with one fixed
// boundary. The file's bytes go in exactly as read, zero bytes included.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VarnBackupUpload {

inline constexpr const char* kBoundary = "---------------------------02828345106583331574270050894";
inline constexpr const char* kFileField = "userfile";
inline constexpr const char* kFileType = "application/octet-stream";

using Field = std::pair<std::string, std::string>;

// "Content-Type: multipart/form-data; boundary=" and the boundary.
std::string contentTypeHeader();
// The whole body: the fields in the given order, then the file named `fileName`.
std::string body(const std::vector<Field>& fields, const std::string& fileName, std::string_view fileBytes);

}  // namespace VarnBackupUpload
