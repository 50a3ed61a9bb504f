// The interface texts of the whole game in the device's language, by key. One shared table, filled
// on first use from "languagedata/Localized_en" or "languagedata/Localized_ru" and kept until purge().
#pragma once

#include <string>

#include "data/VarnTextTable.h"

class VarnLocalized {
public:
    static void load();
    // The text, or "notFound" (logged) for a key the table lacks.
    static std::string getString(const std::string& key);
    static void purge();
    static const char* getLanguegeString(int code) { return VarnTextTable::languageName(code); }

    virtual ~VarnLocalized();

private:
    VarnLocalized();

    VarnTextTable m_table;
};
