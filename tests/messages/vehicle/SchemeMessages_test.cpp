// Scheme list, info, save and delete: their bodies byte for byte and what
// their decoders take back.
#include "messages/vehicle/SchemeMessages.h"

#include <gtest/gtest.h>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(SchemeMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden(
          "list request, Param 0", 1032, true, [](KGMMessage& m) { m.Encode(); },
          "POST http://:0/cuGetSchemeList HTTP/1.1", kOctet, "cuGetSchemeList", "Param=0"),
      Golden(
          "info request for scheme 7, encoded twice", 1033, true,
          [](KGMMessage& m) {
            As<KGMCUGetSchemeInfoRequest>(m).id = 7;
            m.Encode();
          },
          "POST http://:0/cuGetSchemeInfo HTTP/1.1", kOctet, "cuGetSchemeInfo", "id=7"),
      Golden(
          "delete request", 1035, true,
          [](KGMMessage& m) {
            As<KGMCUDeleteSchemeInfoRequest>(m).id = 7;
            As<KGMCUDeleteSchemeInfoRequest>(m).Param = 1;
          },
          "POST http://:0/deleteSchemeInfo HTTP/1.1", kOctet, "deleteSchemeInfo", "id=7&Param=1"),
      Golden(
          "save answer for scheme 12", 1034, false,
          [](KGMMessage& m) { As<KGMCUSaveSchemeFileResponse>(m).id = 12; }, "HTTP/1.1 200 OK",
          "text/xml", "saveSchemeFile", XmlBody({{"id", "12"}})),
      Golden("delete answer", 1035, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "deleteSchemeInfo", XmlBody({{"useless", ""}})),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(SchemeMessages, Decodes) {
  const std::string saved = XmlBody({{"id", "12"}});
  const DecodeCase cases[] = {
      {"delete pairs in the other order", 1035, true,
       RequestText("deleteSchemeInfo", "Param=1&id=7"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(7u, As<KGMCUDeleteSchemeInfoRequest>(m).id);
         EXPECT_EQ(1u, As<KGMCUDeleteSchemeInfoRequest>(m).Param);
       }},
      {"&& ends the walk", 1035, true, RequestText("deleteSchemeInfo", "id=7&&Param=1"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(7u, As<KGMCUDeleteSchemeInfoRequest>(m).id);
         EXPECT_EQ(0u, As<KGMCUDeleteSchemeInfoRequest>(m).Param);
       }},
      {"list request short of its Content-Length", 1032, true,
       RequestText("cuGetSchemeList", std::string(40, 'x'), 100), -1, nullptr},
      {"info request short of its Content-Length", 1033, true,
       RequestText("cuGetSchemeInfo", std::string(40, 'x'), 100), -1, nullptr},
      {"save answer", 1034, false, ResponseText("saveSchemeFile", saved), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(12u, As<KGMCUSaveSchemeFileResponse>(m).id); }},
      {"save answer without id", 1034, false, ResponseText("saveSchemeFile", XmlBody({})), -1,
       nullptr},
      {"save answer with an empty id keeps the field", 1034, false,
       ResponseText("saveSchemeFile", XmlBody({{"id", ""}})), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(3u, As<KGMCUSaveSchemeFileResponse>(m).id); },
       [](KGMMessage& m) { As<KGMCUSaveSchemeFileResponse>(m).id = 3; }},
      {"save answer still arriving", 1034, false,
       ResponseText("saveSchemeFile", std::string(40, ' '), 100), -2, nullptr},
      {"list answer still arriving", 1032, false,
       ResponseText("cuGetSchemeList", std::string(40, ' '), 100), -2, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
