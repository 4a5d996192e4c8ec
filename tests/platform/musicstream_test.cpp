/*
 * Checks that a Vorbis file decoded piece by piece gives the same bytes as SDL_mixer decoding it
 * whole. SetUp opens the mixer first, since both decodes use its format, channels and rate, and
 * keeps the whole decode as the reference. Pull gathers a stream's output, which the tests compare
 * with that reference from the start, across the loop seam, after a rewind and past the end.
 */
#include "platform/musicstream.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/files.h"

namespace {

// The mixer open on the dummy driver, the theme's file bytes and the samples SDL_mixer decodes
// from them whole (what the stream must give piece by piece).
class MusicStreamTest : public testing::Test {
 protected:
  void SetUp() override {
    audio_ = Platform::CreateAudioSystem();
    ASSERT_TRUE(audio_->Init(8));
    // Mix_QuerySpec returns how often the device was opened, so 0 would mean that the three values
    // were not filled in.
    ASSERT_EQ(Mix_QuerySpec(&rate_, &format_, &channels_), 1);
    ASSERT_TRUE(Platform::ReadFile("Resource Files\\Sounds\\L_BossTheme.ogg", bytes_));
    // The final 1 lets SDL_mixer close the reader; the bytes themselves stay with bytes_. The
    // chunk comes out converted to the mixer's format.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes_.data(), int(bytes_.size())), 1);
    ASSERT_NE(chunk, nullptr);
    whole_.assign(chunk->abuf, chunk->abuf + chunk->alen);
    Mix_FreeChunk(chunk);
  }
  void TearDown() override { audio_->Release(); }

  // Pieces of the odd size the mixer might ask for, until the stream ends or `bytes` are out.
  std::vector<uint8_t> Pull(Platform::MusicStream& stream, size_t bytes, bool loop, bool& ended) {
    std::vector<uint8_t> out;
    std::vector<uint8_t> piece(3000);
    ended = false;
    while (out.size() < bytes && !ended) {
      // The full piece is appended even when the stream ends inside it, so the result is a
      // multiple of 3000 bytes and can exceed the amount asked for.
      ended = !stream.Fill(piece.data(), int(piece.size()), loop);
      out.insert(out.end(), piece.begin(), piece.end());
    }
    return out;
  }

  std::unique_ptr<Platform::AudioSystem> audio_;
  int rate_ = 0, channels_ = 0;
  Uint16 format_ = 0;
  std::string bytes_;
  std::vector<uint8_t> whole_;
};

TEST_F(MusicStreamTest, GivesTheSamplesOfTheWholeDecodeThenSilenceAndEnds) {
  Platform::MusicStream stream;
  ASSERT_TRUE(stream.Open(bytes_, format_, channels_, rate_));
  bool ended = false;
  // Twice the length is asked for, so that the end of the stream stops the loop and not the byte
  // limit.
  const std::vector<uint8_t> pulled = Pull(stream, whole_.size() * 2, false, ended);
  EXPECT_TRUE(ended);
  ASSERT_GE(pulled.size(), whole_.size());
  // Room for filling up the last piece and one more to notice the end: 10000 bytes give 12000 or
  // 15000, both below 16000.
  EXPECT_LT(pulled.size(), whole_.size() + 3000 * 2);
  EXPECT_TRUE(std::equal(whole_.begin(), whole_.end(), pulled.begin()));
  EXPECT_TRUE(std::all_of(pulled.begin() + whole_.size(), pulled.end(), [](uint8_t b) { return b == 0; }));
  // The length the headers promise is the decoded length.
  const int frameBytes = int(SDL_AUDIO_BITSIZE(format_) / 8) * channels_;
  // Works from the file's bytes without an open stream. For 16-bit stereo a frame is 16 / 8 * 2 =
  // 4 bytes.
  EXPECT_EQ(Platform::MusicStream::MixBytes(bytes_, frameBytes, rate_), whole_.size());
}

TEST_F(MusicStreamTest, ALoopStartsOverAndARewindGoesBackToTheStart) {
  Platform::MusicStream stream;
  ASSERT_TRUE(stream.Open(bytes_, format_, channels_, rate_));
  bool ended = false;
  const std::vector<uint8_t> pulled = Pull(stream, whole_.size() + 20000, true, ended);
  EXPECT_FALSE(ended);
  ASSERT_GE(pulled.size(), whole_.size() + 20000);
  EXPECT_TRUE(std::equal(whole_.begin(), whole_.end(), pulled.begin()));
  // The second pass must begin right behind the last sample, even in the middle of a piece, with
  // no silence between.
  EXPECT_TRUE(std::equal(whole_.begin(), whole_.begin() + 20000, pulled.begin() + whole_.size()));

  stream.Rewind();
  const std::vector<uint8_t> again = Pull(stream, 9000, true, ended);
  EXPECT_TRUE(std::equal(again.begin(), again.end(), whole_.begin()));
}

TEST_F(MusicStreamTest, BytesThatAreNoVorbisStreamAreRefused) {
  const std::string garbage(5000, 'x');
  Platform::MusicStream stream;
  EXPECT_FALSE(stream.Open(garbage, format_, channels_, rate_));
  EXPECT_EQ(Platform::MusicStream::MixBytes(garbage, 2, rate_), 0u);
  EXPECT_EQ(Platform::MusicStream::MixBytes(std::string(), 2, rate_), 0u);
  // Filled with 7 so that the zeros below prove Fill wrote silence. Looping is on, yet a stream
  // with nothing to start over must still report its end.
  std::vector<uint8_t> piece(64, 7);
  EXPECT_FALSE(stream.Fill(piece.data(), int(piece.size()), true));
  EXPECT_TRUE(std::all_of(piece.begin(), piece.end(), [](uint8_t b) { return b == 0; }));
}

}  // namespace
