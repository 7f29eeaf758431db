// Point queries: the form request, the raw record answer and the JSON
// answer, byte for byte, and what the decoders do with odd input.
#include "messages/cu/PointQueryMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::pointer_steps;

namespace {

std::string Records(size_t bytes) {
  std::string s(bytes, '\0');
  for (size_t i = 0; i < bytes; ++i) s[i] = static_cast<char>('A' + i % 36);
  return s;
}

const char* kNullList =
    "{\n   \"params\" : {\n      \"QueryPointList\" : null\n   }\n}\n";

TEST(PointQueryMessages, Goldens) {
  const std::string two = Records(72);
  const Golden rows[] = {
      {"point query", 74, true,
       As<KGMCUQueryPointRequest>([](KGMCUQueryPointRequest& m) {
         m.clientid = 3, m.channelno = 1;
         std::strcpy(m.cameraid, "c1");
         std::strcpy(m.devid, "d9");
       }),
       RequestLine("cuQueryPoint"), "application/octet-stream",
       "clientid=3&channelno=1&cameraid=c1&devid=d9"},
      {"point query, JSON answer asked", 2262, true, nullptr, RequestLine("cuQueryPointEx"),
       "application/octet-stream", "clientid=0&channelno=0&cameraid=&devid="},
      {"raw answer, two points: 72 bytes", 74, false,
       As<KGMCUQueryPointResponse>([&](KGMCUQueryPointResponse& m) {
         m.count = 2;
         std::memcpy(m.points, two.data(), 72);
       }),
       "HTTP/1.1 200 OK", "application/octet-stream", two},
      {"JSON answer without points", 2262, false, nullptr, "HTTP/1.1 200 OK", "application/json",
       kNullList},
      {"JSON answer, members in name order", 2262, false,
       As<KGMCUQueryPointExResponse>([](KGMCUQueryPointExResponse& m) {
         m.count = 1;
         m.points[0].Code = 5;
         std::strcpy(m.points[0].Name, "gate");
         m.points[0].WatchPoint = 1, m.points[0].LeisureTime = 30;
         m.points[0].Enable = 4294967295u;
       }),
       "HTTP/1.1 200 OK", "application/json",
       "{\n   \"params\" : {\n      \"QueryPointList\" : [\n         {\n"
       "            \"Code\" : 5,\n            \"Enable\" : -1,\n"
       "            \"LeisureTime\" : 30,\n            \"Name\" : \"gate\",\n"
       "            \"WatchPoint\" : 1\n         }\n      ]\n   }\n}\n"},
  };
  CheckGoldens(rows, std::size(rows));
}

std::string JsonList(const std::string& list) {
  return "{\"params\": {\"QueryPointList\": " + list + "}}";
}

std::string Items(int n) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) {
    if (i) s += ",";
    s += "{\"Code\":" + std::to_string(i) + ",\"Name\":\"p" + std::to_string(i) + "\"}";
  }
  return s + "]";
}

