/*
 * Runs one transaction over a connection it owns: the constructor opens and begins, check and seal
 * work through varn_seal on that connection, and commit ends it. The later calls test begun()
 * first, so after a failed open or begin they return false.
 */
#include "store/VarnSealedChange.h"

#include "engine/platform/Log.h"
#include "store/VarnDBMessages.h"
#include "store/VarnSeal.h"
#include "store/VarnSealReport.h"
#include "store/VarnWorkingDB.h"

VarnSealedChange::VarnSealedChange() {
    // A failed open leaves transaction_ null, which is why begun() tests the pointer before using
    // it.
    if (!db_.open(VarnWorkingDB::dataBasePath())) return;
    transaction_ = std::make_unique<VarnDBTransaction>(db_);
    if (!transaction_->begun()) engine::logLine(varn_db::kUpdateFailed);
}

// The transaction rolls back before the connection closes.
VarnSealedChange::~VarnSealedChange() { transaction_.reset(); }

bool VarnSealedChange::begun() const { return transaction_ && transaction_->begun(); }

bool VarnSealedChange::check(int set, bool& broken) {
    broken = false;
    if (!begun()) return false;
    std::string report;
    const auto state = varn_seal::check(db_, set, &report);
    if (state == varn_seal::State::kError) return false;
    if (state == varn_seal::State::kMatch) return true;
    broken = true;
    // A failed reset returns false with broken already true and queues no report.
    if (!varn_seal::reset(db_, set)) return false;
    reports_.emplace_back(set, std::move(report));
    return true;
}

bool VarnSealedChange::seal(int set) { return begun() && varn_seal::seal(db_, set); }

bool VarnSealedChange::commit() {
    if (!begun() || !transaction_->commit()) {
        engine::logLine(varn_db::kUpdateFailed);
        return false;
    }
    for (const auto& [set, report] : reports_) VarnSealReport::send(set, report);
    reports_.clear();
    return true;
}
