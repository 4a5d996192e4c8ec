/*
 * Builds game objects in memory, one root at a time with its components and children, and hands
 * the root to SavePrefab, which writes it to a .pfb file. BuildPrefabs runs the builders one after
 * another; they share no variables, so what ties them together is text: file paths, object names
 * and tags that are repeated here and in scenes.cpp. Within a builder the usual path is object,
 * sprite and animator, body, collider, sounds, game component, children, save. Child order and the
 * order of sound names matter, because some are reached by index.
 */
#include <string>

#include "components/animator.h"
#include "components/limitedarea.h"
#include "components/partialcirclerenderer.h"
#include "components/particle/particleemitter.h"
#include "components/renderer.h"
#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/combat/bullet.h"
#include "gamefiles/combat/bulletmanager.h"
#include "gamefiles/characters/characterattackregion.h"
#include "gamefiles/levelobjects/checkpoint.h"
#include "gamefiles/characters/friendai.h"
#include "gamefiles/characters/headreticle.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/combat/maskoffencebullet.h"
#include "gamefiles/characters/maskreticle.h"
#include "gamefiles/characters/maskshield.h"
#include "gamefiles/levelobjects/nextlevelarea.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/levelobjects/playercollideswitch.h"
#include "gamefiles/combat/playeroffencebullet.h"
#include "gamefiles/levelobjects/logdoor.h"
#include "gamefiles/levelobjects/triggeredmovingplatform.h"
#include "gamefiles/effects/vfxplayer.h"
#include "gamefiles/combat/weapon.h"
#include "gamefiles/scenery/fallingleafcomponent.h"
#include "gamefiles/scenery/backgroundparallaxscroller.h"
#include "objects/addcomponentbyname.h"
#include "objects/gameobject.h"
#include "partone.h"
#include "physics/aabbcollider.h"
#include "physics/rigidbody2d.h"
#include "ui/button.h"
#include "ui/chargeui.h"
#include "ui/fadingbutton.h"
#include "ui/levelfadetransitor.h"
#include "ui/text.h"
#include "components/fontrenderer.h"
#include "system/soundplayer.h"

using namespace author;

