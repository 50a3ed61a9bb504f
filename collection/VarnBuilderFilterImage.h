// A faction tile of the faction filter: the faction's frame tinted in its colour while the faction is
// in the deck (black while it is not), its short and full names, its icon and the "main" mark of the
// deck's default faction. The tile's widget name is the faction code.
#pragma once

#include "engine/base/Types.h"
#include "engine/ui/ImageView.h"

class VarnBuilderFilterImage : public engine::ui::ImageView {
public:
    enum PartTag { kTagShortName = 0, kTagFullName = 1, kTagDefaultMark = 2, kTagIcon = 3 };

    // Autoreleased and inactive; an index that is no faction gives a white tile named ".". Null when
    // the widget cannot be initialised.
    static VarnBuilderFilterImage* create(int index);
    ~VarnBuilderFilterImage() override;

    void setFractionActive(bool active);
    bool isFractionActive() const { return m_active; }
    void setDefaultFraction(bool isDefault);
    bool isDefaultFraction() const;
    // The look while a touch is down on the tile.
    void setTouchFractionImage();
    // The look of the tile's active flag again.
    void restoreLook() { setFractionActive(m_active); }

protected:
    VarnBuilderFilterImage();

private:
    void _build(int index);
    void _setLook(const engine::Color3B& tint, int partOpacity);

    bool m_active = false;
    engine::Color3B m_colour = engine::Color3B::WHITE;
};
