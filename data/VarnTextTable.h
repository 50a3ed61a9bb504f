// A table of texts by key, read from a JSON file whose member "strings" is an object of key/text
// pairs. Shared by the interface and campaign text tables. The first occurrence of a key counts;
// texts are kept byte for byte (no encoding check), so a bad sequence passes through unchanged.
#pragma once

#include <map>
#include <string>

class VarnTextTable {
public:
    static constexpr const char* kNotFound = "notFound";

    // Replaces the table with the file's entries; the table stays empty when the file is missing,
    // not JSON or has no object "strings" (logged once).
    void loadFile(const std::string& path);
    // The text of the key, or "notFound" with the line "String not found for key: %s".
    std::string getString(const std::string& key) const;
    size_t size() const { return m_strings.size(); }

    // Device language code to the file suffix: Russian has its own texts, every other code English.
    static const char* languageSuffix(int languageCode);
    // Two-letter name of an engine language code, "EN" for codes without one.
    static const char* languageName(int languageCode);

private:
    std::map<std::string, std::string> m_strings;
};