TEST(PointQueryMessages, Decodes) {
  const std::string recs = Records(5000);
  auto preset = As<KGMCUQueryPointExResponse>([](KGMCUQueryPointExResponse& m) {
    m.count = 9;
    std::strcpy(m.points[0].Name, "old");
  });
  const DecodeCase rows[] = {
      {"request", 74, true,
       Received(true, "cuQueryPoint", "devid=d9&cameraid=c1&channelno=1&clientid=3"), kWhole,
       As<KGMCUQueryPointRequest>([](KGMCUQueryPointRequest& m) {
         EXPECT_EQ(3u, m.clientid);
         EXPECT_EQ(1u, m.channelno);
         EXPECT_STREQ("c1", m.cameraid);
         EXPECT_STREQ("d9", m.devid);
       })},
      {"raw: 5000 bytes fill all 128 records", 74, false,
       Received(false, "cuQueryPoint", recs), static_cast<int>(Received(false, "cuQueryPoint", recs).size()),
       As<KGMCUQueryPointResponse>([&](KGMCUQueryPointResponse& m) {
         EXPECT_EQ(128, m.count);
         EXPECT_EQ(0, std::memcmp(m.points, recs.data(), 4608));
       })},
      {"raw: Content-Length 100 gives two records", 74, false,
       Received(false, "cuQueryPoint", recs.substr(0, 100)), kWhole,
       As<KGMCUQueryPointResponse>([](KGMCUQueryPointResponse& m) { EXPECT_EQ(2, m.count); })},
      {"raw: no body, no records", 74, false, Received(false, "cuQueryPoint", ""), kWhole,
       As<KGMCUQueryPointResponse>([](KGMCUQueryPointResponse& m) { EXPECT_EQ(0, m.count); })},
      {"raw: incomplete body waits", 74, false,
       Received(false, "cuQueryPoint", recs.substr(0, 36), 72), -2, nullptr},
      {"JSON: null list", 2262, false, Received(false, "cuQueryPointEx", kNullList), kWhole,
       As<KGMCUQueryPointExResponse>([](KGMCUQueryPointExResponse& m) { EXPECT_EQ(0, m.count); }),
       preset},
      {"JSON: Code 300 gives 44, missing Name is empty", 2262, false,
       Received(false, "cuQueryPointEx", JsonList("[{\"Code\":300,\"Enable\":-1}]")), kWhole,
       As<KGMCUQueryPointExResponse>([](KGMCUQueryPointExResponse& m) {
         EXPECT_EQ(1, m.count);
         EXPECT_EQ(44, m.points[0].Code);
         EXPECT_STREQ("", m.points[0].Name);
         EXPECT_EQ(4294967295u, m.points[0].Enable);
         EXPECT_EQ(0u, m.points[0].WatchPoint);
       }),
       preset},
      {"JSON: 200 items keep the first 128", 2262, false,
       Received(false, "cuQueryPointEx", JsonList(Items(200))), kWhole,
       As<KGMCUQueryPointExResponse>([](KGMCUQueryPointExResponse& m) {
         EXPECT_EQ(128, m.count);
         EXPECT_EQ(127, m.points[127].Code);
         EXPECT_STREQ("p127", m.points[127].Name);
       })},
      {"JSON: an object list is walked in name order", 2262, false,
       Received(false, "cuQueryPointEx",
                JsonList("{\"b\":{\"Name\":\"second\"},\"a\":{\"Name\":\"first\"}}")),
       kWhole,
       As<KGMCUQueryPointExResponse>([](KGMCUQueryPointExResponse& m) {
         EXPECT_EQ(2, m.count);
         EXPECT_STREQ("first", m.points[0].Name);
         EXPECT_STREQ("second", m.points[1].Name);
       })},
      {"JSON: malformed text changes nothing", 2262, false,
       Received(false, "cuQueryPointEx", "{\"params\": "), -1,
       As<KGMCUQueryPointExResponse>([](KGMCUQueryPointExResponse& m) {
         EXPECT_EQ(9, m.count);
         EXPECT_STREQ("old", m.points[0].Name);
       }),
       preset},
      {"JSON: incomplete body waits", 2262, false,
       Received(false, "cuQueryPointEx", kNullList, 500), -2, nullptr},
  };
  CheckDecodes(rows, std::size(rows));
}

