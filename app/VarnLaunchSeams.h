// The calls that lower layers make upward, connected at launch: the seal's anti-tamper report goes
// to the statistics sender, the card catalogue takes its card list from the data store, a card's
// force shield sounds through the sound player, and the start scene reaches the sound player, the
// unfinished-battle check, the main menu and the statistics sender. Until connected (and in the
// lower layers' own tests) those calls reach nothing or their own fallback.
#pragma once

class VarnLaunchSeams {
public:
    static void connect();
    static void disconnect();
};
