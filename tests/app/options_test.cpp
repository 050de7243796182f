// The command line: every option parsed, bad values refused with the reason, and the help that
// lists each option on one line.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Options.h"

namespace {

// Runs the parser on a command line built from args. They are taken by value because argv needs
// writable characters, which live until this function returns.
std::optional<app::Options> Parse(std::vector<std::string> args, std::string& error) {
    // Inserted before the pointers are collected, since growing the vector may move the strings
    // and leave earlier pointers dangling.
    args.insert(args.begin(), "lockbox");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return app::ParseOptions(int(argv.size()), argv.data(), error);
}

TEST(Options, EachOptionSetsItsField) {
    std::string error;
    auto o =
        Parse({"--headless", "--dt", "0.05", "--data-dir", "/tmp/d", "--lang", "JA", "--server", "http://s", "--scene",
               "Gallery", "--run", "a.run", "--frames", "12", "--screenshot", "s.png", "--size", "1920x1080"},
              error);
    // Stops the test here on failure, as the lines below dereference the result.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_FLOAT_EQ(o->dt, 0.05f);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->lang, "JA");
    EXPECT_EQ(o->server, "http://s");
    EXPECT_EQ(o->scene, "Gallery");
    EXPECT_EQ(o->runFile, "a.run");
    EXPECT_EQ(o->frames, 12);
    EXPECT_EQ(o->screenshot, "s.png");
    EXPECT_EQ(o->width, 1920);
    EXPECT_EQ(o->height, 1080);
    EXPECT_TRUE(o->sizeGiven);
    EXPECT_FALSE(o->help || o->version);

    // An empty command line is valid and shows the defaults.
    auto plain = Parse({}, error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->headless || plain->sizeGiven || plain->help || plain->version);
    EXPECT_EQ(plain->scene, "Main");
    for (const char* h : {"--help", "-h"}) EXPECT_TRUE(Parse({h}, error)->help) << h;
    EXPECT_TRUE(Parse({"--version"}, error)->version);
}

// The expected text is searched for inside the message, so the parser may add words around it. The
// cases cover unknown options, missing values, numbers out of range (0 and 2 for --dt) and
// trailing characters, as in "0.1x" and "100x100junk". The last one puts a valid option first, to
// show that it does not hide the error after it.
TEST(Options, BadCommandLinesAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"--dt"}, "--dt needs a value (S)"},
        {{"--dt", "0"}, "--dt wants seconds"},
        {{"--dt", "2"}, "--dt wants seconds"},
        {{"--dt", "0.1x"}, "--dt wants seconds"},
        {{"--frames", "-1"}, "--frames wants a count"},
        {{"--frames", "ten"}, "--frames wants a count"},
        {{"--size", "1920"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "8x8"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "100x100junk"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "9000x100"}, "--size wants WIDTHxHEIGHT"},
        {{"--headless", "--scene"}, "--scene needs a value (NAME)"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.error), std::string::npos) << c.args[0] << ": " << error;
    }
}

TEST(Options, HelpHasOneLineForEveryOptionAndTheUsageNamesThemAll) {
    std::string help = app::Help();
    // rfind with position 0 can only match at the start, so this checks the prefix.
    EXPECT_EQ(help.rfind(std::string("Lockbox ") + app::Version(), 0), 0u) << help;
    for (const app::OptionInfo& i : app::OptionList()) {
        std::istringstream lines(help);
        std::string line;
        // Counts the lines that begin with two blanks, the name and another blank. The closing
        // blank keeps an option from matching a longer name that starts the same way.
        int found = 0;
        while (std::getline(lines, line))
            if (line.rfind(std::string("  ") + i.name + " ", 0) == 0) {
                ++found;
                EXPECT_NE(line.find(i.help), std::string::npos) << line;
                // Options without a value have a null here, so there is nothing to look for.
                if (i.value) EXPECT_NE(line.find(i.value), std::string::npos) << line;
            }
        // Exactly one: 0 means the help forgot the option, 2 that it lists it twice.
        EXPECT_EQ(found, 1) << i.name;
        // The bracket is left open because a value may follow the name.
        EXPECT_NE(app::Usage().find(std::string("[") + i.name), std::string::npos) << i.name;
    }
    EXPECT_EQ(std::string(app::Version()), LOCKBOX_VERSION);
}

}  // namespace
