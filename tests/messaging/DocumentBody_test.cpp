// The one bound of every document a message carries: 8191 characters go
// whole, more are refused with the message left as it was and one log line
// naming the class and the length.
#include "messaging/DocumentBody.h"

#include <gtest/gtest.h>

#include <json/json.h>
#include <tinyxml.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "messaging/JsonCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/KeyValueXml.h"
#include "messaging/SharedCodecs.h"
#include "messaging/XmlCodec.h"
#include "messaging/XmlHelper.h"
#include "tests/logging/LogCapture.h"

namespace {

class DocumentAnswer : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* t, uint32_t n) override { return DecodeCheckLength(*this, t, n); }
};

// An answer whose body holds "marker" as its sender left it.
struct Marked {
  Marked() {
    std::strcpy(answer.body, "marker");
    answer.contentLength = 6;
    answer.contentType = CONTENT_TYPE_HTML;
  }
  void ExpectUntouched() const {
    EXPECT_STREQ("marker", answer.body);
    EXPECT_EQ(6, answer.contentLength);
    EXPECT_EQ(CONTENT_TYPE_HTML, answer.contentType);
  }
  DocumentAnswer answer;
};

TEST(DocumentBody, PlacesAtMost8191Characters) {
  for (size_t length : {size_t{0}, size_t{1}, size_t{8191}}) {
    SCOPED_TRACE(length);
    Marked m;
    const std::string text(length, 'd');
    EXPECT_EQ(static_cast<int>(length), PlaceDocument(m.answer, text, CONTENT_TYPE_JSON));
    EXPECT_EQ(text, m.answer.body);
    EXPECT_EQ(static_cast<int32_t>(length), m.answer.contentLength);
    EXPECT_EQ(CONTENT_TYPE_JSON, m.answer.contentType);
  }
  for (size_t length : {size_t{8192}, size_t{8193}, size_t{100000}}) {
    SCOPED_TRACE(length);
    LogCapture log;
    Marked m;
    EXPECT_EQ(-1, PlaceDocument(m.answer, std::string(length, 'd'), CONTENT_TYPE_JSON));
    m.ExpectUntouched();
    EXPECT_EQ(1u, log.CountHolding({"DocumentAnswer", std::to_string(length)}));
  }
}

// Every writer the catalogue builds documents with reaches the same bound
// and leaves the body alone when it refuses.
TEST(DocumentBody, EveryWriterStopsAtTheSameBound) {
  // Each places a document whose one value has `n` characters.
  struct Writer {
    const char* name;
    int (*place)(DocumentAnswer&, size_t n);
  } writers[] = {
      {"key-value",
       [](DocumentAnswer& a, size_t n) {
         KeyValueXml d;
         d.rootName = "r";
         d.entries["v"] = std::string(n, 'k');
         return EncodeKeyValueXmlResponse(a, d);
       }},
      {"XmlHelper",
       [](DocumentAnswer& a, size_t n) {
         XmlHelper h;
         h.SetString("v", std::string(n, 'h').c_str());
         return EncodeXmlHelperAnswer(a, h);
       }},
      {"JSON",
       [](DocumentAnswer& a, size_t n) {
         Json::Value v;
         v["v"] = std::string(n, 'j');
         return JsonPrintToBody(a, v) < 0 ? -1 : a.HTTPCommon::Encode();
       }},
      {"CXmlDoc",
       [](DocumentAnswer& a, size_t n) {
         const int r = PlaceXmlDocument(a, CONTENT_TYPE_XML, [n](CXmlDoc& doc) {
           doc.open("1.0", "UTF-8", "");
           doc.newChild("r");
           doc.setAttrValue("v", std::string(n, 'c').c_str());
           doc.popNode();
         });
         return r < 0 ? -1 : a.HTTPCommon::Encode();
       }},
  };
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    DocumentAnswer probe;
    ASSERT_EQ(0, w.place(probe, 0));
    const size_t overhead = static_cast<size_t>(probe.contentLength);
    Marked whole;
    ASSERT_EQ(0, w.place(whole.answer, 8191 - overhead));
    EXPECT_EQ(8191, whole.answer.contentLength);
    EXPECT_EQ(8191u, std::strlen(whole.answer.body));
    Marked refused;
    EXPECT_EQ(-1, w.place(refused.answer, 8192 - overhead));
    refused.ExpectUntouched();
  }
}

// The TinyXML printer counts the buffer's last byte as full, so its bound
// is one character lower; a refusal leaves the body as it was too.
TEST(DocumentBody, PrintedXmlStopsAt8190) {
  const auto print = [](DocumentAnswer& a, size_t valueLength) {
    TiXmlDocument document;
    XmlAddTextElement(XmlStartDocument(&document), "v", std::string(valueLength, 'p').c_str());
    return XmlPrintToBody(a, document);
  };
  Marked probe;
  ASSERT_LT(0, print(probe.answer, 0));
  const size_t overhead = static_cast<size_t>(probe.answer.contentLength);
  Marked whole;
  EXPECT_EQ(8190, print(whole.answer, 8190 - overhead));
  EXPECT_EQ(CONTENT_TYPE_XML, whole.answer.contentType);
  Marked refused;
  EXPECT_EQ(-1, print(refused.answer, 8191 - overhead));
  refused.ExpectUntouched();
}

TEST(DocumentBody, AWriterThatThrowsIsRefused) {
  LogCapture log;
  Marked m;
  EXPECT_EQ(-1, PlaceXmlDocument(m.answer, CONTENT_TYPE_XML, [](CXmlDoc& doc) {
              doc.popNode();  // nothing opened: CXmlDoc throws
            }));
  m.ExpectUntouched();
  Marked other;
  EXPECT_EQ(-1, PlaceXmlDocument(other.answer, CONTENT_TYPE_XML,
                                 [](CXmlDoc&) { throw std::runtime_error("no memory"); }));
  other.ExpectUntouched();
  EXPECT_EQ(2u, log.CountHolding({"DocumentAnswer", "not built"}));
}

}  // namespace
