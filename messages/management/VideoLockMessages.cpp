#include "messages/management/VideoLockMessages.h"

#include <vector>

#include "messaging/DecodeGuard.h"
#include "messaging/DocumentBody.h"
#include "messaging/FormCodec.h"
#include "messaging/XmlHelper.h"

using Lock = KGMCU_VideoLockRequest;
const CodecField Lock::kFields[] = {
    Field<&Lock::cameraId>("cameraId"),
    Field<&Lock::opratorType>("opratorType", kFieldSigned),
};
const FormSpec Lock::kSpec = MakeUrlHelperFormSpec(Lock::kFields);

using LockNotice = KGMVideoLockNotifyRequest;
const CodecField LockNotice::kFields[] = {
    Field<&LockNotice::cameraId>("cameraId"),
    Field<&LockNotice::opratorType>("opratorType", kFieldSigned),
    Field<&LockNotice::strMsg>("strMsg"),
};
const FormSpec LockNotice::kSpec = MakeUrlHelperFormSpec(LockNotice::kFields);

namespace {
// Longest key kept from a received "flag" text.
constexpr size_t kFlagKeyLimit = 255;
}  // namespace

int KGMAllDeviceStatusRequest::Encode() {
  if (!UrlPartIsSafe("host", host)) return -1;
  XmlHelper helper;
  for (const auto& entry : flags) {
    const std::string text = entry.first + (entry.second ? "=true" : "=false");
    helper.SetString("flag", text.c_str());
  }
  if (PlaceDocument(*this, helper.SaveText(), CONTENT_TYPE_OCTET_STREAM) < 0) return -1;
  BuildOperationUrl(*this);
  return HTTPCommon::Encode();
}

int KGMAllDeviceStatusRequest::Decode(const char* text, uint32_t length) {
  const int r = DecodeRequireBody(*this, text, length);
  if (r < 0) return r;
  return GuardedDecode("AllDeviceStatus", [&] {
    XmlHelper helper;
    if (helper.Parse(body) != 0) return r;
    std::vector<std::string> texts;
    helper.GetStringList("flag", texts);
    for (const std::string& item : texts) {
      const size_t equals = item.find('=');
      std::string key = equals == std::string::npos ? item : item.substr(0, equals);
      const std::string value = equals == std::string::npos ? item : item.substr(equals + 1);
      if (key.size() > kFlagKeyLimit) key.resize(kFlagKeyLimit);
      flags.emplace(std::move(key), value == "true");  // an earlier entry keeps its value
    }
    return r;
  });
}
