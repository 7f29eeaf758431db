#include "messages/traffic/MenuRightExMessages.h"

#include "messages/traffic/TrafficFrameShapes.h"
#include "messaging/DecodeGuard.h"
#include "messaging/XmlHelper.h"

int KGMCUGetMenuRightExResponse::Encode() {
  if (!suppressList.empty()) return HTTPCommon::Encode();
  XmlHelper document;
  for (const std::string& type : types) document.SetString("type", type.c_str());
  return EncodeXmlHelperAnswer(*this, document);
}

int KGMCUGetMenuRightExResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUGetMenuRightExResponse", [&] {
    const int r = DecodeCheckLengthStrict(*this, text, length);
    if (r < 0) return r;
    types.clear();
    XmlHelper document;
    if (document.Parse(body) == 0) document.GetStringList("type", types);
    return r;
  });
}
