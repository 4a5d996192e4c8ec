#include "gamefiles/characters/enemyreturn.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The delay line as a scene holds it: a number, a negative one (read as no delay), or a line
// that is no number (the default stays, as for any bad value line).
TEST(EnemyReturnText, ReadsTheDelayAndRefusesANegativeOne) {
  struct Case {
    const char* line;
    float delay;
  } cases[] = {{"2.500000", 2.5f}, {"-4.000000", 0.0f}, {"soon", 3.0f}};
  for (const Case& c : cases) {
    EnemyReturn back;
    std::istringstream in(std::string(c.line) + "\n");
    EXPECT_TRUE(back.Deserialize(in)) << c.line;
    EXPECT_FLOAT_EQ(back.returnDelay_, c.delay) << c.line;
  }
  EnemyReturn written;
  written.returnDelay_ = 1.25f;
  const std::string text = written.Serialize();
  EnemyReturn read;
  std::istringstream in(text.substr(text.find('\n') + 1));
  read.Deserialize(in);
  EXPECT_FLOAT_EQ(read.returnDelay_, 1.25f);
}

}  // namespace
