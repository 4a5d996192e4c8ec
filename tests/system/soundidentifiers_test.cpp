/*
 * Checks that SaveSoundIdentifiers turns the sound lists into one text file at
 * soundIdentifiersPath. The fixture points that global path into a fresh folder, each fixture test
 * saves one or more times, and ReadBack fetches the bytes for comparison. The lists and the path
 * are globals shared by all tests, so a test that edits a list puts the old one back and the path
 * is cleared at the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "support/teststate.h"
#include "system/soundidentifiers.h"

namespace {

// Each block is a class name, the number of its identifiers and then one identifier per line, such
// as "class BossCore", 2, "Death", "Pulse". Every line ends in CRLF, the last included, and the
// comparison is byte for byte, so the order of blocks and names counts too.
const char* const kExpectedFile =
    "class Player\r\n9\r\nAttack body slash\r\nDefense iron body on\r\nDefense iron body off\r\n"
    "Utility body dash\r\nTransformation\r\nDeath\r\nHurt 1\r\nHit Effect\r\nFootsteps\r\n"
    "class BasicEnemy\r\n4\r\nAttack\r\nHit\r\nDeath\r\nHit effect\r\n"
    "class Mask\r\n8\r\nAttack mask pulse\r\nTransform\r\nUtility fire\r\nMerge\r\nHit\r\nDeath\r\n"
    "Unmerge\r\nPickup\r\n"
    "class BackgroundSoundPlayer\r\n2\r\nLevel background sound\r\nBoss fight sound\r\n"
    "class NextLevelArea\r\n1\r\nWin sound\r\n"
    "class MaskShield\r\n2\r\nShield on\r\nShield off\r\n"
    "class ShootSwitch\r\n1\r\nHit\r\n"
    "class LogDoor\r\n1\r\nMove\r\n"
    "class WeightSwitch\r\n1\r\nPressed\r\n"
    "class FriendAI\r\n1\r\nDeath\r\n"
    "class Boss\r\n12\r\nAttack\r\nHit\r\nDeath\r\nThrow\r\nGuard\r\nPossessed\r\nRoar\r\nWalk\r\n"
    "Hurt_Normal\r\nHurt_Big\r\nAtk Charge Short\r\nAtk Charge Long\r\n"
    "class BossRock\r\n1\r\nBreak\r\n"
    "class BossFallingRock\r\n1\r\nBreak\r\n"
    "class BossCore\r\n2\r\nDeath\r\nPulse\r\n"
    "class FlowerTurretBullet\r\n2\r\nShoot\r\nHit\r\n"
    "class VineDoor\r\n2\r\nOpen\r\nClose\r\n"
    "class VfxPlayer\r\n4\r\nSmallHit\r\nBigHit\r\nCheckpoint\r\nUtilityBulletHit\r\n"
    "class Button\r\n2\r\nHover\r\nClick\r\n";

class SoundIdentifierFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = MakeTestSubfolder();
    soundIdentifiersPath = Platform::WindowsPath(folder + "/soundIdentifiers.txt");
  }
  void TearDown() override {
    // The file goes first because a folder can be removed only when it is empty.
    std::remove((folder + "/soundIdentifiers.txt").c_str());
    std::remove(folder.c_str());
    soundIdentifiersPath.clear();
  }
  std::string ReadBack() {
    std::string contents;
    EXPECT_TRUE(Platform::ReadFile(soundIdentifiersPath, contents));
    return contents;
  }
  std::string folder;
};

TEST_F(SoundIdentifierFileTest, CompiledListsGiveTheExactFile) {
  SaveSoundIdentifiers();
  EXPECT_EQ(ReadBack(), kExpectedFile);
}

TEST_F(SoundIdentifierFileTest, EditedListIsWrittenWithItsNewLength) {
  const SoundIdentifierList saved = bossSoundIdentifiers;
  bossSoundIdentifiers = {"Attack", "Hit", "Atk Charge Short"};
  SaveSoundIdentifiers();
  // Restored before the checks, so a failing check cannot leave the short list to later tests.
  bossSoundIdentifiers = saved;
  const std::string text = ReadBack();
  // The count drops from 12 to 3, and the next class name follows at once, which shows that no old
  // entry trails behind.
  EXPECT_NE(text.find("class Boss\r\n3\r\nAttack\r\nHit\r\nAtk Charge Short\r\nclass BossRock\r\n"),
            std::string::npos);
}

// Every start-up saves the file: an unchanged one is left as it is (no write, no wait for the
// disk), a changed one is written again.
TEST_F(SoundIdentifierFileTest, AnUnchangedFileIsNotWrittenAgain) {
  const std::string native = Platform::NativePath(soundIdentifiersPath);
  SaveSoundIdentifiers();
  struct stat first {};
  ASSERT_EQ(stat(native.c_str(), &first), 0);
  SaveSoundIdentifiers();
  struct stat again {};
  ASSERT_EQ(stat(native.c_str(), &again), 0);
  // A file replaced by a new one would normally get another inode number, so an equal number shows
  // that the second save left it in place.
  EXPECT_EQ(again.st_ino, first.st_ino) << "the unchanged file was written again";
  const SoundIdentifierList saved = bossSoundIdentifiers;
  bossSoundIdentifiers = {"Attack"};
  SaveSoundIdentifiers();
  bossSoundIdentifiers = saved;
  EXPECT_NE(ReadBack(), kExpectedFile);
  // The restored list differs from the file on disk again, so this save has to write.
  SaveSoundIdentifiers();
  EXPECT_EQ(ReadBack(), kExpectedFile);
}

TEST_F(SoundIdentifierFileTest, ExistingFileIsReplaced) {
  // The old content is longer than the new, so a tail left by overwriting in place would show.
  ASSERT_TRUE(Platform::WriteTextFileAtomic(soundIdentifiersPath, std::string(10000, 'x')));
  SaveSoundIdentifiers();
  EXPECT_EQ(ReadBack(), kExpectedFile);
}

TEST(SoundIdentifierFile, UnwritablePathIsSkipped) {
  soundIdentifiersPath = "\\nonexistent-folder-for-tamsel\\soundIdentifiers.txt";
  SaveSoundIdentifiers();  // no crash, no file
  EXPECT_FALSE(Platform::FileExists(soundIdentifiersPath));
  soundIdentifiersPath.clear();
}

}  // namespace
