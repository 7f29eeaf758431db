// Record queries, record-file notices and running iSCSI recordings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "messages/server/RecordQueryMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest::round_trip;

const char kForm[] = "application/octet-stream";
const char kXml[] = "text/xml";

IscsiRunningRecord Running(const char* devid, uint16_t channel, const char* file) {
  IscsiRunningRecord r;
  std::strcpy(r.devid, devid);
  r.channelno = channel;
  r.streamtype = 1;
  r.streamid = 2;
  r.begintime = 3;
  r.endtime = 4;
  std::strcpy(r.diskuuid, "u-1");
  std::strcpy(r.filename, file);
  r.totalsize = 5;
  return r;
}

TEST(RecordQueryMessages, GoldenTexts) {
  const GoldenRow rows[] = {
      // "begintime" and "endtime" travel before "cameraid".
      {72, true, "queryRecord",
       As<KGMQueryRecordRequest>([](KGMQueryRecordRequest& r) {
         r.id = 1;
         std::strcpy(r.cameraid, "cam");
         r.begintime = 2;
         r.endtime = 3;
         r.source = 4;
         r.type = 5;
         std::strcpy(r._queryDiskPath, "/d");
         std::strcpy(r.cardinfo, "ci");
         r._subStream = 6;
         r._beginIndex = 7;
         r._endIndex = 8;
         r.flag = 9;
       }),
       "id=1&begintime=2&endtime=3&cameraid=cam&source=4&type=5&_queryDiskPath=/d&cardinfo=ci&"
       "_subStream=6&_beginIndex=7&_endIndex=8&flag=9",
       kForm},
      // One "AlarmID" pair per alarm just before "alarmTime"; times travel
      // as their low 32 bits, the record id signed.
      {111, true, "funRecordFileNotify",
       As<KGMFunRecordFileNotifyRequest>([](KGMFunRecordFileNotifyRequest& r) {
         r.isPreSSRecord = 1;
         r.recordDBID = -5;
         r.planId = 4294967296ull;
         std::strcpy(r.cameraid, "c");
         r.rectype = 2;
         r.recmode = 3;
         r.begintime = 4294967297ll;
         r.endtime = 2;
         r.handle = 4;
         std::strcpy(r.filename, "f");
         r.ssId = 5;
         std::strcpy(r.diskid, "d");
         r.fileLength = 6;
         r.alarmTime = 7;
         r.AlarmID = {"A1", "A2"};
       }),
       "isPreSSRecord=1&recordDBID=-5&planId=4294967296&cameraid=c&rectype=2&recmode=3&"
       "begintime=1&endtime=2&handle=4&filename=f&ssId=5&diskid=d&fileLength=6&AlarmID=A1&"
       "AlarmID=A2&alarmTime=7",
       kForm},
      {111, true, "funRecordFileNotify", nullptr,
       "isPreSSRecord=0&recordDBID=0&planId=0&cameraid=&rectype=0&recmode=0&begintime=0&"
       "endtime=0&handle=0&filename=&ssId=0&diskid=&fileLength=0&alarmTime=0",
       kForm},
      {343, true, "queryIscsiRunningRecord",
       As<KGMQueryIscsiRunningRecordRequest>([](KGMQueryIscsiRunningRecordRequest& r) {
         std::strcpy(r.id, "dev");
         r.channelno = 65535;
         r.streamtype = 1;
       }),
       "id=dev&channelno=65535&streamtype=1", kForm},
      {72, false, "queryRecord", nullptr, "", ""},
      {111, false, "funRecordFileNotify",
       As<KGMFunRecordFileNotifyResponse>([](KGMFunRecordFileNotifyResponse& r) {
         r.isPreSSRecord = 1;
         r.recordDBID = -5;
         r.dbId = 2;
       }),
       XmlLines("  <isPreSSRecord>1</isPreSSRecord>\n  <dbId>2</dbId>\n  <recordDBID>-5</recordDBID>\n"
               "  <useless></useless>\n"),
       kXml},
      // "count" is what the sender says, not the list's length.
      {343, false, "queryIscsiRunningRecord",
       As<KGMQueryIscsiRunningRecordResponse>([](KGMQueryIscsiRunningRecordResponse& r) {
         r.count = 5;
         r.ISCSIList.push_back(Running("d1", 1, "a.mp4"));
         r.ISCSIList.push_back(Running("d2", 65535, "b&c"));
       }),
       "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<ISCSI count=\"5\">\n"
       "  <ISCSIList devid=\"d1\" channelno=\"1\" streamtype=\"1\" streamid=\"2\" begintime=\"3\" "
       "endtime=\"4\" diskuuid=\"u-1\" filename=\"a.mp4\" totalsize=\"5\" />\n"
       "  <ISCSIList devid=\"d2\" channelno=\"65535\" streamtype=\"1\" streamid=\"2\" "
       "begintime=\"3\" endtime=\"4\" diskuuid=\"u-1\" filename=\"b&amp;c\" totalsize=\"5\" />\n"
       "</ISCSI>\n",
       kXml},
  };
  for (const GoldenRow& row : rows) CheckGolden(row);
}

