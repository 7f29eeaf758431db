// Label lists, the picture-in-picture state and the PES channel request.
#include <gtest/gtest.h>

#include <cstring>

#include "messages/MessageTestKit.h"
#include "messages/management/LabelPesMessages.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

std::string LabelDocument(const std::vector<std::string>& units) {
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  if (units.empty()) return s + "<LabelInfo />\n";
  s += "<LabelInfo>\n";
  for (const std::string& u : units) s += "\t<Unit label=\"" + u + "\" />\n";
  return s + "</LabelInfo>\n";
}

TEST(LabelPesMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("labels a and b", 2127, false,
             [](KGMMessage& m) { As<KGMGetLabelByFormCodeResponse>(m).labels = {"a", "b"}; },
             "HTTP/1.1 200 OK", kOctet, "GetLabelByFormCode", LabelDocument({"a", "b"})),
      Golden("no labels", 2127, false, nullptr, "HTTP/1.1 200 OK", kOctet, "GetLabelByFormCode",
             LabelDocument({})),
      Golden("quotes and ampersands escaped", 2127, false,
             [](KGMMessage& m) { As<KGMGetLabelByFormCodeResponse>(m).labels = {"a\"&b"}; },
             "HTTP/1.1 200 OK", kOctet, "GetLabelByFormCode",
             LabelDocument({"a&quot;&amp;b"})),
      Golden("form code F7", 2127, true,
             [](KGMMessage& m) {
               std::strcpy(As<KGMGetLabelByFormCodeRequest>(m).formCode, "F7");
             },
             "POST http://:0/GetLabelByFormCode HTTP/1.1", kOctet, "GetLabelByFormCode",
             "formCode=F7"),
      Golden("a new picture-in-picture answer: state -1", 2140, false, nullptr, "HTTP/1.1 200 OK",
             kOctet, "BorvikPicInPic", "state=-1"),
      Golden("a new picture-in-picture request: no URL, no body", 2140, true, nullptr,
             "POST  HTTP/1.1", "", "BorvikPicInPic", ""),
      Golden("PES channel of device 42", 2142, true,
             [](KGMMessage& m) { As<KGMPESGetChnlIdRequest>(m)._devId = "42"; },
             "POST http://:0/PESGetChnlId HTTP/1.1", kOctet, "PESGetChnlId", "_devId=42"),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(LabelPesMessages, Decodes) {
  auto labelsAre = [](std::vector<std::string> expected) {
    return [expected](KGMMessage& m) {
      EXPECT_EQ(expected, As<KGMGetLabelByFormCodeResponse>(m).labels);
    };
  };
  const DecodeCase cases[] = {
      {"labels with quotes and ampersands", 2127, false,
       ResponseText("GetLabelByFormCode", LabelDocument({"a&quot;&amp;b", "c"})), kWhole,
       labelsAre({"a\"&b", "c"})},
      {"a Unit without label is an empty label", 2127, false,
       ResponseText("GetLabelByFormCode", "<LabelInfo><Unit/><Other label=\"x\"/></LabelInfo>"),
       kWhole, labelsAre({""})},
      {"another root: no labels, bytes consumed", 2127, false,
       ResponseText("GetLabelByFormCode", "<Labels><Unit label=\"a\"/></Labels>"), kWhole,
       labelsAre({})},
      {"a second body appends", 2127, false,
       ResponseText("GetLabelByFormCode", LabelDocument({"b"})), kWhole, labelsAre({"a", "b"}),
       [](KGMMessage& m) { As<KGMGetLabelByFormCodeResponse>(m).labels = {"a"}; }},
      {"list answer short of its body", 2127, false,
       ResponseText("GetLabelByFormCode", "<x/>", 100), -1, nullptr},
      {"form code of 300 bytes keeps 255", 2127, true,
       RequestText("GetLabelByFormCode", "formCode=" + std::string(300, 'f')), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(255u, std::strlen(As<KGMGetLabelByFormCodeRequest>(m).formCode));
       }},
      {"state=3", 2140, false, ResponseText("BorvikPicInPic", "state=3"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(3, As<KGMBorvikPicInPicResponse>(m).state); }},
      {"no state gives 0, not -1", 2140, false, ResponseText("BorvikPicInPic", "x=1"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(0, As<KGMBorvikPicInPicResponse>(m).state); }},
      {"no _devId gives the empty text", 2142, true, RequestText("PESGetChnlId", "x=1"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ("", As<KGMPESGetChnlIdRequest>(m)._devId); },
       [](KGMMessage& m) { As<KGMPESGetChnlIdRequest>(m)._devId = "old"; }},
      {"PES answer short of its body", 2142, false, ResponseText("PESGetChnlId", "ab", 10), -1,
       nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// A list that does not fit the body would reach the peer as malformed XML.
TEST(LabelPesMessages, OverlongLabelListIsRefused) {
  Owned<KGMGetLabelByFormCodeResponse> m(NewFromRow(2127, false));
  m->labels.assign(400, std::string(20, 'l'));
  EXPECT_EQ(-1, m->Encode());
}

// 8191 characters are the most a body carries: they go whole, one more is
// refused with the body left as it was (a head announcing 8192 bytes
// would go out without them).
TEST(LabelPesMessages, LabelListAtTheBodyBound) {
  const size_t overhead = LabelDocument({""}).size();
  Owned<KGMGetLabelByFormCodeResponse> m(NewFromRow(2127, false));
  m->labels = {std::string(8191 - overhead, 'l')};
  Encoded e = EncodeAndSplit(*m);
  ASSERT_EQ(0, e.result);
  EXPECT_EQ("8191", HeaderValue(e, "Content-Length"));
  EXPECT_EQ(LabelDocument(m->labels), e.body);

  m->labels[0].push_back('l');
  const std::string before(m->Http().body);
  EXPECT_EQ(-1, m->Encode());
  EXPECT_EQ(before, m->Http().body);
  EXPECT_EQ(8191, m->Http().contentLength);
}

}  // namespace
