// Writes the game's short demo sounds as Ogg Vorbis files into "<Resource Files>/Sounds".
// A name that begins with "L_" makes the game loop the sound.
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

std::vector<float> Render(double seconds, const std::function<float(double)>& wave) {
  std::vector<float> samples(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = wave(static_cast<double>(i) / kRate);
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: soundgen <Resource Files folder>\n");
    return 1;
  }
  const std::string folder = std::string(argv[1]) + "/Sounds";
  mkdir(argv[1], 0755);
  mkdir(folder.c_str(), 0755);

  struct Output {
    const char* name;
    double seconds;
    float (*wave)(double);
  };
  const Output outputs[] = {
      {"Blip.ogg", 0.15, Blip},
      {"Hit.ogg", 0.3, Hit},
      {"L_Ambience.ogg", 2.0, Ambience},
  };
  for (const Output& output : outputs) {
    const std::string path = folder + "/" + output.name;
    if (!WriteOgg(path, Render(output.seconds, output.wave))) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
