// One line of a campaign's mission list: a bar with the mission's title and one star per difficulty,
// lit when the mission was won at it. The list owns the lines through its scroll view and drives
// their looks (idle black, selected in the faction colour, white while a finger is on it); a
// disabled line only dims its title, it still takes touches and can be selected.
#pragma once

#include "engine/ui/ImageView.h"

class VarnMissionName : public engine::ui::ImageView {
public:
    // Children by tag: the stars carry their difficulty (0 normal, 1 hard, 2 very hard).
    static constexpr int kTagTitle = 3;
    static constexpr int kDifficultyCount = 3;
    // The selected line's slide has this action tag.
    static constexpr int kActionTagMove = 1;
    static constexpr float kMoveSeconds = 0.1f;
    static constexpr float kSelectedX = 55.0f;

    // Autoreleased; null when the widget cannot be initialised.
    static VarnMissionName* create(int mission, bool normal, bool hard, bool veryHard);
    ~VarnMissionName() override;

    void setupNewLabel(int mission);
    // True when the star of that difficulty is lit.
    bool isReceived(int difficulty) const;
    void setStatusMissionName(bool selected);
    void setTouchMissionName(bool touched);
    void setDisabledMission(bool disabled);
    bool isDisabledMission() const { return m_disabled; }
    void setActiveColor(const engine::Color3B& color) { m_activeColor = color; }

    bool isSelectedMission() const { return m_selected; }
    bool isTouchedMission() const { return m_touched; }

protected:
    VarnMissionName();

private:
    void _addStarCheck(bool won, int index);
    void _changePosition();
    void _setUpdateDeckNameColor();

    bool m_selected = false;
    bool m_touched = false;
    bool m_disabled = false;
    engine::Color3B m_activeColor = engine::Color3B::WHITE;
};
