// The receive path's lookups and walks against plain reference versions
// of the same rules (linear scans, strchr/strlen walks): same fields set,
// same values, same visits, for tables of awkward inputs.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "QZ_API/QZ_Text.h"
#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/HTTPCommon.h"
#include "messaging/KGMMessage.h"
#include "messaging/OperationTable.h"
#include "sdk/NotifyPtsPictureInfoMessages.h"

namespace {

// Feeds the same awkward inputs to the decoders and to plain references written here, and requires
// equal results. RefDecodeBody stands against FormDecodeBody and RefWalk against
// HTTPCommon::WalkHeaderLines, while number stores are held against the strto functions, text
// fills against strncpy and operation lookups against a scan of the rows. The memo and
// Content-Type tests state their expected values directly. Since the references spell out the
// rules, a deliberate change of a rule has to be made in the reference as well.
bool RefTrimChar(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\b' || c == '\f';
}

// Works in place: it writes a NUL behind the last kept character and returns a pointer into the
// same buffer, past the leading blanks. The tail is cut first, so a text of blanks alone is
// already empty when the second loop starts.
char* RefTrim(char* text) {
  size_t n = std::strlen(text);
  while (n > 0 && RefTrimChar(text[n - 1])) --n;
  text[n] = '\0';
  while (*text && RefTrimChar(*text)) ++text;
  return text;
}

// The form walk and field scan written out plainly: first decodable field
// with the key, in spec order.
void RefDecodeBody(KGMMessage& message, const FormSpec& spec, const char* body) {
  std::vector<char> token(static_cast<size_t>(kHttpBodyCapacity));
  // The buffer size is held to 2..8192 and one byte goes to the NUL. With 9, eight characters of a
  // token survive: "carNum=12" becomes "carNum=1", and "carNumType=3" becomes "carNumTy", which
  // has no '=' and is skipped.
  int size = spec.tokenBufferSize < 2 ? 2 : spec.tokenBufferSize > 8192 ? 8192 : spec.tokenBufferSize;
  size_t limit = static_cast<size_t>(size - 1);
  const char* p = body;
  bool last = false;
  while (!last) {
    const char* amp = std::strchr(p, '&');
    size_t n;
    // An '&' at the very start of a token does not separate anything: the rest of the body becomes
    // one last token. In "car=1&&carNum=2&dup=3" car is stored, then the remainder has the key
    // "&carNum", which matches no field, so carNum and dup stay unset.
    if (amp && amp > p) {
      n = static_cast<size_t>(amp - p);
    } else {
      n = std::strlen(p);
      last = true;
    }
    size_t keep = n < limit ? n : limit;
    std::memcpy(token.data(), p, keep);
    token[keep] = '\0';
    // Advances by the token's full length, not by what was kept, so the cut-off tail of a long
    // token is not taken for a new pair.
    p += n + (last ? 0 : 1);
    // The first '=' splits the token, and later ones belong to the value: "note=a=b=c" stores
    // "a=b=c".
    char* eq = std::strchr(token.data(), '=');
    if (!eq) continue;
    *eq = '\0';
    char* key = RefTrim(token.data());
    char* value = RefTrim(eq + 1);
    for (size_t i = 0; i < spec.count; ++i) {
      const CodecField& field = spec.fields[i];
      if (field.kind == FieldKind::Literal || (field.flags & kFieldEncodeOnly)) continue;
      if (std::strcmp(field.key, key) != 0) continue;
      StoreFieldValue(message, field, value);
      // Stopping at the first match gives a key shared by two fields to the earlier one. A
      // repeated key in the body still overwrites that field, so the last pair counts.
      break;
    }
  }
}

// Every decodable field of `spec` alike in both messages (texts to the
// last byte of their arrays, or to their NUL without `wholeWidth`).
void ExpectSameFields(KGMMessage& a, KGMMessage& b, const FormSpec& spec, const std::string& label,
                      bool wholeWidth = true) {
  for (size_t i = 0; i < spec.count; ++i) {
    const CodecField& field = spec.fields[i];
    // A field without an access function has no member to compare.
    if (!field.access) continue;
    if (field.kind == FieldKind::Text) {
      const char* x = static_cast<const char*>(field.access(&a));
      const char* y = static_cast<const char*>(field.access(&b));
      // Classes that clear only a text's first byte at construction: the
      // text up to its NUL.
      const size_t n = wholeWidth ? field.width : strnlen(x, field.width) + 1;
      // For a text that fills its array without a NUL, strnlen gives the full width and the + 1
      // would go one byte past the end, so the length is held to the width.
      EXPECT_EQ(0, std::memcmp(x, y, n < field.width ? n : field.width))
          << label << ": " << field.key << " (#" << i << ")";
    } else {
      char x[256], y[256];
      FormatFieldValue(a, field, x, sizeof x);
      FormatFieldValue(b, field, y, sizeof y);
      EXPECT_STREQ(x, y) << label << ": " << field.key << " (#" << i << ")";
    }
  }
}

// The codec overrides are stubs because the tests hand bodies straight to the decoder. The members
// cover the number widths, both 32-bit flags, a fixed text and a std::string. dupFirst and
// dupSecond exist to show which of two fields with one key is filled.
class ProbeRequest : public KGMMessageRequest {
 public:
  int Encode() override { return 0; }
  int Decode(const char*, uint32_t) override { return 0; }
  char car[8] = {};
  uint32_t carNum = 0;
  uint16_t carNumType = 0;
  int32_t dupFirst = 0;
  int32_t dupSecond = 0;
  uint8_t hidden = 0;
  std::string note;
  uint64_t big = 0;
  int64_t delta = 0;
  int32_t wide = 0;
  int32_t wider = 0;
  double ratio = 0;
  static const CodecField kFields[];
};

// Prefix-sharing keys, a key carried by two fields (the first takes it),
// an encode-only field and a literal with a key-like text.
const CodecField ProbeRequest::kFields[] = {
    Field<&ProbeRequest::car>("car"),
    Field<&ProbeRequest::carNum>("carNum"),
    Field<&ProbeRequest::carNumType>("carNumType"),
    Field<&ProbeRequest::dupFirst>("dup"),
    Field<&ProbeRequest::hidden>("hidden", kFieldEncodeOnly),
    Literal("note="),
    Field<&ProbeRequest::dupSecond>("dup"),
    Field<&ProbeRequest::note>("note"),
    Field<&ProbeRequest::big>("big"),
    Field<&ProbeRequest::delta>("delta"),
    Field<&ProbeRequest::wide>("wide", kFieldI32AsU32),
    Field<&ProbeRequest::wider>("wider", kFieldI32AsI64),
    Field<&ProbeRequest::ratio>("ratio", kFieldLast),
};

// Several values overflow their field on purpose: 70000 in the 16-bit carNumType keeps 4464, and
// 99999999999 in wider keeps its low 32 bits, 1215752191. Others leave the order of the spec,
// repeat keys, or use keys that are a prefix or an extension of a real one, such as "carNu" and
// "carNumTypeX".
const char* const kProbeBodies[] = {
    "",
    "car=abc&carNum=12&carNumType=3&dup=4&note=n&big=5&delta=-6&wide=7&wider=8&ratio=0.5",
    "ratio=0.5&wider=8&wide=7&delta=-6&big=5&note=n&dup=4&carNumType=3&carNum=12&car=abc",
    "carNum=1&carNum=2&car=x&car=yy&carNumType=9&carNumType=10",
    "dup=1&dup=2&hidden=9&note==x&car=",
    "carNumTyp=1&carNu=2&ca=3&carNumTypeX=4&Car=5&car =6& car\t=abcdefghijk",
    "&&car=1&carNum=2",
    "car=1&&carNum=2&dup=3",
    "noequals&carNum=5&=7&&",
    "  carNum  =  \r\n 77 \f&\bnote\b=\b spaced \b&big=\t18446744073709551615",
    "carNum=4294967296&carNumType=70000&wide=-1&wider=99999999999&delta=-9223372036854775808",
    "carNum=0012&carNumType=+5&wide=-0&big= 7&delta=12a&ratio=1e3&dup=999999999",
    "carNum=1000000000&carNumType=123456789&big=0000000000000000000001",
    "note=averyveryverylongvaluethatgoesbeyondthetokenbuffer&carNum=3&car=toolongtext",
    "carNum=5&hidden=4&note=a=b=c&unknown=1&big=2&",
    "dup=1&carNum=2&car=3&dup=5&carNum=6",
    // In spec order, with the next key spaced, doubled '=', empty values
    // and a token that is the key alone.
    "car=1&carNum\t=2&carNumType==3&dup=&note=x=y&big&delta=4&wide= 5 ",
    "car=&carNum=&carNumType=7&dup=8&note=&big=9&delta=-1&wide=2&wider=3&ratio=4",
};

TEST(DecodeFastPathsTest, FormBodiesDecodeAsTheFullScan) {
  // 1024 holds each token whole, 24 cuts the long note to "averyveryverylongv" (23 characters less
  // "note="), and 9 cuts inside keys and short values. With 2 only one character is left, so no
  // pair can be stored, and both decoders must leave the message as constructed.
  for (int tokenBuffer : {1024, 24, 9, 2}) {
    FormSpec spec = MakeFormSpec(ProbeRequest::kFields, 64, tokenBuffer, false);
    for (const char* body : kProbeBodies) {
      // New messages for each body, so a value left by an earlier body cannot hide a store that
      // did not happen.
      ProbeRequest fast, reference;
      FormDecodeBody(fast, spec, body);
      RefDecodeBody(reference, spec, body);
      ExpectSameFields(fast, reference, spec, std::string(body) + " T=" + std::to_string(tokenBuffer));
      EXPECT_EQ(reference.note, fast.note) << body;
      // Some bodies carry a value for hidden, but the field is encode-only, so it has to keep its
      // initial 0.
      EXPECT_EQ(0, fast.hidden) << body;
    }
  }
}

TEST(DecodeFastPathsTest, EarlierFieldOfADuplicatedKeyWins) {
  FormSpec spec = MakeFormSpec(ProbeRequest::kFields, 64, 128, false);
  ProbeRequest r;
  // In wire order "dup" comes right after the second "dup" field would be
  // guessed; the first field must still take every "dup".
  FormDecodeBody(r, spec, "carNumType=1&dup=7&note=x&dup=8");
  // Both pairs go to the first field, 7 and then 8 over it, and the second field keeps its initial
  // 0.
  EXPECT_EQ(8, r.dupFirst);
  EXPECT_EQ(0, r.dupSecond);
  EXPECT_EQ("x", r.note);
}

// The same members under other keys, some swapped, one shared twice.
const CodecField kRenamedFields[] = {
    Field<&ProbeRequest::carNum>("car"),
    Field<&ProbeRequest::car>("carNum"),
    Field<&ProbeRequest::dupSecond>("dup"),
    Field<&ProbeRequest::dupFirst>("dup"),
    Field<&ProbeRequest::hidden>("note"),
    Field<&ProbeRequest::delta>("big", kFieldLast),
};

// A spec keeps the key index its first decode built: specs made at one
// stack address, a spec changed after use and a copy of a used spec all
// still decode as the plain scan.
TEST(DecodeFastPathsTest, KeptKeyIndexFollowsItsSpec) {
  struct Table {
    const CodecField* fields;
    size_t count;
  };
  // The first and third tables start at the same address and differ only in count, so an index
  // matched by the field pointer alone would be stale between them. The renamed table maps the
  // same keys to other members, which makes a stale index show up as a value in the wrong member.
  const Table tables[] = {
      {ProbeRequest::kFields, sizeof(ProbeRequest::kFields) / sizeof(CodecField)},
      {kRenamedFields, sizeof(kRenamedFields) / sizeof(CodecField)},
      {ProbeRequest::kFields, 4},
  };
  auto check = [](const FormSpec& spec, const std::string& label) {
    for (const char* body : kProbeBodies) {
      // The second pass decodes the same body when the spec has been used at least once, so the
      // kept index is tested as well as the building of it.
      for (int pass = 0; pass < 2; ++pass) {
        ProbeRequest fast, reference;
        FormDecodeBody(fast, spec, body);
        RefDecodeBody(reference, spec, body);
        ExpectSameFields(fast, reference, spec, label + ": " + body);
        EXPECT_EQ(reference.note, fast.note) << label << ": " << body;
        EXPECT_EQ(reference.hidden, fast.hidden) << label << ": " << body;
      }
    }
  };
  // The second round adds the step from the four-field table back to the full one, which a single
  // round would not reach.
  for (int round = 0; round < 2; ++round) {
    for (const Table& table : tables) {
      FormSpec spec = MakeFormSpec(ProbeRequest::kFields, 64, 128, false);
      spec.fields = table.fields;
      spec.count = table.count;
      check(spec, "fresh " + std::to_string(table.count));
    }
  }
  // Used once before its fields are replaced, so it already holds an index for the full table when
  // the loop starts changing it.
  FormSpec changed = MakeFormSpec(ProbeRequest::kFields, 64, 128, false);
  check(changed, "before change");
  for (const Table& table : tables) {
    changed.fields = table.fields;
    changed.count = table.count;
    check(changed, "changed " + std::to_string(table.count));
    FormSpec copy = changed;
    check(copy, "copy " + std::to_string(table.count));
    // Assigning over a spec that has just decoded must not leave the old index behind: from here
    // on the keys have to resolve through the renamed table.
    copy = MakeFormSpec(kRenamedFields, 64, 128, false);
    check(copy, "assigned");
  }
}

TEST(DecodeFastPathsTest, PictureBodiesInAnyOrder) {
  const std::vector<std::string> pairs = {
      "devid=34020000001320000001", "devChnId=1", "chnId=34020000001310000001",
      "devName=Checkpoint North Gate", "devChnName=Lane 1 entry camera", "carNum=ZA12345",
      "carNumType=2", "carNumColor=1", "carSpeed=63", "carType=1", "carColor=4", "carLen=450",
      "carDirect=1", "wayId=1", "captureTime=1766839212000", "picGroupStoreID=1", "isNeedStore=1",
      "isStored=0", "captureOrg=Traffic Police", "optOrg=North", "opteUser=operator01", "optNote=",
      "img0Path=http://10.1.2.3:8080/pic/0.jpg", "img1Path=http://10.1.2.3:8080/pic/1.jpg",
      "img2Path=", "img3Path=", "img4Path=", "img5Path=", "imgPlatePath=http://h/p.jpg",
      "carLog=12", "iLeft=1012", "iTop=688", "iRight=1220", "iBottom=744"};
  auto join = [](const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& p : parts) s += (s.empty() ? "" : "&") + p;
    return s;
  };
  std::vector<std::string> bodies;
  bodies.push_back(join(pairs));
  bodies.push_back(join(std::vector<std::string>(pairs.rbegin(), pairs.rend())));
  std::vector<std::string> sparse, repeated = pairs;
  // Takes each third pair, so the next key on the wire is not the next field of the spec.
  for (size_t i = 0; i < pairs.size(); i += 3) sparse.push_back(pairs[i]);
  bodies.push_back(join(sparse));
  // One string with three pairs, which join treats like any other part. The later pairs win, so
  // carNum ends as "XY999" over the longer "ZA12345".
  repeated.push_back("carNum=XY999&iTop=1&devid=second");
  bodies.push_back(join(repeated));
  const FormSpec& spec = KGMNotifyPtsPictureInfoRequest::kSpec;
  for (const std::string& body : bodies) {
    KGMNotifyPtsPictureInfoRequest fast, reference;
    FormDecodeBody(fast, spec, body.c_str());
    RefDecodeBody(reference, spec, body.c_str());
    // Compared up to the NUL only, because bytes behind it may differ between two messages of a
    // class that clears just the first byte of its texts.
    ExpectSameFields(fast, reference, spec, body.substr(0, 40), false);
  }
}

