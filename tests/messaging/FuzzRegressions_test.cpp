// Inputs the fuzz targets found, kept as regression tests. A test whose
// fix has not landed yet carries the DISABLED_ prefix; drop the prefix with
// the fix.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "messaging/CXmlDoc.h"
#include "messaging/HTTPCommon.h"
#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"

namespace {

// A text cut right after the lead byte of a three-byte UTF-8 sequence,
// followed (behind its terminating NUL) by bytes that would complete the
// document: a reader that steps over the NUL parses them.
const std::string kCutText = "<?xml version=\"1.0\"?><body><result>1\xee";
const std::string kBehindNul = std::string("\0X", 2) + "</result></body>";

}  // namespace

// Found by http_decode_fuzzer: re-encoding a message decoded from
// "Content-Length: 2147483647" overflowed the signed encoded length.
TEST(FuzzRegressionsTest, EncodeWithHugeContentLengthKeepsLengthValid) {
  const std::string text = "POST / HTTP/1.1\r\nContent-Length: 2147483647\r\n\r\n";
  HTTPRequest request;
  ASSERT_GT(request.Decode(text.data(), static_cast<uint32_t>(text.size())), 0);
  ASSERT_EQ(request.contentLength, INT32_MAX);
  int rc = request.Encode();
  if (rc == 0) {
    // Accepted: the length must be the real sum, not a wrapped one.
    EXPECT_GE(request.encodedLength, request.contentLength);
  } else {
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(request.encodedLength, 0);
  }
}

// Found by xml_decode_fuzzer: the XML reader stepped over the terminating
// NUL of a text that ends inside a multi-byte character and went on
// reading the bytes behind it (outside the string's buffer).
TEST(FuzzRegressionsTest, XmlDocStopsAtTheEndOfItsText) {
  std::string text = kCutText + kBehindNul;
  text.resize(kCutText.size());  // the bytes behind the NUL stay in the buffer
  CXmlDoc doc;
  EXPECT_ANY_THROW(doc.loadString(text));
}

// The same reader behind the shared XML decoders: a body whose text ends
// at a NUL right after a cut character must not be read beyond that NUL.
TEST(FuzzRegressionsTest, XmlBodyIsReadUpToItsFirstNul) {
  const std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><body><expires>30</expires>"
                           "<time>1\xee" + std::string("\0X", 2) + "</time></body>";
  const std::string text = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                           "\r\nContent-Type: text/xml\r\nKGM_Asynch:operation=register&session=0"
                           "&sequence=1&unit=UnKnown&id=0\r\n\r\n" + body;
  std::string buffer = text;
  int consumed = 0;
  KGMMessage* message =
      KGMMessageFactory::ParseMessage(&buffer[0], static_cast<uint32_t>(buffer.size()), &consumed);
  EXPECT_EQ(message, nullptr) << "the body's text ends inside <time>, so it is no document";
  if (message) message->Release();
}
