// The card-back chooser of the faction filter: a large picture of one of the player's card backs of
// a faction, stepped to the next or the previous one with a short slide. It holds the names of at
// most ten owned backs of the faction, read from the data base when it is made.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/ImageView.h"

class VarnBuilderFilterBackZoomSprite : public engine::ui::ImageView {
public:
    static constexpr int kMaxBacks = 10;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kSlideShift = 80;

    // Autoreleased, on the faction's first owned back; null when the widget cannot be initialised.
    static VarnBuilderFilterBackZoomSprite* create(const char* factionCode);
    ~VarnBuilderFilterBackZoomSprite() override;

    // Shows that back; when it is one of the owned backs, the chooser steps on from it.
    void setStartCardZoom(const std::string& backName);
    // The owned back the chooser stands on; empty when the faction has none.
    std::string getCurrentCardZoomName() const;
    void setNextCardZoom();
    void setPreviousCardZoom();

    const std::vector<std::string>& getBackNames() const { return m_backs; }
    int getCurrentIndex() const { return m_current; }
    bool isAnimating() const { return m_animating; }

protected:
    VarnBuilderFilterBackZoomSprite();

private:
    void _loadBacks(const char* factionCode);
    void _showBack(const std::string& backName);
    void _slide(int direction);

    std::vector<std::string> m_backs;
    int m_current = 0;
    int m_last = 0;
    bool m_animating = false;
};
