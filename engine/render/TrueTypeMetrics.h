// Glyph advances of a real TrueType file (stb_truetype), scaled to a pixel size.
#pragma once

#include <memory>
#include <string>

#include "engine/render/TextLayout.h"

namespace engine {

// nullptr when the bytes are not a font stb_truetype can read. The result keeps the bytes alive.
std::shared_ptr<const FontMetrics> makeTrueTypeMetrics(std::shared_ptr<const std::string> bytes, float size);

}  // namespace engine
