// The objects of a data base (tables with their columns, indexes, views, triggers) in a form two
// files can be compared by: each object's definition as SQL tokens, so spacing, the letter case of
// words and the quoting of names do not count, and everything else does. A restored backup must have
// exactly the schema the game makes; this is how the restore tells.
#pragma once

#include <map>
#include <string>
#include <vector>

class VarnDBConnection;

class VarnDBSchema {
public:
    // False when the file's schema could not be read.
    bool read(VarnDBConnection& db);

    // The first object that differs from the expected schema's, described for the log; empty when
    // both hold the same objects with the same definitions.
    std::string differenceTo(const VarnDBSchema& expected) const;
    // The same, for what this schema holds only: objects the expected schema lacks, or defines
    // otherwise when they are triggers or views (code that runs), are differences; missing ones are not.
    std::string unknownTo(const VarnDBSchema& expected) const;

private:
    struct Object {
        std::string type;
        std::string name;
        std::vector<std::string> definition;
    };
    std::map<std::string, Object> objects_;  // by type and name in lower case
};
