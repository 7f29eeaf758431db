// The strict flag parsing of the benchmark and soak programs: good command
// lines set the variables, every bad one is refused with a message naming
// the flag and leaves the variables alone, --help wins.
#include "bench/BenchFlags.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// One variable of every kind, with the defaults a program would give them.
struct Values {
  int count = 3;
  unsigned seed = 7;
  double seconds = 5;
  std::vector<int> peers = {1, 10, 100, 500};
};

bench::FlagParser MakeParser(Values* v) {
  return bench::FlagParser(
      "prog", {bench::IntFlag("--count", &v->count, 0, 100, "how many"),
               bench::UnsignedFlag("--seed", &v->seed, "random seed", "N"),
               bench::DoubleFlag("--seconds", &v->seconds, 0, 3600, "how long"),
               bench::IntListFlag("--peers", &v->peers, 1, 10000, "peer counts")});
}

bench::FlagResult Parse(bench::FlagParser& parser, const std::vector<std::string>& args) {
  std::vector<const char*> argv = {"prog"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  return parser.Parse(static_cast<int>(argv.size()), argv.data());
}

std::string Join(const std::vector<std::string>& args) {
  std::string s;
  for (const std::string& a : args) s += "[" + a + "]";
  return s;
}

struct Good {
  std::vector<std::string> args;
  int count;
  unsigned seed;
  double seconds;
  std::vector<int> peers;
};

TEST(BenchFlags, GoodCommandLinesSetTheirValues) {
  const std::vector<int> defaultPeers = {1, 10, 100, 500};
  const Good cases[] = {
      {{}, 3, 7, 5, defaultPeers},
      {{"--count", "42"}, 42, 7, 5, defaultPeers},
      {{"--count=42"}, 42, 7, 5, defaultPeers},
      {{"--count", "0"}, 0, 7, 5, defaultPeers},
      {{"--count", "100"}, 100, 7, 5, defaultPeers},
      {{"--count", "1", "--count", "2"}, 2, 7, 5, defaultPeers},
      {{"--seed", "0"}, 3, 0, 5, defaultPeers},
      {{"--seed", "4294967295"}, 3, UINT_MAX, 5, defaultPeers},
      {{"--seconds", "0.25"}, 3, 7, 0.25, defaultPeers},
      {{"--seconds", "1e2"}, 3, 7, 100, defaultPeers},
      {{"--seconds=0"}, 3, 7, 0, defaultPeers},
      {{"--peers", "10,100"}, 3, 7, 5, {10, 100}},
      {{"--peers", "10 100"}, 3, 7, 5, {10, 100}},
      {{"--peers", "10, 100"}, 3, 7, 5, {10, 100}},
      {{"--peers", " 10 ,100 "}, 3, 7, 5, {10, 100}},
      {{"--peers", "1\t2  3"}, 3, 7, 5, {1, 2, 3}},
      {{"--peers=500"}, 3, 7, 5, {500}},
      {{"--peers", "10000,1"}, 3, 7, 5, {10000, 1}},
      {{"--seconds", "2", "--peers", "5", "--seed", "9", "--count", "8"}, 8, 9, 2, {5}},
  };
  for (const Good& c : cases) {
    SCOPED_TRACE(Join(c.args));
    Values v;
    bench::FlagParser parser = MakeParser(&v);
    const bench::FlagResult r = Parse(parser, c.args);
    ASSERT_EQ(r.status, bench::FlagResult::kOk) << r.message;
    EXPECT_EQ(v.count, c.count);
    EXPECT_EQ(v.seed, c.seed);
    EXPECT_DOUBLE_EQ(v.seconds, c.seconds);
    EXPECT_EQ(v.peers, c.peers);
  }
}

struct Bad {
  std::vector<std::string> args;
  std::string named;  // what the message must name
};

TEST(BenchFlags, BadCommandLinesAreRefusedAndChangeNothing) {
  const Bad cases[] = {
      // Flags and arguments that are not in the table.
      {{"--bogus"}, "--bogus"},
      {{"--bogus=1"}, "--bogus"},
      {{"-x"}, "-x"},
      {{"stray"}, "stray"},
      {{"--count", "5", "extra"}, "extra"},
      // A value left out.
      {{"--count"}, "--count"},
      {{"--count", "--seed", "1"}, "--count"},
      {{"--peers"}, "--peers"},
      // Not a whole number, or out of range.
      {{"--count", "abc"}, "--count"},
      {{"--count", "5x"}, "--count"},
      {{"--count", "5.0"}, "--count"},
      {{"--count", ""}, "--count"},
      {{"--count="}, "--count"},
      {{"--count", " 5"}, "--count"},
      {{"--count", "-1"}, "--count"},
      {{"--count", "101"}, "--count"},
      {{"--count", "99999999999999999999"}, "--count"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "4294967296"}, "--seed"},
      {{"--seed", "0x10"}, "--seed"},
      // Not a number, or out of range.
      {{"--seconds", "abc"}, "--seconds"},
      {{"--seconds", "1.5s"}, "--seconds"},
      {{"--seconds", ""}, "--seconds"},
      {{"--seconds", "-1"}, "--seconds"},
      {{"--seconds", "3601"}, "--seconds"},
      {{"--seconds", "nan"}, "--seconds"},
      {{"--seconds", "inf"}, "--seconds"},
      {{"--seconds", "1e999"}, "--seconds"},
      {{"--seconds", "0x1p3"}, "--seconds"},
      // Lists: every element a whole number in range, nothing empty.
      {{"--peers", "10,x"}, "--peers"},
      {{"--peers", "10,,100"}, "--peers"},
      {{"--peers", "10,"}, "--peers"},
      {{"--peers", ",10"}, "--peers"},
      {{"--peers", ""}, "--peers"},
      {{"--peers", " , "}, "--peers"},
      {{"--peers", "0"}, "--peers"},
      {{"--peers", "10,-5"}, "--peers"},
      {{"--peers", "10001"}, "--peers"},
      {{"--peers", "1.5"}, "--peers"},
      {{"--peers", "10;100"}, "--peers"},
      // An earlier good flag is not applied either.
      {{"--count", "9", "--seconds", "x"}, "--seconds"},
      {{"--peers", "2", "--bogus"}, "--bogus"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(Join(c.args));
    Values v;
    bench::FlagParser parser = MakeParser(&v);
    const bench::FlagResult r = Parse(parser, c.args);
    ASSERT_EQ(r.status, bench::FlagResult::kError);
    EXPECT_NE(r.message.find(c.named), std::string::npos) << r.message;
    const Values untouched;
    EXPECT_EQ(v.count, untouched.count);
    EXPECT_EQ(v.seed, untouched.seed);
    EXPECT_DOUBLE_EQ(v.seconds, untouched.seconds);
    EXPECT_EQ(v.peers, untouched.peers);
  }
}

TEST(BenchFlags, HelpWinsWhereverItStands) {
  const std::vector<std::string> cases[] = {
      {"--help"}, {"-h"}, {"--count", "5", "--help"}, {"--bogus", "-h"}, {"--seconds", "--help"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(Join(args));
    Values v;
    bench::FlagParser parser = MakeParser(&v);
    EXPECT_EQ(Parse(parser, args).status, bench::FlagResult::kHelp);
    EXPECT_EQ(v.count, 3);
  }
}

TEST(BenchFlags, UsageShowsTheDefaults) {
  Values v;
  bench::FlagParser parser = MakeParser(&v);
  EXPECT_EQ(parser.usage(), "Usage: prog [--count 3] [--seed N] [--seconds 5] [--peers \"1 10 100 500\"]");
  // Taken before parsing: a later command line does not change it.
  ASSERT_EQ(Parse(parser, {"--count", "9"}).status, bench::FlagResult::kOk);
  EXPECT_EQ(parser.usage().find("--count 9"), std::string::npos);
  const std::string help = parser.Help();
  EXPECT_EQ(help.rfind(parser.usage() + "\n", 0), 0u);
  for (const char* name : {"--count", "--seed", "--seconds", "--peers", "--help"})
    EXPECT_NE(help.find(name), std::string::npos) << name;
}

std::string Contents(FILE* f) {
  std::string s;
  std::rewind(f);
  char buf[512];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
  return s;
}

TEST(BenchFlags, ReportGivesTheExitStatusAndTheRightStream) {
  struct Case {
    std::vector<std::string> args;
    int status;       // -1: go on
    bool usageOnOut;  // the usage line on standard output
    bool usageOnErr;  // the usage line on standard error
  };
  const Case cases[] = {
      {{"--count", "4"}, -1, false, false},
      {{"--help"}, 0, true, false},
      {{"--count", "x"}, 2, false, true},
      {{"--nope"}, 2, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Join(c.args));
    Values v;
    bench::FlagParser parser = MakeParser(&v);
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    ASSERT_NE(out, nullptr);
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(parser.Report(Parse(parser, c.args), out, err), c.status);
    const std::string o = Contents(out), e = Contents(err);
    std::fclose(out);
    std::fclose(err);
    EXPECT_EQ(o.find("Usage: prog") != std::string::npos, c.usageOnOut) << o;
    EXPECT_EQ(e.find("Usage: prog") != std::string::npos, c.usageOnErr) << e;
    if (c.status == 2) {
      EXPECT_EQ(e.rfind("prog: ", 0), 0u) << e;  // what was wrong comes first
    } else {
      EXPECT_EQ(e, "");
    }
    if (c.status != 0) {
      EXPECT_EQ(o, "");
    }
  }
}

}  // namespace
