#pragma once
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// An Ogg Vorbis file played from its bytes a piece at a time, in the mix's sample format: long
// sounds (music) stream instead of holding every sample decoded, a theme of a minute being over
// five megabytes of samples against some hundred kilobytes of file. Fill and Rewind may be called
// from different threads (the mixer's and the game's).
class MusicStream {
 public:
  MusicStream() = default;
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  // Reads the headers of `bytes` (which must outlive the stream) and prepares the conversion
  // into the given format; false when they are not Vorbis or cannot be converted.
  bool Open(const std::string& bytes, SDL_AudioFormat format, int channels, int rate);
  // Writes `length` bytes of samples. At the end a looping stream starts over; otherwise the rest
  // is silence and the result false (the stream has ended).
  bool Fill(uint8_t* out, int length, bool loop);
  // Back to the first sample.
  void Rewind();

  // Bytes the whole file gives in the mix's format (a length estimate from the headers).
  static size_t MixBytes(const std::string& bytes, int bytesPerFrame, int rate);

 private:
  bool DecodeMore(bool loop);
  void Close();

  const std::string* bytes_ = nullptr;
  size_t position_ = 0;  // read position of the Vorbis callbacks in *bytes_
  OggVorbis_File file_{};
  bool fileOpen_ = false;
  SDL_AudioStream* converter_ = nullptr;
  bool ended_ = false;
  std::vector<char> decoded_;
  SDL_mutex* lock_ = nullptr;

  friend size_t ReadBytes(void* into, size_t size, size_t count, void* source);
  friend int SeekBytes(void* source, ogg_int64_t offset, int whence);
  friend long TellBytes(void* source);
};

}  // namespace Platform
