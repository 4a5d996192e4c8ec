// Writes the game's sounds as Ogg Vorbis files into "<Resource Files>/Sounds": a short, soft effect
// for every sound identifier the scenes use and one music loop per scene kind (art/sounds.txt
// lists which file serves which identifier). A name that begins with "L_" makes the game loop it.
// Everything is synthesised here from fixed seeds, so every build writes the same sounds.
#include <vorbis/vorbisenc.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// A failed write sets the file's error flag, which WriteOgg checks before it closes the file.
void WritePage(FILE* file, const ogg_page& page) {
  std::fwrite(page.header, 1, page.header_len, file);
  std::fwrite(page.body, 1, page.body_len, file);
}

bool WriteOgg(const std::string& path, const std::vector<float>& samples) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;

  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, kRate, 0.3f) != 0) {
    std::fclose(file);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "tamsel soundgen");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x54414d53);  // fixed serial: the same bytes on every build

  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) {
    WritePage(file, page);
  }

  const size_t chunk = 1024;
  size_t written = 0;
  bool finished = false;
  while (!finished) {
    const size_t count = std::min(chunk, samples.size() - written);
    if (count == 0) {
      vorbis_analysis_wrote(&dsp, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (size_t i = 0; i < count; ++i) buffer[0][i] = samples[written + i];
      vorbis_analysis_wrote(&dsp, static_cast<int>(count));
      written += count;
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          WritePage(file, page);
          if (ogg_page_eos(&page)) finished = true;
        }
      }
    }
    if (count == 0) finished = true;
  }
  while (ogg_stream_flush(&stream, &page) != 0) {
    WritePage(file, page);
  }

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  const bool writeFailed = std::ferror(file) != 0;
  return std::fclose(file) == 0 && !writeFailed;
}


// `seconds` of sound, sample by sample from the time in seconds.
std::vector<float> Render(double seconds, const std::function<double(double)>& wave) {
  std::vector<float> samples(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(wave(static_cast<double>(i) / kRate));
  return samples;
}

// A short rising blip, for buttons.
float Blip(double t) {
  const double envelope = std::exp(-t * 30.0);
  return static_cast<float>(0.5 * envelope * std::sin(2 * kPi * (600 + 1200 * t) * t));
}

// A dull thud with a little noise, for hits.
float Hit(double t) {
  static unsigned noise = 12345;
  noise = noise * 1103515245u + 12345u;
  const double white = ((noise >> 16) & 0x7FFF) / 16384.0 - 1.0;
  const double envelope = std::exp(-t * 18.0);
  return static_cast<float>(envelope * (0.5 * std::sin(2 * kPi * 110 * t) + 0.25 * white));
}

// A soft two-tone hum whose ends meet, so it loops without a click.
float Ambience(double t) {
  return static_cast<float>(0.15 * std::sin(2 * kPi * 220 * t) + 0.1 * std::sin(2 * kPi * 330 * t));
}

// ---- building blocks of the game's sounds ----

using Buffer = std::vector<float>;

Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(seconds * kRate), 0.0f); }

// Deterministic white noise in -1..1.
struct Noise {
  uint32_t state;
  explicit Noise(uint32_t seed) : state(seed * 2654435761u + 1u) {}
  double Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
  }
};

// One-pole low-pass; cutoff in Hz may change per sample.
struct LowPass {
  double y = 0.0;
  double Step(double x, double cutoff) {
    const double a = 1.0 - std::exp(-2.0 * kPi * std::max(10.0, cutoff) / kRate);
    y += a * (x - y);
    return y;
  }
};

// Band of noise between two one-pole filters.
struct BandNoise {
  Noise noise;
  LowPass low, high;
  explicit BandNoise(uint32_t seed) : noise(seed) {}
  double Step(double lowCut, double highCut) {
    const double n = noise.Next();
    const double l = low.Step(n, highCut);
    return l - high.Step(l, lowCut);
  }
};

// Phase accumulator, so frequency sweeps stay smooth.
struct Osc {
  double phase = 0.0;
  double Sine(double freq) {
    phase += freq / kRate;
    phase -= std::floor(phase);
    return std::sin(2 * kPi * phase);
  }
  double Triangle(double freq) {
    phase += freq / kRate;
    phase -= std::floor(phase);
    return 4.0 * std::fabs(phase - 0.5) - 1.0;
  }
};

