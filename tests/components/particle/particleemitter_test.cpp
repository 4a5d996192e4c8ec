/*
 * Checks the particle emitter component around its simulation: its saved text, the lookup of its
 * target by name, its turning in Update, its cloning and its place in the render layers. The text
 * tests need no scene, since they strip the class line and hand the rest to Deserialize. The
 * others attach the emitter to a GameObject, drive OnInit or Update by hand and then destroy the
 * objects. Emission takes two Update calls, one to start the run and one to make the first wave.
 */
#include "support/cacheguard.h"
#include "components/particle/particleemitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "graphics/renderlayer.h"
#include "graphics/rendermanager.h"
#include "graphics/texture.h"
#include "objects/gameobject.h"
#include "support/gltestcontext.h"

namespace {

// Saved form of an untouched emitter: the class line, then the block that Deserialize reads by
// position. Adding, dropping or reordering a saved value changes this text and shifts the values
// after it in files already saved.
const char* kNewEmitterText =
    "class ParticleEmitter\n"
    "0\n0\n0\n0\nNone\nNone\n"
    "0.000000\n0.000000\n0.000000\n0.000000\n0.000000\n0.000000\n"
    "0.000000 0.000000\n0.000000 0.000000\n"
    "1.000000 1.000000 1.000000 1.000000\n1.000000 1.000000 1.000000 1.000000\n"
    "0\n0\n"
    "0.000000\nNone\n0.000000\n0.000000\n0.000000\n0.000000\n0.000000\n"
    "1.000000 1.000000 1.000000 1.000000\n1.000000 1.000000 1.000000 1.000000\n"
    "None\n0.000000\n0.000000\n0.000000\n0\n";

}  // namespace

TEST(ParticleEmitter, NewEmitterTextAndRoundTrip) {
  ParticleEmitter emitter;
  EXPECT_EQ(emitter.Serialize(), kNewEmitterText);

  ParticleEmitter tuned;
  tuned.emitterType = Circle;
  tuned.lifetime = 1.5f;
  tuned.startColor = {1.0f, 0.5f, 0.25f, 1.0f};
  tuned.maxCount = 300;
  tuned.numberOfParticlePerWave = 12;
  tuned.angle = 90.0f;
  tuned.targetName = "Mask";
  tuned.hasTrail = true;
  const std::string text = tuned.Serialize();
  // Deserialize expects the stream to stand after the class line, so that line is cut off here.
  std::istringstream stream(text.substr(text.find('\n') + 1));
  ParticleEmitter read;
  read.Deserialize(stream);
  EXPECT_EQ(read.Serialize(), text);
  EXPECT_EQ(read.maxCount, 300u);
  EXPECT_EQ(read.targetName, "Mask");
}

// The writer never sets playOnAwake, so the true seen after loading comes from Deserialize, which
// forces it for the Trail kind. The stored pool size of 100000000000 does not fit in 32 bits and
// comes back as kMaxParticlePool.
TEST(ParticleEmitter, TrailKindPlaysOnAwakeAndHugePoolsAreCapped) {
  ParticleEmitter trail;
  trail.emitterType = Trail;
  trail.maxCount = 100000000000ull;
  std::string text = trail.Serialize();
  std::istringstream stream(text.substr(text.find('\n') + 1));
  ParticleEmitter read;
  read.Deserialize(stream);
  EXPECT_EQ(read.emitterType, Trail);
  EXPECT_TRUE(read.playOnAwake);
  EXPECT_EQ(read.maxCount, kMaxParticlePool);

  // A failed kind line keeps the kind.
  ParticleEmitter kept;
  kept.emitterType = Circle;
  std::istringstream bad("x\n");
  kept.Deserialize(bad);
  EXPECT_EQ(kept.emitterType, Circle);

  // A bad line stops the block: the values after it keep theirs, none is read from a later line.
  ParticleEmitter stopped;
  std::string block = std::string(kNewEmitterText).substr(std::string("class ParticleEmitter\n").size());
  block.replace(block.find("0.000000\n"), 9, "fast\n");  // the gravity
  // The first replace left five plain zero lines after "fast", so this search finds the line
  // directly below it. A reader that skipped the bad line would pick up 7 for some later value.
  // The 9 is the length of "0.000000" plus its newline.
  block.replace(block.find("0.000000\n0.000000\n0.000000\n0.000000\n0.000000\n"), 9, "7.000000\n");
  std::istringstream partly(block);
  stopped.Deserialize(partly);
  EXPECT_FLOAT_EQ(stopped.lifetime, 0.0f);
  EXPECT_FLOAT_EQ(stopped.angle, 0.0f);
  EXPECT_EQ(stopped.targetName, "");
}