TEST(DecodeFastPathsTest, NumbersConvertAsTheParsers) {
  // The lengths lie on both sides of 9 and 18 digits. Any number of up to 9 digits fits 32 bits
  // and any of up to 18 fits 64 bits, signed or not, while longer ones may overflow and need the
  // clamping of the full parsers.
  const char* const texts[] = {"0",  "7",   "123456789", "999999999", "1000000000", "0001",
                               "",   "-1",  " 5",        "5 ",        "12a",        "+3",
                               "-0", "4294967295", "4294967296", "18446744073709551616", "x",
                               "1766839212000", "999999999999999999", "1000000000000000000",
                               "9223372036854775807", "9223372036854775808", "0000000000000000001",
                               "18446744073709551615", "12345678901234567a"};
  for (const char* text : texts) {
    // The targets start at 1, so a store that did nothing would show for "" and "x", which convert
    // to 0.
    uint8_t u8 = 1;
    uint16_t u16 = 1;
    uint32_t u32 = 1;
    int32_t i32 = 1, asU32 = 1, asI64 = 1;
    uint64_t u64 = 1;
    int64_t i64 = 1;
    // An arbitrary mark that the strto functions replace only on a range error. The stores run
    // first and their errno is saved, then the mark is set again for the reference conversions,
    // and both must end with the same value.
    errno = 1234;
    StoreValueAt(&u8, FieldKind::U8, 0, 0, text);
    StoreValueAt(&u16, FieldKind::U16, 0, 0, text);
    StoreValueAt(&u32, FieldKind::U32, 0, 0, text);
    StoreValueAt(&i32, FieldKind::I32, 0, 0, text);
    StoreValueAt(&asU32, FieldKind::I32, 0, kFieldI32AsU32, text);
    StoreValueAt(&asI64, FieldKind::I32, 0, kFieldI32AsI64, text);
    StoreValueAt(&u64, FieldKind::U64, 0, 0, text);
    StoreValueAt(&i64, FieldKind::I64, 0, 0, text);
    const int after = errno;
    errno = 1234;
    EXPECT_EQ(static_cast<uint8_t>(QZ_StrToUL32(text, nullptr, 10)), u8) << text;
    EXPECT_EQ(static_cast<uint16_t>(QZ_StrToUL32(text, nullptr, 10)), u16) << text;
    EXPECT_EQ(QZ_StrToUL32(text, nullptr, 10), u32) << text;
    EXPECT_EQ(QZ_StrToL32(text, nullptr, 10), i32) << text;
    EXPECT_EQ(static_cast<int32_t>(QZ_StrToUL32(text, nullptr, 10)), asU32) << text;
    // Read as a signed 64-bit number and then cut to the low 32 bits, so "4294967295" gives -1 and
    // "4294967296" gives 0, where the 32-bit parsers would clamp.
    EXPECT_EQ(static_cast<int32_t>(static_cast<uint32_t>(
                  static_cast<uint64_t>(std::strtoll(text, nullptr, 10)))),
              asI64)
        << text;
    EXPECT_EQ(std::strtoull(text, nullptr, 10), u64) << text;
    EXPECT_EQ(std::strtoll(text, nullptr, 10), i64) << text;
    EXPECT_EQ(errno, after) << text;
  }
}