double Lerp(double a, double b, double t) { return a + (b - a) * t; }
double ExpSweep(double a, double b, double t) { return a * std::pow(b / a, std::clamp(t, 0.0, 1.0)); }
// Attack then exponential decay.
double Env(double t, double attack, double decay) {
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}
// Fades the last part of a sound to zero so nothing clicks at its end.
void FadeTail(Buffer& b, double seconds) {
  const size_t n = std::min(b.size(), static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / n;
}
// Scales the peak to `peak` and rounds off anything hard with a soft clip.
void Normalise(Buffer& b, double peak) {
  float most = 1e-6f;
  for (float s : b) most = std::max(most, std::fabs(s));
  const double k = peak / most;
  for (float& s : b) s = static_cast<float>(std::tanh(s * k * 1.1) / std::tanh(1.1));
}

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A struck bell or chime: a few inharmonic partials with their own decays.
double Bell(double t, double freq, double decay) {
  static const double ratios[] = {1.0, 2.0, 2.76, 4.07};
  static const double gains[] = {1.0, 0.45, 0.25, 0.12};
  double v = 0.0;
  for (int i = 0; i < 4; ++i) v += gains[i] * std::sin(2 * kPi * freq * ratios[i] * t) * std::exp(-t * (1 + i) / decay);
  return v * std::min(1.0, t * 400.0);
}

// Plays a list of chime notes one after another into a buffer.
Buffer Chimes(const std::vector<double>& notes, double step, double decay, double seconds) {
  Buffer b = Silence(seconds);
  for (size_t k = 0; k < notes.size(); ++k) {
    const size_t start = static_cast<size_t>(k * step * kRate);
    const double f = MidiToHz(notes[k]);
    for (size_t i = start; i < b.size(); ++i) b[i] += static_cast<float>(0.5 * Bell((i - start) / double(kRate), f, decay));
  }
  return b;
}

// Filtered-noise whoosh whose band sweeps from lowHz up to highHz and back.
Buffer Whoosh(double seconds, double lowHz, double highHz, uint32_t seed, double attack = 0.3) {
  Buffer b = Silence(seconds);
  BandNoise band(seed);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = i / double(b.size());
    const double shape = t < attack ? t / attack : (1 - t) / (1 - attack);
    const double cut = Lerp(lowHz, highHz, shape);
    b[i] = static_cast<float>(band.Step(cut * 0.4, cut) * shape * shape * 3.0);
  }
  return b;
}

// A low thump: a sine falling fast in pitch, with a little filtered noise at the start.
Buffer Thump(double seconds, double fromHz, double toHz, double noiseAmount, uint32_t seed) {
  Osc osc;
  Noise noise(seed);
  LowPass lp;
  return Render(seconds, [&](double t) {
    const double f = ExpSweep(fromHz, toHz, t / (seconds * 0.6));
    const double body = osc.Sine(f) * Env(t, 0.003, seconds * 0.3);
    const double grit = lp.Step(noise.Next(), 1800) * Env(t, 0.001, 0.03) * noiseAmount;
    return body + grit;
  });
}

// A tone sweeping between two pitches, sine with a soft second harmonic.
Buffer Sweep(double seconds, double fromHz, double toHz, double attack, double decay, double vibrato = 0.0) {
  Osc osc, harm;
  return Render(seconds, [&](double t) {
    double f = ExpSweep(fromHz, toHz, t / seconds);
    f *= 1.0 + vibrato * std::sin(2 * kPi * 6.0 * t);
    return (osc.Sine(f) + 0.3 * harm.Sine(2 * f)) * Env(t, attack, decay);
  });
}

// Rumbling noise, amplitude-wobbled, for wood and stone moving.
Buffer Rumble(double seconds, double cutoff, double wobbleHz, uint32_t seed) {
  BandNoise band(seed);
  return Render(seconds, [&](double t) {
    const double shape = std::min(1.0, t / 0.08) * std::min(1.0, (seconds - t) / 0.25);
    const double wobble = 0.6 + 0.4 * std::sin(2 * kPi * wobbleHz * t + std::sin(t * 7.0));
    return band.Step(40, cutoff) * shape * wobble * 4.0;
  });
}

// Several short crumbles, for rocks breaking.
Buffer Crumble(double seconds, int pieces, double cutoff, uint32_t seed) {
  Buffer b = Silence(seconds);
  Noise pick(seed);
  for (int k = 0; k < pieces; ++k) {
    const double start = std::fabs(pick.Next()) * seconds * 0.6 * (k > 0);
    const double f = 70 + 90 * std::fabs(pick.Next());
    Buffer piece = Thump(0.25, f * 1.6, f, 1.2, seed + k);
    const size_t s0 = static_cast<size_t>(start * kRate);
    const double gain = 1.0 / (1 + k * 0.4);
    for (size_t i = 0; i < piece.size() && s0 + i < b.size(); ++i) b[s0 + i] += static_cast<float>(piece[i] * gain);
  }
  LowPass lp;
  for (float& s : b) s = static_cast<float>(lp.Step(s, cutoff));
  return b;
}

