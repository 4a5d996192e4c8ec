#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "objects/gameobject.h"
#include "physics/pointcollider.h"
#include "physics/rectcollider.h"
#include "system/controller.h"
#include "system/input.h"
#include "ui/button.h"
#include "ui/uipass.h"

// A UI root with elements below it, a published cursor point and direct control of the key
// arrays and the pad flags, so each step of the UI pass can be set up exactly.
class UITestScene {
 public:
  UITestScene() {
    savedKeys[0] = previousKeys;
    savedKeys[1] = currentKeys;
    previousKeys = keys[0];
    currentKeys = keys[1];
    savedFocus = inputHasFocus;
    inputHasFocus = true;
    root = new GameObject("UI Root");
    uiRoot_ = &root->transform;
    uiRootScale_ = {1.0f, 1.0f};
    cursor = new GameObject("Cursor");
    point = cursor->AddComponent<PointCollider>();
    cursorCollider_ = point;
    controllers.assign(1, Controller{});
  }
  ~UITestScene() {
    InteractableUIList.clear();
    uiRoot_ = nullptr;
    uiContentFitter_ = nullptr;
    cursorCollider_ = nullptr;
    GameObject::DeleteTree(root);
    GameObject::DeleteTree(cursor);
    controllers.clear();
    previousKeys = savedKeys[0];
    currentKeys = savedKeys[1];
    inputHasFocus = savedFocus;
  }

  // A 100 x 100 element at (x, y) below parent (the root by default).
  template <class T>
  T* AddElement(const std::string& name, float x, float y, GameObject* parent = nullptr, float scaleX = 100.0f) {
    GameObject* object = new GameObject(name, {x, y}, 0.0f, {scaleX, 100.0f});
    (parent ? parent : root)->transform.AddChild(object);
    object->transform.SetPosition(x, y);
    object->AddComponent<RectCollider>()->SetSize(1.0f, 1.0f);
    return object->AddComponent<T>();
  }
  void Collect() {
    InteractableUIList.clear();
    CollectInteractableUI(uiRoot_);
  }
  // One UI pass with the pointer at (x, y) and the left button down or up this step.
  void MouseStep(float x, float y, bool leftDown = false) {
    std::memcpy(previousKeys, currentKeys, 256);
    currentKeys[1] = leftDown ? 0x80 : 0;
    point->point = {x, y};
    UpdateInteractableUI();
  }

  uint8_t keys[2][256] = {};
  uint8_t* savedKeys[2] = {};
  bool savedFocus = false;
  GameObject* root = nullptr;
  GameObject* cursor = nullptr;
  PointCollider* point = nullptr;
};
