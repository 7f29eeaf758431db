// Snapshot, picture, storage-plan, path-plan and area notices.
#include "messages/server/PlanNoticeMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::response_rows;

namespace {

const char* const kForm = "application/octet-stream";
const char* const kXml = "text/xml";

// A new snapshot request already carries snapType 1, while the other numbers start at 0, as the
// first row shows. The snapshot answer also stands apart: it has neither content type nor body,
// whereas the other four answers send the useless element.
TEST(PlanNoticeMessages, Golden) {
  const Golden cases[] = {
      {"new snapshot for camera C9", 102, false,
       [](KGMMessage& m) { std::strcpy(As<KGMSnapRequest>(m).cameraid, "C9"); },
       "POST http://h:7/startSnap HTTP/1.1", kForm,
       "cameraid=C9&snapType=1&snapStorePath=&snapPixel=0"},
      {"picture report", 1021, false,
       [](KGMMessage& m) {
         auto& r = As<KGMFunSavePicInfoRequest>(m);
         r.time = 100;
         std::strcpy(r.id, "I1");
         r.channelno = 3;
         r.type = 1;
         r.size = 2048;
         std::strcpy(r.filePath, "P");
       },
       "POST http://h:7/funPicInfo HTTP/1.1", kForm,
       "time=100&id=I1&channelno=3&type=1&size=2048&filePath=P"},
      {"storage plan pause", 212, false,
       [](KGMMessage& m) {
         auto& r = As<KGMPlanStorageRequest>(m);
         std::strcpy(r.id, "P7");
         r.channelno = 2;
         // bPause is written as a number, so the text carries 1 and not a word such as true.
         r.bPause = 1;
       },
       "POST http://h:7/funPicStoragePlan HTTP/1.1", kForm, "id=P7&channelno=2&bPause=1"},
      {"path plan address", 1006, false,
       [](KGMMessage& m) {
         std::strcpy(As<KGMModifyPathPlanRequest>(m).id, "X");
         // The colon in the address is sent unescaped.
         std::strcpy(As<KGMModifyPathPlanRequest>(m).address, "10.1.1.1:80");
       },
       "POST http://h:7/funModifyPathPlan HTTP/1.1", kForm, "id=X&address=10.1.1.1:80"},
      {"area notice writes no URL or body of its own", 1018, false,
       [](KGMMessage& m) { std::strcpy(m.Http().body, "<areas/>"); }, "POST  HTTP/1.1", nullptr,
       "<areas/>"},
      {"snapshot answer is the head only", 102, true, nullptr, "HTTP/1.1 200 OK", nullptr, ""},
      {"picture answer", 1021, true, nullptr, "HTTP/1.1 200 OK", kXml, UselessXml()},
      {"storage plan answer", 212, true, nullptr, "HTTP/1.1 200 OK", kXml, UselessXml()},
      {"path plan answer", 1006, true, nullptr, "HTTP/1.1 200 OK", kXml, UselessXml()},
      {"area answer", 1018, true, nullptr, "HTTP/1.1 200 OK", kXml, UselessXml()},
  };
  for (const Golden& g : cases) CheckGolden(g);
}

// The short rows pin two different results: -1 for the picture report, and -2 for the area notice
// and the snapshot answer. A change to one type's length check must not carry over to the others.
TEST(PlanNoticeMessages, Decode) {
  // 300 exceeds the 255 characters the path keeps, and 40 exceeds the 31 of the picture id. The
  // callbacks capture both strings by reference, so they must live until the loop at the end has
  // run.
  const std::string path(300, 'p');
  const std::string id(40, 'i');
  const DecodeCase cases[] = {
      {"snapshot path cut to 255", 102, false,
       RequestText("startSnap", "snapStorePath=" + path + "&snapType=0&cameraid=C"), kWhole,
       [&](KGMMessage& m) {
         auto& r = As<KGMSnapRequest>(m);
         EXPECT_EQ(path.substr(0, 255), r.snapStorePath);
         // The pair overwrites the default of 1 with 0, so an explicit 0 is not mistaken for a
         // missing value. The next row covers the missing pair, where 1 remains.
         EXPECT_EQ(0u, r.snapType);
         EXPECT_STREQ("C", r.cameraid);
       }},
      {"snapshot type stays 1 without its pair", 102, false, RequestText("startSnap", "snapPixel=2"),
       kWhole, [](KGMMessage& m) { EXPECT_EQ(1u, As<KGMSnapRequest>(m).snapType); }},
      {"picture id cut to 31", 1021, false, RequestText("funPicInfo", "id=" + id + "&size=9"), kWhole,
       [&](KGMMessage& m) {
         EXPECT_EQ(id.substr(0, 31), As<KGMFunSavePicInfoRequest>(m).id);
         // size comes after the overlong id, so the cut must not disturb the pairs that follow.
         EXPECT_EQ(9u, As<KGMFunSavePicInfoRequest>(m).size);
       }},
      {"storage plan", 212, false, RequestText("funPicStoragePlan", "bPause=1&id=P7"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(1u, As<KGMPlanStorageRequest>(m).bPause);
         EXPECT_STREQ("P7", As<KGMPlanStorageRequest>(m).id);
       }},
      {"path plan", 1006, false, RequestText("funModifyPathPlan", "address=A&id=B"), kWhole,
       [](KGMMessage& m) { EXPECT_STREQ("A", As<KGMModifyPathPlanRequest>(m).address); }},
      {"short picture report: -1", 1021, false, RequestText("funPicInfo", "id=1", 30), -1, nullptr},
      {"short area notice: -2", 1018, false, RequestText("funAreasNotify", "x", 30), -2, nullptr},
      {"short snapshot answer: -2", 102, true, ResponseText("startSnap", "x", 30), -2, nullptr},
      {"area answer needs useless", 1018, true, ResponseText("funAreasNotify", XmlLines("")), -1, nullptr},
  };
  for (const DecodeCase& c : cases) CheckDecode(c);
}

// A storage path too long for the 192-byte pair buffer is cut so that its
// "&" stays and "snapPixel" keeps a pair of its own.
TEST(PlanNoticeMessages, LongSnapshotPathKeepsItsSeparator) {
  // "snapStorePath=" takes 14 bytes, the "&" one and the closing NUL one, which leaves 192 - 16 =
  // 176 for the path. 176 therefore just fits, 177 is the first length to be cut, and 255 is the
  // longest path that decoding stores.
  for (size_t length : {176u, 177u, 255u}) {
    SCOPED_TRACE(length);
    // A new message for each length keeps the path of one pass out of the next.
    Owned m(Create(102, false));
    ASSERT_NE(nullptr, m.p);
    // memset adds no NUL, so the path ends properly only because the rest of the field is still
    // zero in a new message.
    std::memset(As<KGMSnapRequest>(*m.p).snapStorePath, 'p', length);
    ASSERT_EQ(0, m->Encode());
    // The expected body is the same for the three lengths: 176 characters of path, then the
    // separator and the next pair. Losing the "&" would join snapPixel to the path and hide it
    // from the receiver.
    EXPECT_STREQ(
        ("cameraid=&snapType=1&snapStorePath=" + std::string(176, 'p') + "&snapPixel=0").c_str(),
        m->Http().body);
  }
}

}  // namespace
