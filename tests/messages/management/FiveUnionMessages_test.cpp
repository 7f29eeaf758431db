// Five-union lists, their key-value document and waste labels.
#include "messages/management/FiveUnionMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

// Checks the wire forms of the five-union and waste label messages, which use key-value text, a
// document made of named entries, or a small XML status. Golden cases go from fields to text and
// decode cases from text to fields, with a seeding callback where the point is whether an absent
// value is kept or reset. The list-in request needs the most care, since its body comes from a
// document object that it holds and not from plain fields. The last test builds that request
// directly, without the operation table.
const char kOctet[] = "application/octet-stream";

TEST(FiveUnionMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("a fresh abandon", 2111, true, nullptr, "POST http://:0/FiveUnionListAbandon HTTP/1.1",
             kOctet, "FiveUnionListAbandon", "Id=&domianInfo="),
      Golden(
          "abandon result", 2111, false,
          [](KGMMessage& m) { As<KGMFiveUnionListAbandonResponse>(m).result = -3; },
          "HTTP/1.1 200 OK", kOctet, "FiveUnionListAbandon", "result=-3"),
      Golden(
          "a fresh waste label query; begin -1", 2113, true,
          [](KGMMessage& m) { As<KGMGetWasteLabelRequest>(m).beginTime = -1; },
          "POST http://:0/GetWasteLabel HTTP/1.1", kOctet, "GetWasteLabel",
          "code=0&beginTime=-1&endTime=0&scannerId=&formCode="),
      Golden(
          "five-union information", 2114, true,
          [](KGMMessage& m) {
            As<KGMGetFiveUnionInfoRequest>(m).code = 4;
            // 5000000000 does not fit in 32 bits, so the expected text proves that the time is
            // written from a 64-bit value.
            As<KGMGetFiveUnionInfoRequest>(m).endTime = 5000000000LL;
            std::strcpy(As<KGMGetFiveUnionInfoRequest>(m).formCode, "F1");
          },
          "POST http://:0/GetFiveUnionInfo HTTP/1.1", kOctet, "GetFiveUnionInfo",
          "code=4&beginTime=0&endTime=5000000000&formCode=F1"),
      Golden(
          "list in: the document", 2112, true,
          [](KGMMessage& m) {
            // The root name becomes the outer element and also decides whether there is a body at
            // all: the next case leaves it unset and gets an empty one.
            As<KGMFiveUnionListInRequest>(m).keyValueDocument->rootName = "list";
            // An entry's key turns into the element name and its value into the element text, here
            // <a>1</a>.
            As<KGMFiveUnionListInRequest>(m).keyValueDocument->entries["a"] = "1";
          },
          "POST http://:0/FiveUnionListIn HTTP/1.1", "text/xml", "FiveUnionListIn",
          "<?xml version=\"1.0\"?>\n<list>\n\t<a>1</a>\n</list>\n"),
      Golden("list in without a root name: empty body", 2112, true, nullptr,
             "POST http://:0/FiveUnionListIn HTTP/1.1", "text/xml", "FiveUnionListIn", ""),
      Golden(
          "list in status", 2112, false,
          [](KGMMessage& m) { As<KGMFiveUnionListInResponse>(m).status = 7; }, "HTTP/1.1 200 OK",
          "text/xml", "FiveUnionListIn",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<status>7</status>\n</body>\n"),
      Golden("waste labels answer: frame only", 2113, false, nullptr, "HTTP/1.1 200 OK", "",
             "GetWasteLabel", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(FiveUnionMessages, Decodes) {
  const auto keepTexts = [](KGMMessage& m) {
    // Gives the text a value before decoding, so that a missing key can be seen to leave it
    // untouched.
    std::strcpy(As<KGMFiveUnionListAbandonRequest>(m).domianInfo, "kept");
  };
  // Text that is too short gives different results by message: the list-in request returns -1,
  // while the five-union answer returns -2 for a body still on its way. Code that waits for more
  // input has to keep the two apart.
  const DecodeCase cases[] = {
      {"an id of 20 keeps 9; an absent text keeps its value", 2111, true,
       RequestText("FiveUnionListAbandon", "Id=" + std::string(20, 'i')), kWhole,
       [](KGMMessage& m) {
         // Nine characters is the longest id kept; the other eleven are dropped and the decode
         // still succeeds.
         EXPECT_EQ(std::string(9, 'i'), As<KGMFiveUnionListAbandonRequest>(m).Id);
         EXPECT_STREQ("kept", As<KGMFiveUnionListAbandonRequest>(m).domianInfo);
       },
       keepTexts},
      {"an answer without result reads 0", 2111, false,
       ResponseText("FiveUnionListAbandon", "other=1"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(0, As<KGMFiveUnionListAbandonResponse>(m).result); },
       [](KGMMessage& m) { As<KGMFiveUnionListAbandonResponse>(m).result = 9; }},
      {"no formCode keeps it, no code sets 0", 2114, true,
       RequestText("GetFiveUnionInfo", "beginTime=-7"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMGetFiveUnionInfoRequest>(m);
         // Absent texts and absent numbers differ: formCode keeps the "F9" it was seeded with,
         // while code drops from 3 to 0. A reused message can therefore carry a text over from its
         // last use.
         EXPECT_STREQ("F9", r.formCode);
         EXPECT_EQ(0, r.code);
         EXPECT_EQ(-7, r.beginTime);
       },
       [](KGMMessage& m) {
         std::strcpy(As<KGMGetFiveUnionInfoRequest>(m).formCode, "F9");
         As<KGMGetFiveUnionInfoRequest>(m).code = 3;
       }},
      {"waste labels: texts cut to 255", 2113, true,
       RequestText("GetWasteLabel", "scannerId=" + std::string(300, 's') + "&code=2"), kWhole,
       [](KGMMessage& m) {
         // 300 characters are cut to 255, and the code pair behind the long text is still found.
         EXPECT_EQ(std::string(255, 's'), As<KGMGetWasteLabelRequest>(m).scannerId);
         EXPECT_EQ(2, As<KGMGetWasteLabelRequest>(m).code);
       }},
      {"status under another root", 2112, false,
       ResponseText("FiveUnionListIn", "<answer><status>5</status></answer>"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(5, As<KGMFiveUnionListInResponse>(m).status); }},
      {"status of a body that is not XML is 0", 2112, false,
       ResponseText("FiveUnionListIn", "no xml"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(0, As<KGMFiveUnionListInResponse>(m).status); },
       [](KGMMessage& m) { As<KGMFiveUnionListInResponse>(m).status = 4; }},
      {"list in read into the document", 2112, true,
       RequestText("FiveUnionListIn", "<l><x>1</x><y>2</y></l>"), kWhole,
       [](KGMMessage& m) {
         // The decoder fills the document that belongs to the request, replacing nothing that the
         // caller has to supply.
         const KeyValueXml& d = *As<KGMFiveUnionListInRequest>(m).keyValueDocument;
         // The root name is taken from the received XML, so any outer element is accepted and can
         // be read back from here.
         EXPECT_EQ("l", d.rootName);
         EXPECT_STREQ("2", d.Get("y"));
       }},
      {"short list in", 2112, true, RequestText("FiveUnionListIn", "<l/>", 30), -1, nullptr},
      {"five-union answer still arriving", 2114, false, ResponseText("GetFiveUnionInfo", "ab", 9),
       -2, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// The list-in request's own constructor sets its id and method and makes
// its document, so a request built without the table goes out the same.
TEST(FiveUnionMessages, ListInConstructor) {
  // Made with plain new, so the values checked below come from the constructor alone.
  Owned<KGMFiveUnionListInRequest> m(new KGMFiveUnionListInRequest);
  EXPECT_EQ(2112u, m->operation);
  EXPECT_EQ(METHOD_POST, m->Http().method);
  // The pointer is checked with an assertion that stops the test, because the next line goes
  // through it.
  ASSERT_TRUE(m->keyValueDocument);
  // With no root name such a request encodes to an empty body, as in the golden case above; a
  // caller sets the name first.
  EXPECT_TRUE(m->keyValueDocument->rootName.empty());
}

}  // namespace
