// Record status query (form request, XML answer of two numbers) and matrix
// playback control (form request with a float speed).
#include <cstring>
#include <string>

#include "messages/traffic/RecordStatusMessages.h"
#include "tests/messages/MessageTestKit.h"

using namespace msgtest::whole_text;

namespace {

TEST(RecordStatusMessages, Goldens) {
  const Golden rows[] = {
      {"new record-status request", 2146, true, nullptr, "", kForm, "id=0&cameraid="},
      {"new playback request", 2147, true, nullptr, "", kForm, "speed=0.000000&port=0&devid="},
      {"playback speed 1.5", 2147, true,
       [](KGMMessage* m) {
         As<KGMCUMatrixPlaybackControlRequest>(m).speed = 1.5f;
         As<KGMCUMatrixPlaybackControlRequest>(m).port = 2;
         std::strcpy(As<KGMCUMatrixPlaybackControlRequest>(m).devid, "m1");
       },
       "", kForm, "speed=1.500000&port=2&devid=m1"},
      {"record-status answer with the largest time", 2146, false,
       [](KGMMessage* m) {
         As<KGMCUQueryRecordStatusResponse>(m).recordingStatus = 1;
         As<KGMCUQueryRecordStatusResponse>(m).begintime = 18446744073709551615ull;
       },
       kOkLine, kXml, XmlBody({{"recordingStatus", "1"}, {"begintime", "18446744073709551615"}})},
      {"playback answer", 2147, false, nullptr, kOkLine, nullptr, ""},
  };
  RunGoldens(rows, std::size(rows));
}

TEST(RecordStatusMessages, Decodes) {
  const Decoded rows[] = {
      {"speed a quarter", 2147, true, "speed=0.25&port=9", kWhole,
       [](KGMMessage* m) {
         EXPECT_FLOAT_EQ(0.25f, As<KGMCUMatrixPlaybackControlRequest>(m).speed);
         EXPECT_EQ(9u, As<KGMCUMatrixPlaybackControlRequest>(m).port);
       }},
      {"speed a word", 2147, true, "speed=fast", kWhole,
       [](KGMMessage* m) { EXPECT_FLOAT_EQ(0.0f, As<KGMCUMatrixPlaybackControlRequest>(m).speed); },
       -1, [](KGMMessage* m) { As<KGMCUMatrixPlaybackControlRequest>(m).speed = 3; }},
      {"cameraid cut to 63", 2146, true, "cameraid=" + std::string(100, 'c') + "&id=5", kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(std::string(63, 'c'), As<KGMCUQueryRecordStatusRequest>(m).cameraid);
         EXPECT_EQ(5u, As<KGMCUQueryRecordStatusRequest>(m).id);
       }},
      {"record-status request: short body", 2146, true, "id=1", -1, nullptr, 30},
      {"answer with the largest time", 2146, false,
       "<body><recordingStatus>1</recordingStatus><begintime>18446744073709551615</begintime>"
       "</body>",
       kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(1u, As<KGMCUQueryRecordStatusResponse>(m).recordingStatus);
         EXPECT_EQ(18446744073709551615ull, As<KGMCUQueryRecordStatusResponse>(m).begintime);
       }},
      {"answer without begintime: -1, status kept", 2146, false,
       "<body><recordingStatus>1</recordingStatus></body>", -1,
       [](KGMMessage* m) { EXPECT_EQ(1u, As<KGMCUQueryRecordStatusResponse>(m).recordingStatus); }},
      {"answer: an empty element leaves its field", 2146, false,
       "<body><recordingStatus/><begintime>4</begintime></body>", kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(6u, As<KGMCUQueryRecordStatusResponse>(m).recordingStatus);
         EXPECT_EQ(4u, As<KGMCUQueryRecordStatusResponse>(m).begintime);
       },
       -1, [](KGMMessage* m) { As<KGMCUQueryRecordStatusResponse>(m).recordingStatus = 6; }},
      {"playback answer: short body", 2147, false, "x", -1, nullptr, 10},
  };
  RunDecodes(rows, std::size(rows));
}

}  // namespace