// The header walk written out plainly.
struct Visit {
  // Holds copies of the three texts, because the buffers RefWalk reads them from are gone after
  // each turn of its loop.
  std::string line, name, value;
  bool operator==(const Visit& o) const { return line == o.line && name == o.name && value == o.value; }
};

// A line starts behind each CRLF, so the request line itself is not visited. The walk ends at the
// CRLF that opens the blank line, or at the last CRLF when there is no blank line. A head that
// begins with the blank line gives no visits.
void RefWalk(const char* headText, std::vector<Visit>* out) {
  const char* end = std::strstr(headText, "\r\n\r\n");
  if (!end) end = headText + std::strlen(headText);
  const char* p = headText;
  for (;;) {
    const char* crlf = std::strstr(p, "\r\n");
    if (!crlf || crlf == end) break;
    char line[256];
    CopyToken(crlf + 2, '\r', line, sizeof(line));
    TrimText(line);
    // Both stay empty when the line has no colon, and the line is still reported. That also
    // happens to the header of 300 'L', whose colon lies beyond the 256-byte line buffer.
    char name[128] = "";
    char value[128] = "";
    if (char* colon = std::strchr(line, ':')) {
      size_t n = static_cast<size_t>(colon - line);
      // The name is cut before it is trimmed, and the order shows: of longName the first 127
      // characters are 120 'N' and 7 blanks, and the blanks then go. Trimming first would stop at
      // the final 'X' and leave those blanks in the cut name.
      if (n > sizeof(name) - 1) n = sizeof(name) - 1;
      std::memcpy(name, line, n);
      name[n] = '\0';
      // The array was zeroed, so its last byte stays NUL when the value is cut. Of a blank and 200
      // 'v' the first 127 characters are kept, which leaves 126 'v' after trimming.
      std::strncpy(value, colon + 1, sizeof(value) - 1);
      TrimText(name);
      TrimText(value);
    }
    out->push_back({line, name, value});
    p = crlf + 2;
  }
}