// Mixes `add` into `into` from `at` seconds with a gain.
void Mix(Buffer& into, const Buffer& add, double at, double gain) {
  const size_t s0 = static_cast<size_t>(at * kRate);
  if (into.size() < s0 + add.size()) into.resize(s0 + add.size(), 0.0f);
  for (size_t i = 0; i < add.size(); ++i) into[s0 + i] += static_cast<float>(add[i] * gain);
}

// A sound laid over a base sound from `at` seconds with a gain.
struct Layer {
  Buffer sound;
  double at;
  double gain;
};

// The base with each layer mixed in: most effects are one sound with another laid over it.
Buffer Layered(Buffer base, const std::vector<Layer>& layers) {
  for (const Layer& layer : layers) Mix(base, layer.sound, layer.at, layer.gain);
  return base;
}

void Soften(Buffer& b, double cutoff) {
  LowPass lp;
  for (float& s : b) s = static_cast<float>(lp.Step(s, cutoff));
}

// ---- the effects ----

Buffer UIHover() { return Sweep(0.09, 880, 1040, 0.004, 0.03); }
Buffer UIClick() {
  Buffer b = Layered(Sweep(0.12, 620, 640, 0.002, 0.025), {{Sweep(0.1, 930, 940, 0.002, 0.03), 0.035, 0.8}});
  Soften(b, 5000);
  return b;
}
Buffer PlayerSlash() {
  Buffer b = Whoosh(0.26, 500, 3200, 11, 0.35);
  Soften(b, 4500);
  return b;
}
Buffer IronOn() {
  return Layered(Render(0.5, [](double t) { return Bell(t, 180 + 60 * t, 0.25) * 0.8; }),
                 {{Sweep(0.4, 120, 240, 0.05, 0.2), 0, 0.6}});
}
Buffer IronOff() {
  return Layered(Render(0.4, [](double t) { return Bell(t, 220 - 80 * t, 0.15) * 0.6; }),
                 {{Sweep(0.3, 220, 110, 0.01, 0.12), 0, 0.5}});
}
Buffer Dash() {
  return Layered(Whoosh(0.22, 300, 2400, 21, 0.2), {{Thump(0.15, 140, 70, 0.2, 22), 0, 0.6}});
}
Buffer Transform() {
  return Layered(Chimes({64, 68, 71, 76}, 0.07, 0.25, 0.7), {{Whoosh(0.5, 400, 2000, 31, 0.6), 0, 0.4}});
}
Buffer PlayerDeath() {
  return Layered(Sweep(1.1, 420, 70, 0.01, 0.45, 0.02), {{Whoosh(0.9, 200, 1200, 41, 0.1), 0, 0.5}});
}
Buffer PlayerHurt() {
  return Layered(Sweep(0.22, 240, 150, 0.005, 0.08), {{Thump(0.18, 160, 80, 0.6, 42), 0, 0.8}});
}
Buffer HitThud() { return Thump(0.22, 150, 60, 0.8, 51); }
// Two soft steps in a walking beat: the body replays its footsteps (Interruptible) as soon as
// they end, so the file's length sets the walking pace instead of the step rate.
Buffer Footstep() {
  Buffer b = Layered(Silence(0.62),
                     {{Thump(0.08, 120, 80, 1.0, 52), 0.0, 1.0}, {Thump(0.08, 105, 72, 1.0, 53), 0.31, 0.85}});
  Soften(b, 1500);
  return b;
}
Buffer EnemyAttack() {
  return Layered(Whoosh(0.3, 250, 1600, 61, 0.4), {{Sweep(0.25, 110, 80, 0.02, 0.1, 0.05), 0, 0.5}});
}
Buffer EnemyHit() {
  return Layered(Thump(0.22, 200, 90, 0.9, 62), {{Sweep(0.15, 330, 220, 0.003, 0.05), 0.01, 0.4}});
}
Buffer EnemyDeath() {
  return Layered(Sweep(0.7, 300, 60, 0.01, 0.3, 0.08), {{Whoosh(0.6, 150, 900, 63, 0.15), 0.05, 0.6}});
}
Buffer MaskPulse() {
  return Layered(Sweep(0.2, 760, 320, 0.003, 0.07), {{Whoosh(0.15, 600, 2600, 71, 0.2), 0, 0.3}});
}
Buffer MaskTransform() {
  return Layered(Chimes({71, 76, 79}, 0.06, 0.2, 0.5), {{Whoosh(0.35, 500, 2200, 72, 0.5), 0, 0.3}});
}
Buffer MaskUtilityFire() { return Sweep(0.16, 480, 960, 0.005, 0.06); }
Buffer MaskMerge() { return Chimes({76, 83}, 0.08, 0.3, 0.6); }
Buffer MaskHit() {
  return Layered(Sweep(0.16, 900, 500, 0.002, 0.04), {{Thump(0.12, 300, 150, 1.0, 73), 0, 0.6}});
}
Buffer MaskDeath() {
  return Layered(Chimes({79, 74, 71, 67}, 0.12, 0.3, 1.1), {{Sweep(0.9, 600, 150, 0.02, 0.35), 0, 0.3}});
}
Buffer MaskUnmerge() {
  return Layered(Chimes({83, 76}, 0.08, 0.25, 0.5), {{Whoosh(0.3, 400, 1800, 74, 0.3), 0, 0.35}});
}
Buffer Pickup() { return Chimes({72, 76, 79, 84, 88}, 0.08, 0.35, 1.0); }
Buffer ShieldOn() {
  return Layered(Sweep(0.45, 200, 420, 0.08, 0.2, 0.01), {{Chimes({79}, 0.1, 0.3, 0.4), 0.1, 0.4}});
}
Buffer ShieldOff() { return Sweep(0.3, 420, 180, 0.01, 0.1, 0.01); }
Buffer SwitchHit() {
  return Layered(Chimes({81, 88}, 0.05, 0.4, 0.9), {{Thump(0.1, 400, 200, 0.5, 81), 0, 0.3}});
}
Buffer SwitchPress() {
  return Layered(Thump(0.3, 110, 60, 1.4, 82), {{Chimes({69}, 0.1, 0.2, 0.3), 0.05, 0.25}});
}
Buffer LogDoorMove() {
  return Layered(Rumble(1.2, 420, 5.0, 83), {{Thump(0.2, 100, 60, 0.8, 84), 0, 0.6}});
}
Buffer VineRustle(uint32_t seed, bool opening) {
  BandNoise band(seed);
  Noise tick(seed + 1);
  Buffer rustle = Render(0.8, [&](double t) {
    const double shape = std::sin(kPi * t / 0.8);
    const double crackle = std::fabs(tick.Next()) > 0.985 ? tick.Next() : 0.0;
    return (band.Step(600, 2600) * 2.5 + crackle * 0.6) * shape * shape;
  });
  const Buffer hum = Sweep(0.6, opening ? 140 : 200, opening ? 200 : 130, 0.1, 0.3);
  Buffer b = Layered(std::move(rustle), {{hum, 0.05, 0.25}});
  Soften(b, 4000);
  return b;
}
Buffer VineOpen() { return VineRustle(85, true); }
Buffer VineClose() { return VineRustle(86, false); }
Buffer Win() {
  return Layered(Chimes({72, 76, 79, 84}, 0.14, 0.5, 1.8), {{Chimes({67, 72}, 0.0, 0.8, 1.4), 0.56, 0.5}});
}
Buffer TurretShoot() {
  return Layered(Thump(0.16, 340, 150, 0.6, 91), {{Whoosh(0.12, 500, 2000, 92, 0.1), 0, 0.3}});
}
Buffer TurretHit() {
  return Layered(Thump(0.35, 160, 50, 1.6, 93), {{Whoosh(0.3, 200, 1200, 94, 0.05), 0, 0.5}});
}
Buffer FriendDeath() { return Chimes({69, 64, 60}, 0.2, 0.4, 1.2); }
Buffer SmallHit() { return Thump(0.12, 260, 120, 0.8, 95); }
Buffer BigHit() {
  return Layered(Thump(0.32, 140, 45, 1.4, 96), {{Whoosh(0.2, 200, 900, 97, 0.05), 0, 0.4}});
}
Buffer CheckpointChime() {
  return Layered(Chimes({67, 71, 74, 79}, 0.05, 0.6, 1.4), {{Sweep(1.0, 196, 196, 0.2, 0.4), 0, 0.25}});
}
Buffer UtilityHit() { return Sweep(0.2, 700, 1100, 0.002, 0.05); }
Buffer BossAttack() {
  return Layered(Whoosh(0.55, 120, 1100, 101, 0.5), {{Sweep(0.45, 90, 60, 0.05, 0.2, 0.06), 0, 0.6}});
}
Buffer BossHit() {
  return Layered(Thump(0.4, 120, 40, 1.5, 102), {{Crumble(0.4, 3, 1400, 103), 0.02, 0.4}});
}
Buffer BossDeath() {
  Buffer b = Layered(Sweep(2.6, 110, 35, 0.1, 1.0, 0.05),
                     {{Rumble(2.6, 300, 3.0, 104), 0, 0.9}, {Crumble(1.5, 6, 1200, 105), 0.6, 0.6}});
  FadeTail(b, 0.5);
  return b;
}
Buffer BossThrow() {
  return Layered(Sweep(0.3, 95, 70, 0.03, 0.1, 0.06), {{Whoosh(0.45, 200, 1500, 106, 0.6), 0.1, 0.8}});
}
Buffer BossGuard() {
  return Layered(Render(0.5, [](double t) { return Bell(t, 140, 0.2); }),
                 {{Thump(0.3, 110, 60, 1.2, 107), 0, 0.7}});
}
Buffer BossPossessed() {
  return Layered(Sweep(1.1, 300, 90, 0.05, 0.5, 0.12), {{Chimes({83, 82, 81}, 0.15, 0.3, 1.0), 0, 0.3}});
}
Buffer BossRoar() {
  BandNoise band(108);
  Osc a, c;
  Buffer b = Render(1.9, [&](double t) {
    const double shape = std::min(1.0, t / 0.25) * std::exp(-std::max(0.0, t - 0.6) / 0.5);
    const double f = 70 + 15 * std::sin(2 * kPi * 3 * t);
    const double growl = a.Triangle(f) * (0.6 + 0.4 * c.Sine(31));
    return (growl * 0.7 + band.Step(80, 700) * 3.0) * shape;
  });
  Soften(b, 1800);
  return b;
}
Buffer BossStep() {
  Buffer b = Thump(0.35, 90, 40, 1.0, 109);
  Soften(b, 900);
  return b;
}
Buffer BossHurt() {
  return Layered(Sweep(0.45, 130, 85, 0.02, 0.18, 0.05), {{Thump(0.3, 120, 50, 1.0, 110), 0, 0.6}});
}
Buffer BossHurtBig() {
  return Layered(Sweep(0.9, 150, 70, 0.02, 0.35, 0.08), {{Crumble(0.6, 4, 1200, 111), 0, 0.6}});
}
Buffer BossCharge(double seconds) {
  Buffer b = Layered(Sweep(seconds, 80, 240, seconds * 0.8, seconds, 0.03),
                     {{Whoosh(seconds, 150, 900, 112, 0.9), 0, 0.5}});
  FadeTail(b, 0.08);
  return b;
}
Buffer RockBreak() { return Crumble(0.55, 5, 1600, 113); }
Buffer CoreShatter() {
  return Layered(Chimes({88, 84, 91, 86, 81}, 0.05, 0.5, 1.6),
                 {{Crumble(0.7, 4, 2200, 114), 0, 0.5}, {Whoosh(1.2, 300, 2400, 115, 0.1), 0, 0.4}});
}

