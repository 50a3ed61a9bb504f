/*
 * Keeps one shared set of hooks, created with its defaults on first use.
 */
#include "store/VarnStartSeams.h"

VarnStartSeams& VarnStartSeams::connected() {
    static VarnStartSeams seams;
    return seams;
}
