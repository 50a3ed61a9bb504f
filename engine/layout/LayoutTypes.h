// The kinds of node a layout file may hold, by the name its "type" field gives, and what each kind
// reads of its fields. Internal to the layout loader.
#pragma once

#include <string>

#include "engine/layout/LayoutFields.h"
#include "engine/nodes/Node.h"

namespace engine::layout {

struct LayoutType {
    const char* name;
    Node* (*create)();
    // Reads the kind's own fields; the common node and widget fields are read before it.
    void (*read)(LayoutFields& fields, Node* node);
    bool widget;
};

// nullptr when no kind has the name.
const LayoutType* findLayoutType(const std::string& name);

// The fields every node reads (identity, transform, look) and every widget reads besides (size and
// touch state).
void readNodeFields(LayoutFields& fields, Node* node);
void readWidgetFields(LayoutFields& fields, ui::Widget* widget);

// Each kind's own fields.
void readNothing(LayoutFields& fields, Node* node);
void readPanel(LayoutFields& fields, Node* node);
void readScrollView(LayoutFields& fields, Node* node);
void readListView(LayoutFields& fields, Node* node);
void readButton(LayoutFields& fields, Node* node);
void readImageView(LayoutFields& fields, Node* node);
void readText(LayoutFields& fields, Node* node);
void readTextBMFont(LayoutFields& fields, Node* node);
void readTextAtlas(LayoutFields& fields, Node* node);
void readTextField(LayoutFields& fields, Node* node);
void readLoadingBar(LayoutFields& fields, Node* node);
void readSlider(LayoutFields& fields, Node* node);
void readCheckBox(LayoutFields& fields, Node* node);

}  // namespace engine::layout
