// Environment reports and queries: bodies byte for byte, the signed time,
// the unescaped message, and the measurement list through a CXmlDoc.
#include "messages/cu/EnvironmentMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"
#include "messaging/CXmlDoc.h"

using namespace msgtest;

namespace {

// Content type expected of both environment requests. The report answer has "text/xml" and the
// query answer an empty type.
const char kOctet[] = "application/octet-stream";

TEST(EnvironmentMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("report with the time -1", 132, true,
             [](KGMMessage& m) {
               // The pairs follow a fixed order with message last. The length of 4 matches the
               // four characters of "21.5" because the setter says so.
               auto& r = As<KGMCUEnvReportRequest>(m);
               std::strcpy(r.id, "s1");
               r.devtype = 1;
               r.subType = 2;
               r.dataType = 3;
               r.length = 4;
               // time is signed and is written with its sign, as "-1". The code of the function
               // message takes the other way and writes -1 as 4294967295.
               r.time = -1;
               std::strcpy(r.message, "21.5");
             },
             "POST http://:0/cuEnvReport HTTP/1.1", kOctet, "cuEnvReport",
             "id=s1&devtype=1&subType=2&dataType=3&length=4&time=-1&message=21.5"),
      Golden("query", 133, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUEnvQueryRequest>(m);
               // devtype and subType are not set, and the query still sends both as 0.
               r.userId = 1;
               std::strcpy(r.id, "s1");
               r.startTime = 10;
               r.endtime = 20;
             },
             "POST http://:0/cuEnvQuery HTTP/1.1", kOctet, "cuEnvQuery",
             "userId=1&id=s1&devtype=0&subType=0&startTime=10&endtime=20"),
      Golden("report answer", 132, false, nullptr, "HTTP/1.1 200 OK", "text/xml", "cuEnvReport",
             XmlBody({{"useless", ""}})),
      Golden("query answer: the bare text", 133, false, nullptr, "HTTP/1.1 200 OK", "", "cuEnvQuery",
             ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(EnvironmentMessages, Decodes) {
  const DecodeCase cases[] = {
      {"report with the time -5", 132, true, RequestText("cuEnvReport", "time=-5&message=m&length=1"),
       kWhole,
       [](KGMMessage& m) {
         // Reading the sign back completes the pair with the golden row for -1. The id and the
         // types are missing from this text, which does not make a report fail.
         EXPECT_EQ(-5, As<KGMCUEnvReportRequest>(m).time);
         EXPECT_STREQ("m", As<KGMCUEnvReportRequest>(m).message);
       }},
      {"query", 133, true, RequestText("cuEnvQuery", "endtime=9&startTime=8&userId=7"), kWhole,
       [](KGMMessage& m) {
         // The two times have neighbouring values, 8 and 9, and arrive with the later one first,
         // so an exchange of the two would show.
         EXPECT_EQ(9u, As<KGMCUEnvQueryRequest>(m).endtime);
         EXPECT_EQ(8u, As<KGMCUEnvQueryRequest>(m).startTime);
         EXPECT_EQ(7u, As<KGMCUEnvQueryRequest>(m).userId);
       }},
      {"query answer still arriving", 133, false, ResponseText("cuEnvQuery", "x", 100), -2, nullptr},
  };
  // The last row has 1 byte of an announced 100 and gives -2, so the bare-text answer, too, waits
  // for the full length of its body.
  for (const DecodeCase& c : cases) RunDecode(c);
}

// A message holding "&" would arrive cut at it (a&b read as a): it is not
// sent at all.
TEST(EnvironmentMessages, ReportRefusesAMessageHoldingAmpersand) {
  Owned<KGMCUEnvReportRequest> m(NewRequestOf<KGMCUEnvReportRequest>(132));
  std::strcpy(m->message, "a&b");
  // Pairs are joined by "&" and the text is sent unescaped, so the receiver could not tell this
  // one from a separator.
  EXPECT_EQ(-1, m->Encode());
  std::strcpy(m->message, "a b");
  // A blank is no obstacle. The same object is used again, which shows that a refused Encode does
  // not keep the next one from succeeding.
  EXPECT_EQ(0, m->Encode());
}

// Puts the list inside a body and stands on it before ReadItems, which looks for EnvList from
// there. The wrapper adds no EnvList, so that a test can leave it out.
void ReadList(KGMCUEnvQueryResponse& m, const std::string& list) {
  CXmlDoc doc;
  doc.loadString("<body>" + list + "</body>");
  doc.findChild("body");
  m.ReadItems(doc);
}

TEST(EnvironmentMessages, MeasurementListThroughXmlDoc) {
  Owned<KGMCUEnvQueryResponse> empty(NewResponseOf<KGMCUEnvQueryResponse>(133));
  // No measurements is a valid answer: the list element has to be present but may be empty.
  EXPECT_NO_THROW(ReadList(*empty, "<EnvList></EnvList>"));
  EXPECT_TRUE(empty->items.empty());

  Owned<KGMCUEnvQueryResponse> missing(NewResponseOf<KGMCUEnvQueryResponse>(133));
  // Without EnvList the read throws, so "no measurements" and "not a measurement list" stay
  // distinct for the caller.
  EXPECT_ANY_THROW(ReadList(*missing, "<Other />"));

  Owned<KGMCUEnvQueryResponse> two(NewResponseOf<KGMCUEnvQueryResponse>(133));
  // The first Data has 2000 letters, of which 1023 are kept, without an exception. The short
  // second item proves that reading goes on behind the cut one.
  ReadList(*two, "<EnvList><EnvInfo><DataType>1</DataType><DataLen>4</DataLen><Data>" +
                     std::string(2000, 'd') +
                     "</Data></EnvInfo><EnvInfo><DataType>2</DataType><DataLen>2</DataLen>"
                     "<Data>ok</Data></EnvInfo></EnvList>");
  ASSERT_EQ(2u, two->items.size());
  EXPECT_EQ(std::string(1023, 'd'), two->items[0].Data);
  EXPECT_EQ(2, two->items[1].DataType);
  EXPECT_STREQ("ok", two->items[1].Data);

  // An item without one of its elements fails; the one before stays.
  Owned<KGMCUEnvQueryResponse> cut(NewResponseOf<KGMCUEnvQueryResponse>(133));
  // The second item has no DataLen. It is not added half filled, so the list holds the one
  // complete item when the exception arrives.
  EXPECT_ANY_THROW(ReadList(*cut, "<EnvList><EnvInfo><DataType>1</DataType><DataLen>1</DataLen>"
                                  "<Data>a</Data></EnvInfo><EnvInfo><DataType>2</DataType>"
                                  "</EnvInfo></EnvList>"));
  EXPECT_EQ(1u, cut->items.size());

  // Written and read back.
  CXmlDoc doc;
  doc.open("1.0", "UTF-8", "");
  doc.newChild("body");
  // The items written are those read above, so the long Data goes out with its 1023 letters and
  // not with 2000.
  two->WriteItems(doc);
  doc.popNode();
  std::string text;
  doc.saveString(text, 1024, 65536);
  Owned<KGMCUEnvQueryResponse> back(NewResponseOf<KGMCUEnvQueryResponse>(133));
  CXmlDoc in;
  in.loadString(text);
  in.findChild("body");
  back->ReadItems(in);
  ASSERT_EQ(2u, back->items.size());
  // A text that already fits the field passes through writing and reading unchanged. A second trip
  // shortens nothing further.
  EXPECT_EQ(std::string(1023, 'd'), back->items[0].Data);
}

}  // namespace