// ---- music ----

// Schroeder reverb: four combs into two all-passes, mixed back in.
void Reverb(Buffer& b, double wet, double feedback) {
  const int combs[4] = {1557, 1617, 1491, 1422};
  const int passes[2] = {225, 556};
  Buffer out(b.size(), 0.0f);
  for (int c : combs) {
    std::vector<float> line(c, 0.0f);
    size_t p = 0;
    double damp = 0.0;
    for (size_t i = 0; i < b.size(); ++i) {
      const float y = line[p];
      damp = y * 0.6 + damp * 0.4;
      line[p] = static_cast<float>(b[i] + damp * feedback);
      out[i] += y * 0.25f;
      p = (p + 1) % c;
    }
  }
  for (int a : passes) {
    std::vector<float> line(a, 0.0f);
    size_t p = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      const float d = line[p];
      const float x = out[i];
      line[p] = x + d * 0.5f;
      out[i] = d - x * 0.5f;
      p = (p + 1) % a;
    }
  }
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(b[i] * (1 - wet) + out[i] * wet);
}

// A plucked string (Karplus-Strong), soft and round. The loop delay is fractional (read between
// two samples), so high notes stay in tune with the pads.
Buffer Pluck(double freq, double seconds, double brightness, uint32_t seed) {
  Buffer b = Silence(seconds);
  const double delay = kRate / freq - 0.5;  // the two-sample average adds half a sample
  const size_t burst = static_cast<size_t>(delay);
  std::vector<double> y(b.size(), 0.0);
  Noise noise(seed);
  LowPass lp;
  auto at = [&y](double k) {
    if (k < 0) return 0.0;
    const size_t i = static_cast<size_t>(k);
    const double frac = k - i;
    return y[i] * (1 - frac) + (i + 1 < y.size() ? y[i + 1] : 0.0) * frac;
  };
  for (size_t n = 0; n < y.size(); ++n) {
    const double excite = n < burst ? lp.Step(noise.Next(), 1500 + 4000 * brightness) : 0.0;
    const double k = n - delay;
    y[n] = excite + 0.996 * 0.5 * (at(k) + at(k - 1));
    b[n] = static_cast<float>(y[n]);
  }
  return b;
}

