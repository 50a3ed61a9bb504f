// The online request object of one online battle, owned by the battle scene: it carries the
// battle's messages to the lobby service and the opponent's back. What stands so far is the emote
// the battle's emote panel hands it; it goes out with the link's next sending tick.
#pragma once

#include <string>

class VarnRequestMultiplayer {
public:
    VarnRequestMultiplayer();
    virtual ~VarnRequestMultiplayer();
    VarnRequestMultiplayer(const VarnRequestMultiplayer&) = delete;
    VarnRequestMultiplayer& operator=(const VarnRequestMultiplayer&) = delete;

    // Keeps the emote name for sending; a later one replaces one not yet sent.
    void addEmotionName(const std::string& name);
    // The emote waiting to be sent; empty when there is none.
    const std::string& getEmotionName() const { return emotionName_; }

    // FIXME: the battle's requests (pack, positions, steps, game over, emotes), the tick every sync
    // delay and the callbacks into the battle.

private:
    std::string emotionName_;
};
