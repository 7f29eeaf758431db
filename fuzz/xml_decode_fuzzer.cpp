// Fuzzes XML bodies: a fuzzed body behind a well-formed response head of a
// chosen operation (the service core's XML answers first, any operation
// of the table with a selector byte of 0x80 or more), decoded by the class
// the factory picks and encoded back; the same text read by the body
// helpers (XmlHelper, KeyValueXml, CXmlDoc).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "FuzzCommon.h"
#include "messaging/CXmlDoc.h"
#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"
#include "messaging/KeyValueXml.h"
#include "messaging/XmlHelper.h"

namespace {

const char* const kCore[] = {"register", "funLoginPts", "easHeartbeat", "heartbeat",
                             "funNotifyPtsPictureInfo", "cuDpAlarm", "funNotifyPtsList"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16 * 1024) return 0;
  const char* operation = fuzz::PickOperation(data, size, kCore, std::size(kCore));
  std::string body(reinterpret_cast<const char*>(data), size);
  fuzz::ParseAndReencode(fuzz::WireText(false, operation, body, "text/xml"));

  XmlHelper helper;
  if (helper.Parse(body.c_str()) == 0) {
    char out[64];
    helper.GetString("result", out, sizeof out);
    if (memchr(out, 0, sizeof out) == nullptr) abort();
    (void)helper.GetInt("expires");
    (void)helper.GetBool("time");
    std::vector<uint32_t> ids;
    helper.GetIntList("id", ids);
    char saved[512];
    helper.Save(saved, sizeof saved);
  }
  KeyValueXml kv;
  kv.Parse(body.c_str());
  std::unique_ptr<char[]> built(new char[KeyValueXml::kBuildCapacity]);
  int length = 0;
  int kept = kv.Build(built.get(), &length);
  if (kept < 0 || kept >= KeyValueXml::kBuildCapacity || kept != length) abort();

  CXmlDoc doc;
  try {
    doc.loadString(body);
    doc.findChild("body");
    (void)doc.getString("result");
    (void)doc.getUInt("expires");
    (void)doc.getAttrValue("id");
    while (doc.findNext("body")) {
    }
    std::string out;
    doc.saveString(out, 256, 4096);
  } catch (...) {
    // Misuse and parse failures are reported by throwing: expected here.
  }
  return 0;
}
