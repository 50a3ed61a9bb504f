// The calls that lower layers make upward, connected at launch: the seal's anti-tamper report goes
// to the statistics sender, and the card catalogue takes its card list from the data store. Until
// connected (and in the lower layers' own tests) those calls reach nothing or their own fallback.
#pragma once

class VarnLaunchSeams {
public:
    static void connect();
    static void disconnect();
};
