// Numbers with a fraction on the wire are the protocol's text, not the
// host's: under a decimal-comma locale the codecs write and read exactly
// what they write and read in the C locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <json/json.h>

#include "messaging/FormCodec.h"
#include "messaging/JsonCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/NumberText.h"
#include "messaging/XmlCodec.h"
#include "tests/messaging/DecimalCommaLocale.h"

namespace {

// Runs the form, UrlHelper form, XML and JSON codecs and the bare number converters once in the C
// locale and once under a decimal comma, and compares the two runs. RunEngines and NumberTexts
// gather their results into plain values, so the comparison can wait until the locale is back to
// "C". The C run has to come before Enter, because the locale belongs to the whole process. When
// an ASSERT ends a test early, the destructor of DecimalCommaLocale restores "C" for the tests
// after it.
class KGMFractionFormRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, *spec); }
  int Decode(const char* t, uint32_t n) override { return FormDecode(*this, *spec, t, n); }
  // Chooses the engine that Encode and Decode go through, so one class serves both form variants.
  // It has to be set before either call and is not owned.
  const FormSpec* spec = &kSpec;
  double ratio = 0;
  float speed = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
  static const FormSpec kUrlHelperSpec;
};
// Defined ahead of the two specs that take it: the class declares the array without a bound, so
// its size is known only from here on.
const CodecField KGMFractionFormRequest::kFields[] = {
    Field<&KGMFractionFormRequest::ratio>("ratio"),
    Field<&KGMFractionFormRequest::speed>("speed", kFieldLast),
};
const FormSpec KGMFractionFormRequest::kSpec =
    MakeFormSpec(KGMFractionFormRequest::kFields, 128, 128, true);
const FormSpec KGMFractionFormRequest::kUrlHelperSpec =
    MakeUrlHelperFormSpec(KGMFractionFormRequest::kFields);

class KGMFractionXmlResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* t, uint32_t n) override { return XmlDecode(*this, kSpec, t, n); }
  double ratio = 0;
  float speed = 0;
  static const CodecField kFields[];
  static const XmlSpec kSpec;
};
const CodecField KGMFractionXmlResponse::kFields[] = {
    Field<&KGMFractionXmlResponse::ratio>("ratio", kFieldRequired),
    Field<&KGMFractionXmlResponse::speed>("speed", kFieldRequired),
};
const XmlSpec KGMFractionXmlResponse::kSpec = MakeXmlSpec(KGMFractionXmlResponse::kFields);

// Cuts by encodedLength and not at a NUL, so the comparison covers the length the encoder reports.
std::string Wire(const HTTPCommon& h) { return std::string(h.head, h.encodedLength); }

std::string FormRequestText(const std::string& body) {
  return "POST /x HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nKGM_Asynch:operation=cuLogin\r\n\r\n" + body;
}

std::string XmlResponseText(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nContent-Type: text/xml\r\n\r\n" + body;
}

// What the three field engines (form pairs, form through a UrlHelper, XML
// elements) write for 12.5 and 0.75 and read from "0.75" and "12.5".
struct EngineRun {
  std::string form, urlHelperForm, xml;
  double formRatio = 0, urlHelperRatio = 0, xmlRatio = 0;
  float formSpeed = 0, urlHelperSpeed = 0, xmlSpeed = 0;
};

// Both numbers are exact in binary (12.5 = 25/2, 0.75 = 3/4), so the results can be compared for
// equality, even as float. The values read are those written with ratio and speed swapped, so a
// field left unread does not pass by chance.
EngineRun RunEngines() {
  EngineRun run;
  for (const FormSpec* spec : {&KGMFractionFormRequest::kSpec, &KGMFractionFormRequest::kUrlHelperSpec}) {
    // The spec's address decides which half of the result this turn fills.
    const bool helper = spec == &KGMFractionFormRequest::kUrlHelperSpec;
    KGMFractionFormRequest out;
    out.spec = spec;
    out.operation = 41;
    out.ratio = 12.5;
    out.speed = 0.75f;
    EXPECT_EQ(0, out.Encode());
    (helper ? run.urlHelperForm : run.form) = Wire(out);

    KGMFractionFormRequest in;
    in.spec = spec;
    const std::string text = FormRequestText("ratio=0.75&speed=12.5");
    EXPECT_LT(0, in.Decode(text.data(), static_cast<uint32_t>(text.size())));
    (helper ? run.urlHelperRatio : run.formRatio) = in.ratio;
    (helper ? run.urlHelperSpeed : run.formSpeed) = in.speed;
  }
  KGMFractionXmlResponse out;
  out.ratio = 12.5;
  out.speed = 0.75f;
  EXPECT_EQ(0, out.Encode());
  run.xml = Wire(out);
  KGMFractionXmlResponse in;
  const std::string text =
      XmlResponseText("<body><ratio>0.75</ratio><speed>12.5</speed></body>");
  EXPECT_LT(0, in.Decode(text.data(), static_cast<uint32_t>(text.size())));
  run.xmlRatio = in.ratio;
  run.xmlSpeed = in.speed;
  return run;
}

