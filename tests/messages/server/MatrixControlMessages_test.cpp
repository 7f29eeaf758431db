// Matrix control messages.
#include "messages/server/MatrixControlMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::response_rows;

namespace {

const char* const kForm = "application/octet-stream";
const char* const kXml = "text/xml";

using Close = KGMMatrixCloseRequest;

// Stop and close build their own URL and body from the fields. Start and control take whatever the
// HTTP part already holds, so a caller must fill it before encoding; with an empty URL the start
// line has two spaces between POST and HTTP/1.1, and no content type is expected.
TEST(MatrixControlMessages, Golden) {
  const Golden cases[] = {
      {"stop writes session between clientid and matrixId", 91, false,
       [](KGMMessage& m) {
         auto& r = As<KGMMatrixStopRequest>(m);
         r.clientid = 4;
         std::strcpy(r.matrixId, "M1");
         r.session = 6;
       },
       "POST http://h:7/stopMatrix HTTP/1.1", kForm, "clientid=4&session=6&matrixId=M1"},
      {"close packs outputs 0 and 3 into 9", 96, false,
       [](KGMMessage& m) {
         // Output i becomes bit i of one number. Index 0 adds 1 and index 3 adds 8, giving 9;
         // index 5 holds 2, whose lowest bit is clear, so it adds nothing.
         auto& r = As<Close>(m);
         r.clientid = 4;
         std::strcpy(r.matrixId, "M1");
         r.output[0] = 1;
         r.output[3] = 3;  // only the lowest bit counts
         r.output[5] = 2;
       },
       "POST http://h:7/closeMatrix HTTP/1.1", kForm, "clientid=4&output=9&matrixId=M1"},
      {"close of all 32 outputs", 96, false,
       [](KGMMessage& m) { std::memset(As<Close>(m).output, 1, 32); },
       "POST http://h:7/closeMatrix HTTP/1.1", kForm, "clientid=0&output=4294967295&matrixId="},
      {"start writes no URL or body of its own", 92, false,
       [](KGMMessage& m) {
         // The host m:2 must appear in the start line unchanged, which proves that encoding did
         // not replace the URL with one of its own.
         std::strcpy(m.Http().url, "http://m:2/startMatrix");
         std::strcpy(m.Http().body, "<start/>");
       },
       "POST http://m:2/startMatrix HTTP/1.1", nullptr, "<start/>"},
      {"control writes no URL or body of its own", 146, false, nullptr, "POST  HTTP/1.1", nullptr,
       ""},
      {"start answer", 92, true, [](KGMMessage& m) { As<KGMMatrixStartResponse>(m).session = 3; },
       "HTTP/1.1 200 OK", kXml, XmlLines("  <session>3</session>\n")},
      {"control answer", 146, true, nullptr, "HTTP/1.1 200 OK", kXml,
       XmlLines("  <session>0</session>\n")},
      {"stop answer", 91, true, nullptr, "HTTP/1.1 200 OK", kXml, UselessXml()},
      {"close answer", 96, true, nullptr, "HTTP/1.1 200 OK", kXml, UselessXml()},
  };
  for (const Golden& g : cases) CheckGolden(g);
}

// Turns the output array into text, one character per output with index 0 first, so a mismatch
// shows the whole pattern at once. The order is the reverse of written binary: the value 9 reads
// "1001" followed by 28 zeros. A byte other than 0 or 1 would give a different character and fail
// the comparison.
std::string Outputs(KGMMessage& m) {
  std::string s;
  for (uint8_t b : As<Close>(m).output) s += static_cast<char>('0' + b);
  return s;
}

// The row for output 0 presets the whole array to 1, so it passes only if decoding writes the
// cleared bits too, not just the set ones. A short close gives -1 but a short control gives -2.
TEST(MatrixControlMessages, Decode) {
  // 99999999999 must give all ones through saturation; plain wrapping to 32 bits would leave
  // 1215752191, which does not have all bits set.
  const std::string ones(32, '1');
  const std::string zeros(32, '0');
  const DecodeCase cases[] = {
      {"stop", 91, false, RequestText("stopMatrix", "matrixId=M2&session=5&clientid=1"), kWhole,
       [](KGMMessage& m) {
         EXPECT_STREQ("M2", As<KGMMatrixStopRequest>(m).matrixId);
         EXPECT_EQ(5u, As<KGMMatrixStopRequest>(m).session);
       }},
      {"close output 9 sets outputs 0 and 3", 96, false,
       RequestText("closeMatrix", "clientid=4&output=9&matrixId=M1"), kWhole,
       [](KGMMessage& m) {
         // 9 is 1 + 8, so bits 0 and 3 are set and the other thirty outputs stay 0.
         EXPECT_EQ("10010000000000000000000000000000", Outputs(m));
         EXPECT_EQ(4u, As<Close>(m).clientid);
         EXPECT_STREQ("M1", As<Close>(m).matrixId);
       }},
      {"close output 4294967295 sets all", 96, false, RequestText("closeMatrix", "output=4294967295"),
       kWhole, [&](KGMMessage& m) { EXPECT_EQ(ones, Outputs(m)); }},
      {"close output above 32 bits saturates to all", 96, false,
       RequestText("closeMatrix", "output=99999999999"), kWhole,
       [&](KGMMessage& m) { EXPECT_EQ(ones, Outputs(m)); }},
      {"close output 0 clears all", 96, false, RequestText("closeMatrix", "output=0"), kWhole,
       [&](KGMMessage& m) { EXPECT_EQ(zeros, Outputs(m)); },
       [](KGMMessage& m) { std::memset(As<Close>(m).output, 1, 32); }},
      {"short close: -1", 96, false, RequestText("closeMatrix", "output=1", 30), -1, nullptr},
      {"start of any body", 92, false, RequestText("startMatrix", "whatever"), kWhole, nullptr},
      {"short control: -2", 146, false, RequestText("controlMatrix", "x", 30), -2, nullptr},
      {"control answer needs session", 146, true, ResponseText("controlMatrix", XmlLines("")), -1, nullptr},
      {"start answer", 92, true, ResponseText("startMatrix", XmlLines("  <session>12</session>\n")), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(12u, As<KGMMatrixStartResponse>(m).session); }},
  };
  for (const DecodeCase& c : cases) CheckDecode(c);
}

// An ampersand separates pairs in the body, so this matrixId would be read by the receiver as the
// id "M1" followed by a second output pair. Encoding must refuse it with -1 and leave the encoded
// length at 0, so that nothing counts as ready to send.
TEST(MatrixControlMessages, CloseRefusesAMatrixIdWithAmpersand) {
  Owned m(Create(96, false));
  // The checks below dereference m.p, so the test has to stop here if no message was created.
  ASSERT_NE(nullptr, m.p);
  std::strcpy(As<Close>(*m.p).matrixId, "M1&output=0");
  EXPECT_EQ(-1, m->Encode());
  EXPECT_EQ(0, m->Http().encodedLength);
}

// Encoding must start its body afresh on each call. If the second call appended to the first body,
// the text would hold its pairs twice.
TEST(MatrixControlMessages, CloseEncodesTheSameTextTwice) {
  Owned m(Create(96, false));
  ASSERT_NE(nullptr, m.p);
  As<Close>(*m.p).output[1] = 1;
  ASSERT_EQ(0, m->Encode());
  // The first text is copied into a string, because the second Encode works on the same message.
  const std::string first = EncodedText(*m.p);
  ASSERT_EQ(0, m->Encode());
  EXPECT_EQ(first, EncodedText(*m.p));
}

}  // namespace