TEST(DecodeFastPathsTest, HeaderLinesWalkAsThePlainWalk) {
  const std::string longName = std::string(120, 'N') + std::string(12, ' ') + "X";
  const std::string heads[] = {
      "POST /x HTTP/1.1\r\nContent-Length: 3\r\nKGM_Asynch:operation=cuLogin&id=7\r\n\r\nabc",
      "POST /x HTTP/1.1\r\n\r\n",
      "\r\n\r\nFrom: a\r\n\r\n",
      "GET / HTTP/1.1\r\n  From :  me  \r\nno colon here\r\n:\r\n \t \r\n\r\n",
      "GET / HTTP/1.1\r\nA: 1\rB: 2\r\nC: 3\r",
      "GET / HTTP/1.1\r\nA: 1\r\nB: lone CR at the end\r",
      "GET / HTTP/1.1\r\nA: 1\r\r\n\r\nB: after",
      "GET / HTTP/1.1\r\n" + std::string(300, 'L') + ":v\r\n\r\n",
      "GET / HTTP/1.1\r\n" + longName + ": value\r\n\r\n",
      "GET / HTTP/1.1\r\nV: " + std::string(200, 'v') + "  \r\n\r\n",
      "GET / HTTP/1.1\r\nNo: blank line\r\nSecond: x",
      "GET / HTTP/1.1\r\n\r\r\n\n\r\n\r\n",
  };
  for (const std::string& head : heads) {
    std::vector<Visit> fast, reference;
    HTTPCommon::WalkHeaderLines(
        head.c_str(),
        [](const char* line, const char* name, const char* value, void* context) {
          // The callback captures nothing; the vector reaches it through the context pointer
          // passed as the last argument.
          static_cast<std::vector<Visit>*>(context)->push_back({line, name, value});
        },
        &fast);
    RefWalk(head.c_str(), &reference);
    EXPECT_TRUE(fast == reference) << head;
  }
}

