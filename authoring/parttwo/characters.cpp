// The diving enemy, the NPCs with their dialogue boxes and the mode pickups.
#include <string>

#include "components/animator.h"
#include "components/fontrenderer.h"
#include "components/renderer.h"
#include "gamefiles/characters/characterattackregion.h"
#include "gamefiles/story/dialoguebox.h"
#include "gamefiles/characters/divingenemy.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/story/npc.h"
#include "gamefiles/levelobjects/unlockmodeswitch.h"
#include "kit.h"
#include "objects/addcomponentbyname.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/rigidbody2d.h"
#include "pieces.h"
#include "ui/text.h"

namespace author {

using namespace tags;

// A dialogue panel: world space shows while the body stands in its box; screen space covers the
// bottom of the view and waits for Shift.
GameObject* DialoguePanel(const std::string& name, const std::string& message, bool screenSpace,
                          vec2 position, GameObject* parent, const std::string& nextPage) {
  // A screen-space panel is 1200 by 220 on layer 9, and a world-space one is 520 by 150 on layer
  // 7. The caption below repeats the same layer choice, so change both together.
  GameObject* panel = Make(name, position, parent, "Dialogue", screenSpace ? vec2{1200, 220} : vec2{520, 150},
                           screenSpace ? 9 : 7);
  Sprite(panel, FindSheet("UI/dialogueBox.dds"));
  // Only the world-space panel gets a trigger box, because the screen-space one does not depend on
  // where the body stands. The box is relative to the panel's scale: 1.4 x 520 is 728 units wide,
  // shifted down by 0.7 x 150 = 105.
  if (!screenSpace) Box(panel, {1.4f, 2.4f}, {kPlayer, kFacedPlayer, kFacelessPlayer}, true, {0.0f, -0.7f});
  DialogueBox* box = panel->AddComponent<DialogueBox>();
  box->message_ = message;
  box->isScreenSpace_ = screenSpace;
  box->displayTime_ = screenSpace ? 0.0f : 3.0f;
  // Derived from the page name, so the flag and the name cannot disagree. The callers in this file
  // pass an empty name and so make single-page dialogues.
  box->hasNextPage_ = !nextPage.empty();
  box->nextPageName_ = nextPage;
  // The caption's position is worked out from the panel's own position, not given as an offset
  // from it. A world-space panel at {0, 180} puts its text at {-240, 220}.
  GameObject* text = Make("Text", {position.x - (screenSpace ? 560.0f : 240.0f), position.y + (screenSpace ? 60.0f : 40.0f)},
                          panel, "None", {1, 1}, screenSpace ? 9 : 7);
  FontRenderer* font = text->AddComponent<FontRenderer>();
  font->fontName = "LiberationSans-Regular";
  font->alignment = 0;
  font->material_ = MaterialFor(1, 1);
  Text* caption = text->AddComponent<Text>();
  caption->value_ = message;
  caption->colour_ = {1.0f, 0.96f, 0.86f, 1.0f};  // cream on the dark dialogue box
  caption->fontSize_ = screenSpace ? 5 : 4;
  caption->Apply();
  return panel;
}

// A copy of a DivingEnemy starts unconfigured (its Clone copies no settings), so every placed
// diver is given these again.
void ConfigureDiver(DivingEnemy* diver) {
  // Null is accepted, so the result of a component lookup can be passed in unchecked.
  if (diver == nullptr) return;
  diver->maxHp_ = 40.0f;
  diver->moveForce_ = 1800.0f;
  diver->jumpForce_ = 0.0f;
  // Diver sets the same 15 on the attack region's own component. The two values are separate, so
  // changing one leaves the other as it was.
  diver->damage_ = 15.0f;
  diver->walkSpeed_ = 120.0f;
  diver->chaseSpeed_ = 260.0f;
  diver->attackRange_ = 140.0f;
  diver->attackInterval_ = 1.0f;
  diver->attackDelay_ = 0.15f;
  diver->aggroCooldown_ = 2.0f;
  diver->patrolRandomTimeMin_ = 1.0f;
  diver->patrolRandomTimeMax_ = 2.0f;
  // Assigned rather than appended, so configuring the same diver twice still leaves one target.
  diver->targets_ = {Tag(kPlayer)};
  diver->playerFaceless_ = true;
  diver->playerFaced_ = true;
}

namespace {

void Diver() {
  // The grid and the eight states matter when no sheet list names this texture: 32 cells split
  // into eight states give four frames each, so state 2 covers cells 8 to 11. A listed sheet keeps
  // its own grid and is padded to eight states if it names fewer.
  Sheet sheet = FindSheet("Characters/diver.dds", 8, 4, 8);
  GameObject* root = Make("Diving Enemy", {0, 0}, nullptr, kEnemy, {112, 112}, 9);
  Sprite(root, sheet);
  // These are state indices, not frames: states 2, 3, 4 and 7 play once and the rest loop.
  // Reordering the sheet's states changes which ones loop.
  Animate(root, sheet, 0.1f, {2, 3, 4, 7});
  // Heavier than the player: a weight plate that ignores the player holds under a diver.
  RigidBody2D* body = Body(root, true, 3.0f, {260.0f, 1400.0f});
  // Body has no friction parameter, so it is set on the component it returns.
  body->friction = 8.0f;
  Box(root, {0.6f, 0.8f}, {kPlayer, kFacedPlayer, kFacelessPlayer, kMask, kMaskBullet, kPlayerBullet},
      false, {0.0f, -0.1f});
  ConfigureDiver(root->AddComponent<DivingEnemy>());
  // The box it has while the mask steers it stands where its own does, so taking it over does not
  // drop it onto the ground below.
  GameObject* faced = Make("FacedCollider", {0, -0.1f * 112}, root, kFacedPlayer, {112, 112});
  // The child is already moved down by 0.1 x 112 = 11.2 units, so this box needs no offset of its
  // own to match the root's box. If the root's size or offset changes, change this one too.
  AABBCollider* facedBox = Box(faced, {0.6f, 0.8f}, {kEnemy, "Hazard", "Poison", "Switch", "Door", "Platform"});
  // Saved switched off, so a fresh diver collides through the root's box until this one is
  // enabled.
  facedBox->enabled = false;
  GameObject* head = Make("Diver Head", {0, 40}, root, "CharacterHead", {112, 112});
  Box(head, {0.4f, 0.3f}, {kMask}, true);
  GameObject* sight = Make("LineOfSight", {-200, 0}, root, "EnemySight", {1, 1});
  // This child has scale 1, so its box size is in plain units, while the boxes on the 112-scaled
  // children are fractions of 112.
  Box(sight, {520.0f, 200.0f}, {kPlayer, kMask}, true);
  // Added by its type name, so this code needs no header for the class. The "class " prefix is
  // part of the string, as in the type names MSVC reports.
  AddComponentByName("class AILineOfSight", sight);
  GameObject* region = Make("AttackRegion", {60, 0}, root, "EnemyAttack", {112, 112});
  Box(region, {0.6f, 0.6f}, {kPlayer, kFacedPlayer, kFacelessPlayer, kEnemy}, true);
  CharacterAttackRegion* attack = region->AddComponent<CharacterAttackRegion>();
  attack->damage_ = 15.0f;
  SavePrefab(root, "Enemies\\DivingEnemy.pfb");
}

void Npcs() {
  struct Villager {
    const char* file;
    const char* name;
    const char* sheet;
    const char* line;
  };
  const Villager villagers[] = {
      {"Elder", "Elder Wenna", "Characters/elder.dds",
       "The old roots still listen. Strike a seed switch and\nthe wood will move for you."},
      {"Gardener", "Gardener Tobb", "Characters/gardener.dds",
       "Mind the yellow fog. A shot at the valve\nstarts it; walk through while it rests."},
      {"Scout", "Scout Pell", "Characters/scout.dds",
       "Those divers can't see you coming from above.\nSit on one and it is yours to steer."},
  };
  for (const Villager& villager : villagers) {
    // Without a listing, the four cells become one looping state.
    Sheet sheet = FindSheet(villager.sheet, 4, 1, 1);
    GameObject* root = Make(std::string("NPC ") + villager.file, {0, 0}, nullptr, "NPC", {96, 112}, 8);
    Sprite(root, sheet);
    Animate(root, sheet, 0.18f);
    NPC* npc = root->AddComponent<NPC>();
    npc->name_ = villager.name;
    // The NPC refers to its panel by name, not by pointer. The panel is created from this same
    // string, so the two match.
    npc->dialogueBoxName_ = std::string(villager.file) + " Dialogue";
    // Parented to the NPC's root, so the panel is saved inside the same prefab.
    DialoguePanel(npc->dialogueBoxName_, std::string(villager.name) + ": " + villager.line, false, {0, 180},
                  root, "");
    SavePrefab(root, std::string("NPCs\\") + villager.file + ".pfb");
  }
}

void Pickups() {
  struct Pickup {
    const char* file;
    int mode;
    const char* sheet;
    const char* text;
  };
  // A line break is written as \x7F in these texts and replaced in the loop below. A hex escape
  // swallows any hex digits after it, so the character that follows must not be 0-9 or A-F in
  // either case.
  const Pickup pickups[] = {
      {"UtilityModePickup", MaskUtility, "World/pickup_utility.dds",
       "Utility mode unlocked! The mouse wheel (or LB) changes the mask's mode.\x7FIts shots pull switches and "
       "valves from afar and break loose rocks."},
      {"DefenceModePickup", MaskDefence, "World/pickup_defence.dds",
       "Defence mode unlocked! The mouse wheel (or LB) changes the mask's mode.\x7FHold the shield up against "
       "seeds, rocks and the boss's swing."},
  };
  for (const Pickup& pickup : pickups) {
    Sheet sheet = FindSheet(pickup.sheet, 1, 1, 1);
    GameObject* root = Make(pickup.file, {0, 0}, nullptr, "Pickup", {72, 72}, 6);
    Sprite(root, sheet);
    Animate(root, sheet, 0.12f);
    // The mask is listed beside the player tags, so it can touch the pickup as well.
    Box(root, {1.0f, 1.0f}, {kPlayer, kFacedPlayer, kFacelessPlayer, kMask}, true);
    UnlockModeSwitch* unlock = root->AddComponent<UnlockModeSwitch>();
    unlock->modeToUnlock_ = pickup.mode;
    unlock->dialogueBoxName_ = std::string(pickup.file) + " Dialogue";
    // Copied into a string because the table points at literals, which must not be modified.
    std::string text = pickup.text;
    for (char& c : text)
      if (c == '\x7F') c = '\n';
    SavePrefab(root, std::string("Pickups\\") + pickup.file + ".pfb");
    // The screen-space panel stays out of the pickup's tree (the pickup ends itself when taken).
    GameObject* panel = DialoguePanel(unlock->dialogueBoxName_, text, true, {0, -250}, nullptr, "");
    SavePrefab(panel, std::string("Pickups\\") + pickup.file + "Dialogue.pfb");
  }
}

}  // namespace

// Load the sheet lists and set the output root before calling this. Without the lists, each sheet
// lookup falls back to the grid given in the code and adds a note.
void BuildCharacterPrefabs() {
  Diver();
  Npcs();
  Pickups();
}

}  // namespace author