// Values of the wrong kind read as missing, elements that are not items are
// skipped, and nothing jsoncpp throws leaves the decode.
TEST(PointQueryMessages, JsonOfTheWrongKindNeverThrows) {
  struct Case {
    const char* body;
    int count;
    uint8_t code;
    const char* name;
    uint32_t watch;
  } cases[] = {
      {"[1,2,3]", 0, 0, "", 0},
      {"\"text\"", 0, 0, "", 0},
      {"{\"params\": [1]}", 0, 0, "", 0},
      {"{\"params\": {\"QueryPointList\": 7}}", 0, 0, "", 0},
      {"{\"params\": {\"QueryPointList\": [5, \"x\", [1], {\"Code\": 2}]}}", 1, 2, "", 0},
      {"{\"params\": {\"QueryPointList\": [null]}}", 1, 0, "", 0},
      {"{\"params\": {\"QueryPointList\": [{\"Code\": \"9\", \"Name\": 5, "
       "\"WatchPoint\": [1]}]}}",
       1, 0, "", 0},
      {"{\"params\": {\"QueryPointList\": [{\"Code\": {}, \"Name\": {\"a\": 1}, "
       "\"WatchPoint\": 99999999999}]}}",
       1, 0, "", 0},
      {"{\"params\": {\"QueryPointList\": [{\"Code\": true, \"Name\": false, "
       "\"WatchPoint\": 3.7}]}}",
       1, 1, "false", 3},
      {"{\"params\": {\"QueryPointList\": [{\"Name\": \"0123456789012345678901234567890123\"}]}}",
       1, 0, "0123456789012345678901234567890", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    Owned<KGMCUQueryPointExResponse> m(NewFromRow(2262, false));
    const std::string text = Received(false, "cuQueryPointEx", c.body);
    EXPECT_EQ(static_cast<int>(text.size()), DecodeInto(m.get(), text));
    EXPECT_EQ(c.count, m->count);
    EXPECT_EQ(c.code, m->points[0].Code);
    EXPECT_STREQ(c.name, m->points[0].Name);
    EXPECT_EQ(c.watch, m->points[0].WatchPoint);
  }
  // Nesting deeper than the reader allows is refused, not thrown.
  Owned<KGMCUQueryPointExResponse> deep(NewFromRow(2262, false));
  EXPECT_EQ(-1, DecodeInto(deep.get(), Received(false, "cuQueryPointEx",
                                                std::string(4000, '[') + std::string(4000, ']'))));
}

// Only bytes that arrived count as records: a large announced body whose
// first part arrived, behind an earlier longer body, yields the arrived
// records only.
TEST(PointQueryMessages, StaleBodyBytesNeverCountAsRecords) {
  Owned<KGMCUQueryPointResponse> m(NewFromRow(74, false));
  const std::string full = Records(4608);
  ASSERT_EQ(static_cast<int>(Received(false, "cuQueryPoint", full).size()),
            DecodeInto(m.get(), Received(false, "cuQueryPoint", full)));
  ASSERT_EQ(128, m->count);
  const std::string part = Received(false, "cuQueryPoint", Records(72), 9000);
  EXPECT_EQ(static_cast<int>(part.size()), DecodeInto(m.get(), part));
  EXPECT_EQ(2, m->count);
}

TEST(PointQueryMessages, JsonOverTheBodyIsRefusedNotCut) {
  Owned<KGMCUQueryPointExResponse> m(NewFromRow(2262, false));
  m->count = 128;
  for (auto& p : m->points) std::strcpy(p.Name, "name-of-a-point-0123456789");
  EXPECT_EQ(-1, m->Encode());
  m->count = 20;
  EXPECT_EQ(0, m->Encode());
  EXPECT_EQ(m->contentLength, static_cast<int32_t>(std::strlen(m->body)));
  EXPECT_EQ(CONTENT_TYPE_JSON, m->contentType);
}

TEST(PointQueryMessages, RawAnswerWithoutRecordsSendsNoBody) {
  Owned<KGMCUQueryPointResponse> m(NewFromRow(74, false));
  m->count = 3;
  std::memset(m->points, 'x', sizeof(m->points));
  ASSERT_EQ(0, m->Encode());
  m->count = 0;
  Encoded e = EncodeParts(m.get());
  EXPECT_EQ("", e.body);
  EXPECT_EQ("Content-Length: 0\r\nContent-Type: application/octet-stream\r\n", e.headers);
}

}  // namespace
