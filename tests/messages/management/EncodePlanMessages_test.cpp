// Encode plans: the form requests and the "EncodeInfo" answer document.
#include "messages/management/EncodePlanMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

// Checks how encode plan messages are written to and read from wire text, with key-value bodies
// for the requests and an XML document for the answer. Golden cases fill a message through a
// callback and compare the encoded parts; decode cases start from text, optionally after a
// callback has put earlier values in place. The XML cases share one document builder, so a case
// varies the count, the items or the id while the other elements stay fixed. A last test encodes
// one message twice, first too large and then small enough.
const char kOctet[] = "application/octet-stream";

// An "EncodeInfo" document with `encodes` inside "Encodes count=...".
std::string PlanDocument(const std::string& count, const std::string& encodes,
                         const std::string& id = "d1") {
  // The count and the items are inserted as given and need not agree, which lets a case declare 2
  // and supply three. The fixed H264 and -1 are the values that the count 0 case looks for.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<EncodeInfo>\n  <Encodes count=\"" + count +
         "\">" + encodes +
         "</Encodes>\n  <CommEncode encode=\"H264\" />\n  <BitRate bit=\"-1\" />\n"
         "  <DevId id=\"" +
         id + "\" />\n</EncodeInfo>\n";
}

TEST(EncodePlanMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("a fresh plan request", 2074, true, nullptr,
             "POST http://:0/CU_GetEncodePlan HTTP/1.1", kOctet, "CU_GetEncodePlan",
             "_devId=&_channel=0&_expectTime=0&_capacity=0"),
      Golden("a fresh plan set", 2075, true, nullptr, "POST http://:0/CU_SetEncodePlan HTTP/1.1",
             kOctet, "CU_SetEncodePlan",
             "_devId=&_channel=0&_expectTime=0&_encodeType=&_bitRate=0"),
      Golden("a fresh plan answer", 2074, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "CU_GetEncodePlan",
             "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<EncodeInfo>\n"
             "  <Encodes count=\"0\" />\n  <CommEncode encode=\"\" />\n  <BitRate bit=\"0\" />\n"
             "  <DevId id=\"\" />\n</EncodeInfo>\n"),
      Golden(
          "two encodes and a bit rate of -1", 2074, false,
          [](KGMMessage& m) {
            auto& a = As<KGMCUGetEncodePlanResponse>(m);
            // The encoder derives the count from the list, so two entries give count="2" and two
            // Encode elements. An empty list gives a self-closing Encodes element with count="0".
            a.Encodes = {"H264", "H265"};
            a.CommEncode = "H264";
            a.BitRate = -1;
            std::strcpy(a.DevId, "d1");
          },
          "HTTP/1.1 200 OK", "text/xml", "CU_GetEncodePlan",
          "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<EncodeInfo>\n"
          "  <Encodes count=\"2\">\n    <Encode type=\"H264\" />\n    <Encode type=\"H265\" />\n"
          "  </Encodes>\n  <CommEncode encode=\"H264\" />\n  <BitRate bit=\"-1\" />\n"
          "  <DevId id=\"d1\" />\n</EncodeInfo>\n"),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(EncodePlanMessages, Decodes) {
  const std::string three = "<Encode type=\"a\"/><Encode type=\"b\"/><Encode type=\"c\"/>";
  const DecodeCase cases[] = {
      {"count 0 with three items reads none", 2074, false,
       ResponseText("CU_GetEncodePlan", PlanDocument("0", three)), kWhole,
       [](KGMMessage& m) {
         // A count of 0 skips the items but not the rest of the document: the common encode, bit
         // rate and id that follow are still read.
         auto& a = As<KGMCUGetEncodePlanResponse>(m);
         EXPECT_TRUE(a.Encodes.empty());
         EXPECT_EQ("H264", a.CommEncode);
         EXPECT_EQ(-1, a.BitRate);
         EXPECT_STREQ("d1", a.DevId);
       }},
      {"count 2 with three items reads all three, behind what was there", 2074, false,
       ResponseText("CU_GetEncodePlan", PlanDocument("2", three)), kWhole,
       [](KGMMessage& m) {
         const auto& e = As<KGMCUGetEncodePlanResponse>(m).Encodes;
         // The list held "old" before the decode and the three items are appended, which makes 4.
         // A positive count therefore only switches reading on and does not limit it, and a
         // message that is decoded again keeps its earlier entries.
         ASSERT_EQ(4u, e.size());
         EXPECT_EQ("old", e[0]);
         EXPECT_EQ("c", e[3]);
       },
       [](KGMMessage& m) { As<KGMCUGetEncodePlanResponse>(m).Encodes.push_back("old"); }},
      {"count 1 without items fails", 2074, false,
       ResponseText("CU_GetEncodePlan", PlanDocument("1", "")), -1, nullptr},
      {"count 4294967295 is not positive: none read", 2074, false,
       ResponseText("CU_GetEncodePlan", PlanDocument("4294967295", three)), kWhole,
       [](KGMMessage& m) { EXPECT_TRUE(As<KGMCUGetEncodePlanResponse>(m).Encodes.empty()); }},
      {"an id of 40 keeps 31", 2074, false,
       ResponseText("CU_GetEncodePlan", PlanDocument("0", "", std::string(40, 'i'))), kWhole,
       [](KGMMessage& m) {
         // The id is cut and the decode still succeeds, so an overlong id cannot be noticed from
         // the return value.
         EXPECT_EQ(std::string(31, 'i'), As<KGMCUGetEncodePlanResponse>(m).DevId);
       }},
      {"a missing attribute fails", 2074, false,
       ResponseText("CU_GetEncodePlan",
                    "<EncodeInfo><Encodes count=\"0\"/><CommEncode/><BitRate bit=\"1\"/>"
                    "<DevId id=\"\"/></EncodeInfo>"),
       -1, nullptr},
      {"a missing element fails", 2074, false,
       ResponseText("CU_GetEncodePlan", "<EncodeInfo><Encodes count=\"0\"/></EncodeInfo>"), -1,
       nullptr},
      {"not XML fails", 2074, false, ResponseText("CU_GetEncodePlan", "plain"), -1, nullptr},
      {"short answer", 2074, false, ResponseText("CU_GetEncodePlan", "<a/>", 90), -1, nullptr},
      {"an encode type of 5000 keeps 4211", 2075, true,
       RequestText("CU_SetEncodePlan", "_encodeType=" + std::string(5000, 't') + "&_bitRate=3"),
       kWhole,
       [](KGMMessage& m) {
         // The limit of 4211 belongs to this text field; the surplus 789 of the 5000 characters
         // are dropped and the decode reports success.
         EXPECT_EQ(std::string(4211, 't'), As<KGMCUSetEncodePlanRequest>(m)._encodeType);
       }},
      {"plan request numbers", 2074, true,
       RequestText("CU_GetEncodePlan", "_devId=d&_channel=2&_expectTime=x&_capacity=9"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUGetEncodePlanRequest>(m);
         EXPECT_STREQ("d", r._devId);
         EXPECT_EQ(2u, r._channel);
         // "x" is not a number and reads as 0 without failing the message, and the pair behind it
         // is still decoded.
         EXPECT_EQ(0u, r._expectTime);
         EXPECT_EQ(9u, r._capacity);
       }},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// A plan document over 8191 characters would reach the peer cut into XML
// that does not parse: it is refused and the body stays as it was.
TEST(EncodePlanMessages, OversizedPlanDocumentIsRefused) {
  Owned<KGMCUGetEncodePlanResponse> m(NewFromRow(2074, false));
  ASSERT_TRUE(m);
  // A marker in the body shows whether a refused Encode has written to it.
  std::strcpy(m->Http().body, "before");
  // An entry takes 43 characters in the document: 4 of indent, 14 up to the opening quote, 20 of
  // name, 4 to close the element and a newline. 400 of them need 17200, well past 8191.
  m->Encodes.assign(400, std::string(20, 'e'));
  EXPECT_EQ(-1, m->Encode());
  EXPECT_STREQ("before", m->Http().body);
  // 100 entries need 4300 characters plus the small frame, which fits. Reusing the same message
  // shows that a refusal leaves it able to encode.
  m->Encodes.resize(100);
  EXPECT_EQ(0, m->Encode());
}

}  // namespace
