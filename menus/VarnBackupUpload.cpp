/*
 * Builds the multipart header line and body as one byte string. Each field ends by writing the
 * delimiter that opens the next part, so the file part needs none of its own in front.
 */
#include "menus/VarnBackupUpload.h"

namespace VarnBackupUpload {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string delimiter() { return std::string("--") + kBoundary; }

}  // namespace

std::string contentTypeHeader() {
    return std::string("Content-Type: multipart/form-data; boundary=") + kBoundary;
}

std::string body(const std::vector<Field>& fields, const std::string& fileName, std::string_view fileBytes) {
    std::string out;
    out.reserve(fileBytes.size() + 1024);
    // With no fields, this delimiter opens the file part directly.
    out.append(kLineEnd).append(delimiter()).append(kLineEnd);
    for (const auto& [name, value] : fields) {
        out.append("Content-Disposition: form-data; name=\"").append(name).append("\"");
        out.append(kLineEnd).append(kLineEnd);
        out.append(value).append(kLineEnd).append(delimiter()).append(kLineEnd);
    }
    out.append("Content-Disposition: form-data; name=\"").append(kFileField).append("\"; filename=\"");
    out.append(fileName).append("\"").append(kLineEnd);
    out.append("Content-Type: ").append(kFileType).append(kLineEnd).append(kLineEnd);
    out.append(fileBytes);
    // The "--" after the last delimiter ends the form; without it a reader would expect another
    // part.
    out.append(kLineEnd).append(delimiter()).append("--").append(kLineEnd);
    return out;
}

}  // namespace VarnBackupUpload
