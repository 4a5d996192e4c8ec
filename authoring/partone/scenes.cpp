/*
 * Assembles seven scenes out of prefabs and loose objects and saves each under its own name. A
 * builder opens with NewScene, fills the scene through the kit's Make and Place and closes with
 * SaveSceneAs; the scene being built is shared state, so one has to be finished before the next
 * begins. The helpers ahead of the builders make what several scenes need: menu pages, cutscene
 * pages, parallax layers, effect pools, the HUD. Objects refer to one another by name strings and
 * not by pointers, so a renamed object has to be renamed wherever it is listed.
 */
#include <iterator>
#include <string>
#include <vector>

#include "components/animator.h"
#include "components/cameraobject.h"
#include "components/fontrenderer.h"
#include "components/limitedarea.h"
#include "components/partialcirclerenderer.h"
#include "components/renderer.h"
#include "gamefiles/scenery/backgroundparallaxscroller.h"
#include "gamefiles/levelobjects/checkpoint.h"
#include "gamefiles/story/cutscenemanager.h"
#include "gamefiles/story/cutscenepage.h"
#include "gamefiles/story/dialoguebox.h"
#include "gamefiles/characters/friendai.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/levelobjects/switch.h"
#include "gamefiles/levelobjects/triggeredmovingplatform.h"
#include "gamefiles/story/tutorialenemycontroller.h"
#include "gamefiles/story/tutorialmask.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "gamefiles/characters/waypointdata.h"
#include "managers/fallingleavesmanager.h"
#include "managers/tutorialmanager.h"
#include "objects/addcomponentbyname.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"
#include "partone.h"
#include "physics/aabbcollider.h"
#include "system/soundplayer.h"
#include "ui/button.h"
#include "ui/cinematicbarshandler.h"
#include "ui/flashingcontrols.h"
#include "ui/levellocker.h"
#include "ui/text.h"
#include "ui/userinterface.h"

using namespace author;

