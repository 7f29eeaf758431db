// JSON transports: framed bodies, the 2228 preset and binary parts.
#include "messages/traffic/JsonTransportMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kJson[] = "application/json";
const char kOctet[] = "application/octet-stream";

void PlaceJson(KGMMessage& m) { std::strcpy(m.Http().body, "{\"a\":1}"); }

TEST(JsonTransportMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("general request, empty body", 2215, true, nullptr,
             "POST http://:0/generalJsonTransport HTTP/1.1", kJson, "generalJsonTransport", ""),
      Golden(
          "general request sends the body, not jsonText or jsonValue", 2215, true,
          [](KGMMessage& m) {
            auto& r = As<KGMGeneralJsonTransportRequest>(m);
            std::strcpy(r.host, "10.0.0.2");
            r.port = 7000;
            r.jsonText = "{\"ignored\":true}";
            r.jsonValue["ignored"] = true;
            PlaceJson(m);
          },
          "POST http://10.0.0.2:7000/generalJsonTransport HTTP/1.1", kJson,
          "generalJsonTransport", "{\"a\":1}"),
      Golden("general answer", 2215, false, PlaceJson, "HTTP/1.1 200 OK", kJson,
             "generalJsonTransport", "{\"a\":1}"),
      Golden(
          "with binary: the row's 2228 names the URL; parts never reach the text", 2228, true,
          [](KGMMessage& m) {
            auto& r = As<KGMGeneralJsonWithBinaryRequest>(m);
            JsonBinaryPart part;
            ASSERT_TRUE(part.Assign("\x01\x02", 2));
            r.binaryParts.push_back(std::move(part));
            r.binaryParts.emplace_back();
          },
          "POST http://:0/generalJsonWithBinary HTTP/1.1", kJson, "generalJsonWithBinary", ""),
      Golden("with binary answer", 2228, false, PlaceJson, "HTTP/1.1 200 OK", kJson,
             "generalJsonWithBinary", "{\"a\":1}"),
      Golden(
          "DMS request: no URL is built", 2261, true, PlaceJson, "POST  HTTP/1.1", kJson,
          "generalJsonForDMS", "{\"a\":1}"),
      Golden("DMS answer", 2261, false, PlaceJson, "HTTP/1.1 200 OK", kJson, "generalJsonForDMS",
             "{\"a\":1}"),
      Golden("self-check answer", 2260, false, nullptr, "HTTP/1.1 200 OK", kOctet,
             "devSelfCheckNotify", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(JsonTransportMessages, Decodes) {
  const std::string notJson = "not json {";
  const std::string body8191(8191, 'j');
  auto untouched = [](KGMMessage& m) {
    EXPECT_TRUE(As<KGMGeneralJsonWithBinaryRequest>(m).jsonValue.isNull());
    EXPECT_TRUE(As<KGMGeneralJsonWithBinaryRequest>(m).jsonText.empty());
    EXPECT_TRUE(As<KGMGeneralJsonWithBinaryRequest>(m).binaryParts.empty());
  };
  const DecodeCase cases[] = {
      {"any body is accepted and left in the body", 2215, true,
       RequestText("generalJsonTransport", notJson), kWhole,
       [&](KGMMessage& m) {
         EXPECT_TRUE(As<KGMGeneralJsonTransportRequest>(m).jsonValue.isNull());
         EXPECT_EQ(notJson, m.Http().body);
       }},
      {"with binary: members untouched", 2228, true,
       RequestText("generalJsonWithBinary", "{\"parts\":[1,2]}"), kWhole, untouched},
      {"8191 bytes whole", 2215, false, ResponseText("generalJsonTransport", body8191), kWhole,
       nullptr},
      {"8191 bytes, one missing", 2215, false,
       ResponseText("generalJsonTransport", body8191.substr(1), 8191), -1, nullptr},
      {"8192 bytes or more: read from what was kept", 2215, true,
       RequestText("generalJsonTransport", "{}", 9000), kWhole, nullptr},
      {"DMS short: -1", 2261, true, RequestText("generalJsonForDMS", "{}", 5), -1, nullptr},
      {"self-check short: -2, wait for more", 2260, true,
       RequestText("devSelfCheckNotify", "{}", 5), -2,
       [](KGMMessage& m) {
         EXPECT_TRUE(As<KGMDMSDevSelfCheckNotifyRequest>(m).jsonValue.isNull());
       }},
      {"self-check whole", 2260, true, RequestText("devSelfCheckNotify", "{}"), kWhole, nullptr},
      {"self-check answer short", 2260, false, ResponseText("devSelfCheckNotify", "", 5), -1,
       nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

TEST(JsonTransportMessages, ConstructorsStoreTheGeneralOperation) {
  KGMGeneralJsonWithBinaryRequest* request = new KGMGeneralJsonWithBinaryRequest;
  EXPECT_EQ(2215u, request->operation);
  EXPECT_EQ(METHOD_POST, request->method);
  request->Release();
  Owned<> made(NewFromRow(2228, true));
  EXPECT_EQ(2228u, made->operation);
  Owned<> answer(NewFromRow(2228, false));
  EXPECT_EQ(2228u, answer->operation);
  Owned<> check(NewFromRow(2260, true));
  EXPECT_EQ(2260u, check->operation);
  EXPECT_STREQ("", As<KGMDMSDevSelfCheckNotifyRequest>(*check).text.CStr());
}

TEST(JsonTransportMessages, AnIdOutsideTheTableIsSentAsInvalidOperation) {
  Owned<KGMGeneralJsonTransportRequest> r(new KGMGeneralJsonTransportRequest);
  r->operation = 4242;
  ASSERT_EQ(0, r->Encode());
  const std::string text(r->head, static_cast<size_t>(r->encodedLength));
  EXPECT_EQ(0u, text.find("POST http://:0/invalidOperation HTTP/1.1\r\n")) << text;
}

// A part owns its buffer alone: it cannot be copied, and moving hands the
// buffer over, so the vector growing never leaves two owners.
TEST(JsonTransportMessages, BinaryPartsOwnTheirBuffersAlone) {
  static_assert(!std::is_copy_constructible<JsonBinaryPart>::value, "parts are not copied");
  static_assert(!std::is_copy_assignable<JsonBinaryPart>::value, "parts are not copied");
  static_assert(std::is_nothrow_move_constructible<JsonBinaryPart>::value,
                "the vector moves parts when it grows");
  JsonBinaryPart a;
  ASSERT_TRUE(a.Assign("abc", 3));
  JsonBinaryPart b(std::move(a));
  EXPECT_EQ(nullptr, a.buffer);
  EXPECT_EQ(0u, a.length);
  ASSERT_NE(nullptr, b.buffer);
  EXPECT_EQ(0, std::memcmp(b.buffer, "abc", 3));
  JsonBinaryPart c;
  ASSERT_TRUE(c.Assign("zz", 2));
  c = std::move(b);  // c's old buffer is released, b's handed over
  EXPECT_EQ(nullptr, b.buffer);
  EXPECT_EQ(3u, c.length);

  const int32_t baseline = LiveMessageCount();
  {
    Owned<KGMGeneralJsonWithBinaryRequest> request(
        NewRequestOf<KGMGeneralJsonWithBinaryRequest>(2228));
    Owned<KGMGeneralJsonWithBinaryResponse> answer(
        NewResponseOf<KGMGeneralJsonWithBinaryResponse>(2228));
    ASSERT_TRUE(request && answer);
    for (int i = 0; i < 20; ++i) {  // the vector reallocates several times
      JsonBinaryPart part;
      if (i % 3 != 0) {  // every third stays null
        ASSERT_TRUE(part.Assign("0123456789", 10));
      }
      request->binaryParts.push_back(std::move(part));
    }
    answer->binaryParts.emplace_back();
    for (size_t i = 0; i < request->binaryParts.size(); ++i) {
      EXPECT_EQ(i % 3 != 0, request->binaryParts[i].buffer != nullptr) << i;
    }
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace
