/*
 * Plays an Ogg Vorbis file out of memory, decoding only as much as the mixer asks for. Fill drains
 * the SDL converter, and each time that runs dry DecodeMore reads one more block through the
 * callbacks, which move position_ over the caller's bytes. Open must succeed before there is
 * sound; until then Fill gives silence. The mutex guards decoder, converter and ended_ between
 * Fill and Rewind, while Open and Close take no lock.
 */
#include "platform/musicstream.h"

#include <cstring>

namespace Platform {

namespace {
constexpr size_t kDecodeBytes = 8192;  // one read of 16-bit samples from the decoder
}  // namespace

// Vorbis reads its file through these, here from the bytes in memory.
size_t ReadBytes(void* into, size_t size, size_t count, void* source) {
  MusicStream& stream = *static_cast<MusicStream*>(source);
  // Cannot wrap below zero: reads are clamped here and SeekBytes refuses any position past the
  // end.
  const size_t left = stream.bytes_->size() - stream.position_;
  size_t wanted = size * count;
  if (wanted > left) wanted = left;
  std::memcpy(into, stream.bytes_->data() + stream.position_, wanted);
  stream.position_ += wanted;
  return size ? wanted / size : 0;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence) {
  MusicStream& stream = *static_cast<MusicStream*>(source);
  const ogg_int64_t size = ogg_int64_t(stream.bytes_->size());
  ogg_int64_t to = offset;
  if (whence == SEEK_CUR) to += ogg_int64_t(stream.position_);
  if (whence == SEEK_END) to += size;
  // Standing exactly at the end is allowed, since Vorbis seeks there to learn the file's length.
  if (to < 0 || to > size) return -1;
  stream.position_ = size_t(to);
  return 0;
}

long TellBytes(void* source) { return long(static_cast<MusicStream*>(source)->position_); }

namespace {

// The bytes belong to the caller, so ov_clear has nothing to close.
int NoClose(void*) { return 0; }

const ov_callbacks kMemoryCallbacks = {ReadBytes, SeekBytes, NoClose, TellBytes};

}  // namespace

MusicStream::~MusicStream() {
  Close();
  if (lock_) SDL_DestroyMutex(lock_);
}

// Can run repeatedly; the mutex is kept for the next Open and goes only with the object.
void MusicStream::Close() {
  if (fileOpen_) ov_clear(&file_);
  fileOpen_ = false;
  if (converter_) SDL_FreeAudioStream(converter_);
  converter_ = nullptr;
}

bool MusicStream::Open(const std::string& bytes, SDL_AudioFormat format, int channels, int rate) {
  Close();
  bytes_ = &bytes;
  position_ = 0;
  ended_ = false;
  if (ov_open_callbacks(this, &file_, nullptr, 0, kMemoryCallbacks) != 0) return false;
  // Set only after success, so that Close clears the decoder even when a later step of Open fails.
  fileOpen_ = true;
  const vorbis_info* info = ov_info(&file_, -1);
  if (!info) return false;
  converter_ = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(info->channels), int(info->rate), format,
                                  Uint8(channels), rate);
  if (!converter_) return false;
  if (!lock_) lock_ = SDL_CreateMutex();
  decoded_.resize(kDecodeBytes);
  return lock_ != nullptr;
}

// For example, 441000 frames at 44100 Hz mixed at 48000 Hz with 4 bytes a frame give 480000 * 4 =
// 1920000 bytes. Rounding down before the last multiplication keeps whole frames.
size_t MusicStream::MixBytes(const std::string& bytes, int bytesPerFrame, int rate) {
  MusicStream probe;
  probe.bytes_ = &bytes;
  if (ov_open_callbacks(&probe, &probe.file_, nullptr, 0, kMemoryCallbacks) != 0) return 0;
  probe.fileOpen_ = true;
  const vorbis_info* info = ov_info(&probe.file_, -1);
  const ogg_int64_t frames = ov_pcm_total(&probe.file_, -1);
  if (!info || info->rate <= 0 || frames <= 0) return 0;
  return size_t(double(frames) * double(rate) / double(info->rate)) * size_t(bytesPerFrame);
}

// Moves the next piece of the file into the converter. False at the end of a stream that does
// not loop (everything left is flushed into the converter) or on a broken file.
bool MusicStream::DecodeMore(bool loop) {
  int section = 0;
  // Little-endian, two bytes a sample, signed.
  const long got = ov_read(&file_, decoded_.data(), int(decoded_.size()), 0, 2, 1, &section);
  if (got > 0) return SDL_AudioStreamPut(converter_, decoded_.data(), int(got)) == 0;
  if (got == OV_HOLE) return true;  // a gap in the data: decoding goes on after it
  // A position of zero at the end means a file without samples, which would otherwise loop
  // forever.
  if (got == 0 && loop && ov_pcm_tell(&file_) > 0) return ov_pcm_seek(&file_, 0) == 0;
  SDL_AudioStreamFlush(converter_);
  return false;
}

bool MusicStream::Fill(uint8_t* out, int length, bool loop) {
  if (!lock_ || !converter_) {
    std::memset(out, 0, size_t(length));
    return false;
  }
  SDL_LockMutex(lock_);
  int written = 0;
  while (written < length) {
    const int got = SDL_AudioStreamGet(converter_, out + written, length - written);
    if (got > 0) {
      written += got;
      continue;
    }
    if (ended_ || !DecodeMore(loop)) {
      if (!ended_) {
        ended_ = true;
        continue;  // what the flush gave still comes out
      }
      break;
    }
  }
  if (written < length) std::memset(out + written, 0, size_t(length - written));
  // If the last sample exactly fills the buffer, the end may show only in the next call, which is
  // then all silence.
  const bool playing = !ended_ || SDL_AudioStreamAvailable(converter_) > 0;
  SDL_UnlockMutex(lock_);
  return playing;
}

void MusicStream::Rewind() {
  if (!lock_ || !fileOpen_) return;
  SDL_LockMutex(lock_);
  ov_pcm_seek(&file_, 0);
  // Drops samples converted before the seek, which would otherwise still be heard.
  SDL_AudioStreamClear(converter_);
  ended_ = false;
  SDL_UnlockMutex(lock_);
}

}  // namespace Platform
