// Diagnosis id and count queries: texts byte for byte and what the
// decoders make of received texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/cu/DiagnosisQueryMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;
using namespace msgtest::whole_is_one;

// The cast is unchecked and fits the request numbered 326, not the answer of the same number,
// which has a type of its own.
KGMCUQueryDiagnosisCountRequest& Count(KGMMessage& m) {
  return static_cast<KGMCUQueryDiagnosisCountRequest&>(m);
}

TEST(DiagnosisQueryMessages, GoldenCase) {
  // The longest device id that a decoded request keeps. With "diagDeviceId=" the pair has 13 + 259
  // = 272 characters and must still go out whole, unlike the id of the device-information request,
  // whose pair is cut to 255.
  const std::string device259(259, 'v');
  // The new count request shows the starting values: numbers are 0 and texts are empty, except
  // channelno. That one starts at 4294967295, the highest unsigned 32-bit value, which stands for
  // every channel.
  const GoldenCase rows[] = {
      FormGolden("diagnosis-id request", 325,
                 [](KGMMessage& m) { std::strcpy(static_cast<KGMCUQueryDiagnosisIdRequest&>(m).id, "dg-1"); },
                 "cuQueryDiagId", "id=dg-1"),
      FormGolden("new diagnosis-count request: every channel", 326, nullptr, "cuQueryDiagCount",
                 "id=&diagnosisId=0&diagDeviceId=&startTime=0&endtime=0&channelno=4294967295&diagType="),
      FormGolden("diagnosis-count request with a device id of 259", 326,
                 [device259](KGMMessage& m) {
                   // The fields are filled in the order of the expected text, with a distinct
                   // value each, so that a swapped pair would be noticed.
                   std::strcpy(Count(m).id, "i");
                   Count(m).diagnosisId = 2;
                   std::strcpy(Count(m).diagDeviceId, device259.c_str());
                   Count(m).startTime = 10;
                   Count(m).endtime = 20;
                   Count(m).channelno = 1;
                   std::strcpy(Count(m).diagType, "blur");
                 },
                 "cuQueryDiagCount",
                 "id=i&diagnosisId=2&diagDeviceId=" + device259 +
                     "&startTime=10&endtime=20&channelno=1&diagType=blur"),
      BareGolden("diagnosis-id answer", 325, false, "cuQueryDiagId"),
      BareGolden("diagnosis-count answer", 326, false, "cuQueryDiagCount"),
  };
  for (const GoldenCase& g : rows) RunGolden(g);
}

TEST(DiagnosisQueryMessages, Decode) {
  const DecodeRow rows[] = {
      {"diagnosis-id request: blanks trimmed as in the stream-type request", 325, true,
       RequestText("cuQueryDiagId", "x=1& id = dg-2 "), 1,
       [](KGMMessage& m) { EXPECT_STREQ("dg-2", static_cast<KGMCUQueryDiagnosisIdRequest&>(m).id); }},
      {"diagnosis-id request: id cut to 63", 325, true, RequestText("cuQueryDiagId", "id=" + std::string(70, 'k')),
       1,
       [](KGMMessage& m) {
         // 70 letters arrive and 63 are kept. The cut is silent: the result is 1, as for an id
         // that fits.
         EXPECT_EQ(std::string(63, 'k'), static_cast<KGMCUQueryDiagnosisIdRequest&>(m).id);
       }},
      {"diagDeviceId of 300 keeps 259", 326, true,
       RequestText("cuQueryDiagCount", "diagDeviceId=" + std::string(300, 'w')), 1,
       [](KGMMessage& m) {
         // 41 of the 300 letters are dropped. The limit is that of the field itself, not the
         // shorter one met by the id of the device-information request.
         EXPECT_EQ(std::string(259, 'w'), Count(m).diagDeviceId);
         // The text has no channelno, so the starting value has to survive decoding. Clearing the
         // number to 0 first would turn "every channel" into one channel number.
         EXPECT_EQ(4294967295u, Count(m).channelno);
       }},
      {"diagDeviceId of 259 whole", 326, true,
       RequestText("cuQueryDiagCount", "diagType=t&diagDeviceId=" + std::string(259, 'w') + "&channelno=3"), 1,
       [](KGMMessage& m) {
         // Exactly at the limit nothing is lost, and the channelno behind the long pair is still
         // found.
         EXPECT_EQ(std::string(259, 'w'), Count(m).diagDeviceId);
         EXPECT_EQ(3u, Count(m).channelno);
         EXPECT_STREQ("t", Count(m).diagType);
       }},
      {"diagnosis-count answer with any body", 326, false, ResponseText("cuQueryDiagCount", "<x>7</x>"), 1,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUQueryDiagnosisCountResponse&>(m);
         // Any body is accepted as whole and none of it is read here: no buffer is set and the
         // list of records stays empty.
         EXPECT_EQ(nullptr, r.buffer);
         EXPECT_TRUE(r.records.empty());
       }},
      {"diagnosis-id answer with a short body", 325, false, ResponseText("cuQueryDiagId", "x", 77), -2,
       nullptr},
      {"diagnosis-count request with a short body", 326, true, RequestText("cuQueryDiagCount", "id=1", 77),
       -1, nullptr},
  };
  // Both short bodies announce 77 bytes. The answer reports -2 and the request -1, so a caller
  // cannot treat the two directions alike.
  for (const DecodeRow& row : rows) CheckDecode(row);
}

}  // namespace
