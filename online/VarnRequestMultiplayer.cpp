#include "online/VarnRequestMultiplayer.h"

#include "engine/platform/Log.h"

VarnRequestMultiplayer::VarnRequestMultiplayer() { engine::log("VarnRequestMultiplayer()"); }

VarnRequestMultiplayer::~VarnRequestMultiplayer() { engine::log("~VarnRequestMultiplayer()"); }

void VarnRequestMultiplayer::addEmotionName(const std::string& name) { emotionName_ = name; }
