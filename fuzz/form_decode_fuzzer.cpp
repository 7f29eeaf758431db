// Fuzzes form bodies: a fuzzed body behind a well-formed request head of a
// chosen operation (the service core's form requests first, any operation
// of the table with a selector byte of 0x80 or more), decoded by the class
// the factory picks, encoded back; the same body walked by FormWalk and
// read by UrlHelper.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "FuzzCommon.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"
#include "messaging/UrlHelper.h"

namespace {

const char* const kCore[] = {"funNotifyPtsPictureInfo", "funLoginPts", "easHeartbeat",
                             "register", "cuDpAlarm", "heartbeat", "funNotifyPtsList"};

void CountToken(const char* key, const char* value, void* context) {
  if (key == nullptr || value == nullptr) abort();
  ++*static_cast<int*>(context);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16 * 1024) return 0;
  const char* operation = fuzz::PickOperation(data, size, kCore, std::size(kCore));
  std::string body(reinterpret_cast<const char*>(data), size);
  fuzz::ParseAndReencode(fuzz::WireText(true, operation, body, "application/octet-stream"));

  // The raw walker and the helper take terminated text.
  int tokens = 0;
  int tokenBuffer = size ? 2 + data[0] % 128 : 16;
  FormWalk(body.c_str(), tokenBuffer, &CountToken, &tokens);
  FormWalk(body.c_str(), 4224, &CountToken, &tokens);
  UrlHelper helper;
  helper.Parse(body.c_str());
  char out[256];
  helper.GetString("id", out, sizeof out);
  if (memchr(out, 0, sizeof out) == nullptr) abort();
  (void)helper.GetInt("type");
  (void)helper.GetUInt64("captureTime");
  return 0;
}
