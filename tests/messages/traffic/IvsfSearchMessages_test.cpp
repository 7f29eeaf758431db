// IVSF alarm search: its own start request, and the face search's codecs
// under the IVSF operations.
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "messages/traffic/IvsfSearchMessages.h"
#include "tests/messages/MessageTestKit.h"

using namespace msgtest::whole_text;

namespace {

TEST(IvsfSearchMessages, Goldens) {
  const Golden rows[] = {
      {"start request: signed times, the type last", 2182, true,
       [](KGMMessage* m) {
         auto& r = As<KGMCUStartFindIvsfAlarmRequest>(m);
         std::strcpy(r._devId, "dev");
         std::strcpy(r._address, "gate 3");
         r._startTime = -1;
         r._endTime = 5000000000;
         r._alarmType = 2;
       },
       "", kForm, "_devId=dev&_address=gate 3&_startTime=-1&_endTime=5000000000&_alarmType=2"},
      {"fetch: the face fetch's body", 2183, true,
       [](KGMMessage* m) {
         auto& r = As<KGMCUDoFindIvsfAlarmRequest>(m);
         std::strcpy(r._devId, "cam1");
         r._querySequence = 7;
         r._beginNum = 1;
         r._needCount = 20;
       },
       "", kForm, "_devId=cam1&_querySequence=7&_beginNum=1&_needCount=20"},
      {"stop", 2184, true, nullptr, "", kForm, "_devId=&_querySequence=0"},
      {"start answer", 2182, false, nullptr, kOkLine, kForm, "_querySequence=0&_totalCount=0"},
      {"picture request: the sender's body", 2185, true,
       [](KGMMessage* m) { std::strcpy(m->Http().body, "pic?"); }, "", kForm, "pic?"},
      {"picture answer", 2185, false, nullptr, kOkLine, nullptr, ""},
  };
  RunGoldens(rows, std::size(rows));
}

TEST(IvsfSearchMessages, Decodes) {
  const Decoded rows[] = {
      {"start request: times past the signed 64-bit range saturate", 2182, true,
       "_startTime=99999999999999999999&_endTime=-99999999999999999999&_alarmType=4", kWhole,
       [](KGMMessage* m) {
         auto& r = As<KGMCUStartFindIvsfAlarmRequest>(m);
         EXPECT_EQ(std::numeric_limits<int64_t>::max(), r._startTime);
         EXPECT_EQ(std::numeric_limits<int64_t>::min(), r._endTime);
         EXPECT_EQ(4u, r._alarmType);
       }},
      {"start request: no _endTime leaves 0", 2182, true, "_devId=d&_startTime=-1", kWhole,
       [](KGMMessage* m) {
         auto& r = As<KGMCUStartFindIvsfAlarmRequest>(m);
         EXPECT_EQ(-1, r._startTime);
         EXPECT_EQ(0, r._endTime);
         EXPECT_STREQ("d", r._devId);
       }},
      {"start request: a short body is -2", 2182, true, "_devId=d", -2, nullptr, 50},
      {"start answer: 5000000000", 2182, false, "_querySequence=5000000000", kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(705032704u, As<KGMCUStartFindIvsfAlarmResponse>(m)._querySequence);
       }},
      {"fetch: a short body is -2", 2183, true, "_devId=d", -2, nullptr, 40},
      {"stop answer: a short body is -1", 2184, false, "x", -1, nullptr, 10},
      {"picture answer: a short body is -2", 2185, false, "x", -2, nullptr, 10},
  };
  RunDecodes(rows, std::size(rows));
}

TEST(IvsfSearchMessages, FetchBodiesMatchTheFaceSearch) {
  Owned<KGMCUDoFindIvsfAlarmRequest> ivsf(2183, true);
  Owned<KGMCUDoFindFaceRequest> face(2130, true);
  for (KGMFindFetchRequest* r : {static_cast<KGMFindFetchRequest*>(ivsf.p),
                                 static_cast<KGMFindFetchRequest*>(face.p)}) {
    std::strcpy(r->_devId, "x");
    r->_needCount = 5;
    ASSERT_EQ(0, r->Encode());
  }
  EXPECT_STREQ(face->body, ivsf->body);
  EXPECT_NE(std::string::npos, EncodedText(*ivsf.p).find("operation=CU_DoFindIvsfAlarm&"));
}

}  // namespace

namespace {

// An address holding "&" would reach the peer as pairs of its own.
TEST(IvsfSearchMessages, AddressHoldingAmpersandIsRefused) {
  Owned<KGMCUStartFindIvsfAlarmRequest> m(2182, true);
  std::strcpy(m->_address, "gate&_alarmType=9");
  EXPECT_EQ(-1, m->Encode());
}

}  // namespace