TEST(DecodeFastPathsTest, HeaderNamesAndHeadEnds) {
  const char* const table[] = {
      "From", "To", "Call-ID", "Contact", "CSeq", "Max-Forwards", "Date", "X-Client-Address",
      "X-Transaction-ID", "Via", "Server", "Set-Cookie", "Cookie", "Host", "Accept", "User-Agent",
      "Accept-Encoding", "Accept-Language", "Allow", "Conference", "Connection", "Content-Base",
      "Content-Encoding", "Content-Language", "Range", "RTP-Info", "Session", "Timestamp",
      "Transport", "WWW-Authenticate", "Scale", "Speed", "Unsupported", "Last-Modified", "Vary",
      "Expires", "Bandwidth", "Blocksize", "Cache-Control", "x-Accept-Retransmit",
      "x-Accept-Dynamic-Rate", "x-Dynamic-Rate", "Public", "Token", "Content-Length",
      "Content-Type"};
  for (const char* name : table) {
    std::string lower, upper;
    for (const char* c = name; *c; ++c) {
      lower += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
      upper += static_cast<char>(*c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c);
    }
    EXPECT_TRUE(HTTPCommon::IsTableHeader(name)) << name;
    EXPECT_TRUE(HTTPCommon::IsTableHeader(lower.c_str())) << lower;
    EXPECT_TRUE(HTTPCommon::IsTableHeader(upper.c_str())) << upper;
    // Guards against matching by prefix. For this to hold, no name in the table may equal another
    // one plus "s" or another one without its last character.
    std::string shorter(name, std::strlen(name) - 1), longer = std::string(name) + "s";
    EXPECT_FALSE(HTTPCommon::IsTableHeader(shorter.c_str())) << shorter;
    EXPECT_FALSE(HTTPCommon::IsTableHeader(longer.c_str())) << longer;
  }
  EXPECT_FALSE(HTTPCommon::IsTableHeader(""));
  EXPECT_FALSE(HTTPCommon::IsTableHeader("KGM_Asynch"));
  EXPECT_FALSE(HTTPCommon::IsTableHeader("x-accept-dynamic-rateX"));

  // The head end on binary text: first "\r\n\r\n", not at position 0.
  const std::string texts[] = {std::string("a\0\r\n\r\nb", 7), std::string("\r\n\r\n\r\n\r\n"),
                               std::string("\r\r\n\r\r\n\r\n"), std::string("ab\r\n\r"),
                               std::string("\0\0\0\r\n\r\n", 7), std::string("x\r\n\r\n")};
  for (const std::string& t : texts) {
    // Tries each prefix of the text, so the separator is also seen cut in the middle. "x\r\n\r\n"
    // gives -1 up to length 4 and 5 at length 5.
    for (int length = 0; length <= static_cast<int>(t.size()); ++length) {
      int expected = -1;
      for (int i = 0; i + 4 <= length; ++i) {
        if (t.compare(static_cast<size_t>(i), 4, "\r\n\r\n") == 0) {
          // A blank line at position 0 ends the search with -1, even if another one follows, as in
          // the text made of four CRLFs.
          expected = i == 0 ? -1 : i + 4;
          break;
        }
      }
      EXPECT_EQ(expected, FindHeadLength(t.data(), length)) << length;
    }
  }
}

