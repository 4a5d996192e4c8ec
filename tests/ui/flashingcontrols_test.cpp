/*
 * Checks how a control hint fades with contact, swaps its keyboard and controller pictures with
 * the pad, and stays hidden while a linked object rests at its start. The fixture builds the hint
 * with both child pictures but leaves OnInit to the tests, because one of them must first read its
 * settings through Deserialize. A step of contact is OnCollide followed by Update; an Update
 * without a new contact fades the hint out.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "components/animator.h"
#include "components/renderer.h"
#include "objects/gameobject.h"
#include "physics/collisioninfo.h"
#include "physics/rectcollider.h"
#include "platform/gamepad.h"
#include "system/controller.h"
#include "ui/flashingcontrols.h"

namespace {

// A triggerable that says whether it rests at its start.
class Gate : public Component, public TriggerableInterface {
 public:
  static constexpr const char* TypeName = "class Gate";
  Component* Clone() override { return new Gate(*this); }
  bool IsAtStart() override { return closed; }
  bool closed = true;
};

class FlashingControlsTest : public testing::Test {
 protected:
  void SetUp() override {
    hint = new GameObject("Hint");
    hint->AddComponent<RectCollider>();
    for (const char* name : {"Keyboard", "Controller"}) {
      GameObject* child = new GameObject(name);
      hint->transform.AddChild(child);
      // Each child gets its own renderer, which gives the two entries that fadeRenderers_ must
      // hold after OnInit.
      child->AddComponent<Renderer>();
      child->AddComponent<Animator>();
    }
    controls = hint->AddComponent<FlashingControls>();
    controllers.assign(1, Controller{});
  }
  void TearDown() override {
    GameObject::DeleteTree(hint);
    if (gateObject) GameObject::DeleteTree(gateObject);
    Platform::UseFakePad(nullptr);
    controllers.clear();
  }
  GameObject* hint = nullptr;
  GameObject* gateObject = nullptr;
  FlashingControls* controls = nullptr;
};

TEST_F(FlashingControlsTest, FadesWithContactAndFollowsThePad) {
  controls->OnInit();
  ASSERT_EQ(controls->fadeRenderers_.size(), 2u);
  EXPECT_FLOAT_EQ(controls->fadeRenderers_[0]->GetColour().w, 0.0f);
  CollisionInfo info{};
  for (int i = 0; i < 4; ++i) {
    // The contact is reported again before each Update because it lasts for one step; four steps
    // of 0.05 raise the alpha from 0 to 0.2.
    controls->OnCollide(info);
    controls->Update();
  }
  EXPECT_NEAR(controls->fadeRenderers_[0]->GetColour().w, 0.2f, 1e-5f);
  controls->Update();  // no contact: fading out again
  EXPECT_NEAR(controls->fadeRenderers_[0]->GetColour().w, 0.15f, 1e-5f);
  EXPECT_TRUE(controls->keyboardObject_->isActive);
  EXPECT_FALSE(controls->controllerObject_->isActive);

  Platform::FakePad pad;
  pad.connected = true;
  Platform::UseFakePad(&pad);
  controls->Update();
  EXPECT_FALSE(controls->keyboardObject_->isActive);
  EXPECT_TRUE(controls->controllerObject_->isActive);
  EXPECT_TRUE(controls->controllerRenderer_->enabled);
  pad.connected = false;  // unplugged: the keyboard picture in the next step
  controls->Update();
  EXPECT_TRUE(controls->keyboardObject_->isActive);
}

TEST_F(FlashingControlsTest, StaysDormantWhileItsTriggerableIsAtItsStart) {
  gateObject = new GameObject("Door");
  Gate* gate = gateObject->AddComponent<Gate>();
  // The single line read here is the name of the object that carries the gate.
  std::istringstream in("Door\n");
  ASSERT_TRUE(controls->Deserialize(in));
  controls->OnInit();
  EXPECT_FALSE(controls->fadeRenderers_[0]->enabled);
  CollisionInfo info{};
  // Contact while dormant leaves no trace: the alpha stays at 0, so the first step after the gate
  // opens ends at 0.05, not 0.1.
  controls->OnCollide(info);
  controls->Update();
  EXPECT_FLOAT_EQ(controls->fadeRenderers_[0]->GetColour().w, 0.0f);
  EXPECT_FALSE(controls->fadeRenderers_[0]->enabled);
  gate->closed = false;
  controls->OnCollide(info);
  controls->Update();
  EXPECT_TRUE(controls->fadeRenderers_[0]->enabled);
  EXPECT_NEAR(controls->fadeRenderers_[0]->GetColour().w, 0.05f, 1e-5f);
}

}  // namespace