// A slow pad note: a few detuned sines with a gentle swell.
Buffer Pad(double freq, double seconds, double attack) {
  Osc o1, o2, o3, o4;
  return Render(seconds, [&](double t) {
    const double shape = std::min(1.0, t / attack) * std::min(1.0, (seconds - t) / attack);
    const double v = o1.Sine(freq * 0.997) + o2.Sine(freq * 1.003) + 0.4 * o3.Sine(freq * 2.001) +
                     0.25 * o4.Triangle(freq * 0.5);
    return v * shape * 0.25;
  });
}

Buffer Bass(double freq, double seconds) {
  Osc o, h;
  return Render(seconds, [&](double t) {
    const double shape = std::min(1.0, t / 0.01) * std::min(1.0, (seconds - t) / 0.03) * (0.7 + 0.3 * std::exp(-t * 6));
    return (o.Sine(freq) + 0.35 * h.Triangle(freq * 2)) * shape;
  });
}

Buffer Kick() { return Thump(0.3, 130, 45, 0.3, 201); }
Buffer Snare(uint32_t seed) {
  BandNoise band(seed);
  Buffer rattle = Render(0.2, [&](double t) { return band.Step(400, 3500) * Env(t, 0.002, 0.05) * 2.5; });
  return Layered(std::move(rattle), {{Thump(0.12, 220, 160, 0.0, seed + 1), 0, 0.4}});
}
Buffer Hat(uint32_t seed) {
  BandNoise band(seed);
  return Render(0.06, [&](double t) { return band.Step(3000, 7000) * Env(t, 0.001, 0.015) * 2.0; });
}