// What WriteDouble writes for a few values ("%f" and "%g") and what
// ReadDouble reads from a few texts, as one list of texts.
std::vector<std::string> NumberTexts() {
  std::vector<std::string> texts;
  // Each value adds two texts, the "%f" form and then the general one, so 12.5 ends up at indexes
  // 0 and 1. In "%f" form 1e300 needs 301 digits before the point, which is why the buffer takes
  // its size from kDoubleTextSize.
  for (double v : {12.5, 0.75, -1234567.125, 1e-7, 1e300}) {
    char out[kDoubleTextSize];
    WriteDouble(v, out, sizeof(out));
    texts.push_back(out);
    WriteDouble(v, out, sizeof(out), DoubleForm::General);
    texts.push_back(out);
  }
  // "1,5" shows a locale leak at once: it reads as 1 when the comma ends the number and as 1.5
  // when the comma is the decimal point.
  for (const char* t : {"0.75", "12.5", " -3.25e2", "1,5", "0x1.8p1", "inf", "1e-400"}) {
    const double v = ReadDouble(t);
    unsigned long long bits = 0;  // every bit, as no locale can print them
    std::memcpy(&bits, &v, sizeof(bits));
    char out[32];
    std::snprintf(out, sizeof(out), "%016llx", bits);
    texts.push_back(out);
  }
  return texts;
}

// Pins the texts and values themselves. Comparing only the two runs would also pass if both were
// wrong in the same way.
void ExpectCLocaleForm(const EngineRun& run) {
  EXPECT_NE(std::string::npos, run.form.find("\r\n\r\nratio=12.500000&speed=0.750000"))
      << run.form;
  EXPECT_NE(std::string::npos, run.urlHelperForm.find("ratio=12.500000&speed=0.750000"))
      << run.urlHelperForm;
  EXPECT_NE(std::string::npos, run.xml.find("<ratio>12.500000</ratio>")) << run.xml;
  EXPECT_NE(std::string::npos, run.xml.find("<speed>0.750000</speed>")) << run.xml;
  for (double ratio : {run.formRatio, run.urlHelperRatio, run.xmlRatio}) EXPECT_EQ(0.75, ratio);
  for (float speed : {run.formSpeed, run.urlHelperSpeed, run.xmlSpeed}) EXPECT_EQ(12.5f, speed);
}

}  // namespace

TEST(DecimalComma, NumberTextIgnoresTheLocale) {
  const std::vector<std::string> inC = NumberTexts();

  DecimalCommaLocale comma;
  ASSERT_EQ("", comma.Enter());
  ASSERT_STREQ(",", std::localeconv()->decimal_point);
  char printed[32];
  // Shows that the locale really reaches printf. Without this, the checks below could pass in a
  // locale that changes nothing.
  std::snprintf(printed, sizeof(printed), "%f", 12.5);
  EXPECT_STREQ("12,500000", printed);  // what the host's locale does to printf
  char out[kDoubleTextSize];
  WriteDouble(12.5, out, sizeof(out));
  EXPECT_STREQ("12.500000", out);
  EXPECT_EQ(0.75, ReadDouble("0.75"));
  EXPECT_EQ(12.5, ReadDouble("12.5"));
  EXPECT_EQ(1.0, ReadDouble("1,5"));
  const std::vector<std::string> inComma = NumberTexts();
  comma.Leave();

  EXPECT_EQ(inC, inComma);
  EXPECT_EQ("12.500000", inC[0]);
  EXPECT_EQ("12.5", inC[1]);
}

TEST(DecimalComma, FieldEnginesWriteAndReadTheCLocaleText) {
  const EngineRun inC = RunEngines();
  ExpectCLocaleForm(inC);

  DecimalCommaLocale comma;
  ASSERT_EQ("", comma.Enter());
  ASSERT_STREQ(",", std::localeconv()->decimal_point);
  const EngineRun inComma = RunEngines();
  comma.Leave();

  EXPECT_EQ(inC.form, inComma.form);
  EXPECT_EQ(inC.urlHelperForm, inComma.urlHelperForm);
  EXPECT_EQ(inC.xml, inComma.xml);
  ExpectCLocaleForm(inComma);
}

// jsoncpp writes and reads the fractions of JSON bodies itself: its writer
// turns a ',' back into '.', its reader uses a stream of the classic C++
// locale, which setlocale does not change.
TEST(DecimalComma, JsonBodiesKeepThePoint) {
  // Called once per locale with fresh messages, so nothing carries over from the first run to the
  // second.
  const auto run = [](std::string* printed, double* read) {
    KGMFractionFormRequest out;
    Json::Value root;
    root["ratio"] = 12.5;
    EXPECT_LT(0, JsonPrintToBody(out, root));
    *printed = out.body;
    KGMFractionFormRequest in;
    const std::string text = FormRequestText("{\"ratio\": 0.75}");
    Json::Value parsed;
    EXPECT_LT(0, JsonDecodeBody(in, text.data(), static_cast<uint32_t>(text.size()),
                                XmlComplete::Strict, &parsed));
    *read = parsed["ratio"].asDouble();
  };
  std::string inC;
  double readInC = 0;
  run(&inC, &readInC);
  // The whole body is compared, including the line breaks and the three-space indent, so a change
  // of jsoncpp's layout fails here too.
  EXPECT_EQ("{\n   \"ratio\" : 12.5\n}\n", inC);
  EXPECT_EQ(0.75, readInC);

  DecimalCommaLocale comma;
  ASSERT_EQ("", comma.Enter());
  ASSERT_STREQ(",", std::localeconv()->decimal_point);
  std::string inComma;
  double readInComma = 0;
  run(&inComma, &readInComma);
  comma.Leave();
  EXPECT_EQ(inC, inComma);
  EXPECT_EQ(0.75, readInComma);
}
