// Draws the character sprite sheets as SVG: every frame is a pose of a small rig (legs, arms,
// torso, head) drawn with the kit's shaded parts. Usage: chargen <folder to write the svg files>
// It also writes heads.txt there: the head centre of every frame, for the mask's key frames.
#include <cstdio>
#include <functional>
#include <string>

#include "svgkit.h"

using namespace svgkit;

namespace {

// ---- palette (art direction) ----
const Mat kCloth{"#E8D8B8", "#C2AE8C", "#FFF6E0"};
const Mat kDark{"#3A2E4F", "#261D36", "#56476F"};
const Mat kDarkFar{"#2E2440", "#1E1729", "#3F3354"};
const Mat kMaskFace{"#F4F1E8", "#CFC8B6", "#FFFFFF"};
const Mat kEnemy{"#5B3A5E", "#3E2742", "#8A5A8C"};
const Mat kEnemyFar{"#4A2F4D", "#2B1E2F", "#6C476E"};
const Mat kEnemyPale{"#8A5A8C", "#6E4670", "#A77AA8"};
const Mat kEnemyDark{"#2B1E2F", "#1C1320", "#44304A"};
const Mat kStone{"#7D6650", "#5A4636", "#A38A6A"};
const Mat kStoneDark{"#5A4636", "#3B2F2A", "#7D6650"};
const Mat kRoot{"#3B2F2A", "#2A211D", "#5A4636"};
const Mat kMoss{"#4C7A5C", "#2F5A4A", "#7FA86E"};
const Mat kLeaf{"#5E9A60", "#2F5A4A", "#9BD94A"};
const Mat kTeal{"#5FD3C7", "#3A9F95", "#B8F3EC"};
const Mat kRed{"#C23B3B", "#8E2727", "#E86A50"};
const Mat kOrange{"#F59A3B", "#E04A2F", "#FFD08A"};
const Mat kBrown{"#5A4636", "#3B2F2A", "#7D6650"};
const Mat kWood{"#A38A6A", "#7D6650", "#C9B08C"};

std::string heads = "# <sheet> <frame> <x> <y>: the face centre of each frame in pixels from the cell centre, x right, y up\n";

void Head(const std::string& sheet, int frame, P cellCentreOffset) {
  heads += sheet + " " + std::to_string(frame) + " " + Num(cellCentreOffset.x) + " " + Num(cellCentreOffset.y) + "\n";
}

double Rad(double degrees) { return degrees * kPi / 180; }
// Direction of a limb at `degrees` from straight down, positive toward the facing (+x).
P Down(double degrees, double length) { return {std::sin(Rad(degrees)) * length, std::cos(Rad(degrees)) * length}; }

// ---- rig ----
struct Pose {
  double bob = 0;            // upper body up (-) / down (+)
  double lean = 0;           // degrees, positive leans forward
  double hip[2] = {0, 0};    // far, near; degrees from down, + forward
  double knee[2] = {0, 0};   // bend, + puts the foot back
  double arm[2] = {0, 0};    // shoulder, from down, + forward
  double elbow[2] = {0, 0};  // bend, + bends the hand forward/up
  double scarf = 0;          // phase of the scarf wave
  double scarfLift = 0.3;    // 0 hangs, 1 streams straight back
  double headTilt = 0;
  double lift = 0;           // feet above the ground (air poses); grounded poses keep a foot down
  bool grounded = true;
};

struct Limbs {
  double thigh, shin, upper, fore;
};

// Foot height below the hip for a leg.
P FootFrom(P hip, double hipDeg, double kneeDeg, const Limbs& l, P* knee) {
  P k = hip + Down(hipDeg, l.thigh);
  if (knee) *knee = k;
  return k + Down(hipDeg - kneeDeg, l.shin);
}

// Hip height above the ground so that the lowest foot stands on it.
double HipHeight(const Pose& pose, const Limbs& l) {
  double lowest = 0;
  for (int s = 0; s < 2; ++s) {
    P foot = FootFrom({0, 0}, pose.hip[s], pose.knee[s], l, nullptr);
    lowest = std::max(lowest, foot.y);
  }
  return lowest + (pose.grounded ? 0 : pose.lift);
}

void DrawLeg(Sheet& s, P hip, double hipDeg, double kneeDeg, const Limbs& l, const Mat& m, double r1, double r2,
             double footLen, const Mat& foot) {
  P knee;
  P ankle = FootFrom(hip, hipDeg, kneeDeg, l, &knee);
  s.Part(Capsule(hip, knee, r1, r1 * 0.85), m, 3);
  s.Part(Capsule(knee, ankle, r1 * 0.85, r2), m, 3);
  s.Part(Smooth({ankle + P{-r2, -r2 * 0.6}, ankle + P{footLen * 0.8, -r2 * 0.5}, ankle + P{footLen, r2 * 0.9},
                 ankle + P{-r2 * 1.1, r2 * 0.9}}),
         foot, 2.5);
}

void DrawArm(Sheet& s, P shoulder, double armDeg, double elbowDeg, const Limbs& l, const Mat& m, double r1,
             double r2, double handR, const Mat& hand, P* handOut = nullptr) {
  P elbow = shoulder + Down(armDeg, l.upper);
  P wrist = elbow + Down(armDeg + elbowDeg, l.fore);
  s.Part(Capsule(shoulder, elbow, r1, r1 * 0.9), m, 3);
  s.Part(Capsule(elbow, wrist, r1 * 0.9, r2), m, 3);
  s.Part(Circle(wrist, handR), hand, 2.5);
  if (handOut) *handOut = wrist;
}

// A ribbon along a centre line, w wide at its root tapering to tip.
std::string Ribbon(const std::vector<P>& line, double w0, double w1) {
  std::vector<P> left, right;
  for (size_t i = 0; i < line.size(); ++i) {
    P dir = i + 1 < line.size() ? line[i + 1] - line[i] : line[i] - line[i - 1];
    P n = Perp(Unit(dir));
    double w = w0 + (w1 - w0) * double(i) / double(line.size() - 1);
    left.push_back(line[i] + n * w);
    right.push_back(line[i] - n * w);
  }
  std::vector<P> all = left;
  for (size_t i = right.size(); i-- > 0;) all.push_back(right[i]);
  return Smooth(all, true, 0.8);
}

// ================= Player =================
struct PlayerLook {
  Mat scarf;
  bool scarfShown = true;
  bool plates = false;   // defence: stone shoulder plate
  bool claw = false;     // offence: a blade on the near hand
  bool boots = false;    // utility: light boots
};

PlayerLook FormLook(int form) {
  PlayerLook look;
  switch (form) {
    case 0: look.scarf = kWood; break;
    case 1: look.scarf = kRed; look.claw = true; break;
    case 2: look.scarf = kTeal; look.boots = true; break;
    default: look.scarf = kStone; look.plates = true; break;
  }
  return look;
}

const Limbs kPlayerLimbs{13, 13, 12, 11};

// Draws the player at the cell origin (feet on y = 0). Returns the head centre.
P DrawPlayer(Sheet& s, const Pose& pose, const PlayerLook& look, double reveal = 1e9) {
  const Limbs& l = kPlayerLimbs;
  const double hipY = -HipHeight(pose, l);
  if (pose.grounded) {
    s.Shadow(46);
  } else {
    s.Shadow(std::max(18.0, 40 - pose.lift * 0.5), 0.2);
  }
  (void)reveal;
  const P hip{0, hipY};
  // Body frame: origin at the hip, y up negative.
  const P neck{1, -31};
  const P shoulderFar{-4, -27}, shoulderNear{3, -26};
  const P headC{4, -47};

  // Far leg, far arm (darker), scarf tail, near leg, cloak, head, near arm.
  const Mat& boot = look.boots ? kTeal : kDarkFar;
  DrawLeg(s, hip + P{-3, -2}, pose.hip[0], pose.knee[0], l, kDarkFar, 5, 4.2, 9, boot);
  s.Push(hip.x, hip.y + pose.bob, pose.lean);
  DrawArm(s, shoulderFar, pose.arm[0], pose.elbow[0], l, kDarkFar, 4.2, 3.6, 4.4, kDarkFar);
  if (look.scarfShown) {
    std::vector<P> line;
    for (int i = 0; i < 6; ++i) {
      double t = i / 5.0;
      double back = -6 - t * 34;
      double hang = t * 28 * (1 - pose.scarfLift);
      double wave = std::sin(pose.scarf + t * 4.0) * 4 * t;
      line.push_back(neck + P{back * (0.45 + 0.55 * pose.scarfLift), 3 + hang + wave - t * 6 * pose.scarfLift});
    }
    s.Part(Ribbon(line, 6, 3), look.scarf, 3);
  }
  s.Pop();
  DrawLeg(s, hip + P{3, -2}, pose.hip[1], pose.knee[1], l, kDark, 5.4, 4.4, 9.5, look.boots ? kTeal : kDark);
  s.Push(hip.x, hip.y + pose.bob, pose.lean);
  // Cloak: a short bell flaring over the thighs.
  s.Part(Smooth({{-10, -31}, {8, -32}, {14, -16}, {17, 6}, {5, 10}, {-7, 9}, {-18, 6}, {-14, -16}}), kCloth, 4.5);
  s.Part(Smooth({{-13, -8}, {13, -8}, {14, -3}, {-14, -3}}), kDark, 2);  // belt
  s.Part(Circle({7, -5.5}, 2.6), look.scarf, 1.5);                       // buckle
  if (look.plates) {
    s.Part(Smooth({{-12, -33}, {7, -36}, {15, -26}, {5, -20}, {-12, -22}}), kStone, 3);
    s.Part(Smooth({{-7, -9}, {15, -9}, {18, 4}, {-6, 4}}), kStoneDark, 2.5);
  }
  if (look.claw) {
    s.Fill(Smooth({{-12, 2}, {15, 2}, {16, 7}, {-15, 7}}), "#C23B3B", 0.9);  // red hem band
  }
  if (look.scarfShown) s.Part(Smooth({{-11, -34}, {9, -35}, {11, -27}, {-10, -26}}), look.scarf, 3);
  // Head: a round hood around an empty face where the mask sits.
  s.Push(headC.x, headC.y, pose.headTilt);
  s.Part(Smooth({{-17, 5}, {-18, -9}, {-9, -19}, {5, -20}, {15, -12}, {17, 2}, {10, 14}, {-7, 15}}), kCloth, 4.5);
  s.Part(Smooth({{-3, -11}, {9, -12}, {13, -1}, {10, 10}, {0, 11}, {-4, 1}}), kDark, 2);  // face hollow
  s.Fill(Ellipse({5.5, -3}, 1.8, 2.6), "#A898CC", 0.85);  // faint eye glints in the hollow
  s.Fill(Ellipse({10, -3}, 1.5, 2.4), "#A898CC", 0.85);
  s.Pop();
  P hand;
  DrawArm(s, shoulderNear, pose.arm[1], pose.elbow[1], l, kCloth, 4.6, 3.9, 4.6, kDark, &hand);
  if (look.claw) s.Flat(Poly({hand + P{-2, -3}, hand + Down(pose.arm[1] + pose.elbow[1], 13), hand + P{3, 2}}), "#F4F1E8", 2);
  s.Pop();
  // Centre of the face hollow (where the mask sits) in the cell's frame.
  const double c = std::cos(Rad(pose.lean)), sn = std::sin(Rad(pose.lean));
  const P face = headC + P{4.5, -0.5};
  P rotated{face.x * c - face.y * sn, face.x * sn + face.y * c};
  return hip + P{0, pose.bob} + rotated;
}

Pose IdlePose(int f) {
  Pose p;
  double t = f / 4.0 * 2 * kPi;
  p.bob = 1.2 + std::sin(t) * 1.2;
  p.hip[0] = -6, p.hip[1] = 7;
  p.knee[0] = 4, p.knee[1] = 6;
  p.arm[0] = -10 + std::sin(t) * 3, p.arm[1] = 12 - std::sin(t) * 3;
  p.elbow[0] = 15, p.elbow[1] = 20;
  p.scarf = t, p.scarfLift = 0.1;
  p.headTilt = std::sin(t) * 2;
  return p;
}

Pose WalkPose(int f, int frames = 6) {
  Pose p;
  double t = f / double(frames) * 2 * kPi;
  p.hip[1] = 30 * std::sin(t), p.hip[0] = -30 * std::sin(t);
  p.knee[1] = 8 + 30 * std::max(0.0, std::cos(t)), p.knee[0] = 8 + 30 * std::max(0.0, -std::cos(t));
  p.arm[1] = -28 * std::sin(t), p.arm[0] = 28 * std::sin(t);
  p.elbow[0] = p.elbow[1] = 25;
  p.lean = 6;
  p.bob = -1.5 * std::fabs(std::cos(t));
  p.scarf = t * 1.5, p.scarfLift = 0.5;
  return p;
}

Pose RisePose(int f) {
  Pose p;
  p.grounded = false, p.lift = 14 + f * 4;
  p.hip[1] = 50, p.knee[1] = 70, p.hip[0] = -5, p.knee[0] = 35;
  p.arm[1] = -150 + f * 10, p.arm[0] = -130 + f * 10, p.elbow[0] = p.elbow[1] = -20;
  p.lean = 4;
  p.scarf = f * 2, p.scarfLift = 0.0;
  return p;
}

Pose FallPose(int f) {
  Pose p;
  p.grounded = false, p.lift = 16;
  p.hip[1] = 18, p.knee[1] = 12, p.hip[0] = -14, p.knee[0] = 18;
  p.arm[1] = 70 + f * 10, p.arm[0] = -80 - f * 10, p.elbow[0] = p.elbow[1] = 20;
  p.lean = -3;
  p.scarf = f * 2 + 1, p.scarfLift = 0.9;
  p.bob = 0;
  return p;
}

Pose JumpStartPose(int f) {
  Pose p;
  if (f == 0) {
    p.hip[0] = 40, p.knee[0] = 80, p.hip[1] = 50, p.knee[1] = 90;
    p.arm[0] = -50, p.arm[1] = -45, p.elbow[0] = p.elbow[1] = 20;
    p.lean = 16;
    p.scarfLift = 0.2;
  } else {
    p.hip[0] = -12, p.knee[0] = 5, p.hip[1] = 8, p.knee[1] = 5;
    p.arm[0] = -150, p.arm[1] = -165, p.elbow[0] = p.elbow[1] = -10;
    p.lean = 4;
    p.scarfLift = 0.0;
  }
  return p;
}

void PlayerSheet(const std::filesystem::path& out) {
  // 4 forms x (idle 4, walk 6, rise 2, fall 2, jump start 2) = 64 cells, then attack 5, dash 4,
  // death 6, respawn 6.
  Sheet s(10, 9, 128, 128);
  int cell = 0;
  auto frame = [&](const Pose& pose, const PlayerLook& look) {
    s.Cell(cell, 64, 122);
    P head = DrawPlayer(s, pose, look);
    Head("player", cell, {head.x, -(head.y + 122 - 64)});
    ++cell;
  };
  for (int form = 0; form < 4; ++form) {
    PlayerLook look = FormLook(form);
    for (int f = 0; f < 4; ++f) frame(IdlePose(f), look);
    for (int f = 0; f < 6; ++f) frame(WalkPose(f), look);
    for (int f = 0; f < 2; ++f) frame(RisePose(f), look);
    for (int f = 0; f < 2; ++f) frame(FallPose(f), look);
    for (int f = 0; f < 2; ++f) frame(JumpStartPose(f), look);
  }
  // Attack: the offence slash.
  {
    PlayerLook look = FormLook(1);
    const double arm[5] = {-120, -150, 60, 95, 40};
    const double lean[5] = {-6, -10, 14, 16, 6};
    for (int f = 0; f < 5; ++f) {
      Pose p = IdlePose(0);
      p.arm[1] = arm[f], p.elbow[1] = f < 2 ? 40 : 0;
      p.arm[0] = -30 - lean[f], p.lean = lean[f];
      p.hip[1] = 22, p.knee[1] = 18, p.hip[0] = -18, p.knee[0] = 10;
      p.scarfLift = 0.4 + f * 0.1;
      s.Cell(cell, 64, 122);
      if (f == 2 || f == 3) {
        // The slash arc in front of the body, drawn over it below.
      }
      P head = DrawPlayer(s, p, look);
      if (f == 2 || f == 3) {
        const double a0 = f == 2 ? -80 : -30, a1 = f == 2 ? 50 : 80;
        const P centre{6, -46};
        std::vector<P> outer, inner;
        for (int i = 0; i <= 10; ++i) {
          double a = a0 + (a1 - a0) * i / 10.0;
          outer.push_back(centre + Polar(a, 52));
          inner.push_back(centre + Polar(a, 38 + 9 * std::sin(i / 10.0 * kPi)));
        }
        std::vector<P> arc = outer;
        for (int i = 10; i >= 0; --i) arc.push_back(inner[i]);
        s.Glow(centre + Polar((a0 + a1) / 2, 46), 30, "#F59A3B", f == 2 ? 0.6 : 0.35);
        s.Flat(Smooth(arc, true, 0.5), "#FFD08A", 2.5, f == 2 ? 0.95 : 0.55);
        s.Line(Smooth(outer, false), "#FFFFFF", 2.5, f == 2 ? 0.9 : 0.5);
      }
      Head("player", cell, {head.x, -(head.y + 122 - 64)});
      ++cell;
    }
  }
  // Dash: the utility form stretched forward with speed lines.
  {
    PlayerLook look = FormLook(2);
    for (int f = 0; f < 4; ++f) {
      Pose p;
      p.lean = 28 + (f == 0 ? -10 : 0);
      p.hip[1] = 35, p.knee[1] = 50, p.hip[0] = -45, p.knee[0] = 20;
      p.arm[1] = -70, p.arm[0] = -85, p.elbow[0] = p.elbow[1] = 10;
      p.scarfLift = 1.0, p.scarf = f * 1.7;
      p.bob = 4;
      s.Cell(cell, 64, 122);
      for (int k = 0; k < 4; ++k) {
        double y = -70 + k * 14 + (f % 2) * 4;
        double x0 = -58 + k * 5 - f * 3, x1 = -18 + (k % 2) * 6;
        s.Line("M" + Pt({x0, y}) + "L" + Pt({x1, y}), "#B8F3EC", 3 - k * 0.4, 0.75);
      }
      s.Push(-14 - f * 2, 0, 0, 1, 1, 0.3);
      DrawPlayer(s, p, look);
      s.Pop();
      P head = DrawPlayer(s, p, look);
      Head("player", cell, {head.x, -(head.y + 122 - 64)});
      ++cell;
    }
  }
  // Death: recoil, knees, collapse, lie, fade.
  {
    PlayerLook look = FormLook(0);
    for (int f = 0; f < 6; ++f) {
      s.Cell(cell, 64, 122);
      Pose p = IdlePose(0);
      P head;
      if (f == 0) {
        p.lean = -16, p.arm[1] = -40, p.arm[0] = -60, p.headTilt = -15;
        head = DrawPlayer(s, p, look);
      } else if (f == 1) {
        p.lean = 8, p.hip[0] = 60, p.knee[0] = 100, p.hip[1] = 70, p.knee[1] = 110, p.arm[1] = 10, p.arm[0] = 5;
        p.headTilt = 20;
        head = DrawPlayer(s, p, look);
      } else {
        // Fallen forward onto the ground, drawn rotated about the feet.
        double angle = f == 2 ? 45 : 84;
        double opacity = f < 5 ? 1.0 : 0.55;
        s.Shadow(70, 0.35);
        s.Push(f == 2 ? -10 : -34, 0, angle, 1, 1, opacity);
        p.hip[0] = 10, p.knee[0] = 30, p.hip[1] = 20, p.knee[1] = 40, p.arm[1] = 150, p.arm[0] = 120;
        p.headTilt = 10;
        head = DrawPlayer(s, p, look);
        s.Pop();
        const double c = std::cos(Rad(angle)), sn = std::sin(Rad(angle));
        head = P{f == 2 ? -10.0 : -34.0, 0} + P{head.x * c - head.y * sn, head.x * sn + head.y * c};
        if (f >= 4)
          for (int k = 0; k < 6; ++k)
            s.Glow(P{-30.0 + k * 11, -10.0 - (f - 3) * 6 - (k % 3) * 5}, 4 + (k % 2) * 2, "#F4F1E8",
                   f == 4 ? 0.5 : 0.8);
      }
      Head("player", cell, {head.x, -(head.y + 122 - 64)});
      ++cell;
    }
  }
  // Respawn: a column of light in which the body takes shape from the feet up.
  {
    PlayerLook look = FormLook(0);
    for (int f = 0; f < 6; ++f) {
      s.Cell(cell, 64, 122);
      double strength = f < 4 ? 0.4 + f * 0.15 : 1.0 - (f - 3) * 0.3;
      s.GlowEllipse({0, -48}, 34, 64, "#5FD3C7", strength * 0.8);
      s.GlowEllipse({0, -48}, 14, 60, "#B8F3EC", strength);
      double shown = 20 + f * 18;  // pixels of body shown above the feet
      s.Raw("<clipPath id=\"reveal" + std::to_string(cell) + "\"><rect x=\"-64\" y=\"" + Num(-shown) +
            "\" width=\"128\" height=\"" + Num(shown + 6) + "\"/></clipPath>");
      s.Raw("<g clip-path=\"url(#reveal" + std::to_string(cell) + ")\">");
      P head = DrawPlayer(s, IdlePose(0), look);
      s.Raw("</g>");
      for (int k = 0; k < 5; ++k)
        s.Glow(P{-18.0 + k * 9, -shown + (k % 2) * 6}, 3 + (k % 2), "#FFFFFF", 0.9);
      Head("player", cell, {head.x, -(head.y + 122 - 64)});
      ++cell;
    }
  }
  WriteFile(out / "player.svg", s.Text());
}


// ================= Mask =================
struct MaskMode {
  const char* glow;
  const char* rim;
};
const MaskMode kModes[3] = {{"#F59A3B", "#E04A2F"}, {"#5FD3C7", "#3A9F95"}, {"#B8F3EC", "#7FD6E0"}};

// The mask: one strong oval with two eye holes and one red mark, seen a little from the side.
void DrawMask(Sheet& s, double tilt, double scale = 1.0) {
  s.Push(0, 0, tilt, scale, scale);
  s.Part(Smooth({{0, -21}, {12, -17}, {17, -3}, {14, 12}, {4, 21}, {-6, 20}, {-14, 10}, {-16, -5}, {-11, -17}}),
         kMaskFace, 5, 3);
  s.Fill(Smooth({{-12, -8}, {-4, -12}, {6, -12}, {15, -8}, {14, -5}, {-12, -5}}), "#CFC8B6", 0.7);  // brow
  s.Flat(Smooth({{-9, -3}, {-4, -6}, {0, -3}, {-4, 0}}), "#1A1A1A", 1.5);  // far eye
  s.Flat(Smooth({{3, -3}, {8, -7}, {13, -3}, {8, 0}}), "#1A1A1A", 1.5);    // near eye
  s.Flat(Smooth({{7, 3}, {10, 2}, {9, 12}, {7, 15}, {6, 9}}), "#C23B3B", 1.2);  // the mark
  s.Fill(Ellipse({-1, 10}, 3, 1.2), "#CFC8B6", 0.9);  // mouth line
  s.Pop();
}

void MaskSheet(const std::filesystem::path& out) {
  // States 0-2: flight in offence, utility, defence (4 frames each); 12: plain, for bodies.
  Sheet s(4, 4, 64, 64);
  for (int mode = 0; mode < 3; ++mode) {
    for (int f = 0; f < 4; ++f) {
      double t = f / 4.0 * 2 * kPi;
      s.Cell(mode * 4 + f, 32, 32 + std::sin(t) * 1.5);
      s.Glow({0, 0}, 29, kModes[mode].glow, 0.45 + 0.15 * std::sin(t));
      s.Fill(Ellipse({0, 0}, 19, 24), kModes[mode].rim, 0.55);
      DrawMask(s, std::sin(t) * 5);
    }
  }
  s.Cell(12, 32, 32);
  DrawMask(s, 0);
  WriteFile(out / "mask.svg", s.Text());
}

// ================= Walking enemies =================
struct Extra {
  double attack = 0;   // 0 rest .. 1 full strike
  int attackKind = -1; // 1 forward, 0 upward
  double death = 0;    // 0 alive .. 1 fallen
  double opacity = 1;
  double squash = 0;   // landing squash
};

enum class Creature { Brute, Spire, Diver };

struct CreatureRig {
  Limbs limbs;
  P shoulderFar, shoulderNear, head;
};

CreatureRig RigOf(Creature c) {
  switch (c) {
    // The last point is the centre of the blank face, where the mask sits.
    case Creature::Brute: return {{15, 14, 20, 19}, {-4, -40}, {6, -40}, {26, -46}};
    case Creature::Spire: return {{19, 18, 18, 18}, {-3, -50}, {4, -50}, {12.5, -65}};
    default: return {{14, 15, 14, 13}, {-6, -38}, {4, -38}, {22.5, -50}};
  }
}

void Claws(Sheet& s, P hand, double degrees, const std::string& colour) {
  for (int k = -1; k <= 1; ++k) {
    P dir = Down(degrees + k * 25, 1);
    P base = hand + dir * 3;
    s.Flat(Poly({base + Perp(dir) * 2.2, base + dir * 11, base - Perp(dir) * 2.2}), colour, 1.8);
  }
}

P DrawCreature(Sheet& s, Creature c, const Pose& pose, const Extra& x) {
  const CreatureRig rig = RigOf(c);
  const Limbs& l = rig.limbs;
  const double hipY = -HipHeight(pose, l) * (1 - x.death * 0.45) + x.squash * 6;
  s.Shadow(c == Creature::Brute ? 74 : 60, pose.grounded ? 0.35 : 0.18);
  s.Push(0, 0, 0, 1, 1, x.opacity);
  const P hip{0, hipY};
  const Mat& body = c == Creature::Spire ? kEnemyPale : kEnemy;
  DrawLeg(s, hip + P{-4, -2}, pose.hip[0], pose.knee[0], l, kEnemyFar, 6, 4.5, 11, kEnemyDark);
  s.Push(hip.x, hip.y + pose.bob, pose.lean);
  P farHand, nearHand;
  double armR = c == Creature::Diver ? 0 : 5.5;
  if (c != Creature::Diver) DrawArm(s, rig.shoulderFar, pose.arm[0], pose.elbow[0], l, kEnemyFar, armR, 4.5, 5.5, kEnemyDark, &farHand);
  if (c != Creature::Diver) Claws(s, farHand, pose.arm[0] + pose.elbow[0], "#C9B8C9");
  s.Pop();
  DrawLeg(s, hip + P{4, -2}, pose.hip[1], pose.knee[1], l, kEnemy, 6.5, 5, 12, kEnemyDark);
  s.Push(hip.x, hip.y + pose.bob, pose.lean);
  P headC = rig.head;
  if (c == Creature::Brute) {
    // Hunched body with a thorny hump, leaning toward its prey.
    for (int k = 0; k < 4; ++k) {
      P base{-20.0 + k * 9, -48.0 - (k == 1 || k == 2 ? 6 : 0)};
      P tip = base + P{-6.0 + k * 1.5, -14.0 - (k % 2) * 4};
      s.Flat(Poly({base + P{-5, 2}, tip, base + P{5, 2}}), "#2B1E2F", 2.5);
      s.Fill(Circle(tip + P{0.5, 2.5}, 1.8), "#F59A3B", 0.95);
    }
    s.Part(Smooth({{-22, -12}, {-26, -36}, {-14, -56}, {6, -58}, {20, -44}, {18, -22}, {12, 2}, {-10, 4}}), body, 6);
    s.Part(Smooth({{-6, -30}, {10, -38}, {14, -18}, {6, -2}, {-6, -6}}), kEnemyPale, 3, 0);  // belly
    headC = rig.head;
    s.Part(Smooth({{8, -52}, {20, -60}, {33, -54}, {35, -40}, {26, -34}, {12, -36}}), body, 4);
    s.Part(Smooth({{20, -54}, {31, -52}, {33, -42}, {25, -38}, {19, -44}}), kEnemyPale, 2, 2);  // blank face
  } else if (c == Creature::Spire) {
    // Tall and thin, crowned with thorns that stab upward.
    const double grow = x.attackKind == 0 ? x.attack : 0;
    s.Part(Smooth({{-12, -4}, {-13, -30}, {-8, -56}, {6, -58}, {12, -32}, {10, -2}}), kEnemy, 5);
    s.Part(Smooth({{-4, -40}, {6, -48}, {8, -20}, {2, -6}, {-4, -14}}), kEnemyPale, 3, 0);
    s.Part(Smooth({{-8, -60}, {2, -78}, {18, -76}, {20, -62}, {10, -56}}), kEnemy, 4);
    for (int k = 0; k < 5; ++k) {
      P base{-4.0 + k * 5.5, -74.0 + std::fabs(k - 2) * 2};
      P tip = base + P{-4.0 + k * 2, -10.0 - (k == 2 ? 8 : 3) - grow * (14 + (k == 2 ? 10 : 0))};
      s.Flat(Poly({base + P{-3.5, 1}, tip, base + P{3.5, 1}}), "#2B1E2F", 2.2);
      s.Fill(Circle(tip + P{0.4, 2}, 1.6), "#F59A3B", 0.95);
    }
    s.Part(Smooth({{6, -70}, {17, -72}, {19, -62}, {12, -58}, {6, -62}}), kEnemyPale, 2, 2);  // blank face
  } else {
    // The diver: a round body with folded wings and a hooked crest, talons below.
    double spread = (pose.grounded ? 0.0 : 1.0) + (x.attackKind >= 0 ? x.attack : 0);
    s.Push(-6, -42, 150 + spread * 80);
    s.Part(Smooth({{0, 0}, {14, -6}, {34, -2}, {46, 8}, {30, 10}, {36, 16}, {18, 16}, {22, 22}, {4, 14}}), kEnemyDark, 4);
    s.Pop();
    s.Part(Smooth({{-18, -20}, {-16, -42}, {0, -54}, {16, -46}, {18, -24}, {6, -6}, {-12, -6}}), kEnemy, 6);
    s.Part(Smooth({{0, -40}, {12, -38}, {12, -20}, {2, -12}, {-4, -24}}), kEnemyPale, 3, 0);
    s.Part(Smooth({{6, -50}, {14, -62}, {28, -58}, {30, -46}, {22, -40}, {10, -42}}), kEnemy, 4);
    s.Flat(Poly({{12, -60}, {-2, -72}, {4, -58}}), "#2B1E2F", 2.2);
    s.Flat(Poly({{16, -61}, {10, -76}, {20, -61}}), "#2B1E2F", 2.2);
    s.Fill(Circle({-1, -70}, 1.6), "#F59A3B");
    s.Fill(Circle({10.5, -73}, 1.6), "#F59A3B");
    s.Part(Smooth({{17, -56}, {27, -54}, {28, -47}, {21, -44}, {17, -48}}), kEnemyPale, 2, 2);  // blank face
    s.Push(-2, -38, 175 + spread * 65);
    s.Part(Smooth({{0, 0}, {14, -6}, {32, 0}, {42, 10}, {28, 10}, {32, 18}, {16, 16}, {18, 24}, {2, 14}}), kEnemyDark, 4);
    s.Pop();
  }
  if (c != Creature::Diver) {
    DrawArm(s, rig.shoulderNear, pose.arm[1], pose.elbow[1], l, body, armR + 0.5, 5, 6, kEnemyDark, &nearHand);
    Claws(s, nearHand, pose.arm[1] + pose.elbow[1], "#E8DCE8");
    if (x.attack > 0.45 && x.attackKind >= 0) {
      // Claw streaks of the strike.
      P centre = rig.shoulderNear;
      double a0 = x.attackKind == 1 ? -40 : -110, a1 = x.attackKind == 1 ? 50 : -40;
      for (int k = 0; k < 3; ++k) {
        std::vector<P> arc;
        for (int i = 0; i <= 6; ++i) arc.push_back(centre + Polar(a0 + (a1 - a0) * i / 6.0, 40 + k * 6));
        s.Line(Smooth(arc, false), "#F59A3B", 3.5 - k, 0.85 * x.attack);
      }
    }
  } else if (x.attack > 0.45 && x.attackKind >= 0) {
    std::vector<P> arc;
    for (int i = 0; i <= 6; ++i) arc.push_back(P{6, -30} + Polar(-50 + 100 * i / 6.0, 42));
    s.Line(Smooth(arc, false), "#F59A3B", 4, 0.85 * x.attack);
  }
  s.Pop();
  s.Pop();
  const double cs = std::cos(Rad(pose.lean)), sn = std::sin(Rad(pose.lean));
  return hip + P{0, pose.bob} + P{headC.x * cs - headC.y * sn, headC.x * sn + headC.y * cs};
}

void CreatureSheet(const std::filesystem::path& out, const std::string& name, Creature c) {
  // idle 0-3, walk 4-9, death 10-15, forward attack 16-20, upward attack 21-25, jump 26-27,
  // fall 28-29, land 30-31.
  Sheet s(8, 4, 160, 160);
  int cell = 0;
  auto frame = [&](Pose pose, const Extra& x) {
    s.Cell(cell, 80, 152);
    P head = DrawCreature(s, c, pose, x);
    Head(name, cell, {head.x, -(head.y + 152 - 80)});
    ++cell;
  };
  auto creaturePose = [&](Pose p) {
    if (c == Creature::Brute) p.lean += 14;
    return p;
  };
  for (int f = 0; f < 4; ++f) {
    Pose p = creaturePose(IdlePose(f));
    p.arm[0] = 5 + std::sin(f * kPi / 2) * 4, p.arm[1] = 15 - std::sin(f * kPi / 2) * 4;
    frame(p, {});
  }
  for (int f = 0; f < 6; ++f) frame(creaturePose(WalkPose(f)), {});
  for (int f = 0; f < 6; ++f) {
    Pose p = creaturePose(IdlePose(0));
    double t = f / 5.0;
    p.lean += -20 + 110 * t;
    p.hip[0] = 20 + 60 * t, p.knee[0] = 40 + 60 * t, p.hip[1] = 30 + 60 * t, p.knee[1] = 50 + 60 * t;
    p.arm[0] = 60 + 60 * t, p.arm[1] = 80 + 60 * t;
    Extra x;
    x.death = t;
    x.opacity = f < 4 ? 1.0 : 1.0 - (f - 3) * 0.3;
    frame(p, x);
  }
  for (int kind = 1; kind >= 0; --kind) {
    const double curve[5] = {0.0, 0.2, 1.0, 0.8, 0.35};
    for (int f = 0; f < 5; ++f) {
      Pose p = creaturePose(IdlePose(0));
      double a = curve[f];
      if (kind == 1) {
        p.arm[1] = f < 2 ? -70 - 30 * f : 100 * a, p.elbow[1] = f < 2 ? 40 : 5;
        p.arm[0] = f < 2 ? -50 : 70 * a, p.lean += f < 2 ? -8 : 18 * a;
        p.hip[1] = 30 * a, p.hip[0] = -25 * a;
      } else {
        p.arm[1] = f < 2 ? 40 : 170 * a, p.elbow[1] = f < 2 ? 60 : 0;
        p.arm[0] = f < 2 ? 30 : 160 * a, p.lean += f < 2 ? 16 : -14 * a;
        p.hip[0] = f < 2 ? 40 : 0, p.knee[0] = f < 2 ? 70 : 0, p.hip[1] = f < 2 ? 45 : 5, p.knee[1] = f < 2 ? 80 : 0;
      }
      Extra x;
      x.attack = f < 2 ? 0 : a;
      x.attackKind = kind;
      frame(p, x);
    }
  }
  for (int f = 0; f < 2; ++f) {
    Pose p = creaturePose(RisePose(f));
    p.arm[0] = -60, p.arm[1] = -40;
    frame(p, {});
  }
  for (int f = 0; f < 2; ++f) {
    Pose p = creaturePose(FallPose(f));
    p.arm[0] = 120, p.arm[1] = 140;
    frame(p, {});
  }
  for (int f = 0; f < 2; ++f) {
    Pose p = creaturePose(JumpStartPose(0));
    if (f == 1) p = creaturePose(IdlePose(0));
    Extra x;
    x.squash = f == 0 ? 1 : 0.3;
    frame(p, x);
  }
  WriteFile(out / (name + ".svg"), s.Text());
}

// ================= Friendly walker =================
// A round moss sprite carrying a teal lantern light: cool colours mark it as safe.
P DrawSprout(Sheet& s, const Pose& pose, double squash, double opacity, double wave) {
  const Limbs l{10, 10, 10, 9};
  const double hipY = -HipHeight(pose, l) + squash * 5;
  s.Shadow(52, pose.grounded ? 0.35 : 0.18);
  s.Push(0, 0, 0, 1, 1, opacity);
  const P hip{0, hipY};
  DrawLeg(s, hip + P{-5, -2}, pose.hip[0], pose.knee[0], l, kRoot, 4.5, 3.8, 8, kRoot);
  DrawLeg(s, hip + P{5, -2}, pose.hip[1], pose.knee[1], l, kBrown, 4.8, 4, 8.5, kRoot);
  s.Push(hip.x, hip.y + pose.bob, pose.lean, 1 + squash * 0.12, 1 - squash * 0.12);
  s.Glow({22, -30}, 26, "#5FD3C7", 0.5);
  DrawArm(s, {-10, -24}, pose.arm[0], pose.elbow[0], l, kMoss, 3.6, 3.2, 4, kMoss);
  s.Part(Smooth({{-24, -18}, {-20, -40}, {0, -50}, {20, -42}, {25, -20}, {16, -2}, {-14, -2}}), kMoss, 6);
  s.Part(Smooth({{-14, -30}, {-4, -38}, {8, -34}, {6, -24}, {-10, -22}}), kLeaf, 3, 0);  // moss tuft
  // Face: two round eyes, the one friendly face in the forest.
  s.Fill(Ellipse({6, -34}, 3.4, 4.4), "#141018");
  s.Fill(Ellipse({16, -34}, 3, 4.2), "#141018");
  s.Fill(Circle({7, -35.5}, 1.3), "#FFFFFF");
  s.Fill(Circle({16.8, -35.5}, 1.2), "#FFFFFF");
  s.Fill(Ellipse({4, -26}, 3, 1.8), "#E86A50", 0.5);  // cheek
  // Leaf hat.
  s.Push(2, -48, -15 + std::sin(pose.scarf) * 8);
  s.Part(Smooth({{0, 0}, {-14, -8}, {-6, -22}, {8, -18}, {10, -6}}), kLeaf, 3);
  s.Line("M0 -2 Q -2 -10 -4 -18", "#2F5A4A", 1.6);
  s.Pop();
  P hand;
  DrawArm(s, {4, -16}, pose.arm[1], pose.elbow[1] + wave, l, kMoss, 3.8, 3.4, 4.2, kMoss, &hand);
  // Lantern in the near hand.
  s.Line("M" + Pt(hand) + "L" + Pt(hand + P{0, 8}), "#141018", 2);
  s.Part(Smooth({hand + P{-5, 8}, hand + P{5, 8}, hand + P{6, 18}, hand + P{0, 21}, hand + P{-6, 18}}), kTeal, 2.5);
  s.Fill(Circle(hand + P{0, 14}, 3), "#FFFFFF", 0.9);
  s.Pop();
  s.Pop();
  const double cs = std::cos(Rad(pose.lean)), sn = std::sin(Rad(pose.lean));
  return hip + P{0, pose.bob} + P{10 * cs + 34 * sn, 10 * sn - 34 * cs};
}

void SproutSheet(const std::filesystem::path& out) {
  // idle 0-3, walk 4-9, jump 10-11, fall 12-13, land 14-15, action 16-19, death 20-25.
  Sheet s(8, 4, 128, 128);
  int cell = 0;
  auto frame = [&](const Pose& pose, double squash, double opacity, double wave) {
    s.Cell(cell, 64, 122);
    DrawSprout(s, pose, squash, opacity, wave);
    ++cell;
  };
  for (int f = 0; f < 4; ++f) frame(IdlePose(f), 0.15 * std::sin(f * kPi / 2), 1, 0);
  for (int f = 0; f < 6; ++f) frame(WalkPose(f), 0, 1, 0);
  for (int f = 0; f < 2; ++f) frame(RisePose(f), -0.3, 1, 0);
  for (int f = 0; f < 2; ++f) frame(FallPose(f), -0.2, 1, 0);
  for (int f = 0; f < 2; ++f) frame(IdlePose(0), f == 0 ? 1.0 : 0.4, 1, 0);
  for (int f = 0; f < 4; ++f) {
    Pose p = IdlePose(f);
    p.arm[1] = 150, p.elbow[1] = 0;
    frame(p, 0, 1, (f % 2 ? 30 : -20));
  }
  for (int f = 0; f < 6; ++f) {
    Pose p = IdlePose(0);
    p.lean = -f * 16;
    frame(p, f * 0.15, f < 3 ? 1.0 : 1.0 - (f - 2) * 0.22, 0);
  }
  WriteFile(out / "friend.svg", s.Text());
}

// ================= NPCs =================
// The forest's villagers: robed, carved wooden masks (never the player's white one), cool
// colours for safety. Each has its own robe, headwear and prop so the three read apart.
enum class Villager { Elder, Gardener, Scout };

// Elder: an old hermit with a hooded robe, moss beard, staff and hanging lantern.
void DrawElder(Sheet& s, bool talk, double t, int f) {
  const double bob = std::sin(t) * 1.2;
  s.Part(Capsule({-20, 0}, {-24, -98}, 2.6, 2.4), kWood, 2);
  s.Part(Circle({-24, -100}, 5), kWood, 2);
  s.Line("M-24 -95 L-22 -84", "#141018", 1.5);
  s.Glow({-22, -78}, 16, "#F59A3B", 0.55 + 0.1 * std::sin(t));
  s.Part(Smooth({{-27, -84}, {-17, -84}, {-16, -74}, {-22, -70}, {-28, -74}}), kOrange, 2);
  s.Push(0, bob, 0);
  s.Part(Smooth({{-14, -66}, {10, -68}, {18, -30}, {24, -2}, {0, 2}, {-24, -2}, {-20, -30}}), kBrown, 6);
  s.Part(Smooth({{-4, -60}, {6, -60}, {8, -2}, {-6, -2}}), kStoneDark, 3, 0);
  s.Part(Smooth({{-18, -64}, {-16, -84}, {-2, -94}, {14, -88}, {18, -72}, {10, -60}, {-10, -58}}), kBrown, 4);
  s.Push(6, -76, talk ? std::sin(t * 2) * 4 : 0);
  s.Part(Smooth({{-6, -11}, {6, -11}, {10, 0}, {6, 11}, {-5, 10}, {-8, 0}}), kWood, 3);
  s.Fill(Ellipse({-1, -3}, 2, 1.6), "#141018");
  s.Fill(Ellipse({5, -3}, 1.8, 1.6), "#141018");
  s.Fill(Circle({-0.6, -3.2}, 0.8), "#B8F3EC");
  s.Fill(Circle({5.3, -3.2}, 0.7), "#B8F3EC");
  s.Fill(Ellipse({2, talk && f % 2 ? 6.0 : 5.0}, 3, talk && f % 2 ? 2.2 : 0.8), "#141018");
  s.Line("M-4 -8 L4 -8", "#5FD3C7", 1.6, 0.9);
  s.Pop();
  s.Part(Smooth({{3, -63}, {13, -63}, {12, -52}, {7, -45}, {1, -52}}), kMoss, 3, 2);
  DrawArm(s, {-4, -56}, talk ? -70 + std::sin(t) * 15 : -35, talk ? -60 : -20, {12, 12, 14, 13}, kBrown, 4.5, 4, 4.5,
          kWood);
  s.Pop();
}

// Gardener: a stout figure in a moss-green smock and apron under a broad leaf hat, a watering
// can in the near hand and a sprouting seedling on the hat.
void DrawGardener(Sheet& s, bool talk, double t, int f) {
  const double bob = std::sin(t) * 1.5;
  s.Push(0, bob, 0);
  // Legs and boots under the smock.
  s.Part(Capsule({-8, -20}, {-9, -4}, 5, 4.5), kRoot, 2);
  s.Part(Capsule({8, -20}, {9, -4}, 5, 4.5), kRoot, 2);
  s.Part(Smooth({{-15, -6}, {-2, -6}, {-1, 1}, {-16, 1}}), kStoneDark, 2);
  s.Part(Smooth({{2, -6}, {16, -6}, {17, 1}, {1, 1}}), kStoneDark, 2);
  // Far arm, smock (wide and round), apron with a pocket.
  DrawArm(s, {-12, -54}, talk ? -20 + std::sin(t) * 10 : 10, 20, {11, 11, 12, 11}, kMoss, 4.6, 4, 4.6, kWood);
  s.Part(Smooth({{-18, -62}, {16, -62}, {24, -36}, {22, -16}, {0, -12}, {-22, -16}, {-24, -36}}), kMoss, 6);
  s.Part(Smooth({{-10, -48}, {12, -48}, {14, -18}, {0, -14}, {-12, -18}}), kCloth, 4);
  s.Part(Smooth({{-5, -32}, {7, -32}, {7, -24}, {-5, -24}}), kWood, 2, 2);
  s.Line("M-12 -48 L-16 -60 M12 -48 L14 -60", "#3B2F2A", 2);
  // Head: a carved mask with a leaf mark, under a broad hat.
  s.Push(3, -72, talk ? std::sin(t * 2) * 3 : 0);
  s.Part(Smooth({{-9, -10}, {9, -10}, {12, 2}, {7, 12}, {-7, 12}, {-11, 2}}), kWood, 3);
  s.Fill(Ellipse({-3, -1}, 2.2, 1.8), "#141018");
  s.Fill(Ellipse({5, -1}, 2, 1.8), "#141018");
  s.Fill(Circle({-2.6, -1.4}, 0.8), "#B8F3EC");
  s.Fill(Circle({5.4, -1.4}, 0.7), "#B8F3EC");
  s.Fill(Ellipse({1, talk && f % 2 ? 7.0 : 6.0}, 3.2, talk && f % 2 ? 2.4 : 0.9), "#141018");
  s.Fill(Smooth({{-8, 3}, {-4, 1}, {-5, 6}}), "#9BD94A", 0.9);  // leaf mark on the cheek
  // Broad hat with a seedling.
  s.Part(Smooth({{-26, -8}, {-12, -14}, {12, -14}, {28, -8}, {12, -4}, {-12, -4}}), kLeaf, 3);
  s.Part(Smooth({{-11, -12}, {-8, -24}, {8, -24}, {11, -12}}), kLeaf, 3);
  s.Line("M0 -24 Q 1 -27 -1 -29", "#2F5A4A", 2);
  s.Push(-1, -29, std::sin(t) * 10);
  s.Part(Smooth({{0, 0}, {-9, -4}, {-5, -9}, {0, -3}}), kLeaf, 2, 2);
  s.Part(Smooth({{0, 0}, {9, -5}, {6, -10}, {0, -3}}), kLeaf, 2, 2);
  s.Pop();
  s.Pop();
  // Near arm with the watering can, tipped while talking.
  P hand;
  DrawArm(s, {10, -54}, talk ? 40 + std::sin(t) * 12 : 20, -30, {11, 11, 12, 11}, kMoss, 4.8, 4.2, 4.8, kWood, &hand);
  s.Push(hand.x + 4, hand.y + 8, talk ? 18 + std::sin(t) * 6 : 0);
  s.Part(Smooth({{-8, -8}, {8, -8}, {9, 8}, {-9, 8}}), kTeal, 3);
  s.Line("M-6 -8 Q 0 -18 6 -8", "#141018", 2.2);
  s.Part(Capsule({8, 2}, {20, -6}, 2.2, 1.6), kTeal, 2);
  s.Fill(Ellipse({-2, 0}, 3, 5), "#B8F3EC", 0.5);
  if (talk) {
    for (int k = 0; k < 3; ++k)
      s.Fill(Circle({22 + k * 3.0, -3 + k * 5.0 + (f % 2) * 2.0}, 1.4), "#B8F3EC", 0.8);
  }
  s.Pop();
  s.Pop();
}

// Scout: lean and tall in a dark travelling cloak with a teal scarf, a hood with a pointed
// mask, a bow on the back and a spyglass raised while talking.
void DrawScout(Sheet& s, bool talk, double t, int f) {
  const double bob = std::sin(t) * 1.0;
  s.Push(0, bob, 0);
  // Bow across the back.
  s.Line("M-20 -96 Q -36 -62 -18 -24", "#7D6650", 4);
  s.Line("M-20 -96 Q -36 -62 -18 -24", "#A38A6A", 1.6);
  s.Line("M-20 -96 L-18 -24", "#E8D8B8", 1, 0.9);
  // Legs.
  s.Part(Capsule({-5, -32}, {-7, -4}, 4.2, 3.6), kDarkFar, 2);
  s.Part(Capsule({6, -32}, {8, -4}, 4.4, 3.8), kDark, 2);
  s.Part(Smooth({{-13, -6}, {-2, -6}, {-1, 1}, {-14, 1}}), kRoot, 2);
  s.Part(Smooth({{3, -6}, {16, -6}, {17, 1}, {2, 1}}), kRoot, 2);
  // Cloak: long and narrow, split at the front.
  s.Part(Smooth({{-14, -78}, {10, -80}, {16, -50}, {18, -28}, {4, -24}, {-8, -26}, {-20, -28}, {-18, -52}}), kDark, 5);
  s.Part(Smooth({{-4, -70}, {6, -72}, {8, -30}, {-4, -30}}), kStoneDark, 3, 0);
  s.Fill(Smooth({{-12, -38}, {14, -38}, {14, -34}, {-12, -34}}), "#3B2F2A", 0.9);  // belt
  // Scarf, streaming back a little.
  std::vector<P> tail;
  for (int i = 0; i < 5; ++i) {
    const double u = i / 4.0;
    tail.push_back({-6 - u * 22, -76 + u * 14 + std::sin(t + u * 3) * 3 * u});
  }
  s.Part(Ribbon(tail, 4.5, 2.5), kTeal, 3);
  s.Part(Smooth({{-12, -80}, {10, -82}, {12, -73}, {-11, -72}}), kTeal, 3);
  // Hood and a long pointed mask.
  s.Part(Smooth({{-14, -78}, {-14, -98}, {-2, -108}, {12, -104}, {16, -90}, {10, -78}}), kDark, 4);
  s.Push(5, -91, talk ? std::sin(t * 2) * 3 : 0);
  s.Part(Smooth({{-6, -9}, {6, -9}, {14, 0}, {6, 8}, {-5, 8}, {-8, 0}}), kWood, 3);
  s.Fill(Ellipse({0, -2}, 2.4, 1.3), "#141018");
  s.Fill(Ellipse({6, -2}, 2.2, 1.3), "#141018");
  s.Fill(Circle({0.4, -2.2}, 0.7), "#B8F3EC");
  s.Fill(Circle({6.3, -2.2}, 0.6), "#B8F3EC");
  s.Fill(Ellipse({4, talk && f % 2 ? 5.0 : 4.4}, 2.4, talk && f % 2 ? 1.8 : 0.6), "#141018");
  s.Line("M-5 -6 L-2 3", "#5FD3C7", 1.4, 0.9);  // the scout's stripe
  s.Pop();
  // Near arm: at rest on the belt, or the spyglass at the eye while talking.
  P hand;
  if (talk) {
    DrawArm(s, {6, -70}, 120 + std::sin(t) * 4, 80, {11, 11, 12, 11}, kDark, 4.2, 3.8, 4.2, kCloth, &hand);
    s.Part(Capsule(hand + P{-2, -1}, hand + P{16, -4}, 3, 2.4), kStone, 2);
    s.Fill(Circle(hand + P{17, -4}, 1.6), "#B8F3EC", 0.9);
  } else {
    DrawArm(s, {6, -70}, 20, -50, {11, 11, 12, 11}, kDark, 4.2, 3.8, 4.2, kCloth, &hand);
    s.Part(Capsule({-10, -36}, {-6, -22}, 3, 2.4), kStone, 2);  // the spyglass at the belt
  }
  s.Pop();
}

// idle 0-3, talk 4-7 (no code switches them; the Animator loops idle).
void VillagerSheet(const std::filesystem::path& out, const std::string& file, Villager who) {
  Sheet s(4, 2, 128, 128);
  for (int f = 0; f < 8; ++f) {
    const bool talk = f >= 4;
    const double t = (f % 4) / 4.0 * 2 * kPi;
    s.Cell(f, 64, 122);
    s.Shadow(who == Villager::Gardener ? 66 : 58);
    const double size = who == Villager::Gardener ? 1.05 : 1.1;
    s.Push(0, 0, 0, size, size);
    switch (who) {
      case Villager::Elder: DrawElder(s, talk, t, f); break;
      case Villager::Gardener: DrawGardener(s, talk, t, f); break;
      case Villager::Scout: DrawScout(s, talk, t, f); break;
    }
    s.Pop();
  }
  WriteFile(out / file, s.Text());
}

// ================= Boss =================
struct BossPose {
  double lean = 0, bob = 0, headLift = 0, mouth = 0;  // mouth 0 closed .. 1 roaring
  double stride = 0;     // leg swing, -1..1
  double crouch = 0;     // knees
  double guard = 0;      // plates raised 0..1
  double armShort = 0;   // short arm angle
  double crumble = 0;    // death 0..1
  double eyes = 1;       // eye glow
  double rock = 0;       // holding a rock overhead 0..1
};

void DrawBoss(Sheet& s, const BossPose& b) {
  s.Shadow(300, 0.4);
  s.Push(0, 0, 0, 0.8, 0.8);
  const double hipY = -120 + b.crouch * 30 + b.crumble * 70;
  const double spread = b.crumble * 40;
  // Legs: stumpy stone pillars wrapped in roots.
  for (int side = 0; side < 2; ++side) {
    double x = side == 0 ? -60 : 50;
    double swing = (side == 0 ? -1 : 1) * b.stride * 22;
    const Mat& m = side == 0 ? kStoneDark : kStone;
    s.Push(x + swing - spread * (side == 0 ? 1 : -1), hipY, swing * 0.3 + b.crumble * (side == 0 ? -30 : 30));
    s.Part(Smooth({{-38, 0}, {34, -6}, {42, 70 - b.crouch * 30}, {48, 120 - b.crouch * 30}, {-46, 120 - b.crouch * 30},
                   {-40, 60}}), m, 10, 4);
    s.Line("M-36 30 Q 0 50 40 24 M-42 80 Q 0 96 44 76", "#3B2F2A", 7);
    s.Pop();
  }
  s.Push(0 - spread * 0.3, hipY + b.bob, b.lean + b.crumble * 25);
  // Far short arm.
  s.Push(-140, -200, 25 + b.armShort);
  s.Part(Capsule({0, 0}, {-14, 120}, 36, 30), kStoneDark, 10, 4);
  s.Part(Smooth({{-50, 108}, {24, 102}, {34, 160}, {-12, 182}, {-56, 158}}), kStoneDark, 10, 4);
  s.Line("M-30 30 Q 0 60 30 40", "#3B2F2A", 7);
  s.Pop();
  // Torso: a hulking block of stone bound with roots, moss on the shoulders.
  s.Part(Smooth({{-150, -20}, {-170, -150}, {-120, -260}, {10, -290}, {130, -240}, {160, -120}, {120, -10}, {-10, 10}}),
         kStone, 24, 4);
  s.Part(Smooth({{-90, -180}, {-20, -210}, {60, -190}, {70, -100}, {0, -60}, {-80, -90}}), kStoneDark, 8, 3);
  s.Fill(Smooth({{-60, -150}, {0, -170}, {40, -150}, {30, -110}, {-40, -110}}), "#7D6650", 0.8);  // chest plate
  s.Line("M-150 -60 Q -40 -20 120 -80", "#3B2F2A", 12);
  s.Line("M-150 -60 Q -40 -20 120 -80", "#5A4636", 5);
  s.Line("M-130 -200 Q -60 -120 20 -160 Q 80 -190 140 -150", "#3B2F2A", 10);
  s.Line("M-130 -200 Q -60 -120 20 -160 Q 80 -190 140 -150", "#5A4636", 4);
  s.Line("M-60 -40 Q -70 -100 -30 -140", "#3B2F2A", 8);
  // Cracks that glow when it roars.
  s.Line("M-20 -240 L0 -200 L-14 -170 L10 -140", "#E04A2F", 3 + b.mouth * 2, 0.5 + b.mouth * 0.5);
  s.Part(Smooth({{-140, -230}, {-90, -280}, {-20, -290}, {-40, -250}, {-110, -220}}), kMoss, 6, 3);
  s.Part(Smooth({{40, -280}, {110, -260}, {140, -220}, {90, -236}, {40, -250}}), kMoss, 6, 3);
  // Guard plates raised in front of the body.
  if (b.guard > 0) {
    s.Push(120, -150 + (1 - b.guard) * 80, -10 + (1 - b.guard) * 40);
    s.Part(Smooth({{-30, -90}, {30, -100}, {50, 0}, {30, 90}, {-30, 96}, {-44, 0}}), kStone, 10, 4);
    s.Line("M-10 -60 L0 -20 L-14 20 L4 60", "#5FD3C7", 3, 0.7 * b.guard);
    s.Pop();
  }
  // Head: a sunken stone skull with two eye slits; the mask sits on its brow when possessed.
  s.Push(40, -252 - b.headLift * 30, -b.headLift * 25, 1.4, 1.4);
  s.Part(Smooth({{-50, 10}, {-56, -40}, {-20, -70}, {30, -66}, {60, -30}, {56, 16}, {20, 40}, {-30, 36}}), kStone, 10, 4);
  // Root horns sweeping back from the brow.
  s.Part(Smooth({{-44, -44}, {-90, -64}, {-140, -62}, {-100, -50}, {-56, -30}}), kRoot, 5, 3);
  s.Part(Smooth({{-20, -62}, {-64, -96}, {-124, -104}, {-74, -80}, {-4, -60}}), kRoot, 5, 3);
  s.Part(Smooth({{-58, -36}, {-20, -74}, {34, -70}, {20, -52}, {-30, -48}}), kRoot, 5, 3);  // root brow
  for (int e = 0; e < 2; ++e) {
    P c{e == 0 ? 0.0 : 34.0, -18};
    s.Glow(c, 34, "#F59A3B", 0.85 * b.eyes);
    s.Flat(Smooth({c + P{-15, -1}, c + P{0, -9}, c + P{15, -2}, c + P{0, 6}}), b.eyes > 0.3 ? "#FFD08A" : "#3B2F2A", 2.5);
    if (b.eyes > 0.3) s.Fill(Ellipse(c + P{3, -1}, 4, 3), "#FFFFFF", 0.9);
  }
  // Jaw opening for the roar.
  s.Part(Smooth({{-30, 20 + b.mouth * 20}, {40, 18 + b.mouth * 26}, {50, 40 + b.mouth * 30}, {0, 56 + b.mouth * 34},
                 {-36, 44 + b.mouth * 24}}), kStoneDark, 6, 4);
  if (b.mouth > 0.2) {
    s.Fill(Smooth({{-20, 26}, {40, 24}, {36, 20 + b.mouth * 26}, {-16, 22 + b.mouth * 20}}), "#E04A2F", 0.9);
    s.Glow({10, 30 + b.mouth * 10}, 40, "#F59A3B", b.mouth * 0.6);
  }
  s.Pop();
  // Near shoulder socket where the long arm joins (the arm itself is its own piece).
  s.Part(Circle({124, -160}, 44), kStone, 10, 4);
  s.Part(Circle({124, -160}, 22), kRoot, 5, 3);
  if (b.rock > 0) {
    s.Push(70, -330 - b.rock * 20, 0);
    s.Part(Smooth({{-40, -10}, {-20, -40}, {30, -36}, {46, 0}, {20, 30}, {-30, 24}}), kStoneDark, 10, 4);
    s.Line("M-20 -10 L8 4 L0 20", "#3B2F2A", 3);
    s.Pop();
  }
  s.Pop();
  // Falling pieces as it crumbles.
  if (b.crumble > 0) {
    for (int k = 0; k < 7; ++k) {
      P c{-150.0 + k * 48, -60.0 - std::fmod(k * 73.0, 120) * (1 - b.crumble)};
      s.Part(Smooth({c + P{-14, -8}, c + P{4, -16}, c + P{16, 0}, c + P{6, 12}, c + P{-12, 10}}), kStoneDark, 4, 3);
    }
    s.Glow({0, -100}, 200, "#F4F1E8", b.crumble * 0.25);
  }
  s.Pop();
}

void BossSheet(const std::filesystem::path& out) {
  // 60 frames of 448 px in an 8 x 8 grid; the states and their frames are listed in sheets.txt.
  Sheet s(8, 8, 448, 448);
  int cell = 0;
  auto frame = [&](const BossPose& b) {
    s.Cell(cell++, 224, 440);
    DrawBoss(s, b);
  };
  for (int f = 0; f < 4; ++f) {  // idle 0-3
    BossPose b;
    b.bob = std::sin(f * kPi / 2) * 4, b.eyes = 0.8 + 0.2 * std::sin(f * kPi / 2);
    frame(b);
  }
  for (int f = 0; f < 6; ++f) {  // walk 4-9
    BossPose b;
    b.stride = std::sin(f / 6.0 * 2 * kPi), b.bob = -std::fabs(std::cos(f / 6.0 * 2 * kPi)) * 8, b.lean = 4;
    frame(b);
  }
  for (int f = 0; f < 6; ++f) {  // death 10-15
    BossPose b;
    b.crumble = f / 5.0, b.eyes = 1 - f / 4.0, b.crouch = f / 5.0, b.headLift = -f * 0.1;
    frame(b);
  }
  for (int f = 0; f < 4; ++f) {  // forward swing strike 16-19
    BossPose b;
    b.lean = 14 - f * 3, b.stride = 0.5, b.eyes = 1;
    frame(b);
  }
  for (int f = 0; f < 4; ++f) {  // roar wind-up 20-23
    BossPose b;
    b.lean = -f * 3, b.crouch = f * 0.12, b.headLift = -0.2, b.mouth = f * 0.1;
    frame(b);
  }
  for (int f = 0; f < 4; ++f) {  // roar 24-27
    BossPose b;
    b.lean = -10, b.headLift = 1, b.mouth = 0.8 + 0.2 * (f % 2), b.bob = (f % 2) * 4, b.armShort = -20;
    frame(b);
  }
  for (int f = 0; f < 4; ++f) {  // guard 28-31
    BossPose b;
    b.crouch = 0.5, b.guard = 1, b.lean = 6, b.bob = (f % 2) * 2, b.eyes = 0.6 + 0.1 * (f % 2);
    frame(b);
  }
  for (int f = 0; f < 4; ++f) {  // roar recovery 32-35
    BossPose b;
    b.headLift = 1 - f * 0.3, b.mouth = 0.6 - f * 0.2, b.lean = -8 + f * 2;
    frame(b);
  }
  for (int f = 0; f < 4; ++f) {  // stagger 36-39
    BossPose b;
    b.lean = -14 - (f % 2) * 4, b.headLift = -0.4, b.eyes = 0.3 + 0.2 * (f % 2), b.crouch = 0.3;
    frame(b);
  }
  for (int f = 0; f < 4; ++f) {  // guard end 40-43
    BossPose b;
    b.crouch = 0.5 - f * 0.15, b.guard = 1 - f * 0.3;
    frame(b);
  }
  for (int f = 0; f < 4; ++f) {  // forward swing wind-up 44-47
    BossPose b;
    b.lean = -6 - f * 2, b.stride = -0.4, b.crouch = 0.1 * f, b.eyes = 1;
    frame(b);
  }
  for (int f = 0; f < 4; ++f) {  // stagger recovery 48-51
    BossPose b;
    b.lean = -10 + f * 3, b.eyes = 0.4 + f * 0.15, b.crouch = 0.3 - f * 0.1;
    frame(b);
  }
  for (int f = 0; f < 4; ++f) {  // throw wind-up 52-55
    BossPose b;
    b.rock = f / 3.0, b.lean = -f * 3, b.armShort = -f * 25;
    frame(b);
  }
  for (int f = 0; f < 4; ++f) {  // throw 56-59
    BossPose b;
    b.rock = f == 0 ? 1 : 0, b.lean = 10 + f * 2, b.armShort = -60 + f * 30, b.stride = 0.4;
    frame(b);
  }
  WriteFile(out / "boss.svg", s.Text());
}

// The boss's long swinging arm: a root-bound stone segment (repeated along the chain), the
// shoulder at the chain's anchor and the claw at its head.
void BossArmSheets(const std::filesystem::path& out) {
  {
    Sheet s(4, 1, 128, 64);  // segment, lying along +x, 4 frames of a slow pulse
    for (int f = 0; f < 4; ++f) {
      s.Cell(f, 64, 32);
      s.Part(Smooth({{-58, -6}, {-40, -22}, {30, -24}, {58, -10}, {58, 10}, {30, 24}, {-40, 22}, {-58, 6}}), kStone, 7, 3);
      s.Line("M-50 -16 Q -10 20 30 -20 M-20 20 Q 20 -10 52 14", "#3B2F2A", 6);
      s.Line("M-50 -16 Q -10 20 30 -20 M-20 20 Q 20 -10 52 14", "#5A4636", 2.5);
      s.Line("M-20 -4 L0 4 L16 -2", "#E04A2F", 2.5, 0.5 + 0.2 * std::sin(f * kPi / 2));
    }
    WriteFile(out / "bossarm_segment.svg", s.Text());
  }
  {
    Sheet s(4, 1, 160, 160);  // claw: open, closing, closed, open wide
    const double grip[4] = {0.3, 0.6, 1.0, 0.0};
    for (int f = 0; f < 4; ++f) {
      s.Cell(f, 60, 80);
      for (int k = 0; k < 3; ++k) {
        double a = -40 + k * 40;
        s.Push(20, 0, a * (1 - grip[f] * 0.5));
        s.Part(Smooth({{0, -10}, {42, -13}, {70, 3}, {50, 6}, {34, 10}, {0, 10}}), k == 1 ? kStone : kStoneDark, 6, 3);
        s.Flat(Poly({{64, -2}, {84, 5}, {60, 8}}), "#F4F1E8", 2);
        s.Pop();
      }
      s.Part(Smooth({{-50, -30}, {10, -40}, {40, -10}, {36, 30}, {-10, 40}, {-54, 24}}), kStone, 9, 4);
      s.Line("M-40 -20 Q 0 10 30 -20", "#3B2F2A", 6);
    }
    WriteFile(out / "bossarm_claw.svg", s.Text());
  }
  {
    Sheet s(1, 1, 128, 128);  // shoulder
    s.Cell(0, 64, 64);
    s.Part(Circle({0, 0}, 50), kStone, 10, 4);
    s.Part(Circle({0, 0}, 26), kRoot, 6, 3);
    s.Line("M-46 -10 Q 0 30 46 -6", "#3B2F2A", 7);
    WriteFile(out / "bossarm_shoulder.svg", s.Text());
  }
  {
    Sheet s(4, 1, 160, 160);  // the possessed boss head's glow, around where the mask sits
    for (int f = 0; f < 4; ++f) {
      const double t = f / 4.0 * 2 * kPi;
      s.Cell(f, 80, 80);
      s.Glow({0, 0}, 72, "#5FD3C7", 0.45 + 0.15 * std::sin(t));
      s.Line(Circle({0, 0}, 46 + 3 * std::sin(t)), "#B8F3EC", 3, 0.8);
      for (int k = 0; k < 6; ++k) {
        const double a = k * 60 + f * 15;
        s.Line("M" + Pt(Polar(a, 30)) + "Q" + Pt(Polar(a + 20, 50)) + " " + Pt(Polar(a + 8, 68)), "#B8F3EC", 2.5,
               0.7);
      }
      s.Glow({0, 0}, 30, "#FFFFFF", 0.35);
    }
    WriteFile(out / "bosshead.svg", s.Text());
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: chargen <folder>\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  PlayerSheet(out);
  MaskSheet(out);
  SproutSheet(out);
  VillagerSheet(out, "elder.svg", Villager::Elder);
  VillagerSheet(out, "gardener.svg", Villager::Gardener);
  VillagerSheet(out, "scout.svg", Villager::Scout);
  BossSheet(out);
  BossArmSheets(out);
  CreatureSheet(out, "brute", Creature::Brute);
  CreatureSheet(out, "spire", Creature::Spire);
  CreatureSheet(out, "diver", Creature::Diver);
  return WriteFile(out / "heads.txt", heads) ? 0 : 1;
}