TEST(DecodeFastPathsTest, OperationLookupsAsTheLinearScan) {
  const OperationEntry* rows = OperationTableEntries();
  // Starts at row 1, so row 0 cannot be found by name or by id. The lookups must return the
  // address of the very row the scan finds, not just one with equal contents.
  auto scanByName = [&](const char* name) -> const OperationEntry* {
    for (int i = 1; i < OperationTableSize(); ++i) {
      if (std::strcmp(rows[i].name, name) == 0) return &rows[i];
    }
    return nullptr;
  };
  auto scanById = [&](uint32_t id) -> const OperationEntry* {
    for (int i = 1; i < OperationTableSize(); ++i) {
      if (static_cast<uint32_t>(rows[i].id) == id) return &rows[i];
    }
    return nullptr;
  };
  std::vector<std::string> names = {"", "invalidOperation", "f", "funNotifyPtsPictureInfo ",
                                    "FunNotifyPtsPictureInfo", std::string(40, 'a'),
                                    "CU_QueryInterrogationPersonInfoX"};
  // Takes each seventh row and tries its name one character short, one too long, and exact. A
  // shortened name might belong to another row, so the expected result comes from the scan and is
  // not assumed to be null.
  for (int i = 1; i < OperationTableSize(); i += 7) {
    std::string n = rows[i].name;
    names.push_back(n.substr(0, n.size() - 1));
    names.push_back(n + "x");
    names.push_back(n);
  }
  for (const std::string& n : names) EXPECT_EQ(scanByName(n.c_str()), FindOperationByName(n.c_str())) << n;
  // Checked apart from the list, since the scan would pass the null pointer to strcmp.
  EXPECT_EQ(nullptr, FindOperationByName(nullptr));
  for (uint32_t id = 0; id < 2400; ++id) EXPECT_EQ(scanById(id), FindOperationById(id)) << id;
  // Ids far outside the small range, two of them beyond the signed 32-bit range; the scan compares
  // ids as unsigned.
  for (uint32_t id : {0xFFFFFFFFu, 0x80000000u, 100000u}) EXPECT_EQ(scanById(id), FindOperationById(id));
}

}  // namespace

