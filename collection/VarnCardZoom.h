// The enlarged view of one card that the collection, the deck builder and the draft open on a tapped
// tile and the booster opening on a card record: the card's big moving picture in its faction frame grows
// from a point of the screen to its middle over a darkened screen, its numbers pop in one after the other,
// its text is typed out and the ability hint stands beside it. While it is open the scene's layer takes every
// touch (a swallowing targeted delegate at priority -1), so the scene's touch-began and touch-ended handlers
// decide when it closes; the view itself never reads a touch.
//
// One object per scene, owned by the scene's layer (std::unique_ptr); it owns the typewriter of the
// card text and nothing else. It works on nodes of the scene's layout, found when needed:
//   root            the layer's child kTagLayoutRoot (0)
//   zoom region     the root's child style.panelNodeTag, whose first child (a touch group) holds
//                   "Panel_Zoom", "ImageViewInitiative"/"Value" and /"ValueName",
//                   "ImageViewTeamScore"/"Value", "ImageViewVictoryScore"/"Value",
//                   "ImageViewTypeUnit", "Panel_Text"/"LabelBMFontTitle", "ValueMaxInPack",
//                   "ValueAttack", "ValueHealth" and "ImageRarity"
//   overlay         the root's child kTagOverlay (11100), a black full-screen sprite, hidden while
//                   the view is closed
// The scenes differ only by the style: where the region is, how fast it closes, when the scene
// stops taking whole-screen touches and how an action card hides the badges only units have. The
// origin (where the view grows from and shrinks back to) is the caller's: the tile's world position,
// or the point where the touch ended in design coordinates (designPoint).
//
// A scene wires it so:
//   card tapped          -> zoom.show(tile or record, origin)     (refused while busy or open)
//   layer touch began    -> return zoom.claimTouch()               (one touch at a time)
//   layer touch ended    -> the scene's own gestures, then zoom.hide(); zoom.releaseTouch()
//   layer touch cancel   -> zoom.releaseTouch()
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Layer;
class LabelTTF;
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

class VarnBuilderCardSprite;
class VarnCardData;
class VarnSubtitles;
namespace varn_zoom {
struct ZoomCard;
}

// What an action card does with the badges only units have.
enum class VarnZoomActionBadges {
    kUnitScaledOut,            // the unit badge goes to scale 0
    kUnitAndVictoryScaledOut,  // the victory badge as well, and it stays out of the pop-in
    kUnitAndVictoryHidden,     // both are hidden; the victory badge still takes its turn to pop in
};

struct VarnCardZoomStyle {
    int panelNodeTag;
    float closeSeconds;
    // The overlay's opacity when closing starts; it fades to 0 in closeSeconds.
    uint8_t overlayClosingOpacity;
    // True: the scene stops taking whole-screen touches as the closing starts; false: when it ends.
    bool releaseTouchesAtCloseStart;
    VarnZoomActionBadges actionBadges;
};

class VarnCardZoom : public engine::Ref {
public:
    static constexpr int kTagLayoutRoot = 0;
    static constexpr int kTagOverlay = 11100;
    static constexpr int kTagPicture = 1;  // in "Panel_Zoom"
    static constexpr int kTagFrame = 1;    // in the picture
    static constexpr int kTagNamePlate = 2;
    static constexpr int kTagCardText = 4;  // in "Panel_Text"
    static constexpr int kTagCardHint = 11099;
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr uint8_t kOverlayOpacity = 150;
    static constexpr float kTypeInterval = 0.03f;

    static const VarnCardZoomStyle kCollectionStyle;  // region 10015, closes in 0.3 s
    static const VarnCardZoomStyle kDraftStyle;       // region 10008, closes in 0.1 s
    static const VarnCardZoomStyle kBuilderStyle;     // the draft's, and action cards hide victory points
    static const VarnCardZoomStyle kBoosterStyle;     // region 10008, closes in 0.1 s, touches kept till then

    // The scene's layer, not owned; it must outlive the view's animations (a leaving scene stops them).
    VarnCardZoom(engine::Layer* scene, const VarnCardZoomStyle& style);
    ~VarnCardZoom() override;
    VarnCardZoom(const VarnCardZoom&) = delete;
    VarnCardZoom& operator=(const VarnCardZoom&) = delete;

    // Opens the view on the tile, growing from origin (design coordinates); false, and nothing
    // happens, while busy or open or when the scene lacks the zoom region.
    bool show(VarnBuilderCardSprite* tile, const engine::Vec2& origin);
    // The same for a bare record of the catalogue, not owned; its hint lists the record's abilities.
    bool show(VarnCardData* record, const engine::Vec2& origin);
    // Shrinks the view back to the origin; false, and nothing happens, while busy or closed.
    bool hide();

    // An opening or closing animation runs.
    bool isBusy() const { return m_busy; }
    // From show until the closing animation has ended.
    bool isOpen() const { return m_open; }
    // The tile shown, from show until the closing starts; kept alive meanwhile, as a gesture may take
    // it out of its strip.
    VarnBuilderCardSprite* zoomedTile() const { return m_tile.get(); }
    const engine::Vec2& origin() const { return m_origin; }
    // Where the closing shrinks to, when a gesture moved the card elsewhere.
    void setOrigin(const engine::Vec2& origin) { m_origin = origin; }
    // The moving picture while open ("Panel_Zoom"'s child kTagPicture), for a scene that lets it be
    // touched; null while closed.
    engine::ui::Widget* picture() const;
    // Called once each closing animation has ended, after the view's own clean-up.
    void setOnClosed(std::function<void()> onClosed) { m_onClosed = std::move(onClosed); }

    // The touch lock of the scene's whole-screen handlers: claimTouch is false while a touch is
    // being handled, else it takes the lock.
    bool claimTouch();
    void releaseTouch() { m_touchLock = false; }
    bool isTouchLocked() const { return m_touchLock; }

    // A world point in the 1280 x 768 design space.
    static engine::Vec2 designPoint(const engine::Vec2& world);
    // Adds the hidden black overlay to the scene's layout root (tag kTagOverlay).
    static void addOverlay(engine::Node* root, int z);

    // The steps, public for the scenes that name them.
    void _callbackShowZoom();
    void _callbackHideZoom();
    void _wordAppear(const std::string& name, const std::string& text, void* userData);
    engine::LabelTTF* cardTextLabel() const { return m_cardText; }

private:
    engine::Node* _root() const;
    engine::Node* _region() const;
    engine::Node* _regionLayer() const;
    engine::ui::Widget* _widget(const char* name) const;
    // Every step of the opening but the hint, which the entry point adds after it.
    bool _open(const varn_zoom::ZoomCard& card, const engine::Vec2& origin);
    void _addPicture(const varn_zoom::ZoomCard& card);
    void _addHint(engine::Node* hint);
    void _updateZoomCardText(const varn_zoom::ZoomCard& card);
    void _showForUnitsOnly(engine::Node* badge, bool unit) const;
    void _popBadges(bool unit);
    void _setSceneTouches(bool on);

    engine::Layer* m_scene;  // not owned
    VarnCardZoomStyle m_style;
    bool m_busy = false;
    bool m_open = false;
    bool m_touchLock = false;
    engine::Vec2 m_origin;
    engine::RefPtr<VarnBuilderCardSprite> m_tile;
    engine::LabelTTF* m_cardText = nullptr;  // not owned, a child of "Panel_Text"
    std::unique_ptr<VarnSubtitles> m_subtitles;
    std::function<void()> m_onClosed;
};
