/*
 * Follows particle systems from creation to removal on simulated time. A system first emits, then
 * becomes inactive while its last particles live on, and finishes only when they are gone; with
 * auto-remove set it then leaves the scene. Tests find such systems again by tag, because their
 * pointers may no longer be valid after removal. Files that are missing or broken give null and a
 * log entry.
 */
#include <fstream>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "tests/engine/media/MediaTest.h"

namespace varn::test {
namespace {

using engine::ParticleSystem;

class ParticleTest : public MediaTest {};

TEST_F(ParticleTest, AFiniteSystemRemovesItselfOnceItsLastParticlesDie) {
    // "particle/firedeadcard.plist": emits for 1.2 s, particles live 0.8 s.
    ParticleSystem* fire = ParticleSystem::create("particle/firedeadcard.plist");
    ASSERT_NE(fire, nullptr);
    EXPECT_FLOAT_EQ(fire->getDuration(), 1.2f);
    fire->setAutoRemoveOnFinish(true);
    scene()->addChild(fire, 0, 1003);
    step(1.1);
    EXPECT_TRUE(fire->isActive());
    // 1.3 s in, past the 1.2 s of emission: inactive, but not yet finished.
    step(0.2);
    EXPECT_FALSE(fire->isActive());
    ASSERT_NE(scene()->getChildByTag(1003), nullptr);  // its last particles still fly
    // At 2.0 s, which is 1.2 s of emission plus 0.8 s of life, the system is still in the scene.
    // The next step, to 2.2 s, is past the death of its last particles.
    step(0.7);
    EXPECT_NE(scene()->getChildByTag(1003), nullptr);
    step(0.2);
    EXPECT_EQ(scene()->getChildByTag(1003), nullptr);
}

TEST_F(ParticleTest, AnEndlessSystemRunsUntilStopped) {
    ParticleSystem* emblem = ParticleSystem::create("particle/emblem.plist");
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(emblem->getDuration(), ParticleSystem::kDurationInfinity);
    scene()->addChild(emblem);
    step(60);
    EXPECT_TRUE(emblem->isActive());
    emblem->stopSystem();
    EXPECT_FALSE(emblem->isActive());
    // Stopping ends emission at once, but the system is finished only after the particles already
    // emitted have lived out their time.
    step(emblem->getLife() + 0.1);
    EXPECT_TRUE(emblem->isFinished());
    EXPECT_EQ(emblem->getParent(), scene());  // no auto-remove asked
    emblem->resetSystem();
    EXPECT_TRUE(emblem->isActive());
}

TEST_F(ParticleTest, TheSunNeedsNoFileAndEmitsUntilStopped) {
    engine::ParticleSun* sun = engine::ParticleSun::create();
    ASSERT_NE(sun, nullptr);
    // What a caller shapes it by is kept for the renderer to read.
    sun->setTextureFile("particle/fire.png");
    sun->setLife(0.2f);
    sun->setLifeVar(0.05f);
    sun->setStartSize(43);
    sun->setEndSize(150);
    EXPECT_EQ(sun->getTextureFile(), "particle/fire.png");
    EXPECT_FLOAT_EQ(sun->getLifeVar(), 0.05f);
    EXPECT_FLOAT_EQ(sun->getStartSize(), 43);
    EXPECT_FLOAT_EQ(sun->getEndSize(), 150);
    sun->setAutoRemoveOnFinish(true);
    scene()->addChild(sun, 0, 1007);
    step(10);
    EXPECT_TRUE(sun->isActive());
    sun->stopSystem();
    // The longest possible life is 0.2 + 0.05 = 0.25 s, so 0.3 s after the stop no particle is
    // left and the sun has removed itself.
    step(0.3);
    EXPECT_EQ(scene()->getChildByTag(1007), nullptr);
}

TEST_F(ParticleTest, AMissingOrMalformedFileGivesNull) {
    EXPECT_EQ(ParticleSystem::create("particle/none.plist"), nullptr);
    EXPECT_TRUE(logContains("particle/none.plist"));
    const std::string bad = writableDir().str() + "bad.plist";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // create reads it. The JSON is cut off after its first field.
    std::ofstream(bad) << "{\"duration\": 1,";
    EXPECT_EQ(ParticleSystem::create(bad), nullptr);
    EXPECT_TRUE(logContains("bad.plist\" is not valid JSON"));
}

}  // namespace
}  // namespace varn::test
