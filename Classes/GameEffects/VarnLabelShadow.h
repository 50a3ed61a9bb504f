// A bitmap-font label with a soft black copy of itself behind it (child tag 1, offset (5, -5)).
#pragma once

#include "engine/ui/Text.h"

class VarnLabelShadow : public engine::ui::TextBMFont {
public:
    static constexpr int kTagShadow = 1;

    static VarnLabelShadow* create();
    ~VarnLabelShadow() override;

    void setTextLS(const char* text);
    void setFntFileLS(const char* font);

protected:
    VarnLabelShadow();

private:
    void _creatShadow();
    engine::ui::TextBMFont* _shadow() const;
};
