/*
 * Builds one complete enemy with fixed numbers, so that a test can predict what each step does.
 * The constructor sets the global step length, creates the objects and then writes its own values
 * over what Reset left. Init is a separate call and comes before the enemy is stepped. A test then
 * runs whole passes with Step or calls single components through the pointers, and the destructor
 * takes everything down again.
 */
#pragma once
// A walking enemy the way a scene builds one: renderer, animator with the eight enemy states,
// body and BasicEnemy on the enemy, an attack region on a child, and a target object.
#include <algorithm>

#include "components/animator.h"
#include "components/renderer.h"
#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/characters/characterattackregion.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/forcemanager.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"

constexpr float kEnemyStep = 1.0f / 60.0f;

struct EnemyFixture {
  EnemyFixture() {
    fixedDeltaTime = kEnemyStep;
    enemyObject = new GameObject("FacelessEnemy", vec2{0.0f, 0.0f});
    enemyObject->AddComponent<Renderer>();
    animator = enemyObject->AddComponent<Animator>();
    animator->Reset();
    animator->SetUp(8, 8, 1, 0.02f);
    for (int state = 0; state < 8; ++state) {
      const bool oneShot = state == 2 || state == 3 || state == 4 || state == 7;
      animator->DefineState(state, state + 1, state + 1, 0.1f,
                            oneShot ? AnimationStyleNoLoop : AnimationStyleDefault);
    }
    body = enemyObject->AddComponent<RigidBody2D>();
    enemyObject->AddComponent<AABBCollider>();
    enemy = enemyObject->AddComponent<BasicEnemy>();
    enemy->Reset();
    // Written after Reset, so that Reset cannot overwrite them. The tests count on these numbers,
    // for example 30 hit points and a range of 150.
    enemy->maxHp_ = 30.0f;
    enemy->damage_ = 7.0f;
    enemy->walkSpeed_ = 100.0f;
    enemy->chaseSpeed_ = 250.0f;
    enemy->attackRange_ = 150.0f;
    enemy->attackInterval_ = 1.0f;
    enemy->aggroCooldown_ = 2.0f;
    enemy->patrolRandomTimeMin_ = 1.0f;
    enemy->patrolRandomTimeMax_ = 2.0f;
    enemy->targets_ = {Tag("Player")};

    regionObject = new GameObject("AttackRegion", vec2{0.0f, 0.0f});
    regionObject->AddComponent<AABBCollider>();
    region = regionObject->AddComponent<CharacterAttackRegion>();
    // Under the enemy the region moves with it, and deleting the enemy's tree deletes the region
    // too.
    enemyObject->transform.AddChild(regionObject);

    target = new GameObject("Player", vec2{300.0f, 0.0f});
    target->tag = "Player";
  }
  ~EnemyFixture() {
    // Free runs while the components still exist. The target was not initialised, so it is deleted
    // without this call.
    enemyObject->Free();
    GameObject::DeleteTree(enemyObject);
    GameObject::DeleteTree(target);
    // The force list is global and must not keep entries of bodies that are gone.
    ForceManager::Clear();
  }
  void Init() { enemyObject->Init(); }
  // Update and LateUpdate passes of one level step (no forces or collisions).
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      enemyObject->Update();
      enemyObject->LateUpdate();
    }
  }

  GameObject* enemyObject = nullptr;
  GameObject* regionObject = nullptr;
  GameObject* target = nullptr;
  Animator* animator = nullptr;
  RigidBody2D* body = nullptr;
  BasicEnemy* enemy = nullptr;
  CharacterAttackRegion* region = nullptr;
};
