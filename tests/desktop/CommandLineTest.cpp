// Runs the real program, as ./play does.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Options.h"
#include "files/Files.h"
#include "render/Image.h"
#include "support/TempFolder.h"

namespace kavo::test {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Each run is a real child process started through the shell. Its working directory is the
// temporary folder, so the relative names in, out, err and data all land there, and several runs
// in one test share that folder.
class CommandLineTest : public testing::Test {
protected:
    // Gives the exit code.
    int run(const std::string& options, const std::string& input = {}, const std::string& environment = {}) {
        // Input goes through a file, so the program meets the end of its input right after the
        // last line.
        files::replace(folder / "in", input);
        // The environment stands directly before the program, where the shell takes NAME=value as
        // a setting for that one command.
        const std::string command = "cd '" + folder.path() + "' && " + environment +
                                    " '" KAVO_PROGRAM "' --data data " + options + " <in >out 2>err";
        const int status = std::system(command.c_str());
        errors = files::read(folder / "err").value();
        answers.clear();
        std::istringstream lines(files::read(folder / "out").value());
        // json::parse throws on a line that is not JSON, so stray output on stdout also fails the
        // test.
        for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
        return WEXITSTATUS(status);
    }

    TempFolder folder;
    std::vector<json> answers;
    std::string errors;
};

TEST_F(CommandLineTest, EveryCommandIsAnswered) {
    // Twelve commands give eleven answers: quit is answered as the eleventh, and the step after it
    // must not be.
    const char* script =
        "step 200\ntree\nstats\nshot my logo.png\ntap 1 2\ndown 1.5 2\nmove 3 4\nup 3 4\nbackground\nforeground\n"
        "quit\nstep 1\n";
    ASSERT_EQ(run("--headless --control --seed 3 --clock 1700000000", script), 0) << errors;
    ASSERT_EQ(answers.size(), 11u);
    for (const json& answer : answers) EXPECT_EQ(answer["ok"], true) << answer;

    EXPECT_EQ(answers[1]["state"], 1);
    EXPECT_EQ(answers[1]["nodes"][1], json::parse(R"({"class":"CLayerLogo","tag":-1,"box":[0,0,480,800]})"));
    EXPECT_THAT(answers[1].dump(), HasSubstr(R"("picture":"logo/logo.png")"));
    EXPECT_GT(answers[2]["drawCalls"], 0);
    EXPECT_EQ(answers[2]["missing"], json::array());
    // The picture's name holds a space, so shot has to take the rest of its line as one path.
    EXPECT_EQ(Image::probe(files::read(folder / "my logo.png").value_or("")), kDesignSize);
}

TEST_F(CommandLineTest, ABadCommandGetsAnErrorAndTheEndOfInputEndsTheGame) {
    // Eleven lines, the empty one included, and the last has no line break. There is no quit, so
    // exit code 0 comes from the end of the input.
    const char* script =
        "dance\n\n\xFF\nstep\nstep -1\nstep 2x\ntap 1\ntap nan 1\ntype hello\nshot\nshot no/such/a.png";
    ASSERT_EQ(run("--headless --control", script), 0) << errors;
    ASSERT_EQ(answers.size(), 11u);
    // The byte 0xFF is not valid UTF-8, yet its answer must still parse as JSON.
    for (const json& answer : answers) EXPECT_TRUE(answer["ok"] == false && answer["error"].is_string()) << answer;
}

TEST_F(CommandLineTest, WhatCannotStartSaysWhyInOneLine) {
    // The second key has the right length, sixteen characters, but ends in two that are not
    // hexadecimal digits.
    const struct {
        const char *options, *environment, *complaint;
    } cases[] = {
        {"--fly", "", "--fly"},
        {"--seed many", "", "--seed"},
        {"--assets nowhere", "", "nowhere"},
        {"--gateway-list http://a/b.xml", "", "--key"},
        {"--gateway-list http://a/b.xml --key 00112233445566zz", "", "--key"},
        {"", "SDL_VIDEODRIVER=none", "display"},
    };
    for (const auto& [options, environment, complaint] : cases) {
        EXPECT_EQ(run(options, "", environment), 1) << options;
        EXPECT_THAT(errors, HasSubstr(complaint));
        // Exactly one line break means one line of complaint, with no usage text or log around it.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
}

TEST(Options, TheKeyAndTheUpdateBaseAreCompleted) {
    const char* arguments[] = {"kavo",          "--gateway-list", "http://a/b.xml", "--key", "00ff10Ab01020304",
                               "--update-base", "http://c:81"};
    // Two hexadecimal digits of either case make one byte, so "10Ab" becomes 0x10, 0xAB. An update
    // base given as a bare host gets the resource path appended.
    const desktop::Options options = desktop::parseOptions(std::size(arguments), arguments).value();
    EXPECT_EQ(options.initialKey, (CipherKey{0, 0xFF, 0x10, 0xAB, 1, 2, 3, 4}));
    EXPECT_EQ(options.updateBase, "http://c:81/kavo_res/zv/");
}

}  // namespace
}  // namespace kavo::test
