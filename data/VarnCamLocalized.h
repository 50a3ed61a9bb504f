// The texts of one campaign (mission titles, briefings, results) in the device's language. One
// shared table: loadFile() fills it for a campaign folder only when none is loaded; the campaign
// list purges it so that the next campaign loads its own.
#pragma once

#include <string>

#include "data/VarnTextTable.h"

class VarnCamLocalized {
public:
    static constexpr const char* kNotFilePath = "notFilePath";

    static void loadFile(const std::string& folder);
    // "notFilePath" while no campaign is loaded; "notFound" (logged) for a key the table lacks.
    static std::string getString(const std::string& key);
    static void purge();
    static const char* getLanguegeString(int code) { return VarnTextTable::languageName(code); }

    virtual ~VarnCamLocalized();

private:
    VarnCamLocalized();

    VarnTextTable m_table;
};
