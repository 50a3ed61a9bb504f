// A change that touches more than one sealed set (a purchase pays from the credits and grants into
// the boosters or the collection): one connection and one transaction in which each set is checked
// before the change and sealed after it, so no crash can leave data and seals apart. A broken set is
// reset inside the transaction; its report is sent only once the transaction has been committed.
// Without commit() everything, resets included, is rolled back.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "store/VarnDBConnection.h"

class VarnSealedChange {
public:
    VarnSealedChange();
    ~VarnSealedChange();
    VarnSealedChange(const VarnSealedChange&) = delete;
    VarnSealedChange& operator=(const VarnSealedChange&) = delete;

    // The file is open and the transaction begun.
    bool begun() const;
    VarnDBConnection& db() { return db_; }

    // Checks the set; broken tells whether it was broken (and has been reset and sealed). False when
    // the set could not be judged or reset.
    bool check(int set, bool& broken);
    bool seal(int set);
    // Commits, then sends the reports of the broken sets.
    bool commit();

private:
    VarnDBConnection db_;
    std::unique_ptr<VarnDBTransaction> transaction_;
    std::vector<std::pair<int, std::string>> reports_;
};
