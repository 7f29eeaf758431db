// Reports: "cuOrgMessage", "cuOperationReport", "cuDeviceModifyMessage"
// and "cuIVSAlarmWithPic".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/vehicle/ReportMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;

const char kOrgBody[] =
    "regionOpt=1&op=2&parentId=10&id=11&name=North&type=1&encode=0101&mem=&lastencode=&"
    "parentencode=01&coding=3";

TEST(ReportMessages, Golden) {
  const GoldenCase cases[] = {
      {"organisation record", 1028, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUOrgMessageRequest&>(m);
         r.regionOpt = 1;
         r.op = 2;
         r.org->parentId = 10;
         r.org->id = 11;
         std::strcpy(r.org->name, "North");
         std::strcpy(r.org->type, "1");
         std::strcpy(r.org->encode, "0101");
         std::strcpy(r.org->parentencode, "01");
         std::strcpy(r.org->coding, "3");
       },
       "POST http://:0/cuOrgMessage HTTP/1.1",
       Headers(std::strlen(kOrgBody), "application/octet-stream", "cuOrgMessage", "OP_CLIENT"), kOrgBody},
      {"operation report", 1026, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUOperationReportRequest&>(m);
         r.userId = 3;
         std::strcpy(r.username, "op1");
         r.logintime = 100;
         r.optime = 160;
         r.optype = 2;
         r.opvalue = 1;
       },
       "POST http://:0/cuOperationReport HTTP/1.1",
       Headers(78, "application/octet-stream", "cuOperationReport"),
       "userId=3&username=op1&ip=&logintime=100&optime=160&optype=2&opvalue=1&message="},
      // Without the sender's URL and body the start line has no URL.
      {"device change unprepared", 1027, true, nullptr, "POST  HTTP/1.1",
       {"Content-Length: 0", "KGM_Asynch:operation=cuDeviceModifyMessage&session=0&sequence=0&unit=OP_CLIENT&id=0"},
       ""},
      {"IVS alarm as the sender prepared it", 352, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMMessageRequest&>(m);
         std::strcpy(r.url, "http://pcs:80/cuIVSAlarmWithPic");
         r.contentType = CONTENT_TYPE_JPEG;
         std::strcpy(r.body, "jpg");
       },
       "POST http://pcs:80/cuIVSAlarmWithPic HTTP/1.1", Headers(3, "image/jpeg", "cuIVSAlarmWithPic"),
       "jpg"},
      {"organisation answer from its creator names cuFunMessage", 1028, false, nullptr,
       "HTTP/1.1 200 OK", Headers(77, "text/xml", "cuFunMessage"), XmlBody({{"useless", ""}})},
      {"device change answer from its creator names cuFunMessage", 1027, false, nullptr,
       "HTTP/1.1 200 OK", Headers(77, "text/xml", "cuFunMessage"), XmlBody({{"useless", ""}})},
      {"IVS answer from its creator names cuIVSAlarm", 352, false, nullptr, "HTTP/1.1 200 OK",
       {"Content-Length: 0", "KGM_Asynch:operation=cuIVSAlarm&session=0&sequence=0&unit=UnKnown&id=0"}, ""},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

OrgRecord& Org(KGMMessage& m) { return *static_cast<KGMCUOrgMessageRequest&>(m).org; }

TEST(ReportMessages, Decode) {
  const std::string body40(40, 'b');
  const DecodeCase cases[] = {
      {"organisation record", 1028, true, RequestText("cuOrgMessage", kOrgBody), kDecoded,
       [](KGMMessage& m) {
         EXPECT_EQ(1u, static_cast<KGMCUOrgMessageRequest&>(m).regionOpt);
         EXPECT_EQ(2u, static_cast<KGMCUOrgMessageRequest&>(m).op);
         const OrgRecord& o = Org(m);
         EXPECT_EQ(10u, o.parentId);
         EXPECT_EQ(11u, o.id);
         EXPECT_STREQ("North", o.name);
         EXPECT_STREQ("1", o.type);
         EXPECT_STREQ("0101", o.encode);
         EXPECT_STREQ("", o.mem);
         EXPECT_STREQ("01", o.parentencode);
         EXPECT_STREQ("3", o.coding);
       }},
      {"organisation texts cut to their widths", 1028, true,
       RequestText("cuOrgMessage", "mem=" + std::string(500, 'm') + "&name=" + std::string(70, 'n') +
                                       "&lastencode=" + std::string(40, 'l')),
       kDecoded,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(399, 'm'), Org(m).mem);
         EXPECT_EQ(std::string(63, 'n'), Org(m).name);
         EXPECT_EQ(std::string(31, 'l'), Org(m).lastencode);
       }},
      {"organisation: short body", 1028, true, RequestText("cuOrgMessage", "op=9", 30), -1,
       [](KGMMessage& m) { EXPECT_EQ(0u, static_cast<KGMCUOrgMessageRequest&>(m).op); }},
      {"operation report", 1026, true,
       RequestText("cuOperationReport", "userId=3&ip=1.2.3.4&message=" + std::string(2000, 'x')), kDecoded,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUOperationReportRequest&>(m);
         EXPECT_EQ(3u, r.userId);
         EXPECT_STREQ("1.2.3.4", r.ip);
         EXPECT_EQ(std::string(1023, 'x'), r.message);
       }},
      // The bare requests wait for a body below 8192 and take a large one
      // from the bytes kept; the IVS answer needs every byte.
      {"device change: incomplete", 1027, true, RequestText("cuDeviceModifyMessage", body40, 100), -2, nullptr},
      {"device change: large", 1027, true, RequestText("cuDeviceModifyMessage", body40, 9000), kDecoded, nullptr},
      {"IVS alarm: incomplete", 352, true, RequestText("cuIVSAlarmWithPic", body40, 100), -2, nullptr},
      {"IVS alarm: large", 352, true, RequestText("cuIVSAlarmWithPic", body40, 9000), kDecoded, nullptr},
      {"IVS answer: incomplete", 352, false, ResponseText("cuIVSAlarmWithPic", body40, 100), -1, nullptr},
      {"IVS answer: incomplete above 8192", 352, false, ResponseText("cuIVSAlarmWithPic", body40, 9000), -1,
       nullptr},
      {"IVS answer", 352, false, ResponseText("cuIVSAlarmWithPic", body40), kDecoded, nullptr},
      {"report answer needs useless", 1026, false, ResponseText("cuOperationReport", "<body/>"), -1, nullptr},
      {"organisation answer", 1028, false, ResponseText("cuOrgMessage", XmlBody({{"useless", ""}})), kDecoded,
       nullptr},
  };
  for (const DecodeCase& c : cases) RunDecodeAnyCount(c);
}

}  // namespace
