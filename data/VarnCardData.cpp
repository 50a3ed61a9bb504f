// Construction, derived queries, presence flags, object lists and attack-unique tags of a card record.
#include "data/VarnCardData.h"

#include <algorithm>
#include <array>

#include "data/VarnSoundId.h"
#include "engine/platform/Log.h"

namespace {

// Holds the one player shared by all card records; it is empty until setSoundPlayer() fills it.
std::function<void(int)>& soundPlayer() {
    static std::function<void(int)> player;
    return player;
}

// Display colours of the rarities bronze, silver, gold and platinum.
constexpr std::array<engine::Color3B, 4> kRarityColours = {
    engine::Color3B(231, 177, 99),
    engine::Color3B(196, 196, 196),
    engine::Color3B(243, 218, 78),
    engine::Color3B(77, 235, 255),
};

template <typename T>
void removeFirst(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

template <typename T>
bool contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Turns an index outside the list, negative ones included, into null, so callers of the indexed
// getters must expect null.
template <typename T>
T* at(const std::vector<T*>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)];
}

}  // namespace

VarnCardData::VarnCardData() { engine::log("VarnCardData()"); }

VarnCardData::~VarnCardData() { engine::log("~VarnCardData()"); }

void VarnCardData::setSoundPlayer(std::function<void(int)> playSound) {
    soundPlayer() = std::move(playSound);
}

void VarnCardData::setTypeForceShield(int value) {
    // A negative value is stored as 0 and returns before the sound.
    if (value < 0) {
        TypeForceShield_ = 0;
        return;
    }
    TypeForceShield_ = value;
    if (soundPlayer()) soundPlayer()(VarnSound::kActionShield);
}

void VarnCardData::setAttack(int value) {
    // A card with fixed attack silently ignores the change, so a caller can't assume that
    // getAttack() returns what it just set.
    if (!TypeFixedAttack_) Attack_ = value;
}

engine::Color3B VarnCardData::getRarity() const {
    // The rarity is checked before it serves as an index; anything outside 0 to 3 shows as white.
    if (Rarity_ < 0 || static_cast<size_t>(Rarity_) >= kRarityColours.size()) return engine::Color3B::WHITE;
    return kRarityColours[static_cast<size_t>(Rarity_)];
}

void VarnCardData::setTypeLight(bool value) {
    // Light and heavy exclude each other, so both are cleared first. Passing false therefore
    // clears heavy as well.
    setTypesWeightReset();
    TypeLight_ = value;
}

void VarnCardData::setTypeHeavy(bool value) {
    setTypesWeightReset();
    TypeHeavy_ = value;
}

void VarnCardData::setTypeOrganic(bool value) {
    // The three content types share one reset, so at most one of them is set after any of these
    // setters.
    setTypesContentReset();
    TypeOrganic_ = value;
}

void VarnCardData::setTypeMechanical(bool value) {
    setTypesContentReset();
    TypeMechanical_ = value;
}

void VarnCardData::setTypeCybernetic(bool value) {
    setTypesContentReset();
    TypeCybernetic_ = value;
}

// Nonzero values accumulate: 2 followed by -1 leaves both blue and red set. Only 0 clears the
// flags, all three together.
void VarnCardData::setAuraPresent(int value) {
    if (value == 0) {
        AuraPresent_ = AuraPresentBlue_ = AuraPresentRed_ = false;
        return;
    }
    AuraPresent_ = true;
    if (value > 0) {
        AuraPresentBlue_ = true;
    } else {
        AuraPresentRed_ = true;
    }
}

void VarnCardData::setGainPresent(int value) {
    // Unlike the aura flags, a 0 here leaves a flag that is already set as it was.
    if (value != 0) GainPresent_ = true;
}

void VarnCardData::setInspirePresent(int value) {
    if (value != 0) InspirePresent_ = true;
}

void VarnCardData::setAddAuraActCardArray(engine::Node* node) {
    // Without the aura flag the node is not recorded. Removal has the same condition, so nodes
    // listed before the flag was cleared stay in the list.
    if (AuraPresent_) AuraActCardArray_.push_back(node);
}

void VarnCardData::setRemoveAuraActCardArray(engine::Node* node) {
    if (AuraPresent_) removeFirst(AuraActCardArray_, node);
}

bool VarnCardData::isAuraActCardArray(engine::Node* node) const {
    return AuraPresent_ && contains(AuraActCardArray_, node);
}

int VarnCardData::getAuraActCardArrayCount() const {
    // Reports 0 while the flag is off, even if the list still holds nodes; the indexed getter
    // below doesn't look at the flag.
    return AuraPresent_ ? static_cast<int>(AuraActCardArray_.size()) : 0;
}

engine::Node* VarnCardData::getAuraActCardArray(int index) const { return at(AuraActCardArray_, index); }

void VarnCardData::setAddAuraActPlayerCPHArray(int value) {
    if (AuraPresent_) AuraActPlayerCPHArray_.push_back(value);
}

void VarnCardData::setRemoveAuraActPlayerCPHArray(int value) {
    if (AuraPresent_) removeFirst(AuraActPlayerCPHArray_, value);
}

bool VarnCardData::isAuraActPlayerCPHArray(int value) const {
    return AuraPresent_ && contains(AuraActPlayerCPHArray_, value);
}

void VarnCardData::setAddGainCardArray(engine::Node* node) {
    if (GainPresent_) GainCardArray_.push_back(node);
}

void VarnCardData::setRemoveGainCardArray(engine::Node* node) {
    if (GainPresent_) removeFirst(GainCardArray_, node);
}

bool VarnCardData::isGainCardArray(engine::Node* node) const {
    return GainPresent_ && contains(GainCardArray_, node);
}

int VarnCardData::getGainCardArrayCount() const {
    return GainPresent_ ? static_cast<int>(GainCardArray_.size()) : 0;
}

engine::Node* VarnCardData::getGainCardArray(int index) const { return at(GainCardArray_, index); }

// Forgets the nodes whatever the presence flags say. The list of player values is left alone.
void VarnCardData::clearAuraActGainCardArray() {
    AuraActCardArray_.clear();
    GainCardArray_.clear();
}

void VarnCardData::setTypeAttackUniqueAddCardTag(int tag) {
    if (TypeAttackUnique_ <= 0) return;
    // Dropping the oldest tag first keeps the list within its limit: with a limit of 2, adding 9
    // to 5, 7 leaves 7, 9.
    if (attackUniqueTags_.size() >= static_cast<size_t>(TypeAttackUnique_)) {
        attackUniqueTags_.erase(attackUniqueTags_.begin());
    }
    attackUniqueTags_.push_back(tag);
}

bool VarnCardData::isTypeAttackUniqueCardTagPresent(int tag) const {
    return TypeAttackUnique_ != 0 && contains(attackUniqueTags_, tag);
}

void VarnCardData::setTypeAttackUniqueReset() {
    // The tags become 0 but the length stays, so new tags push the zeros out one at a time: 0, 0
    // becomes 0, 5 after adding 5.
    std::fill(attackUniqueTags_.begin(), attackUniqueTags_.end(), 0);
}
