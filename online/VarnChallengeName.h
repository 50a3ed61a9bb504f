// One game of a lobby's list: a white bar tinted by its state (black idle, green chosen, white under
// a finger, red waiting for an opponent, blue joined, magenta a join that failed) with the creator's
// name, avatar, rank or draft wins, language and platform. The online and the draft lobby both list
// their games with it; the list owns the lines through its scroll view.
#pragma once

#include <string>

#include "engine/ui/ImageView.h"

class VarnChallengeName : public engine::ui::ImageView {
public:
    // Children by tag.
    static constexpr int kTagCreator = 0;
    static constexpr int kTagAvatar = 1;
    static constexpr int kTagRank = 2;
    static constexpr int kTagRankIcon = 3;
    static constexpr int kTagWinsIcon = 4;
    static constexpr int kTagLanguage = 5;
    static constexpr int kTagPlatform = 6;
    // The name a line bears, for finding lines in a list.
    static constexpr const char* kWidgetName = "VarnChallengeName";

    // Autoreleased; null when the widget cannot be initialised.
    static VarnChallengeName* create();
    ~VarnChallengeName() override;

    bool isActiveGameName() const { return m_selected; }
    bool getStatusGameName() const { return m_selected; }
    void setStatusGameName(bool selected);
    bool isTouchGameName() const { return m_pressed; }
    void setTouchGameName(bool pressed);
    int getStatusGameOnServer() const { return m_serverStatus; }
    void setStatusGameOnServer(int status);
    int getGameId() const { return m_gameId; }
    void setGameId(int id) { m_gameId = id; }

    void setGamesLabelCreator(const std::string& name);
    std::string getGamesLabelCreator() const;
    void setGamesSpriteAvatar(const std::string& name);
    const std::string& getGamesSpriteAvatar() const { return m_avatarName; }
    void setGamesLabelRang(int rank);
    int getGamesLabelRang() const { return m_rank; }
    void setGamesLabelWins(int wins);
    int getGamesLabelWins() const { return m_wins; }
    void setGamesLabelBackgroundTag(int tag) { m_backgroundTag = tag; }
    int getGamesLabelBackgroundTag() const { return m_backgroundTag; }
    void setGamesLabelLanguage(int language);
    void setGamesLabelOS(int osTag);

    // The height of a line as the list lays it out, from its picture.
    static float lineHeight();
    // The label of an engine language code: "EN", "ZH", … "??" for one without a label.
    static const char* languageLabel(int language);

protected:
    VarnChallengeName();

private:
    void _addLabel(int tag, float x);
    void _setLabel(int tag, const std::string& text);
    // Label 2 shows the figure in the colour of its kind, with that kind's icon beside it.
    void _setFigure(int value, const engine::Color3B& colour, int iconTag, const char* icon);
    void _setUpdateDeckNameColor();

    bool m_selected = false;
    bool m_pressed = false;
    int m_gameId = 0;
    int m_serverStatus = 0;
    int m_rank = 0;
    int m_wins = 0;
    int m_backgroundTag = 0;
    std::string m_avatarName;
};