namespace {

// StoreFieldText takes a value as a span; it must store what StoreValueAt
// stores from the terminated copy, for every kind and flag the numbers use.
TEST(DecodeFastPathsTest, NumberSpansStoreAsTheTerminatedText) {
  const char* const texts[] = {"0", "7", "123456789", "999999999", "1000000000", "0001", "",
                               "-1", " 5", "5 ", "12a", "+3", "4294967296", "1766839212000",
                               "999999999999999999", "1000000000000000000", "x", "256", "65536"};
  struct Kind {
    FieldKind kind;
    uint32_t flags;
  } const kinds[] = {{FieldKind::U8, 0},  {FieldKind::U16, 0}, {FieldKind::U32, 0},
                     {FieldKind::I32, 0}, {FieldKind::I32, kFieldI32AsU32},
                     {FieldKind::I32, kFieldI32AsI64}, {FieldKind::U64, 0},
                     {FieldKind::I64, 0}, {FieldKind::U64, kFieldLow32},
                     {FieldKind::I64, kFieldLow32}, {FieldKind::I64, kFieldLow32 | kFieldSigned},
                     {FieldKind::I8, 0},  {FieldKind::I16, 0}, {FieldKind::Bool, 0}};
  for (const char* text : texts) {
    for (const Kind& k : kinds) {
      // Both words start with the same pattern and are compared in full, so a store that writes
      // wider than its kind shows up in the upper bytes.
      uint64_t fromSpan = 0x5A5A5A5A5A5A5A5Aull;
      uint64_t fromText = fromSpan;
      const CodecField field{"k", k.kind, 0, k.flags, nullptr};
      // The span is followed by a digit that is not part of it.
      const std::string padded = std::string(text) + "9";
      // Only the text's own length is passed: for "7" the buffer holds "79", and a read beyond the
      // span would store 79.
      StoreFieldTextAt(&fromSpan, field, padded.data(), std::strlen(text));
      StoreValueAt(&fromText, k.kind, 0, k.flags, text);
      EXPECT_EQ(fromText, fromSpan) << text << " kind " << static_cast<int>(k.kind);
    }
  }
}

// A char[N] ends as strncpy into N - 1 characters leaves it whenever it was
// NUL behind its text: a shorter value over a longer one, a value cut to
// fit, an array that was never terminated.
TEST(DecodeFastPathsTest, TextSpansLeaveTheBytesOfAFullFill) {
  struct Case {
    std::string before;  // the array's bytes before (NUL-padded to 16)
    bool terminated;     // false: 16 non-NUL bytes
    std::string value;
  } const cases[] = {
      {"", true, "abc"},           {"abcdefghij", true, "xy"},
      {"abc", true, "abcdefghijk"}, {"", true, "0123456789abcdefXYZ"},
      {"", false, "ab"},           {"abcdefghijklmno", true, ""},
  };
  for (const Case& c : cases) {
    char expected[16];
    char got[16];
    if (c.terminated) {
      std::memset(expected, 0, sizeof expected);
      std::memcpy(expected, c.before.data(), c.before.size());
    } else {
      std::memset(expected, 'z', sizeof expected);
    }
    // Copied before strncpy runs, so both arrays start from the same bytes.
    std::memcpy(got, expected, sizeof got);
    // strncpy fills the rest of the 15 bytes with NULs, so "xy" over "abcdefghij" leaves no old
    // letters behind. The 19-character value keeps "0123456789abcde", and the last byte becomes
    // the NUL.
    std::strncpy(expected, c.value.c_str(), sizeof expected - 1);
    expected[sizeof expected - 1] = '\0';
    const CodecField field{"k", FieldKind::Text, sizeof got, 0, nullptr};
    const std::string padded = c.value + "&more";
    StoreFieldTextAt(got, field, padded.data(), c.value.size());
    EXPECT_EQ(0, std::memcmp(expected, got, sizeof got)) << c.before << " <- " << c.value;
  }
}

// The factory's memo of a KGM_Asynch line serves only the same line, and
// serves it as reading the line would.
TEST(DecodeFastPathsTest, AsynchMemoServesOnlyItsOwnLine) {
  const char* line = "KGM_Asynch:operation=cuLogin&session=5&sequence=6&unit=PCS&id=7";
  AsynchValues read;
  // Parsed before a memo exists, so these values come from reading the line itself.
  ASSERT_EQ(0, ParseAsynchLine(line, &read));
  AsynchValues start;
  // Values that the partial line does not mention. Parsing fills only what a line carries, so 99
  // and 3 must survive beside the new id 8.
  start.operation = 99;
  start.hasOperation = true;
  start.session = 3;
  start.hasSession = true;
  const char* partial = "KGM_Asynch:id=8";
  AsynchValues plainPartial = start;
  ASSERT_EQ(0, ParseAsynchLine(partial, &plainPartial));
  {
    const std::string copy = line;  // equal text elsewhere in memory
    // The inner block limits the memo's life, so the parse after the block runs without it.
    const AsynchLineMemo memo(line, read);
    AsynchValues viaMemo = start;
    EXPECT_EQ(0, ParseAsynchLine(copy.c_str(), &viaMemo));
    EXPECT_EQ(read.operation, viaMemo.operation);
    EXPECT_EQ(5u, viaMemo.session);
    EXPECT_EQ(6u, viaMemo.sequence);
    EXPECT_EQ(read.unit, viaMemo.unit);
    EXPECT_EQ(7u, viaMemo.id);
    // A different line while the memo is alive: it must get its own id 8 and none of the memo's
    // values, so session stays 3 and not 5.
    AsynchValues other = start;
    EXPECT_EQ(0, ParseAsynchLine(partial, &other));
    EXPECT_EQ(99u, other.operation);
    EXPECT_EQ(3u, other.session);
    EXPECT_EQ(8u, other.id);
    EXPECT_TRUE(other.hasId);
    EXPECT_FALSE(other.hasSequence);
    AsynchValues none;
    EXPECT_EQ(-1, ParseAsynchLine("X-Other: 1", &none));
  }
  // Repeats the partial line once the memo is gone and expects the result it gave before the memo
  // was made.
  AsynchValues after = start;
  ASSERT_EQ(0, ParseAsynchLine(partial, &after));
  EXPECT_EQ(plainPartial.id, after.id);
  EXPECT_EQ(plainPartial.operation, after.operation);
}

}  // namespace

namespace {

// Content-Type texts map to their codes only when equal in full; anything
// else keeps its text with no code.
TEST(DecodeFastPathsTest, ContentTypeCodesOnlyForTheExactTexts) {
  for (int code = 1; code <= 7; ++code) {
    const std::string type = ContentTypeText(code);
    for (const std::string& value : {type, type.substr(0, type.size() - 1), type + "x", " " + type,
                                     std::string("Z") + type.substr(1)}) {
      HTTPResponse http;
      const std::string text = "HTTP/1.1 200 OK\r\nContent-Type: " + value + "\r\n\r\n";
      ASSERT_GT(http.Decode(text.data(), static_cast<uint32_t>(text.size())), 0) << value;
      // The variant with an extra leading blank still counts as the exact text, because blanks in
      // front of a header value are not part of it. The shortened, extended and first-letter
      // variants must report CONTENT_TYPE_UNSET and still keep their text.
      const std::string trimmed = value[0] == ' ' ? value.substr(1) : value;
      EXPECT_EQ(trimmed == type ? code : CONTENT_TYPE_UNSET, http.contentType) << value;
      EXPECT_EQ(trimmed, http.contentTypeText) << value;
    }
  }
}

}  // namespace