struct Song {
  double bpm;
  std::vector<std::vector<int>> chords;  // midi notes of each chord, one chord per bar group
  int barsPerChord;
  int rootShift;  // bass octave below the chord's first note
};

// Wraps the tail that runs past the loop's end back onto its start, so the loop joins cleanly.
Buffer Loop(Buffer&& long_, size_t loopLength) {
  Buffer out(long_.begin(), long_.begin() + std::min(loopLength, long_.size()));
  out.resize(loopLength, 0.0f);
  for (size_t i = loopLength; i < long_.size(); ++i) out[(i - loopLength) % loopLength] += long_[i];
  return out;
}

enum class Style { Calm, Light, Driving, Warm, Still };

Buffer Music(const Song& song, Style style, uint32_t seed) {
  const double beat = 60.0 / song.bpm;
  const double bar = beat * 4;
  const int bars = static_cast<int>(song.chords.size()) * song.barsPerChord;
  const double length = bars * bar;
  const size_t loopLength = static_cast<size_t>(length * kRate);
  Buffer b = Silence(length + 3.0);
  Noise pick(seed);
  for (int barIndex = 0; barIndex < bars; ++barIndex) {
    const std::vector<int>& chord = song.chords[barIndex / song.barsPerChord];
    const double t0 = barIndex * bar;
    const bool chordStart = barIndex % song.barsPerChord == 0;
    // pad under everything (not in the driving style, which uses a lower, shorter one)
    if (chordStart) {
      const double padLength = bar * song.barsPerChord + 0.3;
      for (int note : chord) {
        const double gain = style == Style::Driving ? 0.10 : style == Style::Still ? 0.32 : 0.22;
        Mix(b, Pad(MidiToHz(note), padLength, style == Style::Driving ? 0.05 : 0.6), t0, gain);
      }
    }
    if (style == Style::Still) continue;
    // bass
    const double root = MidiToHz(chord[0] - 12 * song.rootShift);
    if (style == Style::Driving) {
      for (int e = 0; e < 8; ++e) Mix(b, Bass(root * (e % 4 == 3 ? 1.5 : 1.0), beat * 0.45), t0 + e * beat / 2, 0.35);
    } else if (style == Style::Light) {
      Mix(b, Bass(root, beat * 1.4), t0, 0.35);
      Mix(b, Bass(root, beat * 0.9), t0 + beat * 2, 0.3);
      Mix(b, Bass(root * 1.5, beat * 0.9), t0 + beat * 3, 0.25);
    } else {
      Mix(b, Bass(root, bar * 0.95), t0, 0.3);
    }
    // plucked arpeggio / riff
    const int steps = style == Style::Calm || style == Style::Warm ? 8 : style == Style::Light ? 8 : 16;
    static const int calmPattern[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    static const int lightPattern[8] = {0, 2, 1, 3, 2, 1, 3, 2};
    static const int drivePattern[16] = {0, 0, 2, 0, 1, 0, 3, 0, 0, 0, 2, 0, 1, 2, 3, 2};
    for (int s = 0; s < steps; ++s) {
      const double st = t0 + s * bar / steps;
      int idx;
      if (style == Style::Driving) idx = drivePattern[s];
      else if (style == Style::Light) idx = lightPattern[s];
      else idx = calmPattern[s];
      int note = chord[idx % chord.size()] + 12;
      double gain = style == Style::Driving ? 0.22 : 0.28;
      if (style == Style::Calm && s % 2 == 1) gain *= 0.6;
      if (style == Style::Warm && s % 2 == 1) gain *= 0.7;
      const double brightness = style == Style::Driving ? 0.6 : 0.25;
      Mix(b, Pluck(MidiToHz(note), bar / steps * 3, brightness, seed + barIndex * 31 + s), st, gain);
    }
    // a simple melody over the warm and calm loops: a chord tone on beats 1 and 3
    if (style == Style::Warm || style == Style::Calm) {
      for (int half = 0; half < 2; ++half) {
        const int note = chord[(barIndex + half * 2 + static_cast<int>(std::fabs(pick.Next()) * 3)) % chord.size()] + 12;
        Mix(b, Chimes({double(note)}, 0, 0.5, bar / 2 + 1.0), t0 + half * bar / 2 + beat * 0.02, 0.18);
      }
    }
    // percussion
    if (style == Style::Light) {
      Mix(b, Kick(), t0, 0.45);
      Mix(b, Kick(), t0 + beat * 2.5, 0.35);
      for (int e = 0; e < 8; ++e) Mix(b, Hat(300 + e), t0 + e * beat / 2, e % 2 ? 0.12 : 0.2);
      Mix(b, Snare(320), t0 + beat, 0.18);
      Mix(b, Snare(321), t0 + beat * 3, 0.18);
    } else if (style == Style::Driving) {
      for (int q = 0; q < 4; ++q) Mix(b, Kick(), t0 + q * beat, 0.55);
      Mix(b, Snare(330), t0 + beat, 0.35);
      Mix(b, Snare(331), t0 + beat * 3, 0.35);
      for (int e = 0; e < 8; ++e) Mix(b, Hat(340 + e), t0 + e * beat / 2 + beat / 4, 0.14);
    } else if (style == Style::Warm) {
      Mix(b, Kick(), t0, 0.2);
      Mix(b, Hat(350), t0 + beat * 2, 0.08);
    }
  }
  Soften(b, style == Style::Driving ? 6000 : 4500);
  Reverb(b, style == Style::Driving ? 0.22 : 0.35, 0.78);
  Buffer loop = Loop(std::move(b), loopLength);
  Normalise(loop, 0.36);  // quiet enough that the effects stay clear
  return loop;
}

Buffer MenuTheme() {
  // A minor, calm: Am - F - C - G, two bars each, 72 bpm.
  return Music({72, {{57, 60, 64, 69}, {53, 57, 60, 65}, {48, 52, 55, 60}, {55, 59, 62, 67}}, 2, 1}, Style::Calm, 401);
}
Buffer ForestTheme() {
  // D minor, light and a little tense: Dm - Bb - F - C, 100 bpm.
  return Music({100, {{50, 53, 57, 62}, {46, 50, 53, 58}, {53, 57, 60, 65}, {48, 52, 55, 60}}, 2, 1}, Style::Light, 402);
}
Buffer BossTheme() {
  // E minor, driving: Em - C - D - B, 132 bpm.
  return Music({132, {{52, 55, 59, 64}, {48, 52, 55, 60}, {50, 54, 57, 62}, {47, 51, 54, 59}}, 2, 1}, Style::Driving, 403);
}
Buffer CreditsTheme() {
  // C major, warm: C - Am - F - G, 84 bpm.
  return Music({84, {{48, 52, 55, 60}, {45, 48, 52, 57}, {41, 45, 48, 53}, {43, 47, 50, 55}}, 2, 1}, Style::Warm, 404);
}
Buffer CutsceneTheme() {
  // Slow held chords for the story pictures: Em - C - G - D, 60 bpm.
  return Music({60, {{52, 55, 59, 64}, {48, 52, 55, 60}, {43, 47, 50, 55}, {50, 54, 57, 62}}, 2, 1}, Style::Still, 405);
}
// The core's hum: a low beating pulse twice a second, two seconds long so it loops exactly.
Buffer CorePulse() {
  Osc a, c;
  Buffer b = Render(2.0, [&](double t) {
    const double beat = std::fmod(t, 0.5);
    const double throb = std::exp(-beat * 9.0);
    return (a.Sine(110) * 0.6 + c.Sine(165) * 0.3) * (0.35 + 0.65 * throb);
  });
  Normalise(b, 0.5);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: soundgen <Resource Files folder>\n");
    return 1;
  }
  const std::string folder = std::string(argv[1]) + "/Sounds";
  mkdir(argv[1], 0755);
  mkdir(folder.c_str(), 0755);

  struct Wave {
    const char* name;
    double seconds;
    float (*wave)(double);
  };
  const Wave waves[] = {
      {"Blip.ogg", 0.15, Blip},
      {"Hit.ogg", 0.3, Hit},
      {"L_Ambience.ogg", 2.0, Ambience},
  };
  for (const Wave& output : waves) {
    const std::string path = folder + "/" + output.name;
    if (!WriteOgg(path, Render(output.seconds, output.wave))) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }

  struct Made {
    const char* name;
    Buffer (*make)();
    double peak;  // effects sit below the music's loudest; loops normalise themselves (0 here)
  };
  const Made made[] = {
      {"UIHover.ogg", UIHover, 0.35},         {"UIClick.ogg", UIClick, 0.45},
      {"PlayerSlash.ogg", PlayerSlash, 0.5},  {"IronOn.ogg", IronOn, 0.5},
      {"IronOff.ogg", IronOff, 0.45},         {"Dash.ogg", Dash, 0.5},
      {"Transform.ogg", Transform, 0.5},      {"PlayerDeath.ogg", PlayerDeath, 0.6},
      {"PlayerHurt.ogg", PlayerHurt, 0.55},   {"HitThud.ogg", HitThud, 0.55},
      {"Footstep.ogg", Footstep, 0.25},       {"EnemyAttack.ogg", EnemyAttack, 0.5},
      {"EnemyHit.ogg", EnemyHit, 0.55},       {"EnemyDeath.ogg", EnemyDeath, 0.55},
      {"MaskPulse.ogg", MaskPulse, 0.45},     {"MaskTransform.ogg", MaskTransform, 0.5},
      {"MaskUtilityFire.ogg", MaskUtilityFire, 0.4}, {"MaskMerge.ogg", MaskMerge, 0.5},
      {"MaskHit.ogg", MaskHit, 0.5},          {"MaskDeath.ogg", MaskDeath, 0.55},
      {"MaskUnmerge.ogg", MaskUnmerge, 0.5},  {"Pickup.ogg", Pickup, 0.55},
      {"ShieldOn.ogg", ShieldOn, 0.45},       {"ShieldOff.ogg", ShieldOff, 0.4},
      {"SwitchHit.ogg", SwitchHit, 0.5},      {"SwitchPress.ogg", SwitchPress, 0.5},
      {"LogDoorMove.ogg", LogDoorMove, 0.5},  {"VineOpen.ogg", VineOpen, 0.45},
      {"VineClose.ogg", VineClose, 0.45},     {"Win.ogg", Win, 0.55},
      {"TurretShoot.ogg", TurretShoot, 0.45}, {"TurretHit.ogg", TurretHit, 0.5},
      {"FriendDeath.ogg", FriendDeath, 0.5},  {"SmallHit.ogg", SmallHit, 0.45},
      {"BigHit.ogg", BigHit, 0.55},           {"Checkpoint.ogg", CheckpointChime, 0.5},
      {"UtilityHit.ogg", UtilityHit, 0.4},    {"BossAttack.ogg", BossAttack, 0.6},
      {"BossHit.ogg", BossHit, 0.6},          {"BossDeath.ogg", BossDeath, 0.65},
      {"BossThrow.ogg", BossThrow, 0.55},     {"BossGuard.ogg", BossGuard, 0.55},
      {"BossPossessed.ogg", BossPossessed, 0.55}, {"BossRoar.ogg", BossRoar, 0.65},
      {"BossStep.ogg", BossStep, 0.45},       {"BossHurt.ogg", BossHurt, 0.55},
      {"BossHurtBig.ogg", BossHurtBig, 0.6},  {"BossChargeShort.ogg", [] { return BossCharge(0.6); }, 0.5},
      {"BossChargeLong.ogg", [] { return BossCharge(1.4); }, 0.5}, {"RockBreak.ogg", RockBreak, 0.5},
      {"CoreShatter.ogg", CoreShatter, 0.6},  {"L_CorePulse.ogg", CorePulse, 0.0},
      {"L_MenuTheme.ogg", MenuTheme, 0.0},    {"L_ForestTheme.ogg", ForestTheme, 0.0},
      {"L_BossTheme.ogg", BossTheme, 0.0},    {"L_CreditsTheme.ogg", CreditsTheme, 0.0},
      {"L_CutsceneTheme.ogg", CutsceneTheme, 0.0},
  };
  for (const Made& output : made) {
    Buffer samples = output.make();
    if (output.peak > 0.0) {
      Soften(samples, 7000);  // nothing harsh up high
      FadeTail(samples, 0.03);
      Normalise(samples, output.peak);
    }
    const std::string path = folder + "/" + output.name;
    if (!WriteOgg(path, samples)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