namespace partone {

// Looks the sheet up by its output name with the kit's default grid, because buttons, icons and
// HUD pieces need the path alone and not the cells.
std::string TexturePath(const char* output) { return FindSheet(output).texturePath; }

// Position is in the same space as the parent's own position, not an offset from it: the skip
// caption of a cutscene stands at x 470 under a parent at x 520.
GameObject* MakeText(const std::string& name, vec2 position, GameObject* parent, const std::string& value,
                     int size, vec4 colour, int alignment) {
  GameObject* object = Make(name, position, parent, "None", {1, 1}, 46);
  AddComponentByName("class Text", object);
  // The FontRenderer is fetched, not added: it comes with the Text component, so this has to
  // follow the line above.
  FontRenderer* font = object->GetComponent<FontRenderer>();
  font->fontName = "LiberationSans-Regular";
  font->alignment = alignment;
  font->material_ = MaterialFor(1, 1);
  Text* text = object->GetComponent<Text>();
  text->value_ = value;
  text->colour_ = colour;
  text->fontSize_ = static_cast<uint32_t>(size);
  // Has to come after value, colour and size, which it passes on. Code that changes value_ later
  // must call it again, as MenuButton does.
  text->Apply();
  return object;
}

namespace {

// Animator states of a character sheet in the order its code switches to them.
Animator* CharacterSprite(GameObject* object, const char* sheetName, int states, float frameTime,
                          const std::vector<int>& once = {}) {
  // Character sheets are asked for as 8 columns by 4 rows; the callers differ in the number of
  // states. The indexes in once count from 0 and name the states that play through a single time;
  // the others loop.
  Sheet sheet = FindSheet(sheetName, 8, 4, states);
  Sprite(object, sheet);
  return Animate(object, sheet, frameTime, once);
}

// The children are numbered by the order of their Make calls, so a new child belongs after Head.
// Put in earlier it would shift the indexes noted below.
void BuildPlayer() {
  GameObject* player = Make("Player", {0, 0}, nullptr, "Player", {110, 110}, 10);
  // Of the 24 states, 4, 9, 14 and 19 (the last of each run of five) and the closing 20 to 23 play
  // once; the other 16 loop. A state inserted in the sheet moves these numbers.
  CharacterSprite(player, art::Player, 24, 0.09f, {4, 9, 14, 19, 20, 21, 22, 23});
  RigidBody2D* body = Body(player, true, 1.0f, {460.0f, 1500.0f});
  body->friction = 9.0f;
  // Box sizes are fractions of the object's size: 0.42 and 0.84 of 110 give a box 46.2 wide and
  // 92.4 high. The tags are those the box reacts to.
  Box(player, {0.42f, 0.84f}, {"Enemy", "Platform", "Door", "Wall", "Hazard", "Bullet"}, false, {0.0f, -0.06f});
  Sounds(player, {"PlayerSlash", "IronOn", "IronOff", "Dash", "Transform", "PlayerDeath", "PlayerHurt", "HitThud",
                  "Footstep"});
  // Entry 8 is Footstep, the ninth name in the list above. A name added or removed before it would
  // put this type on another sound.
  player->GetComponent<SoundPlayer>()->entries_[8].type = 2;  // interruptible footsteps
  Weapon* weapon = player->AddComponent<Weapon>();
  // The weapon type doubles as the index of a bullet pool, so this value, prefabPaths_ and
  // poolSizes_ in BuildBullets have to agree.
  weapon->weaponType_ = WeaponPlayerOffence;
  weapon->damageMultiplier_ = 1.0f;
  Player* p = player->AddComponent<Player>();
  p->maxHp_ = 100.0f;
  p->moveForce_ = 42000.0f;
  p->jumpForce_ = 30000.0f;
  p->defence_ = 0.5f;
  p->defenceTime_ = 1.0f;
  p->dashVelocityValue_ = 1100.0f;
  p->dashPeriod_ = 0.18f;
  p->numberOfCharges_ = 3;
  p->chargeUIScale_ = 1.0f;
  p->invulnerableTime_ = 1.0f;
  p->attackCooldown_ = 0.5f;
  p->dashCooldown_ = 1.2f;
  p->defenseCooldown_ = 3.0f;
  p->cooldownMultiplier_ = 1.0f;
  p->godModeDamageMultiplier_ = 1.0f;
  p->hpLerpSpeed_ = 2.0f;
  // Child 0: the box the body has while the mask sits on it; 1: iron body glow; 2: form change.
  GameObject* faced = Make("FacedCollider", {0, -6}, player, "FacedPlayer", {110, 110}, 10);
  // The tag list is empty because this box is there to be found by others: LevelExit lists
  // FacedPlayer among its own tags.
  Box(faced, {0.42f, 0.9f}, {}, true);
  GameObject* iron = Make("IronBody", {0, 0}, player, "None", {120, 120}, 11);
  {
    Sheet sheet = FindSheet("Effects/ironBody.dds", 3, 3, 3);
    Sprite(iron, sheet);
    // States 0 and 2 play once and state 1 loops, so the glow can be held for as long as the
    // animator stays in state 1.
    Animate(iron, sheet, 0.08f, {0, 2});
  }
  GameObject* change = Make("FormChange", {0, 0}, player, "None", {150, 150}, 11);
  {
    Sheet sheet = FindSheet("Effects/formChange.dds", 7, 1, 2);
    Sprite(change, sheet);
    Animate(change, sheet, 0.05f, {0, 1});
  }
  // Child 3: the head the mask merges with (the mask meets the tag "CharacterHead").
  GameObject* head = Make("Head", {0, 30}, player, "CharacterHead", {110, 110}, 10);
  // Empty tags again: the pairing is declared on the mask, whose box lists CharacterHead.
  Box(head, {0.35f, 0.3f}, {}, true);
  // The path is relative to Resource Files/Prefabs. PlayerAt in scenes.cpp places the prefab by
  // this same string, so a rename has to be made in both.
  SavePrefab(player, "Characters\\Player.pfb");
}

// Saves three separate prefabs: the mask, its aim reticle and its shield. The last two are not
// children of the mask, so a scene has to place them as well, which PlayerAt does.
void BuildMask() {
  GameObject* mask = Make("Mask", {0, 60}, nullptr, "Mask", {48, 48}, 12);
  CharacterSprite(mask, art::Mask, 4, 0.1f);
  // The 900 cap meets the pull toward the pointer set below at 900 / 6 = 150 units. Beyond that
  // distance the speed along an axis stays at the cap; inside it the mask slows as it closes in.
  RigidBody2D* body = Body(mask, false, 1.0f, {900.0f, 900.0f});
  body->friction = 0.0f;
  body->movementSpeed = {6.0f, 6.0f};  // flies toward the pointer at six times its distance a second
  // CharacterHead has to stay in this list, since the player's Head child lists no tags of its
  // own.
  Box(mask, {0.7f, 0.7f}, {"Enemy", "Switch", "Wall", "CharacterHead"});
  Sounds(mask, {"MaskPulse", "MaskTransform", "MaskUtilityFire", "MaskMerge", "MaskHit", "MaskDeath", "MaskUnmerge", "Pickup"});
  Weapon* weapon = mask->AddComponent<Weapon>();
  weapon->weaponType_ = WeaponMaskOffence;
  weapon->damageMultiplier_ = 1.0f;
  Mask* m = mask->AddComponent<Mask>();
  m->timeNeededToCharge_ = 0.6f;
  m->invulnerableTime_ = 1.0f;
  m->timeNeededToMerge_ = 0.4f;
  m->offenceCooldown_ = 0.35f;
  m->utilityCooldown_ = 0.6f;
  m->godModeDamageMultiplier_ = 1.0f;
  m->approachRadius_ = 12.0f;
  m->hpLerpSpeed_ = 2.0f;
  // Children, in the order the mask takes them: the merge beam (found by name), the trail's
  // place (its emitter left out: its ribbon drew stale streaks across the view), the merge marker
  // (third: moved to the scene root, played on the body a merge takes) and the mode swirl (fourth:
  // played on every mode switch).
  GameObject* beam = Make("Emitter", {0, 60}, mask, "None", {1, 1}, 13);
  ParticleEmitter* motes = beam->AddComponent<ParticleEmitter>();
  motes->emitterType = Homing;  // aimed at the head the mask holds on to (set while it does)
  motes->lifetime = 0.7f;
  motes->duration = 100000.0f;  // until the mask stops it
  // Two motes every 0.04 s make 50 a second. With a lifetime of 0.7 s about 35 are alive at once,
  // well below the maxCount of 90.
  motes->interval = 0.04f;
  motes->numberOfParticlePerWave = 2;
  motes->maxCount = 90;
  motes->angle = 50.0f;
  motes->startZoneArea = 8.0f;
  motes->startSpeed = 180.0f;
  motes->endSpeed = 420.0f;
  motes->startAngularVelocity = 6.0f;
  motes->endAngularVelocity = 20.0f;
  motes->targetHitRadius = 14.0f;
  motes->startSize = {16.0f, 16.0f};
  motes->endSize = {6.0f, 6.0f};
  motes->startColor = {0.72f, 0.95f, 0.93f, 0.95f};
  motes->endColor = {0.37f, 0.83f, 0.78f, 0.0f};
  motes->renderInfo_.texture = TextureAt(FindSheet("Effects/particle_soft.dds", 1, 1).texturePath);
  // Gets no component here but has to stay: without it the merge marker would become the second
  // child and the mode swirl the third.
  Make("Trail", {0, 60}, mask, "None", {1, 1}, 13);
  GameObject* marker = Make("Merge Marker", {0, 60}, mask, "None", {160, 160}, 13);
  {
    Sheet sheet = FindSheet("Effects/mergeMarker.dds", 6, 4, 4);
    Sprite(marker, sheet);
    // States 0 to 2 play once and the fourth, state 3, loops.
    Animate(marker, sheet, 0.06f, {0, 1, 2});
  }
  GameObject* swirl = Make("Mode Switch", {0, 60}, mask, "None", {96, 96}, 13);
  {
    Sheet sheet = FindSheet("Effects/modeSwitch.dds", 7, 1, 2);
    Sprite(swirl, sheet);
    Animate(swirl, sheet, 0.05f, {0});
  }
  SavePrefab(mask, "Characters\\Mask.pfb");

  // The root is a bare 1 by 1 holder for the logic. The picture sits on the Image child, which has
  // its own size of 36 by 36.
  GameObject* reticle = Make("MaskReticle", {0, 0}, nullptr, "None", {1, 1}, 13);
  reticle->AddComponent<MaskReticle>()->distanceFromMask_ = 80.0f;
  GameObject* image = Make("Image", {0, 0}, reticle, "None", {36, 36}, 13);
  Sprite(image, FindSheet("Effects/MaskReticle.dds", 4, 1));
  SavePrefab(reticle, "Characters\\MaskReticle.pfb");

  GameObject* shield = Make("MaskShield", {0, 0}, nullptr, "Shield", {90, 90}, 13);
  Sprite(shield, FindSheet(art::Shield, 4, 1), {1, 1, 1, 0.9f});
  Box(shield, {0.9f, 0.9f}, {"Bullet"}, true);
  Sounds(shield, {"ShieldOn", "ShieldOff"});
  MaskShield* s = shield->AddComponent<MaskShield>();
  s->shieldAngle_ = 60.0f;
  s->shieldCooldown_ = 2.0f;
  SavePrefab(shield, "Characters\\MaskShield.pfb");
}

// Both walking kinds share the body; the brute strikes upward (attack kind 0).
void BuildEnemy(const char* name, const char* sheetName, int attackKind, float hp, float walk, float chase,
                const std::string& file) {
  GameObject* enemy = Make(name, {0, 0}, nullptr, "Enemy", {120, 120}, 9);
  CharacterSprite(enemy, sheetName, 8, 0.1f, {2, 3, 4, 7});
  // The horizontal cap is a fifth above the chase speed, so that chaseSpeed_ stays within reach:
  // 260 gives 312 for Walker, 200 gives 240 for Spire.
  RigidBody2D* body = Body(enemy, true, 1.0f, {chase * 1.2f, 1500.0f});
  body->friction = 8.0f;
  Box(enemy, {0.5f, 0.8f}, {"Platform", "Door", "Wall", "Enemy"}, false, {0.0f, -0.1f});
  Sounds(enemy, {"EnemyAttack", "EnemyHit", "EnemyDeath", "HitThud"});
  BasicEnemy* e = enemy->AddComponent<BasicEnemy>();
  e->maxHp_ = hp;
  e->moveForce_ = 30000.0f;
  e->jumpForce_ = 30000.0f;
  e->patrolPauseLength_ = 1.2f;
  e->damage_ = 15.0f;
  e->patrolRandomTimeMin_ = 1.5f;
  e->patrolRandomTimeMax_ = 3.5f;
  e->aggroCooldown_ = 3.0f;
  e->walkSpeed_ = walk;
  e->chaseSpeed_ = chase;
  e->attackRange_ = 110.0f;
  e->attackInterval_ = 1.4f;
  e->attackDelay_ = 0.35f;
  e->attackKind_ = attackKind;
  // The same two tags are listed on the attack region's box below. A new kind of target needs
  // both.
  e->targets_ = {Tag("Player"), Tag("Mask")};
  // Kind 1 (Walker) puts the region 70 units ahead, 90 by 90. Another value, here 0 for Spire,
  // puts it 80 units above the enemy, 110 wide and 80 high.
  GameObject* region = Make("AttackRegion", attackKind == 1 ? vec2{70, 0} : vec2{0, 80}, enemy, "EnemyAttack",
                            attackKind == 1 ? vec2{90, 90} : vec2{110, 80}, 9);
  Box(region, {1.0f, 1.0f}, {"Player", "Mask"}, true);
  CharacterAttackRegion* attack = region->AddComponent<CharacterAttackRegion>();
  // Repeats the position given to Make above, so the region starts where its component expects it.
  // Change both together.
  attack->offset_ = attackKind == 1 ? vec2{70, 0} : vec2{0, 80};
  // The figure also stands in e->damage_ above; changing one leaves the other as it was.
  attack->damage_ = 15.0f;
  SavePrefab(enemy, file);
}

void BuildFriend() {
  GameObject* walker = Make("Friend", {0, 0}, nullptr, "Friend", {110, 110}, 9);
  CharacterSprite(walker, art::Friend, 7, 0.1f, {4, 6});
  RigidBody2D* body = Body(walker, true, 1.0f, {300.0f, 1500.0f});
  body->friction = 8.0f;
  // Door, Enemy and Player are absent from these tags, so the list is shorter than the enemies'
  // one. MovingPlatform names Friend on its side.
  Box(walker, {0.45f, 0.85f}, {"Platform", "Wall"});
  Sounds(walker, {"FriendDeath"});
  FriendAI* ai = walker->AddComponent<FriendAI>();
  ai->moveForce_ = 26000.0f;
  ai->jumpForce_ = 42000.0f;
  ai->maxHp_ = 50.0f;
  ai->fadeSpeed_ = 1.0f;
  // The file is called FriendlyWalker although the object inside is Friend; scenes place it by the
  // file name and then name the copy themselves.
  SavePrefab(walker, "Characters\\FriendlyWalker.pfb");
}

// The shots differ just in the values of the table, so a new kind is a new row plus its entries in
// the manager at the end.
void BuildBullets() {
  struct Shot {
    const char* name;
    // Type name with the leading word class, the form in which AddComponentByName takes it.
    const char* type;
    const char* file;
    const char* sheet;
    float speed, range, damage;
    vec4 colour;
  };
  // Range: a slash wave ends after its range; a mask shot only stops hitting there, it flies on
  // until a tile ends it (so it reaches across an arena).
  const Shot shots[] = {
      {"PlayerSlash", "class PlayerOffenceBullet", "Bullets\\PlayerOffenceBullet.pfb", "Effects/bullet_playerslash.dds",
       900.0f, 700.0f, 25.0f, {1, 0.9f, 0.7f, 1}},
      {"MaskShot", "class MaskOffenceBullet", "Bullets\\MaskOffenceBullet.pfb", "Effects/bullet_maskoffence.dds",
       1200.0f, 1600.0f, 10.0f, {0.7f, 1, 0.9f, 1}},
      // The utility mode's shot: ends on the first thing it meets (a switch, a valve, an enemy).
      {"MaskUtilityShot", "class Bullet", "Bullets\\MaskUtilityBullet.pfb", "Effects/bullet_maskutility.dds",
       1000.0f, 900.0f, 5.0f, {1, 1, 1, 1}},
  };
  for (const Shot& shot : shots) {
    GameObject* bullet = Make(shot.name, {0, 0}, nullptr, "Bullet", {40, 40}, 14);
    Sheet sheet = FindSheet(shot.sheet, 8, 1, 2);
    Sprite(bullet, sheet, shot.colour);
    Animate(bullet, sheet, 0.08f, {1});
    // A body read from a file clamps every velocity to its Max Speed: room above the shot's speed.
    Body(bullet, false, 0.1f, {2000.0f, 2000.0f});
    Box(bullet, {0.6f, 0.6f}, {"Enemy", "Switch"}, true);
    // The cast gives null when the component that was made is not a Bullet or none was made. The
    // prefab is still saved then, but without the speed, range and damage of its row.
    Bullet* b = dynamic_cast<Bullet*>(AddComponentByName(shot.type, bullet));
    if (b != nullptr) {
      b->speed_ = shot.speed;
      // At its own speed a slash covers its range in 700 / 900, about 0.78 s, and a utility shot
      // in 900 / 1000 = 0.9 s.
      b->range_ = shot.range;
      b->damage_ = shot.damage;
      b->collideWithTiles_ = true;
    }
    SavePrefab(bullet, shot.file);
  }
  // Pool index = weapon type: 0 mask offence, 1 mask utility, 2 body slash.
  GameObject* pools = Make("BulletManager", {0, 0}, nullptr, "None", {1, 1}, 0);
  BulletManager* manager = pools->AddComponent<BulletManager>();
  // Must equal the length of both lists below.
  manager->numberOfPrefabs_ = 3;
  // These paths are written out from Resource Files on, unlike the short ones SavePrefab takes.
  // The order is that of the weapon types.
  manager->prefabPaths_ = {"Resource Files\\Prefabs\\Bullets\\MaskOffenceBullet.pfb",
                           "Resource Files\\Prefabs\\Bullets\\MaskUtilityBullet.pfb",
                           "Resource Files\\Prefabs\\Bullets\\PlayerOffenceBullet.pfb"};
  // Copies for each path above, in the same order. At one shot per cooldown the 12 mask shots
  // cover 12 * 0.35 = 4.2 s of fire before the first copy is needed again, the 8 utility shots 8 *
  // 0.6 = 4.8 s.
  manager->poolSizes_ = {12, 8, 6};
  SavePrefab(pools, "Managers\\BulletManager.pfb");
}

void BuildEffects() {
  struct Effect {
    const char* name;
    const char* sheet;
    int frames;   // cells of the sheet's one row
    float size;   // drawn size, world units
  };
  // The name is also the file name, and the Pools table in scenes.cpp loads the file by it, so a
  // new row here needs a row there before a scene holds copies of it.
  const Effect effects[] = {{"SparkEffect", "Effects/SmallHitEffect.dds", 6, 120},
                            {"HitEffect", "Effects/HitEffect.dds", 6, 120},
                            {"SmallHitEffect", "Effects/SmallHitEffect.dds", 6, 120},
                            {"DeathEffect", "Effects/DeathEffect.dds", 6, 120},
                            {"MaskInEffect", "Effects/MaskInEffect.dds", 6, 120},
                            {"UtilityBulletEffect", "Effects/UtilityBulletEffect.dds", 6, 120},
                            {"CannonExplodeEffect", "Effects/CannonExplodeEffect.dds", 6, 120},
                            {"MaskOutEffect", "Effects/MaskOutEffect.dds", 6, 120},
                            {"MaskDieEffect", "Effects/MaskDieEffect.dds", 6, 120},
                            {"MaskDieEffect1", "Effects/MaskDieEffect1.dds", 6, 120},
                            {"MaskDieEffect2", "Effects/MaskDieEffect2.dds", 6, 120},
                            {"UnmergeEffect", "Effects/UnmergeEffect.dds", 6, 120},
                            {"CheckpointEffect", "Effects/CheckpointEffect.dds", 6, 160},
                            {"TurretTwinkleEffect", "Effects/TurretTwinkleEffect.dds", 3, 128}};
  for (const Effect& entry : effects) {
    // A std::string, so that the == tests below compare text; on two character pointers they would
    // compare addresses.
    const std::string rootName = entry.name;
    GameObject* effect = Make(rootName, {0, 0}, nullptr, "None", {entry.size, entry.size}, 15);
    Sheet sheet = FindSheet(entry.sheet, entry.frames, 1, 1);
    Sprite(effect, sheet);
    // Six cells at 0.05 s make an effect of 0.3 s; the three cells of TurretTwinkleEffect make
    // 0.15 s.
    Animate(effect, sheet, 0.05f, {0, 1, 2});
    // The player picks its sound by the copy's name (0 small hit, 1 hit, 2 a checkpoint taken, 3 a
    // utility shot's end).
    if (rootName == "SmallHitEffect" || rootName == "HitEffect" || rootName == "UtilityBulletEffect" ||
        rootName == "CheckpointEffect")
      Sounds(effect, {"SmallHit", "BigHit", "Checkpoint", "UtilityHit"});
    effect->AddComponent<VfxPlayer>();
    SavePrefab(effect, std::string("Effects\\") + entry.name + ".pfb");
  }
  // The brackets the mask shows on a head it can take (its "MaskReticle" pool): they loop until
  // the mask puts them away, kept on the head's drawn position. Not named "MaskReticle": the mask
  // finds its aim reticle by that name.
  GameObject* marker = Make("HeadMarker", {0, 0}, nullptr, "None", {60, 60}, 13);
  Sheet sheet = FindSheet("Effects/MaskReticle.dds", 4, 1, 1);
  Sprite(marker, sheet);
  // Without a list of single-play states the one state loops, its 4 cells taking 0.4 s a round.
  Animate(marker, sheet, 0.1f);
  marker->AddComponent<VfxPlayer>();
  marker->AddComponent<HeadReticle>();
  SavePrefab(marker, "Effects\\HeadMarker.pfb");
}

// Builds the parts a level is furnished with. What a switch drives and where a door or platform
// goes is left open here: the scene sets targetNames_ and nextPos_ on the placed copy.
void BuildLevelObjects() {
  GameObject* checkpoint = Make("Checkpoint", {0, 0}, nullptr, "Checkpoint", {90, 140}, 6);
  {
    Sheet sheet = FindSheet(art::Checkpoint, 4, 1, 2);
    Sprite(checkpoint, sheet);
    Animate(checkpoint, sheet, 0.12f);
  }
  Box(checkpoint, {0.8f, 1.0f}, {"Player"}, true);
  Sounds(checkpoint, {"Checkpoint"});
  checkpoint->AddComponent<Checkpoint>()->respawnOffset_ = {0.0f, 20.0f};
  SavePrefab(checkpoint, "LevelObjects\\Checkpoint.pfb");

  GameObject* lever = Make("Switch", {0, 0}, nullptr, "Switch", {80, 80}, 6);
  {
    Sheet sheet = FindSheet(art::Switch, 2, 1, 2);
    Sprite(lever, sheet);
    Animate(lever, sheet, 0.1f);
  }
  Box(lever, {0.8f, 0.8f}, {"Player", "Mask"}, true);
  Sounds(lever, {"SwitchHit"});
  // FirstLevel reaches this component through GetComponent<Switch>() to set its targets, so a
  // class put in its place has to be found as a Switch too.
  lever->AddComponent<PlayerCollideSwitch>();
  SavePrefab(lever, "LevelObjects\\Switch.pfb");

  // One tile wide and four high at the 64-unit tiles of the scenes.
  GameObject* door = Make("LogDoor", {0, 0}, nullptr, "Door", {64, 256}, 6);
  Sprite(door, FindSheet(art::LogDoor, 1, 1));
  Body(door, false, 10.0f);
  Box(door, {1.0f, 1.0f}, {"Player", "Enemy", "Mask"});
  Sounds(door, {"LogDoorMove"});
  // Made by name but handled as a TriggeredMovingPlatform, the type through which FirstLevel gives
  // the gate its target position. If the cast fails, the door keeps the component's own travel
  // time.
  TriggeredMovingPlatform* doorMove = dynamic_cast<TriggeredMovingPlatform*>(AddComponentByName("class LogDoor", door));
  if (doorMove != nullptr) doorMove->timeToMove_ = 1.2f;
  SavePrefab(door, "LevelObjects\\LogDoor.pfb");

  GameObject* platform = Make("MovingPlatform", {0, 0}, nullptr, "Platform", {192, 48}, 6);
  Sprite(platform, FindSheet(art::Platform, 1, 1));
  Body(platform, false, 10.0f);
  Box(platform, {1.0f, 1.0f}, {"Player", "Enemy", "Friend"});
  TriggeredMovingPlatform* move = platform->AddComponent<TriggeredMovingPlatform>();
  move->timeToMove_ = 2.5f;
  SavePrefab(platform, "LevelObjects\\MovingPlatform.pfb");

  GameObject* exit = Make("LevelExit", {0, 0}, nullptr, "Exit", {140, 200}, 6);
  {
    Sheet sheet = FindSheet(art::Exit, 4, 1, 1);
    Sprite(exit, sheet);
    Animate(exit, sheet, 0.12f);
  }
  // Fires when body and mask arrive together, or the body with the mask on it (its faced box).
  Box(exit, {0.8f, 1.0f}, {"Player", "Mask", "FacedPlayer"}, true);
  Sounds(exit, {"Win"});
  exit->AddComponent<NextLevelArea>();
  SavePrefab(exit, "LevelObjects\\LevelExit.pfb");
}

void BuildUIPieces() {
  // A menu button: the Button's own looks, the hover and click sounds, and its caption.
  GameObject* button = Make("Button", {0, 0}, nullptr, "None", {300, 70}, 45);
  AddComponentByName("class Button", button);
  Button* b = button->GetComponent<Button>();
  b->defaultTexture_ = TextureAt(TexturePath(art::ButtonNormal));
  b->hoveredTexture_ = TextureAt(TexturePath(art::ButtonHover));
  Sprite(button, FindSheet(art::ButtonNormal, 1, 1));
  Sounds(button, {"UIHover", "UIClick"});
  // MenuButton finds this child by the name Caption, replaces the text and keeps the offset of 8
  // above the button's centre.
  MakeText("Caption", {0, 8}, button, "Button", 6, {1.0f, 0.93f, 0.78f, 1});
  SavePrefab(button, "UI\\Button.pfb");

  // Larger than the 1280 by 720 view, with 60 to spare at either side and 40 above and below.
  // Layer 48 is the highest used by these prefabs and scenes, so the black also covers pages, HUD
  // and dialogue.
  GameObject* fade = Make("LevelFade", {0, 0}, nullptr, "None", {1400, 800}, 48);
  Sprite(fade, FindSheet(art::Black, 1, 1), {0, 0, 0, 1});
  LevelFadeTransitor* transitor = fade->AddComponent<LevelFadeTransitor>();
  transitor->startAlpha_ = 1.0f;
  transitor->startSpeed_ = 1.5f;
  transitor->endSpeed_ = 1.5f;
  transitor->resetInSpeed_ = 2.0f;
  transitor->resetOutSpeed_ = 1.5f;
  transitor->startHoldTime_ = 0.3f;
  transitor->endHoldTime_ = 0.5f;
  SavePrefab(fade, "UI\\LevelFade.pfb");

  GameObject* circle = Make("CooldownCircle", {0, 0}, nullptr, "None", {1, 1}, 47);
  AddComponentByName("class PartialCircleRenderer", circle);
  circle->GetComponent<Renderer>()->colour_ = {0.1f, 0.1f, 0.15f, 0.6f};
  SavePrefab(circle, "UI\\CooldownCircle.pfb");

  GameObject* charge = Make("ChargeIcon", {0, 0}, nullptr, "None", {40, 40}, 47);
  Sprite(charge, FindSheet(art::Charges, 4, 1));
  ChargeUI* c = charge->AddComponent<ChargeUI>();
  c->emptyTexture_ = TextureAt(TexturePath("UI/charge_empty.dds"));
  c->offenceTexture_ = TextureAt(TexturePath("UI/charge_offence.dds"));
  c->utilityTexture_ = TextureAt(TexturePath("UI/charge_utility.dds"));
  c->defenceTexture_ = TextureAt(TexturePath("UI/charge_defence.dds"));
  c->iconDistance_ = 46.0f;
  GameObject* glow = Make("Glow", {0, 0}, charge, "None", {48, 48}, 47);
  {
    Sheet sheet = FindSheet(art::ChargeGlow, 4, 1, 1);
    Sprite(glow, sheet);
    Animate(glow, sheet, 0.05f, {0});
  }
  SavePrefab(charge, "UI\\ChargeIcon.pfb");
}

void BuildScenery() {
  GameObject* leaf = Make("Leaf", {0, 0}, nullptr, "None", {24, 24}, 20);
  Sprite(leaf, FindSheet(art::Leaf, 1, 1));
  leaf->AddComponent<FallingLeafComponent>();
  SavePrefab(leaf, "Scenery\\Leaf.pfb");

  // One view in size as saved. FirstLevel scales its copies up, and the box, being 1.0 of the
  // object, grows with them.
  GameObject* area = Make("CameraArea", {0, 0}, nullptr, "CameraArea", {1280, 720}, 0);
  Box(area, {1.0f, 1.0f}, {}, true);
  LimitedArea* limits = area->AddComponent<LimitedArea>();
  limits->limitBottom = true;
  limits->bottomThreshold = 5.0f;
  limits->minZoomAmount = 0.8f;
  limits->maxZoomAmount = 1.0f;
  SavePrefab(area, "Camera\\CameraArea.pfb");
}

}  // namespace

// Has to run before BuildScenes, which places these files by path. main may call both a second
// time in one run, so a builder must not rely on being called once.
void BuildPrefabs() {
  BuildPlayer();
  BuildMask();
  // After the sheet come attack kind, hp, walk speed and chase speed. Walker is the faster one
  // with less hp, Spire the slower one with more.
  BuildEnemy("Walker", art::Walker, 1, 60.0f, 120.0f, 260.0f, "Enemies\\WalkingEnemy.pfb");
  BuildEnemy("Spire", art::Spire, 0, 90.0f, 90.0f, 200.0f, "Enemies\\SpireEnemy.pfb");
  BuildFriend();
  BuildBullets();
  BuildEffects();
  BuildLevelObjects();
  BuildUIPieces();
  BuildScenery();
}

}  // namespace partone