// An object really named "None" exists here, yet OnInit leaves the target null, because that name
// is reserved for "no target". OnInspectorChanged works the other way and rewrites targetName from
// the pointer, so a cleared target becomes "None".
TEST(ParticleEmitter, TargetResolvesByNameAtInit) {
  GameObject* named = new GameObject("None");
  GameObject* mask = new GameObject("EmitterTestMask");
  GameObject* owner = new GameObject("EmitterOwner");
  ParticleEmitter* emitter = owner->AddComponent<ParticleEmitter>();
  emitter->targetName = "None";
  emitter->OnInit();
  EXPECT_EQ(emitter->target, nullptr);
  emitter->targetName = "EmitterTestMask";
  emitter->playOnAwake = true;
  emitter->OnInit();
  EXPECT_EQ(emitter->target, &mask->transform);
  EXPECT_TRUE(emitter->isEmitting);
  emitter->target = nullptr;
  emitter->OnInspectorChanged();
  EXPECT_EQ(emitter->targetName, "None");
  GameObject::Destroy(owner);
  GameObject::Destroy(mask);
  GameObject::Destroy(named);
}

// The target lies at (100, 100) from the owner, so the line to it has a slope of 1 and the object
// must turn to 45 degrees. The kind is left at its default, and the wave of 8 fills the pool of 8
// exactly.
TEST(ParticleEmitter, HomingEmitterTurnsItsObjectAndSimulatesInUpdate) {
  GameObject* target = new GameObject("EmitterTestTarget", {100.0f, 100.0f});
  GameObject* owner = new GameObject("EmitterOwner");
  ParticleEmitter* emitter = owner->AddComponent<ParticleEmitter>();
  emitter->targetName = "EmitterTestTarget";
  emitter->maxCount = 8;
  emitter->numberOfParticlePerWave = 8;
  emitter->lifetime = 5.0f;
  emitter->duration = 1.0f;
  emitter->isEmitting = true;
  emitter->OnInit();
  emitter->Update();
  emitter->Update();
  EXPECT_EQ(emitter->liveParticles.size(), 8u);
  EXPECT_NEAR(owner->transform.globalRotation, 45.0f, 1e-3f);
  GameObject::Destroy(owner);
  GameObject::Destroy(target);
}

TEST(ParticleEmitter, ClonesOwnTheirPoolAndGLObjects) {
  // Declared first, so the context is destroyed last, after the texture and the cache guard.
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  CacheGuard caches;  // the emitter's default shaders
  GameObject* owner = new GameObject("EmitterOwner");
  ParticleEmitter* emitter = owner->AddComponent<ParticleEmitter>();
  emitter->emitterType = Circle;
  emitter->maxCount = 5;
  emitter->numberOfParticlePerWave = 5;
  emitter->lifetime = 5.0f;
  emitter->duration = 1.0f;
  emitter->isEmitting = true;
  emitter->Update();
  emitter->Update();
  ASSERT_EQ(emitter->liveParticles.size(), 5u);

  Texture sparks("Resource Files\\Textures\\default_texture.dds");
  emitter->renderInfo_.texture = &sparks;
  GameObject* copy = GameObject::Instantiate(owner);
  ParticleEmitter* cloned = copy->GetComponent<ParticleEmitter>();
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->liveParticles.size(), 5u);  // the same particles visible
  EXPECT_EQ(cloned->renderInfo_.texture, &sparks);  // attaching the copy keeps its texture
  EXPECT_NE(cloned->renderInfo_.vertexArrayID, emitter->renderInfo_.vertexArrayID);
  // Clearing the copy must not touch the source's slots, which a shared pool would do.
  cloned->ClearParticles();
  for (uint32_t slot : emitter->liveParticles) EXPECT_TRUE(emitter->particles[slot].active);

  // Kept in a local because the emitter is gone when the last check asks about this name.
  const GLuint sourceArray = emitter->renderInfo_.vertexArrayID;
  GameObject::Destroy(copy);
  EXPECT_TRUE(glIsVertexArray(sourceArray));  // the copy freed only its own objects
  GameObject::Destroy(owner);
  EXPECT_FALSE(glIsVertexArray(sourceArray));
}

// AddComponent files the emitter under the layer its owner has at that moment. Since layerID may
// change later, removal can't look it up by the current value: here that would search layer 9 and
// leave a dangling pointer in layer 3.
TEST(ParticleEmitter, LeavesTheLayerItWasFiledIn) {
  GameObject* owner = new GameObject("EmitterOwner");
  owner->layerID = 3;
  ParticleEmitter* emitter = owner->AddComponent<ParticleEmitter>();
  RenderLayer* layer = RenderManager::FindLayer(3);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(std::count(layer->emitters.begin(), layer->emitters.end(), emitter), 1);
  owner->layerID = 9;  // moved after filing
  GameObject::Destroy(owner);
  layer = RenderManager::FindLayer(3);
  EXPECT_EQ(std::count(layer->emitters.begin(), layer->emitters.end(), emitter), 0);
  EXPECT_EQ(std::count(ParticleEmitterList.begin(), ParticleEmitterList.end(), emitter), 0);
}
