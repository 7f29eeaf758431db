// Face search: the shared fetch, stop and start-answer codecs, and the
// classes that carry their sender's body and owned blocks.
#include <cstdint>
#include <cstring>
#include <string>

#include "messages/traffic/FaceSearchMessages.h"
#include "tests/messages/MessageTestKit.h"

using namespace msgtest::whole_text;

namespace {

TEST(FaceSearchMessages, Goldens) {
  const Golden rows[] = {
      {"fetch", 2130, true,
       [](KGMMessage* m) {
         auto& r = As<KGMCUDoFindFaceRequest>(m);
         std::strcpy(r._devId, "cam1");
         r._querySequence = 7;
         r._beginNum = 1;
         r._needCount = 20;
       },
       "", kForm, "_devId=cam1&_querySequence=7&_beginNum=1&_needCount=20"},
      {"stop", 2131, true,
       [](KGMMessage* m) {
         std::strcpy(As<KGMCUStopFindFaceRequest>(m)._devId, "cam1");
         As<KGMCUStopFindFaceRequest>(m)._querySequence = 4000000000u;
       },
       "", kForm, "_devId=cam1&_querySequence=4000000000"},
      {"start answer: unsigned sequence first, no URL", 2129, false,
       [](KGMMessage* m) {
         As<KGMCUStartFindFaceReponese>(m)._querySequence = 4000000000u;
         As<KGMCUStartFindFaceReponese>(m)._totalCount = 9;
       },
       kOkLine, kForm, "_querySequence=4000000000&_totalCount=9"},
      {"registration sends the sender's body", 2128, true,
       [](KGMMessage* m) {
         std::strcpy(As<KGMCUFaceCongnitionRegRequest>(m).devId, "ignored");
         std::strcpy(m->Http().body, "<face/>");
       },
       "", kForm, "<face/>"},
      {"start request: nothing of its own", 2129, true, nullptr, "", kForm, ""},
      {"detection answer: the HTTP text only", 2132, false, nullptr, kOkLine, nullptr, ""},
      {"stop answer", 2131, false, nullptr, kOkLine, nullptr, ""},
  };
  RunGoldens(rows, std::size(rows));
}

TEST(FaceSearchMessages, Decodes) {
  const Decoded rows[] = {
      {"start answer: 4000000000", 2129, false, "_querySequence=4000000000&_totalCount=3", kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(4000000000u, As<KGMCUStartFindFaceReponese>(m)._querySequence);
         EXPECT_EQ(3u, As<KGMCUStartFindFaceReponese>(m)._totalCount);
       }},
      {"start answer: -1 keeps its low 32 bits", 2129, false, "_querySequence=-1", kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(4294967295u, As<KGMCUStartFindFaceReponese>(m)._querySequence);
       }},
      {"start answer: 5000000000 keeps its low 32 bits", 2129, false,
       "_totalCount=1&_querySequence=5000000000", kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(705032704u, As<KGMCUStartFindFaceReponese>(m)._querySequence);
       }},
      {"start answer: a short body is -1", 2129, false, "_totalCount=1", -1, nullptr, 30},
      {"fetch: only _devId leaves the numbers at 0, long ids cut", 2130, true,
       "_devId=" + std::string(80, 'd'), kWhole,
       [](KGMMessage* m) {
         auto& r = As<KGMCUDoFindFaceRequest>(m);
         EXPECT_EQ(std::string(63, 'd'), r._devId);
         EXPECT_EQ(0u, r._querySequence);
         EXPECT_EQ(0u, r._beginNum);
         EXPECT_EQ(0u, r._needCount);
       }},
      {"fetch: a short body is -2", 2130, true, "_devId=d", -2, nullptr, 40},
      {"stop: a short body is -2", 2131, true, "_devId=d", -2, nullptr, 40},
      {"stop", 2131, true, "_querySequence=12&_devId=x", kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(12u, As<KGMCUStopFindFaceRequest>(m)._querySequence);
         EXPECT_STREQ("x", As<KGMCUStopFindFaceRequest>(m)._devId);
       }},
      {"registration: fields and blocks untouched", 2128, true, "devId=zz", kWhole,
       [](KGMMessage* m) {
         auto& r = As<KGMCUFaceCongnitionRegRequest>(m);
         EXPECT_STREQ("", r.devId);
         EXPECT_EQ(nullptr, r.firstBuffer);
         EXPECT_EQ(0u, r.secondLength);
       }},
      {"registration: a short body is -2", 2128, true, "x", -2, nullptr, 10},
      {"stop answer: a short body is -1", 2131, false, "x", -1, nullptr, 10},
      {"fetch answer: a short body is -2", 2130, false, "x", -2, nullptr, 10},
  };
  RunDecodes(rows, std::size(rows));
}

TEST(FaceSearchMessages, OwnedBlocksAreFreedWithTheMessage) {
  int32_t before = LiveMessageCount();
  {
    Owned<KGMCUDetectFaceResponse> filled(2132, false);
    filled->firstBuffer = new uint8_t[16];
    filled->firstLength = 16;
    filled->secondBuffer = new uint8_t[4];
    filled->secondLength = 4;
    Owned<KGMCUDetectFaceResponse> empty(2132, false);
  }
  EXPECT_EQ(before, LiveMessageCount());
}

}  // namespace
