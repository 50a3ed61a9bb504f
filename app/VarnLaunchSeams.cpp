#include "app/VarnLaunchSeams.h"

#include <string>
#include <vector>

#include "data/VarnAllCardData.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnSealReport.h"
#include "store/VarnWorkingDB.h"

void VarnLaunchSeams::connect() {
    VarnSealReport::setSender([](int breakId, const std::string& value) {
        VarnSendRequestStatistic::sharedSendRequestStatistic()->sendRequestBreak(breakId, value);
    });
    VarnAllCardData::setCardListSource([] {
        std::vector<std::string> names;
        VarnWorkingDB().loadAllCardNameStart(names);
        return names;
    });
}

void VarnLaunchSeams::disconnect() {
    VarnSealReport::setSender(nullptr);
    VarnAllCardData::setCardListSource(nullptr);
}
