// A card tile of the collection viewer: the deck builder's tile with two filter flags, one for the
// command-point buttons and one for the faction buttons. The viewer shows a tile exactly while both
// let it through.
#pragma once

#include "ui/VarnBuilderCardSprite.h"

class VarnCollectionCardSprite : public VarnBuilderCardSprite {
public:
    // Autoreleased, both flags true; null when the widget cannot be initialised.
    static VarnCollectionCardSprite* create(const char* name, int copies);
    ~VarnCollectionCardSprite() override;

    void setTeamScoreStatus(bool through) { m_teamScoreThrough = through; }
    void setCardFilterStatus(bool through) { m_factionThrough = through; }
    bool isTeamScoreStatus() const { return m_teamScoreThrough; }
    bool isCardFilterStatus() const { return m_factionThrough; }
    bool isShown() const { return m_teamScoreThrough && m_factionThrough; }

protected:
    VarnCollectionCardSprite();

private:
    bool m_teamScoreThrough = true;
    bool m_factionThrough = true;
};