namespace partone {

namespace {

// Callback indexes of the button table.
enum Callback {
  // The numbers go into callbackIndex_ and are saved with each button, so renumbering one would
  // make scenes already written call something else. Give a new callback a new number.
  GoToLevel = 1, GoToEditor = 2, QuitGame = 3, ResumeGame = 4, BackToMenu = 5, HowToPlay = 6, Restart = 7,
  HowToPlay2 = 8, CloseHowToPlay = 9, CloseCredits = 10, OpenCredits = 11, OpenAreYouSure = 12,
  CloseAreYouSure = 13, HowToPlay3 = 14, SelectLevel = 15, GoToLevelSelect = 16
};

// Equal to the default colour of MakeText in partone.h; change both to keep the text uniform.
const vec4 kCream{1.0f, 0.96f, 0.86f, 1.0f};

// The root below which pages, HUD, bars and fade are hung and searched by name. The cutscene
// scenes make one too, with nothing placed under it here.
GameObject* UIManager() {
  GameObject* ui = Make("UI Manager", {0, 0}, nullptr, "UI Manager", {1, 1}, 0);
  return ui;
}

// Places a copy of the Button prefab and adjusts size, callback and caption on it. The parameter
// is a string for the callback, used here for the level number. Returns null when the prefab could
// not be placed.
GameObject* MenuButton(GameObject* parent, const std::string& name, vec2 position, const std::string& caption,
                       int callback, const std::string& parameter = "", vec2 size = {300, 70}) {
  GameObject* button = Place("UI\\Button.pfb", position, parent, name);
  if (button == nullptr) return nullptr;
  // A button added to a hidden page must load hidden too: the file keeps each object's own flags.
  if (parent != nullptr && !parent->isActive) button->SetActive(false, false);
  button->transform.SetScale(size);
  Button* b = button->GetComponent<Button>();
  b->callbackIndex_ = callback;
  b->parameter_ = parameter;
  // The caption is moved separately, to 8 above the button's centre: a button at {200, -200} gets
  // its text at {200, -192}. If the prefab has no child named Caption, the text is left alone.
  if (Transform* text = button->transform.FindByName("Caption")) {
    Text* t = text->owner->GetComponent<Text>();
    t->value_ = caption;
    t->Apply();
    text->SetPosition(position.x, position.y + 8.0f);
  }
  return button;
}

// Builds a page in its visible state: an unscaled 1 by 1 root, with the panel, title and lines as
// children, so that the panel's size sits on the panel alone. Returns the root for the buttons to
// hang on.
GameObject* Page(GameObject* ui, const std::string& name, const std::string& title,
                 const std::vector<std::string>& lines, vec2 size = {900, 560}) {
  GameObject* page = Make(name, {0, 0}, ui, "None", {1, 1}, 44);
  GameObject* panel = Make("Panel", {0, 0}, page, "None", size, 44);
  // Pages up to 760 wide take the small panel: Pause (560), Are you sure (600) and Win Screen
  // (760). The 900-wide default takes the large one.
  Sprite(panel, FindSheet(size.x <= 760.0f ? art::SmallPanel : art::Panel, 1, 1));
  MakeText("Title", {0, size.y * 0.5f - 60}, page, title, 9, kCream);
  // At the default height of 560 the title stands at y 220 and the lines at 150, 106, 62 and 18.
  // Nothing wraps or stops the column, so more lines run down toward the buttons.
  float y = size.y * 0.5f - 130;
  for (size_t i = 0; i < lines.size(); ++i) {
    MakeText("Line " + std::to_string(i + 1), {-size.x * 0.5f + 60, y}, page, lines[i], 5, kCream, 0);
    y -= 44.0f;
  }
  return page;
}

// Pages start hidden, their buttons with them (call once a page is filled).
void HidePages(GameObject* ui) {
  // A new page has to be added to this list or it starts open. A name that is not found is
  // skipped, which lets the levels, with one or two pages, use the same call as the title menu.
  for (const char* name : {"Pause", "Control Body", "Control Face", "Control Controller", "Credits", "Win Screen",
                           "Are you sure"}) {
    if (Transform* page = ui->transform.FindByName(name)) page->owner->SetActive(false, true);
  }
}

// The parameter z goes into the second component of the position, so it shifts the picture up or
// down. What is drawn in front is decided by layer.
void Backdrop(const std::string& sheet, float z = 0.0f, int layer = 1, vec4 colour = {1, 1, 1, 1}) {
  GameObject* back = Make("Backdrop", {0, z}, nullptr, "None", {1280, 720}, layer);
  Sprite(back, FindSheet(sheet.c_str(), 1, 1), colour);
}

void Music(const std::string& name) {
  GameObject* music = Make("Music", {0, 0}, nullptr, "None", {1, 1}, 0);
  Sounds(music, {name}, 1);
  AddComponentByName("class BackgroundSoundPlayer", music);
}

// Under the UI Manager, which follows the camera: the fade covers the view wherever the player
// dies or leaves, not only around the origin.
void Fade(GameObject* ui) { Place("UI\\LevelFade.pfb", {0, 0}, ui, "LevelFade"); }

// With both defaults at 0.8 the camera starts without a zoom range. The CameraArea prefab carries
// a range of its own, 0.8 to 1.
void CameraAt(vec2 position, float minZoom = 0.8f, float maxZoom = 0.8f) {
  GameObject* camera = Make("Camera", position, nullptr, "None", {1, 1}, 0);
  CameraObject* c = camera->AddComponent<CameraObject>();
  c->maxZoom = maxZoom;
  c->minZoom = c->originalMinZoom = minZoom;
}

// A page of a cutscene: picture and typed text.
void CutscenePageAt(GameObject* pages, const std::string& name, const std::string& picture, const std::string& words,
                    bool autoChange, float wait) {
  GameObject* page = Make(name, {0, 0}, pages, "None", {1, 1}, 30);
  CutscenePage* p = page->AddComponent<CutscenePage>();
  p->textSpeed_ = 0.035f;
  p->fadeInSpeed_ = 0.03f;
  p->fadeOutSpeed_ = 0.04f;
  p->autoChangePage_ = autoChange;
  p->waitTime_ = wait;
  GameObject* image = Make("Image", {0, 60}, page, "None", {900, 420}, 30);
  Sprite(image, FindSheet(picture.c_str(), 1, 1));
  // The picture is 420 high around y 60 and so ends at -150; the words at -240 stay clear of it.
  MakeText("Text", {0, -240}, page, words, 5, kCream);
}

// Each inner list must hold two strings, the picture's sheet and then the words, as both are read
// by index without a check. Pages are named Page 1, Page 2 and so on in list order.
void Cutscene(const std::vector<std::vector<std::string>>& pages, bool autoChange) {
  GameObject* manager = Make("Cutscene", {0, 0}, nullptr, "None", {1, 1}, 30);
  manager->AddComponent<CutsceneManager>()->skipTime_ = 1.2f;
  GameObject* pageRoot = Make("Pages", {0, 0}, manager, "None", {1, 1}, 30);
  int n = 1;
  for (const auto& page : pages) CutscenePageAt(pageRoot, "Page " + std::to_string(n++), page[0], page[1], autoChange, 2.0f);
  GameObject* skip = Make("Skip", {520, -320}, manager, "None", {1, 1}, 31);
  MakeText("SkipText", {470, -330}, skip, "Hold Shift to skip", 4, kCream, 2);
  GameObject* skipUI = Make("SkipUI", {560, -320}, skip, "None", {28, 28}, 31);
  AddComponentByName("class PartialCircleRenderer", skipUI);
  skipUI->GetComponent<Renderer>()->colour_ = kCream;
  GameObject* press = Make("PressToContinue", {0, -320}, manager, "None", {1, 1}, 31);
  MakeText("PressText", {0, -320}, press, "Release Shift to continue", 4, kCream);
}

// The width sets just the middle of the falling leaves: 4000 puts their source at x 2000. The
// three forest pictures stay at the origin at a fixed size.
void Scenery(float width) {
  const char* layers[] = {"Backgrounds/forest_far.dds", "Backgrounds/forest_mid.dds", "Backgrounds/forest_near.dds"};
  const float speeds[] = {0.5f, 1.5f, 3.0f};
  // Far, middle and near go on layers 1, 2 and 3, with a scroll factor that rises from 0.5 to 3,
  // so the near trees are in front and move most.
  for (int i = 0; i < 3; ++i) {
    GameObject* layer = Make("Parallax " + std::to_string(i + 1), {0, 0}, nullptr, "None", {1700, 960}, 1 + i);
    Sprite(layer, FindSheet(layers[i], 1, 1));
    BackgroundParallaxScroller* scroller = layer->AddComponent<BackgroundParallaxScroller>();
    scroller->scrollSpeedFactorX_ = speeds[i];
  }
  // Static members, shared by the three layers and by scrollers in scenes built later in the same
  // run, until they are set again.
  BackgroundParallaxScroller::scrollSpeedFactorY = 0.0f;
  BackgroundParallaxScroller::uvLimits = {-0.2f, 0.2f};
  GameObject* leaves = Make("FallingLeaves", {width * 0.5f, 600}, nullptr, "None", {1, 1}, 0);
  FallingLeavesManager* manager = leaves->AddComponent<FallingLeavesManager>();
  manager->generation_.xLength = 1800.0f;
  manager->yDistance_ = 500.0f;
  manager->leafPrefab_ = PrefabAt("Scenery\\Leaf.pfb");
  // At one leaf a tick of 0.4 s, 60 stored leaves last 24 s before the first has to be used again.
  manager->generation_.storageNumber = 60;
  manager->generation_.generationTick = 0.4f;
}

// Gives a level its bullets and its effects. Tutorial and FirstLevel both call it, so they get the
// same pools.
void Pools() {
  Place("Managers\\BulletManager.pfb", {0, 0}, nullptr);
  GameObject* effects = Make("Effects", {0, 0}, nullptr, "None", {1, 1}, 0);
  VfxPlayerManager* vfx = effects->AddComponent<VfxPlayerManager>();
  // Pool name, prefab below Effects, copies.
  struct Pool {
    // The name a pool is asked for, apart from the file it is filled from. They differ in one row:
    // the pool MaskReticle is filled with HeadMarker.
    const char* name;
    const char* prefab;
    int copies;
  };
  const Pool pools[] = {{"SparkEffect", "SparkEffect", 4},     {"HitEffect", "HitEffect", 4},
                        {"SmallHitEffect", "SmallHitEffect", 6},
                        {"DeathEffect", "DeathEffect", 4},     {"MaskInEffect", "MaskInEffect", 4},
                        {"UtilityBulletEffect", "UtilityBulletEffect", 4},
                        {"CannonExplodeEffect", "CannonExplodeEffect", 4},
                        {"MaskOutEffect", "MaskOutEffect", 2}, {"MaskDieEffect", "MaskDieEffect", 2},
                        {"MaskDieEffect1", "MaskDieEffect1", 2}, {"MaskDieEffect2", "MaskDieEffect2", 2},
                        {"UnmergeEffect", "UnmergeEffect", 2}, {"MaskReticle", "HeadMarker", 2},
                        {"CheckpointEffect", "CheckpointEffect", 2},
                        {"TurretTwinkleEffect", "TurretTwinkleEffect", 4}};
  // The three lists run in parallel, so a row adds one entry to each; leaving one out would pair
  // later names with the wrong prefab or count.
  for (const Pool& pool : pools) {
    vfx->prefabs_.push_back(PrefabAt(std::string("Effects\\") + pool.prefab + ".pfb"));
    vfx->quantities_.push_back(pool.copies);
    vfx->names_.push_back(pool.name);
  }
  // Taken from the finished list, so a new row in the table needs no change here.
  vfx->prefabCount_ = static_cast<unsigned int>(vfx->names_.size());
}

// Under the UI Manager, which follows the camera, the bars frame the view; they start just
// outside it, where the handler puts them when they are out.
void CinematicBars(GameObject* ui) {
  // TutorialManager is given this name in barsName_, so the two strings have to match.
  GameObject* bars = Make("Cinematic Bars", {0, 0}, ui, "None", {1, 1}, 47);
  CinematicBarsHandler* b = bars->AddComponent<CinematicBarsHandler>();
  b->upperTargetPercent_ = b->lowerTargetPercent_ = 12.0f;
  b->upperRate_ = b->lowerRate_ = 40.0f;
  for (const char* name : {"Upper Bar", "Lower Bar"}) {
    // A bar 720 high centred at 720 reaches from 360 to 1080, so its lower edge just touches the
    // top of the 720-high view; the other mirrors it. The first letter of the name picks the side.
    const float outside = name[0] == 'U' ? 720.0f : -720.0f;
    GameObject* bar = Make(name, {0, outside}, bars, "None", {1280, 720}, 47);
    Sprite(bar, FindSheet(art::Black, 1, 1), {0, 0, 0, 1});
  }
}

void PausePage(GameObject* ui) {
  // An empty list of lines leaves room for the buttons, whose rows are 90 apart and so keep 20
  // between buttons 70 high.
  GameObject* page = Page(ui, "Pause", "Paused", {}, {560, 460});
  MenuButton(page, "Resume", {0, 60}, "Resume", ResumeGame);
  MenuButton(page, "Restart", {0, -30}, "Restart", Restart);
  MenuButton(page, "Menu", {0, -120}, "Back to menu", BackToMenu);
}

void Hud(GameObject* ui) {
  // Centred: the mask's icon sits left of the bar, the body's right, the charges above its middle
  // (they are placed around x 0), low enough that they stay in view.
  GameObject* hud = Make("HUD", {0, 285}, ui, "None", {600, 60}, 47);
  UserInterface* u = hud->AddComponent<UserInterface>();
  u->enableChargeUI_ = true;
  u->chargeUIPrefab_ = PrefabAt("UI\\ChargeIcon.pfb");
  u->enableHpBar_ = true;
  u->sideCoverTexture_ = TextureAt(TexturePath(art::HudCover));
  u->barFrameTexture_ = TextureAt(TexturePath(art::HudFrame));
  u->hpBarTexture_ = TextureAt(TexturePath(art::HudBar));
  u->enablePlayerIcon_ = true;
  // The order is the index in playerTextures_: base, offence, utility, defence. The mask's list
  // below has no base picture, so the same mode stands one lower there.
  const char* forms[] = {"UI/icon_form_base.dds", "UI/icon_form_offence.dds", "UI/icon_form_utility.dds",
                         "UI/icon_form_defence.dds"};
  for (int i = 0; i < 4; ++i) u->playerTextures_[i] = TextureAt(TexturePath(forms[i]));
  u->enableMaskIcon_ = true;
  const char* modes[] = {"UI/icon_mask_offence.dds", "UI/icon_mask_utility.dds", "UI/icon_mask_defence.dds"};
  for (int i = 0; i < 3; ++i) u->maskTextures_[i] = TextureAt(TexturePath(modes[i]));
  u->cooldownUIPrefab_ = PrefabAt("UI\\CooldownCircle.pfb");
}

// Declared ahead because the menu and cutscene scenes call it before its definition further down.
void Tiles(const std::vector<std::string>& rows, vec2 offset);

// Shows the logo as a cutscene of a single page. Unlike the two story cutscenes it asks for
// automatic page change.
void Opening() {
  author::NewScene("Opening");
  Tiles({}, {0.0f, 0.0f});  // no terrain, a well-formed empty grid
  Backdrop(art::Black, 0, 0, {0.05f, 0.06f, 0.08f, 1});
  Cutscene({{art::Logo, "A game of a body and its mask"}}, true);
  UIManager();
  Music("L_MenuTheme");
  SaveSceneAs("Opening");
}

void TitleMenu() {
  author::NewScene("TitleMenu");
  Tiles({}, {0.0f, 0.0f});  // no terrain, a well-formed empty grid
  Backdrop("Backgrounds/title.dds");
  GameObject* ui = UIManager();
  // Layer 40 draws colliders only: the logo goes just below the pages (44).
  GameObject* logo = Make("Logo", {0, 200}, ui, "None", {560, 200}, 43);
  Sprite(logo, FindSheet(art::Logo, 1, 1));
  // These buttons hang on the UI Manager itself and not on a page, so HidePages leaves them
  // showing.
  MenuButton(ui, "Play", {0, 40}, "Play", GoToLevel);
  MenuButton(ui, "Level Select", {0, -40}, "Level select", GoToLevelSelect);
  MenuButton(ui, "How To Play", {0, -120}, "How to play", HowToPlay);
  // Named Credits Button because HidePages looks up the page by the name Credits; with the same
  // name the search could end at this button and hide it.
  MenuButton(ui, "Credits Button", {0, -200}, "Credits", OpenCredits);
  MenuButton(ui, "Editor", {-420, -300}, "Editor", GoToEditor, "", {220, 60});
  MenuButton(ui, "Quit", {420, -300}, "Quit", OpenAreYouSure, "", {220, 60});
  GameObject* body = Page(ui, "Control Body", "How to play: the body",
                          {"A / D: walk          W or Space: jump",
                           "Shift: the form's action (strike, dash or iron body)",
                           "E: change the body's form",
                           "Shift also closes a dialogue"});
  MenuButton(body, "Next", {200, -200}, "Next", HowToPlay2, "", {220, 60});
  MenuButton(body, "Close", {-200, -200}, "Close", CloseHowToPlay, "", {220, 60});
  GameObject* face = Page(ui, "Control Face", "How to play: the mask",
                          {"The mask flies toward the pointer", "Left mouse: fire",
                           "Right mouse with the mask on the body's head: merge", "Mouse wheel: change the mask's mode"});
  MenuButton(face, "Close", {0, -200}, "Close", CloseHowToPlay, "", {220, 60});
  GameObject* pad = Page(ui, "Control Controller", "How to play: game pad",
                         {"Left stick: walk      A: jump      LB: change form", "Left trigger: the form's action, close a dialogue",
                          "Right stick: steer the mask      Right trigger: fire", "Right shoulder: merge      Start: pause"});
  MenuButton(pad, "Close", {0, -200}, "Close", CloseHowToPlay, "", {220, 60});
  GameObject* credits = Page(ui, "Credits", "Credits",
                             {"Design, code and art: the Tamsel team", "Engine: our own, on SDL2 and OpenGL",
                              "Fonts: Liberation and Roboto", "Thank you for playing"});
  MenuButton(credits, "Close", {0, -200}, "Close", CloseCredits, "", {220, 60});
  // Buttons 220 wide at 140 to either side of the middle leave 60 between Yes and No.
  GameObject* sure = Page(ui, "Are you sure", "Are you sure?", {"Quit the game?"}, {600, 360});
  MenuButton(sure, "Yes", {-140, -80}, "Yes", QuitGame, "", {220, 60});
  MenuButton(sure, "No", {140, -80}, "No", CloseAreYouSure, "", {220, 60});
  HidePages(ui);
  Music("L_MenuTheme");
  SaveSceneAs("TitleMenu");
}

void LevelSelect() {
  author::NewScene("LevelSelect");
  Tiles({}, {0.0f, 0.0f});  // no terrain, a well-formed empty grid
  Backdrop("Backgrounds/title.dds");
  GameObject* ui = UIManager();
  MakeText("Title", {0, 260}, ui, "Select a level", 10, kCream);
  struct Entry {
    const char* caption;
    // Tutorial is scene 4 and carries 1, the forest is scene 6 and carries 3. The gaps at 2 and 9
    // are the cutscenes.
    int value;  // the scene index less three
  };
  // Every level of the scene list, two columns; the cutscenes between them are not chosen.
  const Entry levels[] = {{"Tutorial", 1}, {"The forest", 3}, {"Rootway", 4},    {"The mire", 5},
                          {"Bloom", 6},    {"The hollow", 7}, {"Thorn gate", 8}, {"The Warden", 10}};
  for (size_t i = 0; i < std::size(levels); ++i) {
    // The first four entries fill the left column and the rest the right, with rows at y 140, 55,
    // -30 and -115. Entry 5, The hollow, lands at {200, 55}. A ninth entry would land on the place
    // of entry 4, so more levels need another layout.
    const vec2 at{i < 4 ? -200.0f : 200.0f, 140.0f - 85.0f * static_cast<float>(i % 4)};
    // The value serves twice, in the object's name and as the parameter: The hollow becomes Level
    // 7 with the parameter 7.
    GameObject* button = MenuButton(ui, "Level " + std::to_string(levels[i].value), at, levels[i].caption,
                                    SelectLevel, std::to_string(levels[i].value));
    button->AddComponent<LevelLocker>();
  }
  MenuButton(ui, "Back", {0, -320}, "Back", BackToMenu, "", {220, 60});
  Music("L_MenuTheme");
  SaveSceneAs("LevelSelect");
}

void IntroCutscene() {
  author::NewScene("Intro");
  Tiles({}, {0.0f, 0.0f});  // no terrain, a well-formed empty grid
  Backdrop(art::Black, 0, 0, {0.05f, 0.06f, 0.08f, 1});
  Cutscene({{"Cutscenes/intro1.dds", "The forest has been dreaming for a long time."},
            {"Cutscenes/intro2.dds", "A body woke without a face, and a mask without a body."},
            {"Cutscenes/intro3.dds", "Together they set out to wake the forest."}},
           false);
  UIManager();
  Music("L_CutsceneTheme");
  SaveSceneAs("Intro");
}

// Saved as ForestGate, the name to look for when the file is wanted. It stands between Tutorial
// and Forest in the scene order.
void SecondCutscene() {
  author::NewScene("ForestGate");
  Tiles({}, {0.0f, 0.0f});  // no terrain, a well-formed empty grid
  Backdrop(art::Black, 0, 0, {0.05f, 0.06f, 0.08f, 1});
  Cutscene({{"Cutscenes/gate1.dds", "Beyond the clearing the old forest begins."},
            {"Cutscenes/gate2.dds", "Its keepers do not welcome strangers."}},
           false);
  UIManager();
  Music("L_CutsceneTheme");
  SaveSceneAs("ForestGate");
}

// The player with its mask; in the tutorial the mask rides on the body as its child.
void PlayerAt(vec2 position, bool maskOnBody) {
  GameObject* player = Place("Characters\\Player.pfb", position, nullptr, "Player");
  // The mask starts 60 above the body in both cases and the position is written in scene
  // coordinates. The parent decides whether it is carried along or flies as an object of its own.
  GameObject* mask = Place("Characters\\Mask.pfb", {position.x, position.y + 60}, maskOnBody ? player : nullptr, "Mask");
  if (maskOnBody) mask->AddComponent<TutorialMask>();  // poses with the body it rides on
  // Reticle and shield are placed at the scene root in both cases, under the names of their
  // prefabs. The mask finds the reticle by name, so that one must not be renamed.
  Place("Characters\\MaskReticle.pfb", position, nullptr, "MaskReticle");
  Place("Characters\\MaskShield.pfb", position, nullptr, "MaskShield");
}

// The area is 80 by 300; set at y -120, as in the tutorial, it spans -270 to 30, from just above
// the ground to well over a walker's head. The box admits three kinds of walker, and which of them
// heads for the point is settled by the waypointNames_ lists.
void Waypoint(const std::string& name, vec2 position, unsigned action = WaypointWalk) {
  GameObject* point = Make(name, position, nullptr, "Waypoint", {80, 300}, 0);
  Box(point, {1.0f, 1.0f}, {"Player", "Friend", "Enemy"}, true);
  point->AddComponent<WaypointData>()->action_ = action;
}

GameObject* Dialogue(const std::string& name, const std::string& message, bool hasNext = false,
                     const std::string& next = "") {
  // At 240 high around y -240 the box fills the lowest third of the 720-high view, from -360 to
  // -120.
  GameObject* box = Make(name, {0, -240}, nullptr, "None", {1280, 240}, 46);
  Sprite(box, FindSheet(art::DialogueBox, 1, 1));
  DialogueBox* d = box->AddComponent<DialogueBox>();
  d->message_ = message;
  d->isScreenSpace_ = true;
  d->hasNextPage_ = hasNext;
  d->nextPageName_ = next;
  // The message is given to the box and to the visible text alike. Left aligned, it starts at x
  // -560, 80 in from the edge of the box.
  MakeText("Text", {-560, -200}, box, message, 5, kCream, 0);
  return box;
}

void Hint(const std::string& name, vec2 position, int cell) {
  GameObject* hint = Make(name, position, nullptr, "Hint", {160, 90}, 7);
  // Three times 160 by 90 makes an area of 480 by 270. The Walk Hint at x -300 so reaches from
  // -540 to -60 and already holds the player's start at -400.
  Box(hint, {3.0f, 3.0f}, {"Player"}, true);
  hint->AddComponent<FlashingControls>();
  (void)cell;
  for (const char* child : {"Keyboard", "Controller"}) {
    GameObject* picture = Make(child, position, hint, "None", {250, 140}, 7);
    // Compared as a std::string, since == on the character pointers would compare addresses.
    Sheet sheet = FindSheet(std::string(child) == "Keyboard" ? art::Keys : art::PadKeys, 1, 1, 1);
    Sprite(picture, sheet);
    Animate(picture, sheet, 0.3f);
  }
}

// Rows are given from the top down, so the text looks like the level: the last string is the
// bottom row and starts at offset.y, each row above it 64 higher.
void Tiles(const std::vector<std::string>& rows, vec2 offset) {
  TileRows tiles;
  tiles.rows = rows;
  tiles.offset = offset;
  SetTiles(tiles);
  // The empty grid has been set by now, so a menu or cutscene scene leaves here without an object
  // to draw it.
  if (rows.empty()) return;
  // The terrain draws from this object's render layer: above the backdrops, below the pieces.
  GameObject* drawer = Make("Tilemap", {0, 0}, nullptr, "None", {1, 1}, 5);
  AddComponentByName("class TilemapRenderer", drawer);
}

// Sets out the walk-through from left to right and connects it by name: waypoints, enemies,
// controllers and the dialogue are separate objects, listed as strings in the components that use
// them.
void Tutorial() {
  author::NewScene("Tutorial");
  Scenery(4000.0f);
  Tiles({"..............................................................",
         "..............................................................",
         "..............................................................",
         "...............................................######.........",
         "##############################################################",
         "##############################################################"},
        {-640.0f, -400.0f});
  // Ground top at y = -400 + 2 * 64 = -272.
  PlayerAt({-400, -210}, true);
  GameObject* friendObject = Place("Characters\\FriendlyWalker.pfb", {480, -210}, nullptr, "Friend");
  FriendAI* friendAI = friendObject->GetComponent<FriendAI>();
  // Both names have to match the two Friend waypoints made just below.
  friendAI->waypointNames_ = {"Friend Meeting", "Friend Onward"};
  Waypoint("Friend Meeting", {480, -120}, WaypointStop);
  Waypoint("Friend Onward", {2600, -120}, WaypointStop);
  Waypoint("Meeting", {380, -120});
  Waypoint("Onward", {1300, -120});
  // With i = 0 the walker waits at x 1900 and has its points at 1500 and 1450; with i = 1 the
  // spire waits at 2300 and has 1700 and 1650. The strike point lies 50 past the walk point as
  // seen by an enemy coming from the right.
  for (int i = 0; i < 2; ++i) {
    const std::string name = i == 0 ? "Tutorial Walker" : "Tutorial Spire";
    // At y -210 an enemy 120 high has its lower edge at -270, 2 above the ground.
    Place(i == 0 ? "Enemies\\WalkingEnemy.pfb" : "Enemies\\SpireEnemy.pfb", {1900.0f + 400.0f * i, -210}, nullptr, name);
    const std::string base = "Enemy " + std::to_string(i + 1);
    Waypoint(base + " Walk", {1500.0f + 200.0f * i, -120});
    Waypoint(base + " Strike", {1450.0f + 200.0f * i, -120}, WaypointAttack);
    // The controller is an object apart from its enemy. It holds the enemy's name, and the
    // Tutorial Manager holds the controller's.
    GameObject* controller = Make(base + " Controller", {0, 0}, nullptr, "None", {1, 1}, 0);
    TutorialEnemyController* c = controller->AddComponent<TutorialEnemyController>();
    c->enemyName_ = name;
    c->waypointNames_ = {base + " Walk", base + " Strike"};
  }
  Dialogue("Talk 1", "Friend: You are awake at last! Walk with A and D, jump with Space.\nYour mask flies "
                     "to the pointer; the left mouse button fires. Shift closes this.");
  GameObject* manager = Make("Tutorial Manager", {0, 0}, nullptr, "None", {1, 1}, 0);
  TutorialManager* t = manager->AddComponent<TutorialManager>();
  t->friendName_ = "Friend";
  t->waypointNames_ = {"Meeting", "Onward"};
  t->dialogueNames_ = {"Talk 1"};
  t->controllerNames_ = {"Enemy 1 Controller", "Enemy 2 Controller"};
  // The bars are made further down in this function, so the name points to an object that does not
  // exist yet at this moment.
  t->barsName_ = "Cinematic Bars";
  t->friendTalkTime_ = 3.0f;
  t->friendHeadstartTime_ = 1.0f;
  t->endDelayTime_ = 1.5f;
  Hint("Walk Hint", {-300, -120}, 0);
  Hint("Jump Hint", {200, -120}, 1);
  Hint("Mask Hint", {900, -120}, 2);
  Hint("Merge Hint", {1200, -120}, 3);
  // A checkpoint is 140 high, so -272 + 70 = -202 stands it on the ground.
  Place("LevelObjects\\Checkpoint.pfb", {-450, -202}, nullptr, "Start Checkpoint");
  AddComponentByName("class TutorialCheckpoint", Make("Tutorial Checkpoint", {1300, -150}, nullptr, "Checkpoint", {90, 300}, 0));
  // Adding the component by name gave no object to hold on to, so it is found again by its name,
  // which must therefore be unique in the scene. It gets no sprite and works as an area without a
  // picture.
  Box(GameObject::Find("Tutorial Checkpoint"), {1.0f, 1.0f}, {"Player"}, true);
  Pools();
  GameObject* ui = UIManager();
  PausePage(ui);
  // Pause is the one page in this scene. The HUD, bars and fade are added afterwards and stay
  // visible.
  HidePages(ui);
  Hud(ui);
  CinematicBars(ui);
  Fade(ui);
  CameraAt({-200, 0});
  Music("L_ForestTheme");
  SaveSceneAs("Tutorial");
}

// Runs from x -640 to -640 + 100 * 64 = 5760, with the exit near the right end at 5500. Blocks in
// the fourth row stand directly on the ground, from -272 to -208; the rows over it begin at -208
// and -144. Pieces on the ground are placed by half their height above -272.
void FirstLevel() {
  author::NewScene("Forest");
  Scenery(6000.0f);
  // 100 columns of 64 px from x = -640; ground top at y = -272, ledges to jump on above it.
  Tiles({"....................................................................................................",
         "..........................................####.....................................................",
         ".............................####.................................######...........................",
         "....................####................................######.....................................",
         "####################################################################################################",
         "####################################################################################################"},
        {-640.0f, -400.0f});
  PlayerAt({-450, -200}, false);
  Place("LevelObjects\\Checkpoint.pfb", {-500, -202}, nullptr, "Checkpoint 1");
  Place("LevelObjects\\Checkpoint.pfb", {2300, -202}, nullptr, "Checkpoint 2");
  Place("LevelObjects\\Hazards\\Spikes.pfb", {2700, -248}, nullptr, "Spikes 1");
  Place("Enemies\\WalkingEnemy.pfb", {900, -210}, nullptr, "Walker 1");
  Place("Enemies\\WalkingEnemy.pfb", {3000, -210}, nullptr, "Walker 2");
  Place("Enemies\\SpireEnemy.pfb", {1600, -210}, nullptr, "Spire 1");
  Place("Enemies\\SpireEnemy.pfb", {4400, -210}, nullptr, "Spire 2");
  // At 80 high, -272 + 40 = -232 rests the switch on the ground; the exit, 200 high, stands at
  // -172 by the same sum.
  GameObject* lever = Place("LevelObjects\\Switch.pfb", {3500, -232}, nullptr, "Gate Switch");
  lever->GetComponent<Switch>()->targetNames_ = {"Gate"};
  GameObject* gate = Place("LevelObjects\\LogDoor.pfb", {3800, -144}, nullptr, "Gate");
  // The log is 256 high, so at -144 it stands on the ground. At 120 its lower end is at -8, which
  // leaves 264 free below it for a body 110 high.
  gate->GetComponent<TriggeredMovingPlatform>()->nextPos_ = {3800, 120};  // the log rises out of the way
  // Assignment replaces the list set above and does not add to it, so Gate has to be named again.
  // The one switch then drives both the gate and the lift.
  lever->GetComponent<Switch>()->targetNames_ = {"Gate", "Lift"};
  GameObject* platform = Place("LevelObjects\\MovingPlatform.pfb", {4300, -60}, nullptr, "Lift");
  // The lift travels 260 upward, from -60 to 200, in the 2.5 s set on its prefab, about 104 units
  // a second.
  platform->GetComponent<TriggeredMovingPlatform>()->nextPos_ = {4300, 200};
  Place("LevelObjects\\LevelExit.pfb", {5500, -172}, nullptr, "Exit");
  // The centres come out at x 640, 2640 and 4640. With a width of 2000 one area ends where the
  // next begins, at 1640 and 3640, so changing the step means changing the scale below as well.
  for (int i = 0; i < 3; ++i) {
    GameObject* area = Place("Camera\\CameraArea.pfb", {-640.0f + 1280.0f + 2000.0f * i, 0}, nullptr,
                             "Camera Area " + std::to_string(i + 1));
    area->transform.SetScale(2000.0f, 1400.0f);
  }
  Pools();
  GameObject* ui = UIManager();
  PausePage(ui);
  // Has to be made before HidePages and under this exact name, or the player would start the level
  // looking at it.
  GameObject* win = Page(ui, "Win Screen", "The forest is awake", {"You reached the end of the first part."}, {760, 420});
  MenuButton(win, "Menu", {0, -100}, "Back to menu", BackToMenu);
  HidePages(ui);
  Hud(ui);
  Fade(ui);
  CameraAt({-200, 0});
  Music("L_ForestTheme");
  SaveSceneAs("Forest");
}

}  // namespace

// The order is that of the scene indexes 0 to 6, from which the LevelSelect values are derived. A
// scene put in between would move the later indexes, and those values with them.
void BuildScenes() {
  Opening();
  TitleMenu();
  LevelSelect();
  IntroCutscene();
  Tutorial();
  SecondCutscene();
  FirstLevel();
}

}  // namespace partone
