/*
 * Tests messages whose body may be too big for the inline buffer and then travels apart from the
 * head. Encode takes the body from ownedBuffers, an external body or the inline text, and must
 * refuse a message whose announced length has no bytes behind it. Decode works the other way and
 * keeps at most 8192 body bytes. The last test checks that destroying a message frees its arrays.
 */
#include "messaging/KGMLargeMessage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class SampleLargeRequest : public KGMLargeMessageRequest {};
class SampleLargeResponse : public KGMLargeMessageResponse {};

// The announced length and the bytes present are separate parameters, so a test can make a body
// that is still incomplete.
std::string Received(int contentLength, int present) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(contentLength) + "\r\n\r\n" +
         std::string(static_cast<size_t>(present), 'q');
}

}  // namespace

TEST(LargeMessageTest, EncodeWithoutABodyFallsBackToTheInlineText) {
  SampleLargeRequest r;
  r.operation = 2210;
  std::strcpy(r.host, "pcs");
  r.port = 9;
  r.method = METHOD_POST;
  ASSERT_EQ(0, r.Encode());
  EXPECT_STREQ("http://pcs:9/cuSetElectricNet", r.url);
  EXPECT_EQ(0, r.contentLength);
  EXPECT_EQ(CONTENT_TYPE_OCTET_STREAM, r.contentType);
  // With no body, the encoded text is the head alone.
  EXPECT_EQ(r.EncodedHeadLength(), r.encodedLength);
}

TEST(LargeMessageTest, LargeBodyMustBeInPlace) {
  // The data block says 20000 bytes but holds none, and there is no
  // external body: refused, never sent from the head buffer.
  SampleLargeRequest missing;
  missing.method = METHOD_POST;
  // Sets the length without SetBody, so the block claims bytes that it does not hold.
  missing.ownedBuffers.bodyLength = 20000;
  EXPECT_EQ(-1, missing.Encode());
  EXPECT_EQ(0, missing.encodedLength);

  // The block's bytes become the external body; the head is measurable.
  SampleLargeRequest r;
  r.method = METHOD_POST;
  std::vector<uint8_t> bytes(20000, 'x');
  ASSERT_TRUE(r.ownedBuffers.SetBody(bytes.data(), 20000));
  ASSERT_EQ(0, r.Encode());
  EXPECT_EQ(20000, r.contentLength);
  ASSERT_NE(nullptr, r.externalBody);
  EXPECT_EQ(20000u, r.externalBodyLength);
  int head = r.EncodedHeadLength();
  EXPECT_GT(head, 0);
  EXPECT_EQ(head + 20000, r.encodedLength);
  // The head buffer ends where the head ends: the 20000 bytes count in encodedLength but are not
  // copied behind it.
  EXPECT_EQ(static_cast<size_t>(head), std::strlen(r.head));
  EXPECT_TRUE(LargeBodyIsInPlace(r));

  // A short inline body below 8192 is refused too.
  SampleLargeRequest shortInline;
  shortInline.method = METHOD_POST;
  shortInline.ownedBuffers.bodyLength = 100;
  // This text has 11 characters, fewer than the 100 announced, so Encode fails until memset
  // supplies 100 bytes.
  std::strcpy(shortInline.body, "only forty?");
  EXPECT_EQ(-1, shortInline.Encode());
  std::memset(shortInline.body, 'b', 100);
  EXPECT_EQ(0, shortInline.Encode());
  EXPECT_EQ(std::string(100, 'b'), std::string(shortInline.head + shortInline.EncodedHeadLength(), 100));

  SampleLargeResponse response;
  response.contentLength = 9000;
  EXPECT_FALSE(LargeBodyIsInPlace(response));
  EXPECT_EQ(-1, response.Encode());
  std::vector<uint8_t> body(9000, 'y');
  ASSERT_TRUE(response.SetExternalBody(body.data(), 9000));
  EXPECT_EQ(0, response.Encode());
  EXPECT_EQ(response.EncodedHeadLength() + 9000, response.encodedLength);
}

TEST(LargeMessageTest, DecodeKeepsTheFirst8192BodyBytes) {
  const struct {
    int contentLength, present, result, kept;
  } cases[] = {
      {20000, 8192, 1, 8192},
      {20000, 9000, 1, 8192},
      {20000, 10, 1, 10},
      {100, 40, -2, 40},
      {100, 100, 1, 100},
  };
  for (const auto& c : cases) {
    SampleLargeResponse r;
    std::string text = Received(c.contentLength, c.present);
    int head = static_cast<int>(text.size()) - c.present;
    // A result of 1 in the table stands for success, where Decode returns head length plus bytes
    // kept: 20000 announced and 9000 present gives head + 8192. An incomplete body passes when
    // 20000 bytes are announced (10 present gives head + 10), but 40 of 100 gives -2.
    int expected = c.result == 1 ? head + c.kept : c.result;
    EXPECT_EQ(expected, r.Decode(text.data(), static_cast<uint32_t>(text.size())))
        << c.contentLength << "/" << c.present;
    EXPECT_EQ(c.kept, r.bodyLength);
  }
}

TEST(LargeMessageTest, DestructionFreesEverythingOnce) {
  int32_t before = LiveMessageCount();
  auto* r = new SampleLargeRequest;
  r->ownedBuffers.SetBody("abc", 3);
  r->ownedBuffers.SetText("de", 2);
  r->SetExternalBody("fg", 2);
  r->sendBuffer = new uint8_t[4];
  EXPECT_EQ(before + 1, LiveMessageCount());
  // The message was never AddRef'ed, so this one call destroys it.
  r->Release();  // LeakSanitizer checks all four arrays
  EXPECT_EQ(before, LiveMessageCount());

  DataBlock block;
  ASSERT_TRUE(block.SetBody("x", 1));
  block.Clear();
  EXPECT_EQ(nullptr, block.bodyData);
  EXPECT_EQ(0u, block.bodyLength);
}
