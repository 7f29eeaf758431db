// Recording start and stop: bodies byte for byte and what the decoders
// accept.
#include "messages/cu/RecordingMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::pointer_steps;

namespace {

TEST(RecordingMessages, Goldens) {
  const std::string zero = XmlLines("  <id>0</id>\n");
  const Golden rows[] = {
      {"start, new: stream type 1", 1002, true, nullptr, RequestLine("cuStartRecord"),
       "application/octet-stream", "channelno=0&devid=&streamtype=1"},
      {"stop, new", 1003, true, nullptr, RequestLine("cuStopRecord"), "application/octet-stream",
       "channelno=0&devid="},
      {"record answer, id 0: 68 characters", 1002, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
       zero},
      {"record answer, largest id", 1003, false,
       As<KGMCUStopRecordResponse>([](KGMCUStopRecordResponse& m) {
         m.id = 18446744073709551615ull;
       }),
       "HTTP/1.1 200 OK", "text/xml", XmlLines("  <id>18446744073709551615</id>\n")},
  };
  EXPECT_EQ(68u, zero.size());
  CheckGoldens(rows, std::size(rows));
}

TEST(RecordingMessages, Decodes) {
  const DecodeCase rows[] = {
      {"start", 1002, true, Received(true, "cuStartRecord", "streamtype=2&devid=d&channelno=3"),
       kWhole,
       As<KGMCUStartRecordRequest>([](KGMCUStartRecordRequest& m) {
         EXPECT_EQ(2u, m.streamtype);
         EXPECT_STREQ("d", m.devid);
         EXPECT_EQ(3u, m.channelno);
       })},
      {"stop ignores a streamtype pair", 1003, true,
       Received(true, "cuStopRecord", "channelno=3&devid=d&streamtype=9"), kWhole,
       As<KGMCUStopRecordRequest>([](KGMCUStopRecordRequest& m) { EXPECT_EQ(3u, m.channelno); })},
      {"answer: largest id back", 1002, false,
       Received(false, "cuStartRecord", XmlLines("  <id>18446744073709551615</id>\n")), kWhole,
       As<KGMCUStartRecordResponse>([](KGMCUStartRecordResponse& m) {
         EXPECT_EQ(18446744073709551615ull, m.id);
       })},
      {"answer without id", 1003, false, Received(false, "cuStopRecord", XmlLines("")), -1, nullptr},
      {"answer with an empty id leaves it", 1003, false,
       Received(false, "cuStopRecord", XmlLines("  <id></id>\n")), kWhole,
       As<KGMCUStopRecordResponse>([](KGMCUStopRecordResponse& m) { EXPECT_EQ(5u, m.id); }),
       As<KGMCUStopRecordResponse>([](KGMCUStopRecordResponse& m) { m.id = 5; })},
      {"answer, short body", 1002, false,
       Received(false, "cuStartRecord", XmlLines("  <id>1</id>\n"), 300), -1, nullptr},
  };
  CheckDecodes(rows, std::size(rows));
}

}  // namespace
