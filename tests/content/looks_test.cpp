// How pieces look in the running game: the worn mask on the face, the aim bracket only on a head
// in reach, the credits pictures inside their frame, no grey frame when a level opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "components/animator.h"
#include "components/fontrenderer.h"
#include "components/renderer.h"
#include "graphics/renderlayer.h"
#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/levelobjects/poison.h"
#include "gamefiles/characters/maskreticle.h"
#include "gamefiles/story/creditscutscenepage.h"
#include "gamefiles/story/dialoguebox.h"
#include "gamefiles/story/npc.h"
#include "gamefiles/characters/cameraobject.h"
#include "graphics/fontatlas.h"
#include "ui/cinematicbarshandler.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "system/programstate.h"
#include "system/shell/levelstate.h"

namespace {

using scenelookup::Part;
using scenelookup::Where;

constexpr int kTutorial = 4, kForest = 6, kBeforeTheBoss = 12, kCredits = 14;
// The centre of the body's blank face in its idle frames, in world units from the body's centre
// (the sheet's 128 px cell drawn 110 units wide), facing right.
const vec2 kFaceOffset{7.25f, 12.25f};

class Looks : public testing::Test {
 protected:
  void SetUp() override { gamerun::Reset(); }
  void TearDown() override { gamerun::Cleanup(); }
};

// The offset of `object` from the player's body, mirrored when the body faces left.
vec2 OffsetFromBody(const GameObject* object, const GameObject* body) {
  const float facing = body->transform.globalScale.x < 0.0f ? -1.0f : 1.0f;
  return vec2{(object->transform.globalPosition.x - body->transform.globalPosition.x) * facing,
              object->transform.globalPosition.y - body->transform.globalPosition.y};
}

float Distance(vec2 a, vec2 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

// The mask merged back on the body sits on its face, in the first level through the real loop
// and by the head every level with a body carries.
TEST_F(Looks, TheWornMaskSitsOnTheFace) {
  gamerun::msPerFrame = 50;
  gamerun::LoadSceneAt(kForest);
  bool merged = false;
  vec2 worn{0.0f, 0.0f};
  std::vector<std::string> misplacedHeads;
  gamerun::everyFrame = [&] {
    if (currentSceneIndex != kForest || currentState != Level || gamerun::frame < 10) return;
    if (!merged) {
      merged = gamerun::MergeMaskStep();
      if (gamerun::frame > 160) gamerun::PushQuit();
      return;
    }
    worn = OffsetFromBody(GameObject::Find("Mask"), GameObject::Find("Player"));
    for (const std::string& path : sceneList) {
      Scene* scene = ImportScene(path);
      if (scene == nullptr || scene->root == nullptr) continue;
      Transform* body = scene->root->transform.FindByName("Player");
      Transform* head = body ? body->FindByName("Head") : nullptr;
      if (head != nullptr && Distance(OffsetFromBody(head->owner, body->owner), kFaceOffset) > 1.0f)
        misplacedHeads.push_back(path);
      delete scene;
    }
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  ASSERT_TRUE(merged);
  EXPECT_LT(Distance(worn, kFaceOffset), 4.0f) << "worn at " << worn.x << ", " << worn.y;
  EXPECT_TRUE(misplacedHeads.empty()) << misplacedHeads.front() << " puts the head off the face";
}

// The aim bracket shows on a living head the flying mask reaches and is hidden (never left at the
// spawn) once the body walks away from a mask that stays behind.
TEST_F(Looks, TheAimBracketShowsOnlyOnAHeadInReach) {
  gamerun::msPerFrame = 50;
  gamerun::LoadSceneAt(kForest);
  bool shownOnHead = false, shownAway = false, walkedAway = false;
  gamerun::everyFrame = [&] {
    if (currentSceneIndex != kForest || currentState != Level || gamerun::frame < 10) return;
    MaskReticle* reticle = Part<MaskReticle>("MaskReticle");
    Mask* mask = Part<Mask>("Mask");
    GameObject* head = GameObject::Find("Head");
    if (!reticle || !reticle->image_ || !mask || !head) return;
    const bool shown = reticle->image_->enabled && reticle->image_->colour_.w > 0.01f;
    const vec2 bracket = reticle->image_->transform->globalPosition;
    const bool nearHead = Distance(mask->transform->globalPosition, head->transform.globalPosition) < 40.0f;
    if (gamerun::frame < 40) {
      // The pointer on the head: the mask flies there (no merge: the button is never pressed).
      const SDL_Point p = scenelookup::ScreenOf(head->transform.globalPosition);
      if (gamerun::frame % 4 == 0) gamerun::PushMouse(p.x, p.y, false, false);
      if (shown && nearHead && Distance(bracket, head->transform.globalPosition) < 10.0f) shownOnHead = true;
      return;
    }
    // The pointer to the top-left corner and the body walking right: nothing in reach.
    if (gamerun::frame == 40) gamerun::PushMouse(4, 4, false, false);
    if (gamerun::frame == 44) gamerun::PushKey(SDLK_d, true);
    if (gamerun::frame == 70) gamerun::PushKey(SDLK_d, false);
    if (gamerun::frame > 76) {
      walkedAway = Distance(mask->transform->globalPosition, head->transform.globalPosition) > 300.0f;
      if (shown) shownAway = true;
    }
    if (gamerun::frame > 90) gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_TRUE(shownOnHead);
  ASSERT_TRUE(walkedAway);
  EXPECT_FALSE(shownAway);
}

// While the credits roll, the pictures keep their place inside the frame; the credits block rises.
// A cutscene is clicked through with the menu arrow; the aiming cross belongs to the levels.
TEST_F(Looks, CutscenesShowTheMenuArrowAndLevelsTheAimingCross) {
  const struct {
    int scene;
    bool arrow;
  } cases[] = {{3, true}, {5, true}, {kBeforeTheBoss, true}, {kCredits, true}, {kTutorial, false}, {kForest, false}};
  for (const auto& c : cases) {
    gamerun::Reset();
    gamerun::LoadSceneAt(c.scene);
    bool seen = false, arrowShown = false, crossShown = false;
    gamerun::everyFrame = [&] {
      if (currentSceneIndex != c.scene || currentState != Level || gamerun::frame < 12 || !cursorRoot) return;
      if (const Transform* menu = cursorRoot->transform.FindByName("Menu")) arrowShown = menu->owner->isActive;
      if (const Transform* level = cursorRoot->transform.FindByName("Level")) crossShown = level->owner->isActive;
      seen = true;
      gamerun::PushQuit();
    };
    EXPECT_EQ(gamerun::Run(), 0);
    EXPECT_TRUE(seen) << c.scene;
    EXPECT_EQ(arrowShown, c.arrow) << c.scene;
    EXPECT_EQ(crossShown, !c.arrow) << c.scene;
  }
}

TEST_F(Looks, TheCreditsPicturesStayInsideTheirFrame) {
  gamerun::msPerFrame = 50;
  gamerun::LoadSceneAt(kCredits);
  float furthestOut = 0.0f, rise = 0.0f, startY = 0.0f;
  bool started = false;
  gamerun::everyFrame = [&] {
    if (currentSceneIndex != kCredits || currentState != Level || gamerun::frame < 8) return;
    CreditsCutscenePage* page = Part<CreditsCutscenePage>("Credits Page");
    GameObject* frame = GameObject::Find("Frame");
    GameObject* scroller = GameObject::Find("Scrolling Stuff");
    if (!page || !frame || !scroller) return;
    if (!started) {
      // Straight to the roll, as after the pictures' cross-fade.
      started = true;
      page->running_ = true;
      page->crossFading_ = false;
      page->scrolling_ = true;
      page->waitTimer_ = page->waitTime_;
      startY = scroller->transform.globalPosition.y;
    }
    const vec2 box = frame->transform.globalPosition, size = frame->transform.globalScale;
    for (const char* name : {"Image", "Image2", "Image3"}) {
      GameObject* picture = GameObject::Find(name);
      if (!picture) continue;
      const vec2 at = picture->transform.globalPosition, half = picture->transform.globalScale * 0.5f;
      const float outX = std::fabs(at.x - box.x) + half.x - size.x * 0.5f;
      const float outY = std::fabs(at.y - box.y) + half.y - size.y * 0.5f;
      furthestOut = std::max({furthestOut, outX, outY});
    }
    rise = scroller->transform.globalPosition.y - startY;
    if (gamerun::frame > 120) gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_GT(rise, 100.0f);
  EXPECT_LE(furthestOut, 0.0f) << "a picture leaves its frame by " << furthestOut;
}

// Mid grey (the old clear colour) in the picture, sampled.
double GreyShare() {
  return gamerun::ShareOfPicture({8, 8, 1920, 1080}, 16, 16, [](const unsigned char* pixel) {
    return std::abs(pixel[0] - 128) <= 8 && std::abs(pixel[1] - 128) <= 8 && std::abs(pixel[2] - 128) <= 8;
  });
}

// No grey frame: neither the first pictures of the program nor those of BeforeTheBoss as it
// opens show the clear colour as grey; they show the scene or black.
TEST_F(Looks, NoGreyFrameWhenALevelOpens) {
  gamerun::msPerFrame = 50;
  double greyest = 0.0;
  int greyestFrame = 0, loadedAt = 0;
  gamerun::LoadSceneAt(kCredits);
  gamerun::script[20] = [] {
    pendingSceneIndex = kBeforeTheBoss;
    nextState = Restart;
  };
  gamerun::everyFrame = [&] {
    if (gamerun::frame > 1) {
      const double grey = GreyShare();
      if (grey > greyest) {
        greyest = grey;
        greyestFrame = gamerun::frame;
      }
    }
    if (loadedAt == 0 && currentSceneIndex == kBeforeTheBoss) loadedAt = gamerun::frame;
    if (loadedAt != 0 && gamerun::frame > loadedAt + 12) gamerun::PushQuit();
    if (gamerun::frame > 200) gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_NE(loadedAt, 0);
  EXPECT_LT(greyest, 0.05) << "frame " << greyestFrame << " is grey";
}

// With the cinematic bars in, the upper bar hides the whole HUD (no frame or icons over it); once
// the friend talks, the dialogue box draws whole just below that bar, neither cutting the other.
TEST_F(Looks, TheCinematicBarsCoverTheHudAndNotTheDialogue) {
  gamerun::msPerFrame = 50;
  gamerun::LoadSceneAt(kTutorial);
  double hudOverUpperBar = 1.0, talkOverUpperBar = 1.0, dialogueUnderUpperBar = 0.0;
  // Screen rows from the bottom: the upper bar's band right of the pointer's corner, and a band
  // of the box below it.
  const gamerun::ScreenArea upperBar{120, 1080 - 110, 1800, 1080 - 10};
  const gamerun::ScreenArea belowTheBar{100, 1080 - 400, 1820, 1080 - 160};
  const auto notBlack = [](const unsigned char* pixel) { return pixel[0] > 12 || pixel[1] > 12 || pixel[2] > 12; };
  gamerun::everyFrame = [&] {
    if (currentSceneIndex != kTutorial || currentState != Level) return;
    if (gamerun::frame == 20) {
      if (auto* bars = Part<CinematicBarsHandler>("Cinematic Bars")) bars->mode_ = BarsMoveIn;
    }
    if (gamerun::frame == 60) {
      hudOverUpperBar = gamerun::ShareOfPicture(upperBar, 4, 4, notBlack);
      if (auto* talk = Part<DialogueBox>("Talk 1")) talk->Trigger();
    }
    if (gamerun::frame == 70) {
      gamerun::SaveShot("bars");
      talkOverUpperBar = gamerun::ShareOfPicture(upperBar, 4, 4, notBlack);
      dialogueUnderUpperBar = gamerun::ShareOfPicture(belowTheBar, 4, 4, notBlack);
      gamerun::PushQuit();
    }
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_LT(hudOverUpperBar, 0.01);
  EXPECT_LT(talkOverUpperBar, 0.01);
  EXPECT_GT(dialogueUnderUpperBar, 0.9);
}


// Clouds over the fog's box: a bright green well above the red and blue of what lies behind.
double PoisonGreenShare(const GameObject* fog) {
  const vec2 at = fog->transform.globalPosition, half = fog->transform.globalScale * 0.5f;
  const SDL_Point low = scenelookup::ScreenOf(vec2{at.x - half.x, at.y - half.y});
  const SDL_Point high = scenelookup::ScreenOf(vec2{at.x + half.x, at.y + half.y});
  const int left = std::clamp(low.x, 0, 1919), right = std::clamp(high.x, 1, 1920);
  const int fromRow = std::clamp(1080 - low.y, 0, 1079), toRow = std::clamp(1080 - high.y, 1, 1080);
  if (right <= left || toRow <= fromRow) return 0.0;
  return gamerun::ShareOfPicture({left, fromRow, right, toRow}, 6, 6, [](const unsigned char* pixel) {
    return pixel[1] - std::max(pixel[0], pixel[2]) > 40;
  });
}

// The poison fog is seen before it hurts: when it first touches the body standing in it, its box
// on the screen already shows the clouds, and they stay while it hurts.
TEST_F(Looks, ThePoisonFogShowsBeforeItHurts) {
  struct Fog {
    int scene;
    const char* name;
  };
  for (const Fog& fog : {Fog{8, "Mire Fog 1"}, Fog{8, "Mire Fog 2"}, Fog{11, "Thorn Fog"}}) {
    SCOPED_TRACE(fog.name);
    gamerun::Reset();
    gamerun::msPerFrame = 17;
    gamerun::LoadSceneAt(fog.scene);
    double before = 1.0, atFirstHurt = -1.0, leastWhileHurting = 1.0;
    int triggeredAt = 0;
    gamerun::everyFrame = [&] {
      if (currentSceneIndex != fog.scene || currentState != Level) return;
      GameObject* body = GameObject::Find("Player");
      GameObject* area = GameObject::Find(fog.name);
      Poison* poison = area ? area->GetComponent<Poison>() : nullptr;
      if (!body || !poison) return gamerun::PushQuit();
      if (gamerun::frame == 20) {
        const vec2 at = area->transform.globalPosition;
        body->transform.SetPosition(at.x, at.y - 20.0f);
        // The camera follows the body and the mask: the worn mask goes along.
        if (GameObject* mask = GameObject::Find("Mask")) mask->transform.SetPosition(at.x, at.y - 20.0f);
      }
      if (gamerun::frame == 150) {
        before = PoisonGreenShare(area);
        poison->Trigger();
        triggeredAt = gamerun::frame;
      }
      if (triggeredAt != 0 && gamerun::frame > triggeredAt + 1 && area->isActive) {
        const bool hurting = !poison->hits_.objects.empty();
        const double green = PoisonGreenShare(area);
        if (hurting && atFirstHurt < 0.0) atFirstHurt = green;
        if (hurting) leastWhileHurting = std::min(leastWhileHurting, green);
      }
      if (triggeredAt != 0 && gamerun::frame == triggeredAt + 40) gamerun::SaveShot(std::string("fog ") + fog.name);
      if (triggeredAt != 0 && !area->isActive) gamerun::PushQuit();
      if (gamerun::frame > 600) gamerun::PushQuit();
    };
    EXPECT_EQ(gamerun::Run(), 0);
    ASSERT_GE(atFirstHurt, 0.0) << "the fog never hurt the body standing in it";
    EXPECT_GT(atFirstHurt - before, 0.15) << "green share " << before << " before, " << atFirstHurt << " at the first hurt";
    EXPECT_GT(leastWhileHurting - before, 0.15) << "the fog hurt while its clouds were faint";
    gamerun::Cleanup();
  }
}


// Whether `object` is `ancestor` or lies under it.
bool Under(const GameObject* object, const GameObject* ancestor) {
  for (const Transform* at = object ? &object->transform : nullptr; at != nullptr; at = at->parent)
    if (at->owner == ancestor) return true;
  return false;
}

// The layers the drawn pieces of `page` lie in, as the render layers hold them.
std::pair<int, int> LayersOf(const GameObject* page) {
  int least = 1 << 30, most = -(1 << 30);
  for (const RenderLayer& layer : RenderLayers)
    for (const GameObject* object : layer.objects)
      if (layer.id != kColliderLayer && layer.id != kEditorPickingLayer && Under(object, page)) {
        least = std::min(least, layer.id);
        most = std::max(most, layer.id);
      }
  return {least, most};
}

// In every level the pause page, opened with Escape, and the win page draw above every piece of
// the HUD (its frame, fill, icons, charges and cooldown circles).
TEST_F(Looks, ThePausePageDrawsAboveTheHud) {
  for (int level : {kTutorial, 6, 7, 8, 9, 10, 11, 13}) {
    SCOPED_TRACE("scene " + std::to_string(level));
    gamerun::Reset();
    gamerun::msPerFrame = 50;
    gamerun::LoadSceneAt(level);
    bool paused = false;
    std::pair<int, int> hud{0, 0}, pause{0, 0}, win{0, 0};
    gamerun::everyFrame = [&] {
      if (currentSceneIndex != level || currentState != Level) return;
      if (gamerun::frame == 30) gamerun::PushKey(SDLK_ESCAPE, true);
      if (gamerun::frame == 32) gamerun::PushKey(SDLK_ESCAPE, false);
      if (gamerun::frame < 40) return;
      GameObject* page = GameObject::Find("Pause");
      paused = page && page->isActive;
      hud = LayersOf(GameObject::Find("HUD"));
      pause = LayersOf(page);
      if (GameObject* winPage = GameObject::Find("Win Screen")) win = LayersOf(winPage);
      gamerun::PushQuit();
    };
    EXPECT_EQ(gamerun::Run(), 0);
    EXPECT_TRUE(paused);
    EXPECT_LT(hud.second, pause.first) << "HUD up to layer " << hud.second << ", pause page from " << pause.first;
    if (level != kTutorial) EXPECT_LT(hud.second, win.first) << "HUD up to layer " << hud.second << ", win page from " << win.first;
    gamerun::Cleanup();
  }
}


// The pause page's panel is opaque: down its plain face, beside the buttons, one even colour,
// with no bar where the level under it changes or the panel's lower shade begins.
TEST_F(Looks, ThePausePanelsFaceIsEvenAndOpaque) {
  gamerun::msPerFrame = 50;
  gamerun::LoadSceneAt(kForest);
  bool paused = false;
  int widest = 0;
  gamerun::everyFrame = [&] {
    if (currentSceneIndex != kForest || currentState != Level) return;
    if (gamerun::frame == 30) gamerun::PushKey(SDLK_ESCAPE, true);
    if (gamerun::frame == 32) gamerun::PushKey(SDLK_ESCAPE, false);
    if (gamerun::frame < 40) return;
    GameObject* page = GameObject::Find("Pause");
    Transform* panel = page ? page->transform.FindByName("Panel") : nullptr;
    paused = page && page->isActive && panel;
    if (paused) {
      const float x = panel->globalPosition.x - panel->globalScale.x * 0.35f;
      const float top = panel->globalPosition.y + panel->globalScale.y * 0.5f;
      int least[3] = {255, 255, 255}, most[3] = {0, 0, 0};
      for (float share = 0.3f; share <= 0.85f; share += 0.05f) {
        const SDL_Point at = gamerun::ScreenOfWorld(x, top - panel->globalScale.y * share);
        const programrun::Rgb pixel = gamerun::PictureAt(at.x, at.y);
        const int channels[3] = {pixel.r, pixel.g, pixel.b};
        for (int c = 0; c < 3; ++c) {
          least[c] = std::min(least[c], channels[c]);
          most[c] = std::max(most[c], channels[c]);
        }
      }
      widest = (most[0] - least[0]) + (most[1] - least[1]) + (most[2] - least[2]);
    }
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_TRUE(paused);
  EXPECT_LT(widest, 5);
}

// On the pause page, grown for its Options button, "Paused" sits in the middle of the panel's
// header band (panel_small: from 10 to 80 of its 340 px), not above it.
TEST_F(Looks, PausedSitsInThePanelsHeader) {
  gamerun::msPerFrame = 50;
  gamerun::LoadSceneAt(kForest);
  int textTop = -1, textBottom = -1;
  float bandTop = 0.0f, bandLine = 0.0f;
  gamerun::everyFrame = [&] {
    if (currentSceneIndex != kForest || currentState != Level) return;
    if (gamerun::frame == 30) gamerun::PushKey(SDLK_ESCAPE, true);
    if (gamerun::frame == 32) gamerun::PushKey(SDLK_ESCAPE, false);
    if (gamerun::frame < 44) return;
    GameObject* panel = GameObject::Find("Panel");
    if (panel == nullptr || !panel->isActive) return gamerun::PushQuit();
    const vec2 at = panel->transform.globalPosition, size = panel->transform.globalScale;
    const float top = at.y + size.y * 0.5f;
    const SDL_Point faceTop = scenelookup::ScreenOf(vec2{at.x, top - size.y * 10.0f / 340.0f});
    const SDL_Point line = scenelookup::ScreenOf(vec2{at.x, top - size.y * 80.0f / 340.0f});
    bandTop = static_cast<float>(faceTop.y);
    bandLine = static_cast<float>(line.y);
    // Cream text pixels in the middle of the panel, from well above the face to above the buttons.
    for (int y = faceTop.y - 60; y < line.y + 30; y += 2)
      for (int x = faceTop.x - 150; x < faceTop.x + 150; x += 3) {
        const programrun::Rgb pixel = gamerun::PictureAt(x, y);
        if (pixel.r > 220 && pixel.g > 200 && pixel.b > 170) {
          if (textTop < 0) textTop = y;
          textBottom = y;
        }
      }
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  ASSERT_GE(textTop, 0) << "no caption seen";
  EXPECT_GT(textTop, bandTop) << "the caption reaches above the header";
  EXPECT_LT(textBottom, bandLine) << "the caption reaches below the header line";
  EXPECT_NEAR((textTop + textBottom) * 0.5f, (bandTop + bandLine) * 0.5f, 12.0f);
}


// The picture in a band of screen rows, every 4th pixel.
std::vector<programrun::Rgb> BandOfPicture(int fromRow, int toRow) {
  std::vector<programrun::Rgb> band;
  for (int y = fromRow; y < toRow; y += 4)
    for (int x = 0; x < 1920; x += 4) band.push_back(gamerun::PictureAt(x, y));
  return band;
}

// With the tutorial's bars in, no part of the HUD shows under the upper bar either: the band
// under it looks the same as with the HUD switched off.
TEST_F(Looks, NoPartOfTheHudShowsUnderTheCinematicBars) {
  gamerun::msPerFrame = 50;
  gamerun::LoadSceneAt(kTutorial);
  std::vector<programrun::Rgb> withHud, withoutHud;
  int barBottom = 0;
  gamerun::everyFrame = [&] {
    if (currentSceneIndex != kTutorial || currentState != Level) return;
    auto* bars = Part<CinematicBarsHandler>("Cinematic Bars");
    GameObject* hud = GameObject::Find("HUD");
    if (!bars || !bars->upperBar_ || !hud) return gamerun::PushQuit();
    if (gamerun::frame == 20) bars->mode_ = BarsMoveIn;
    if (gamerun::frame == 60) {
      const Transform& bar = bars->upperBar_->transform;
      barBottom = scenelookup::ScreenOf(vec2{0.0f, bar.globalPosition.y - bar.globalScale.y * 0.5f}).y;
      withHud = BandOfPicture(barBottom + 2, barBottom + 120);
      hud->SetActive(false, true);
    }
    if (gamerun::frame == 63) {
      withoutHud = BandOfPicture(barBottom + 2, barBottom + 120);
      gamerun::PushQuit();
    }
  };
  EXPECT_EQ(gamerun::Run(), 0);
  ASSERT_GT(barBottom, 40) << "the upper bar did not come in";
  ASSERT_EQ(withHud.size(), withoutHud.size());
  size_t differing = 0;
  for (size_t i = 0; i < withHud.size(); ++i) {
    const programrun::Rgb a = withHud[i], b = withoutHud[i];
    if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40) ++differing;
  }
  EXPECT_LT(static_cast<double>(differing) / withHud.size(), 0.003) << differing << " pixels of the HUD under the bar";
}


// The picture over a world box and a margin round it (the highlight's glow), every 3rd pixel.
std::vector<programrun::Rgb> BoxOfPicture(vec2 centre, vec2 size) {
  const SDL_Point low = gamerun::ScreenOfWorld(centre.x - size.x * 0.5f - 8.0f, centre.y - size.y * 0.5f - 8.0f);
  const SDL_Point high = gamerun::ScreenOfWorld(centre.x + size.x * 0.5f + 8.0f, centre.y + size.y * 0.5f + 8.0f);
  std::vector<programrun::Rgb> box;
  for (int y = high.y; y < low.y; y += 3)
    for (int x = low.x; x < high.x; x += 3) box.push_back(gamerun::PictureAt(x, y));
  return box;
}

double ShareChanged(const std::vector<programrun::Rgb>& a, const std::vector<programrun::Rgb>& b) {
  if (a.empty() || a.size() != b.size()) return 0.0;
  size_t changed = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 60) ++changed;
  return static_cast<double>(changed) / a.size();
}

// On level select with only the tutorial reached, the arrow keys move the selection onto a
// locked level's button: it shows where the selection is, as a selected open button does, and
// Enter there still opens nothing.
TEST_F(Looks, ASelectedLockedLevelButtonShowsTheSelection) {
  constexpr int kLevelSelect = 2;
  gamerun::msPerFrame = 50;
  gamerun::LoadSceneAt(kLevelSelect);
  std::vector<programrun::Rgb> tutorialIdle, tutorialSelected, lockedIdle, lockedSelected;
  vec2 tutorial{0.0f, 0.0f}, locked{0.0f, 0.0f}, size{0.0f, 0.0f};
  int sceneAfterEnter = -1;
  gamerun::everyFrame = [&] {
    if (currentSceneIndex != kLevelSelect || currentState != Level) return;
    const int f = gamerun::frame;
    if (f == 20) {
      GameObject* first = GameObject::Find("Level 1");  // the tutorial, reached
      GameObject* bloom = GameObject::Find("Level 6");  // Bloom, to its right: locked
      if (!first || !bloom) return gamerun::PushQuit();
      tutorial = first->transform.globalPosition;
      locked = bloom->transform.globalPosition;
      size = bloom->transform.globalScale;
      tutorialIdle = BoxOfPicture(tutorial, size);
      lockedIdle = BoxOfPicture(locked, size);
      gamerun::PushKey(SDLK_RIGHT, true);  // the first arrow selects the default button
    }
    if (f == 21) gamerun::PushKey(SDLK_RIGHT, false);
    if (f == 24) tutorialSelected = BoxOfPicture(tutorial, size);
    if (f == 25) gamerun::PushKey(SDLK_RIGHT, true);
    if (f == 26) gamerun::PushKey(SDLK_RIGHT, false);
    if (f == 29) lockedSelected = BoxOfPicture(locked, size);
    if (f == 30) gamerun::PushKey(SDLK_RETURN, true);
    if (f == 31) gamerun::PushKey(SDLK_RETURN, false);
    if (f == 45) {
      sceneAfterEnter = currentSceneIndex;
      gamerun::SaveShot("locked selected");
      gamerun::PushQuit();
    }
  };
  EXPECT_EQ(gamerun::Run(), 0);
  const double open = ShareChanged(tutorialIdle, tutorialSelected);
  const double closed = ShareChanged(lockedIdle, lockedSelected);
  EXPECT_GT(open, 0.1) << "the open button's selection does not show";
  EXPECT_GT(closed, 0.1) << "the locked button's selection changes " << closed << " of its picture";
  EXPECT_EQ(sceneAfterEnter, kLevelSelect);
}


// Through the whole roll, a credits line shows only over the picture: none over the page's own
// text under the frame, the hint or the Menu button.
TEST_F(Looks, TheRollingCreditsShowOnlyOverThePicture) {
  gamerun::msPerFrame = 100;
  gamerun::LoadSceneAt(kCredits);
  float furthestShownOut = -1.0f;
  std::string furthestLine;
  bool started = false, ended = false;
  gamerun::everyFrame = [&] {
    if (currentSceneIndex != kCredits || currentState != Level || gamerun::frame < 8) return;
    CreditsCutscenePage* page = Part<CreditsCutscenePage>("Credits Page");
    GameObject* picture = GameObject::Find("Image");
    GameObject* scroller = GameObject::Find("Scrolling Stuff");
    if (!page || !picture || !scroller) return gamerun::PushQuit();
    if (!started) {
      started = true;
      page->running_ = true;
      page->crossFading_ = false;
      page->scrolling_ = true;
      page->waitTimer_ = page->waitTime_;
    }
    const float middle = picture->transform.globalPosition.y, half = picture->transform.globalScale.y * 0.5f;
    std::vector<Transform*> pending(scroller->transform.children.begin(), scroller->transform.children.end());
    while (!pending.empty()) {
      Transform* line = pending.back();
      pending.pop_back();
      pending.insert(pending.end(), line->children.begin(), line->children.end());
      Renderer* renderer = line->owner->renderer;
      if (!renderer || renderer->GetColour().w < 0.02f) continue;
      const float reach = line->owner->GetComponent<FontRenderer>() ? 0.0f : line->globalScale.y * 0.5f;
      const float out = std::fabs(line->globalPosition.y - middle) + reach - half;
      // Only what is on the screen counts.
      if (std::fabs(line->globalPosition.y) - reach < 360.0f && out > furthestShownOut) {
        furthestShownOut = out;
        furthestLine = line->owner->name;
      }
    }
    if (page->endTimer_ > 0.0f) ended = true;
    if (ended || gamerun::frame > 900) gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_TRUE(ended) << "the roll did not reach its end";
  EXPECT_LE(furthestShownOut, 0.0f) << furthestLine << " shows " << furthestShownOut << " units outside the picture";
}


// Worn, the mask keeps to the face in the body's jump frames too, where the face lies up to 15
// units off the idle one: the faces of the rise and fall cells of the player's sheet (10-13 bare,
// 26-29 in offence form, the form the Forest starts in), as the character generator drew them, in
// pixels of its 128 px cell (drawn 110 units wide).
TEST_F(Looks, TheWornMaskSitsOnTheFaceInAJump) {
  const std::map<int, vec2> kJumpFaces = {{10, {11.79f, 25.7f}}, {11, {11.79f, 29.7f}}, {12, {6.0f, 31.17f}},
                                          {13, {6.0f, 31.17f}},  {26, {11.79f, 25.7f}}, {27, {11.79f, 29.7f}},
                                          {28, {6.0f, 31.17f}},  {29, {6.0f, 31.17f}}};
  constexpr float kUnitsPerPixel = 110.0f / 128.0f;
  gamerun::msPerFrame = 17;
  gamerun::LoadSceneAt(kForest);
  bool merged = false;
  int mergedAt = 0, jumpFrames = 0;
  float furthest = 0.0f;
  gamerun::everyFrame = [&] {
    if (currentSceneIndex != kForest || currentState != Level || gamerun::frame < 10) return;
    if (!merged) {
      merged = gamerun::MergeMaskStep();
      mergedAt = gamerun::frame;
      if (gamerun::frame > 400) gamerun::PushQuit();
      return;
    }
    const int since = gamerun::frame - mergedAt;
    if (since == 20) gamerun::PushKey(SDLK_SPACE, true);
    if (since == 40) gamerun::PushKey(SDLK_SPACE, false);
    GameObject* body = GameObject::Find("Player");
    const Animator* animator = body ? body->GetComponent<Animator>() : nullptr;
    if (animator == nullptr) return gamerun::PushQuit();
    const auto face = kJumpFaces.find(animator->currentFrame);
    if (face != kJumpFaces.end()) {
      ++jumpFrames;
      const vec2 expected = face->second * kUnitsPerPixel;
      furthest = std::max(furthest, Distance(OffsetFromBody(GameObject::Find("Mask"), body), expected));
    }
    if (since > 120) gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  ASSERT_TRUE(merged);
  ASSERT_GT(jumpFrames, 5) << "the body never rose or fell";
  EXPECT_LT(furthest, 2.0f) << "in a jump frame the mask sat " << furthest << " units off the face";
}


// The mask the tutorial holds on the head until it asks for the flight sits on the face too.
TEST_F(Looks, TheTutorialsHeldMaskSitsOnTheFace) {
  gamerun::msPerFrame = 50;
  gamerun::LoadSceneAt(kTutorial);
  float off = -1.0f;
  gamerun::everyFrame = [&] {
    if (currentSceneIndex != kTutorial || currentState != Level || gamerun::frame < 30) return;
    GameObject* mask = GameObject::Find("Mask");
    GameObject* body = GameObject::Find("Player");
    if (mask && body) off = Distance(OffsetFromBody(mask, body), kFaceOffset);
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  ASSERT_GE(off, 0.0f);
  EXPECT_LT(off, 3.0f) << "the held mask sits " << off << " units off the face";
}

// Whether two world boxes (centre and size) overlap.
bool BoxesOverlap(vec2 centreA, vec2 sizeA, vec2 centreB, vec2 sizeB) {
  return std::fabs(centreA.x - centreB.x) * 2.0f < sizeA.x + sizeB.x &&
         std::fabs(centreA.y - centreB.y) * 2.0f < sizeA.y + sizeB.y;
}

// When the body walks up to its friend and the friend talks, the box across the view leaves both
// speakers in sight.
TEST_F(Looks, TheTutorialTalkLeavesBothSpeakersInSight) {
  gamerun::msPerFrame = 67;
  gamerun::LoadSceneAt(kTutorial);
  bool opened = false, speakersCovered = true;
  gamerun::everyFrame = [&] {
    if (currentSceneIndex != kTutorial || currentState != Level) return;
    if (gamerun::frame == 12) gamerun::PushKey(SDLK_d, true);
    auto* talk = Part<DialogueBox>("Talk 1");
    if (!opened && talk && talk->IsOpen()) {
      opened = true;
      gamerun::PushKey(SDLK_d, false);
    } else if (opened) {
      // A step after it opened: the box has been placed on the view.
      const Transform& box = talk->owner->transform;
      speakersCovered = false;
      for (const char* speaker : {"Player", "Friend"}) {
        GameObject* body = GameObject::Find(speaker);
        if (!body || BoxesOverlap(box.globalPosition, box.globalScale, body->transform.globalPosition,
                                  body->transform.globalScale))
          speakersCovered = true;
      }
      gamerun::SaveShot("tutorial talk");
      gamerun::PushQuit();
    }
    if (gamerun::frame > 400) gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  ASSERT_TRUE(opened) << "the friend never talked";
  EXPECT_FALSE(speakersCovered);
}

// Every object of an imported scene, the root's children first.
void AllObjectsOf(GameObject* object, std::vector<GameObject*>& all) {
  all.push_back(object);
  for (Transform* child : object->transform.children) {
    if (child != nullptr && child->owner != nullptr) AllObjectsOf(child->owner, all);
  }
}

// What an NPC says reads easily: in every listed scene its words are at least 24 px tall on the
// screen at the level camera's zoom, and every line stays inside its box with room to spare.
TEST_F(Looks, NpcWordsAreLargeAndInsideTheirBox) {
  constexpr float kLeastEm = 24.0f, kSideRoom = 20.0f;
  std::vector<std::string> problems;
  int boxes = 0;
  gamerun::script[2] = [] { gamerun::PushFocus(); };
  gamerun::script[4] = [&] {
    for (const std::string& path : sceneList) {
      Scene* scene = ImportScene(path);
      if (scene == nullptr) continue;
      std::vector<GameObject*> objects;
      AllObjectsOf(scene->root, objects);
      float zoom = 1.0f;
      for (GameObject* object : objects) {
        if (auto* camera = object->GetComponent<CameraObject>()) zoom = camera->settings.minZoom;
      }
      for (GameObject* object : objects) {
        auto* npc = object->GetComponent<NPC>();
        if (npc == nullptr) continue;
        GameObject* box = nullptr;
        for (GameObject* candidate : objects) {
          if (candidate->name == npc->dialogueBoxName_) box = candidate;
        }
        Transform* textNode = box ? box->transform.FindByName("Text") : nullptr;
        auto* font = textNode ? textNode->owner->GetComponent<FontRenderer>() : nullptr;
        const std::string where = path + ": " + npc->name_;
        if (font == nullptr || font->fontAtlas == nullptr) {
          problems.push_back(where + " has no text to show");
          continue;
        }
        ++boxes;
        const float scale = textNode->globalScale.y;
        const float em = static_cast<float>(kFontPixelSize) * scale * zoom;
        if (em < kLeastEm) problems.push_back(where + ": words " + std::to_string(em) + " px tall");
        const vec2 centre = box->transform.globalPosition, half = box->transform.globalScale * 0.5f;
        const float left = textNode->globalPosition.x;
        float widest = 0.0f;
        for (float width : font->lineWidths) widest = std::max(widest, width * scale);
        if (left - (centre.x - half.x) < kSideRoom || centre.x + half.x - (left + widest) < kSideRoom)
          problems.push_back(where + ": a line " + std::to_string(widest) + " wide from " + std::to_string(left) +
                             " in a box from " + std::to_string(centre.x - half.x) + " to " +
                             std::to_string(centre.x + half.x));
        const float top = textNode->globalPosition.y + 0.8f * kFontPixelSize * scale;
        const float lines = static_cast<float>(font->lineWidths.size());
        const float bottom = textNode->globalPosition.y - (lines - 1.0f) * font->fontAtlas->lineHeight * scale -
                             0.25f * kFontPixelSize * scale;
        if (top > centre.y + half.y - 8.0f || bottom < centre.y - half.y + 8.0f)
          problems.push_back(where + ": lines from " + std::to_string(bottom) + " to " + std::to_string(top) +
                             " in a box from " + std::to_string(centre.y - half.y) + " to " +
                             std::to_string(centre.y + half.y));
      }
      delete scene;
    }
    gamerun::PushQuit();
  };
  EXPECT_EQ(gamerun::Run(), 0);
  EXPECT_GE(boxes, 3);  // the Elder, the Gardener and the Scout
  std::string all;
  for (const std::string& problem : problems) all += problem + "\n";
  EXPECT_TRUE(problems.empty()) << all;
}

}  // namespace
