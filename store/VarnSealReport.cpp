/*
 * Keeps the registered function in a function-local static, so it is constructed on first use,
 * whichever of setSender and send runs first.
 */
#include "store/VarnSealReport.h"

#include <utility>

namespace {

VarnSealReport::Sender& sender() {
    static VarnSealReport::Sender registered;
    return registered;
}

}  // namespace

void VarnSealReport::setSender(Sender value) { sender() = std::move(value); }

void VarnSealReport::send(int breakId, const std::string& value) {
    if (sender()) sender()(breakId, value);
}