TEST(RecordQueryMessages, DecodeTable) {
  const DecodeRow rows[] = {
      {72, true, "queryRecord", "source=300&type=2&cardinfo=" + std::string(40, 'c') + "&flag=1", 0,
       As<KGMQueryRecordRequest>([](KGMQueryRecordRequest& r) {
         EXPECT_EQ(44, r.source);
         EXPECT_EQ(2, r.type);
         EXPECT_EQ(31u, std::strlen(r.cardinfo));
         EXPECT_EQ(1u, r.flag);
       })},
      // Empty alarm ids are skipped; the record id reads back as its 64 bits.
      {111, true, "funRecordFileNotify",
       "AlarmID=&AlarmID=A1&recordDBID=-5&AlarmID=&AlarmID=A2&planId=18446744073709551615", 0,
       As<KGMFunRecordFileNotifyRequest>([](KGMFunRecordFileNotifyRequest& r) {
         EXPECT_EQ((std::vector<std::string>{"A1", "A2"}), r.AlarmID);
         EXPECT_EQ(-5, r.recordDBID);
         EXPECT_EQ(18446744073709551615ull, r.planId);
       })},
      {111, true, "funRecordFileNotify", "recordDBID=18446744073709551611&recordDBID=12", 0,
       As<KGMFunRecordFileNotifyRequest>([](KGMFunRecordFileNotifyRequest& r) {
         EXPECT_EQ(12, r.recordDBID);  // the last one wins
         EXPECT_TRUE(r.AlarmID.empty());
       })},
      {111, true, "funRecordFileNotify", "recordDBID=18446744073709551611", 0,
       As<KGMFunRecordFileNotifyRequest>([](KGMFunRecordFileNotifyRequest& r) {
         EXPECT_EQ(-5, r.recordDBID);
       })},
      // Times are read as 32-bit numbers (saturating) and widened.
      {111, true, "funRecordFileNotify", "begintime=4294967296&endtime=-1&alarmTime=12", 0,
       As<KGMFunRecordFileNotifyRequest>([](KGMFunRecordFileNotifyRequest& r) {
         EXPECT_EQ(4294967295ll, r.begintime);
         EXPECT_EQ(4294967295ll, r.endtime);
         EXPECT_EQ(12, r.alarmTime);
         EXPECT_EQ(0, r.recordDBID);  // absent: 0
       })},
      {343, true, "queryIscsiRunningRecord", "channelno=65537&streamtype=2&id=x", 0,
       As<KGMQueryIscsiRunningRecordRequest>([](KGMQueryIscsiRunningRecordRequest& r) {
         EXPECT_EQ(1, r.channelno);
         EXPECT_EQ(2, r.streamtype);
         EXPECT_STREQ("x", r.id);
       })},
      {72, false, "queryRecord", "abc", -2, nullptr, 10},
      {72, false, "queryRecord", "whatever", 0, nullptr},
      {111, false, "funRecordFileNotify",
       "<body><isPreSSRecord>1</isPreSSRecord><recordDBID>-5</recordDBID><useless>y</useless></body>", 0,
       As<KGMFunRecordFileNotifyResponse>([](KGMFunRecordFileNotifyResponse& r) {
         EXPECT_EQ(1u, r.isPreSSRecord);
         EXPECT_EQ(0u, r.dbId);  // optional
         EXPECT_EQ(-5, r.recordDBID);
         EXPECT_STREQ("y", r.useless);
       })},
      {111, false, "funRecordFileNotify",
       "<body><isPreSSRecord>1</isPreSSRecord><recordDBID/><useless/></body>", 0,
       As<KGMFunRecordFileNotifyResponse>([](KGMFunRecordFileNotifyResponse& r) { EXPECT_EQ(0, r.recordDBID); })},
      // Without "useless" the record id is not stored.
      {111, false, "funRecordFileNotify",
       "<body><isPreSSRecord>1</isPreSSRecord><recordDBID>9</recordDBID></body>", -1,
       As<KGMFunRecordFileNotifyResponse>([](KGMFunRecordFileNotifyResponse& r) {
         EXPECT_EQ(1u, r.isPreSSRecord);
         EXPECT_EQ(0, r.recordDBID);
       })},
      {111, false, "funRecordFileNotify", "<body><recordDBID>9</recordDBID><useless/></body>", -1, nullptr},
      {343, false, "queryIscsiRunningRecord", "<ISCSI count=\"3\"/>", 0,
       As<KGMQueryIscsiRunningRecordResponse>([](KGMQueryIscsiRunningRecordResponse& r) {
         EXPECT_EQ(3u, r.count);
         EXPECT_TRUE(r.ISCSIList.empty());
       })},
      {343, false, "queryIscsiRunningRecord",
       "<ISCSI count=\"-1\"><ISCSIList devid=\"d\" channelno=\"65536\" streamtype=\"2\" streamid=\"3\" "
       "begintime=\"4\" endtime=\"5\" diskuuid=\"u\" filename=\"f\" totalsize=\"6\"/>"
       "<ISCSIList devid=\"e\" channelno=\"1\" streamtype=\"2\" streamid=\"3\" begintime=\"4\" "
       "endtime=\"5\" filename=\"f\" totalsize=\"6\"/></ISCSI>",
       -1,
       As<KGMQueryIscsiRunningRecordResponse>([](KGMQueryIscsiRunningRecordResponse& r) {
         EXPECT_EQ(4294967295u, r.count);
         ASSERT_EQ(1u, r.ISCSIList.size());  // the record before the broken one
         EXPECT_STREQ("d", r.ISCSIList.front().devid);
         EXPECT_EQ(0, r.ISCSIList.front().channelno);
         EXPECT_EQ(6u, r.ISCSIList.front().totalsize);
       })},
      {343, false, "queryIscsiRunningRecord", "<ISCSI/>", -1, nullptr},
      {343, false, "queryIscsiRunningRecord", "<body count=\"1\"/>", -1, nullptr},
      {343, false, "queryIscsiRunningRecord", "<ISCSI count=\"1\">", -1, nullptr},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

// A running-record answer whose document would not fit the body is not
// sent at all: a cut document would not parse at the peer.
TEST(RecordQueryMessages, RunningRecordAnswerOverTheBodyIsRefused) {
  Owned<KGMQueryIscsiRunningRecordResponse> m(NewFromRow(343, false));
  std::string file(255, 'f');
  for (int i = 0; i < 40; ++i) m->ISCSIList.push_back(Running("d", 1, file.c_str()));
  EXPECT_EQ(-1, m->Encode());
  EXPECT_EQ(0, m->Http().encodedLength);
  m->ISCSIList.resize(20);
  std::string text = EncodeToText(*m);
  ASSERT_NE("<encode failed>", text);
  Owned<KGMQueryIscsiRunningRecordResponse> back(ParseText(text));
  ASSERT_TRUE(back);
  EXPECT_EQ(20u, back->ISCSIList.size());
}

// A list of exactly 8191 characters, the most a body carries, goes whole;
// one character more is refused and the body stays as it was.
TEST(RecordQueryMessages, RunningRecordAnswerAtTheBodyBound) {
  using msgtest::EncodeAndSplit;
  using msgtest::Encoded;
  using msgtest::HeaderValue;
  Owned<KGMQueryIscsiRunningRecordResponse> m(NewFromRow(343, false));
  for (int i = 0; i < 16; ++i) {
    m->ISCSIList.push_back(Running("", 1, ""));
    m->ISCSIList.back().diskuuid[0] = '\0';
  }
  ASSERT_EQ(0, m->Encode());
  size_t missing = 8191 - static_cast<size_t>(m->Http().contentLength);
  auto fill = [&missing](char* text, size_t width) {
    const size_t n = std::min(missing, width - 1);
    std::memset(text, 'a', n);
    text[n] = '\0';
    missing -= n;
  };
  for (IscsiRunningRecord& r : m->ISCSIList) {
    fill(r.filename, sizeof(r.filename));
    fill(r.diskuuid, sizeof(r.diskuuid));
    fill(r.devid, sizeof(r.devid));
  }
  ASSERT_EQ(0u, missing);
  Encoded e = EncodeAndSplit(*m);
  ASSERT_EQ(0, e.result);
  EXPECT_EQ("8191", HeaderValue(e, "Content-Length"));
  EXPECT_EQ(kXml, HeaderValue(e, "Content-Type"));
  EXPECT_EQ(8191u, e.body.size());

  IscsiRunningRecord& last = m->ISCSIList.back();
  ASSERT_STREQ("", last.devid);
  std::strcpy(last.devid, "d");  // one character more
  const std::string before(m->Http().body);
  EXPECT_EQ(-1, m->Encode());
  EXPECT_EQ(before, m->Http().body);
}

// A file name longer than the pair buffer holds loses its end but not its
// "&": "ssId" still arrives under its own key.
TEST(RecordQueryMessages, LongFileNameDoesNotSwallowTheNextKey) {
  Owned<KGMFunRecordFileNotifyRequest> m(NewFromRow(111, true));
  std::memset(m->filename, 'n', 200);
  m->ssId = 77;
  Owned<KGMFunRecordFileNotifyRequest> back(ParseText(EncodeToText(*m)));
  ASSERT_TRUE(back);
  EXPECT_EQ(77u, back->ssId);
  std::string name = back->filename;
  EXPECT_GE(name.size(), 100u);
  EXPECT_EQ(std::string(name.size(), 'n'), name);
}

// An alarm id holding "&" would hand the receiver pairs of the sender's
// choosing: the notice is not sent.
TEST(RecordQueryMessages, AlarmIdWithAmpersandIsRefused) {
  Owned<KGMFunRecordFileNotifyRequest> m(NewFromRow(111, true));
  m->AlarmID = {"A1", "x&handle=9"};
  EXPECT_EQ(-1, m->Encode());
}

// The notice's pairs are rebuilt, not appended again, on a second encode.
TEST(RecordQueryMessages, SecondEncodeOfANoticeGivesTheSameText) {
  Owned<KGMFunRecordFileNotifyRequest> m(NewFromRow(111, true));
  m->AlarmID = {"A1", "A2"};
  std::string first = EncodeToText(*m);
  EXPECT_EQ(first, EncodeToText(*m));
}

// The list-owning classes free their lists with themselves.
TEST(RecordQueryMessages, ListOwnersLeaveNoMessageBehind) {
  int32_t before = LiveMessageCount();
  {
    Owned<KGMFunRecordFileNotifyRequest> notice(NewFromRow(111, true));
    notice->AlarmID.assign(50, std::string(60, 'a'));
    Owned<KGMQueryIscsiRunningRecordResponse> running(NewFromRow(343, false));
    running->ISCSIList.resize(30);
    Owned<KGMFunRecordFileNotifyRequest> parsed(ParseText(EncodeToText(*notice)));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(50u, parsed->AlarmID.size());
    EXPECT_EQ(before + 3, LiveMessageCount());
  }
  EXPECT_EQ(before, LiveMessageCount());
}

}  // namespace
