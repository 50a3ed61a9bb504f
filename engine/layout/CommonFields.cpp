#include "engine/layout/LayoutTypes.h"

namespace engine::layout {

void readNodeFields(LayoutFields& f, Node* node) {
    if (auto v = f.string("name")) node->setName(*v);
    if (auto v = f.integer("tag")) node->setTag(*v);
    if (auto v = f.integer("z")) node->setLocalZOrder(*v);
    if (auto v = f.pair("anchor")) node->setAnchorPoint(*v);
    if (auto v = f.pair("position")) node->setPosition(*v);
    if (auto v = f.scale("scale")) {
        node->setScaleX(v->x);
        node->setScaleY(v->y);
    }
    if (auto v = f.number("rotation")) node->setRotation(*v);
    if (auto v = f.integer("opacity", 0, 255)) node->setOpacity(static_cast<uint8_t>(*v));
    if (auto v = f.colour("colour")) node->setColor(*v);
    if (auto v = f.boolean("visible")) node->setVisible(*v);
    // A widget's size is its own business (custom or from its content).
    if (!dynamic_cast<ui::Widget*>(node)) {
        if (auto v = f.size("size")) node->setContentSize(*v);
    }
}

void readWidgetFields(LayoutFields& f, ui::Widget* w) {
    auto size = f.size("size");
    auto ignore = f.boolean("ignoreSize");
    if (size) w->setSize(*size);
    // A size the author gives is the size meant, unless the file says to follow the content.
    if (ignore || size) w->ignoreContentAdaptWithSize(ignore ? *ignore : false);
    if (auto v = f.boolean("touchEnabled")) w->setTouchEnabled(*v);
    if (auto v = f.boolean("enabled")) w->setEnabled(*v);
    if (auto v = f.boolean("bright")) w->setBright(*v);
}

void readNothing(LayoutFields&, Node*) {}

}  // namespace engine::layout
