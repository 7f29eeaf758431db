#include "messages/management/EncodePlanMessages.h"

#include <cstring>

#include "QZ_API/QZ_Text.h"
#include "messaging/CXmlDoc.h"
#include "messaging/DecodeGuard.h"
#include "messaging/DocumentBody.h"
#include "messaging/FormCodec.h"
#include "messaging/NumberText.h"

using Ask = KGMCUGetEncodePlanRequest;
const CodecField Ask::kFields[] = {
    Field<&Ask::_devId>("_devId"),
    Field<&Ask::_channel>("_channel"),
    Field<&Ask::_expectTime>("_expectTime"),
    Field<&Ask::_capacity>("_capacity", kFieldLast),
};
const FormSpec Ask::kSpec = MakeFormSpec(Ask::kFields, 4224, 4224, false);

using Set = KGMCUSetEncodePlanRequest;
const CodecField Set::kFields[] = {
    Field<&Set::_devId>("_devId"),
    Field<&Set::_channel>("_channel"),
    Field<&Set::_expectTime>("_expectTime"),
    Field<&Set::_encodeType>("_encodeType"),
    Field<&Set::_bitRate>("_bitRate", kFieldLast),
};
const FormSpec Set::kSpec = MakeFormSpec(Set::kFields, 4224, 4224, false);

int KGMCUGetEncodePlanResponse::Encode() {
  const int placed = PlaceXmlDocument(*this, CONTENT_TYPE_XML, [this](CXmlDoc& doc) {
    doc.open("1.0", "UTF-8", "");
    doc.newChild("EncodeInfo");
    doc.newChild("Encodes");
    doc.setAttrInt("count", static_cast<int32_t>(Encodes.size()));
    for (const std::string& type : Encodes) {
      doc.newChild("Encode");
      doc.setAttrValue("type", type.c_str());
      doc.popNode();
    }
    doc.popNode();
    doc.newChild("CommEncode");
    doc.setAttrValue("encode", CommEncode.c_str());
    doc.popNode();
    doc.newChild("BitRate");
    doc.setAttrInt("bit", BitRate);
    doc.popNode();
    doc.newChild("DevId");
    doc.setAttrValue("id", DevId);
    doc.popNode();
    doc.popNode();
  });
  if (placed < 0) return -1;
  return HTTPCommon::Encode();
}

int KGMCUGetEncodePlanResponse::Decode(const char* text, uint32_t length) {
  const int r = DecodeRequireBody(*this, text, length);
  if (r < 0) return r;
  return GuardedDecode("CU_GetEncodePlan answer", [&] {
    CXmlDoc doc;
    doc.loadString(body);
    doc.findChild("EncodeInfo");
    doc.findChild("Encodes");
    const std::string count = doc.getAttrValue("count");
    // Only a count that is positive as a signed number lets the items be
    // read; the items are then read however many there are.
    if (static_cast<int32_t>(ReadUnsigned32(count)) > 0) {
      doc.findChild("Encode");
      do {
        Encodes.push_back(doc.getAttrValue("type"));
      } while (doc.findNext("Encode"));
      doc.popNode();
    }
    doc.popNode();
    doc.findChild("CommEncode");
    CommEncode = doc.getAttrValue("encode");
    doc.popNode();
    doc.findChild("BitRate");
    // strtoul keeps the 32 bits, so a negative rate comes back as it went.
    BitRate = static_cast<int32_t>(ReadUnsigned32(doc.getAttrValue("bit")));
    doc.popNode();
    doc.findChild("DevId");
    const std::string id = doc.getAttrValue("id");
    SafeSnprintf(DevId, sizeof(DevId), "%s", id.c_str());
    return r;
  });
}
