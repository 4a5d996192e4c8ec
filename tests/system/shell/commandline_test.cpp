/*
 * Tables of startup text with the answer each row must give: what the program's arguments ask for,
 * and whether a driver's version string is new enough. Both loops print the row's text on a
 * mismatch, so a new rule needs only a new row.
 */
#include "system/shell/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/graphicsstartup.h"

namespace {

TEST(CommandLine, ReadsHelpAndVersionAndNamesTheRest) {
  struct Case {
    std::vector<const char*> arguments;
    CommandLineAction action;
    std::vector<std::string> ignored;
  };
  const std::vector<Case> cases = {
      {{"tamsel"}, CommandLineAction::Play, {}},
      {{"tamsel", "--version"}, CommandLineAction::PrintVersion, {}},
      {{"tamsel", "--help"}, CommandLineAction::PrintHelp, {}},
      {{"tamsel", "-h"}, CommandLineAction::PrintHelp, {}},
      {{"tamsel", "--version", "--help"}, CommandLineAction::PrintHelp, {}},
      // Anything else changes nothing: the game plays, the arguments are named.
      {{"tamsel", "--level=3", "file.scn"}, CommandLineAction::Play, {"--level=3", "file.scn"}},
  };
  for (const Case& c : cases) {
    // The vector holds no null pointer after its last argument, unlike main's argv, so the parser
    // has to go by the count.
    const CommandLine line = ParseCommandLine(static_cast<int>(c.arguments.size()), c.arguments.data());
    EXPECT_EQ(line.action, c.action) << c.arguments.back();
    EXPECT_EQ(line.ignored, c.ignored) << c.arguments.back();
  }
  EXPECT_NE(HelpText("/usr/share/tamsel").find("TAMSEL_DATA_DIR"), std::string::npos);
}

TEST(GraphicsVersion, NamesWhatAnOldDriverOffers) {
  struct Case {
    const char* version;
    bool enough;
  };
  const Case cases[] = {
      {"3.3 (Compatibility Profile) Mesa 22.3.6", true},
      {"4.6.0 NVIDIA 535.54.03", true},
      {"3.2.0", false},
      {"2.1 Mesa 10.1", false},
      {"OpenGL ES 3.2 Mesa", false},
      {"", false},
  };
  for (const Case& c : cases) {
    const std::string problem = Graphics::GLVersionProblem(c.version);
    EXPECT_EQ(problem.empty(), c.enough) << c.version;
    if (c.enough) continue;
    EXPECT_EQ(problem.rfind("Tamsel needs OpenGL 3.3", 0), 0u) << problem;
    // An empty version is left out because a search for empty text succeeds in any message and
    // would prove nothing.
    if (*c.version) EXPECT_NE(problem.find(c.version), std::string::npos) << problem;
  }
}

}  // namespace
