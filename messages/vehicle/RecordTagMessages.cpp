#include "messages/vehicle/RecordTagMessages.h"
#include "messaging/DecodeGuard.h"

#include <tinyxml.h>

using A = KGMCUQueryRecordByAlarmInfoRequest;
const CodecField A::kFields[] = {
    Field<&A::AlarmID>("AlarmID"),
    Field<&A::DeviceID>("DeviceID", kFieldLast),
};
const FormSpec A::kSpec = MakeFormSpec(A::kFields, 256, 1024, false);

using Q = KGMCUQueryRecordTagRequest;
const CodecField Q::kFields[] = {
    Field<&Q::cameraid>("cameraid"),
    Field<&Q::begintime>("begintime"),
    Field<&Q::endtime>("endtime"),
    Field<&Q::source>("source", kFieldCollected),
    Field<&Q::owner>("owner"),
    Field<&Q::subject>("subject", kFieldLast),
};
const FormSpec Q::kSpec = MakeFormSpec(Q::kFields, 192, 256, false);

using O = KGMCUOperateRecordTagRequest;
const CodecField O::kFields[] = {
    Field<&O::operationType>("operationType", kFieldCollected),
    Field<&O::id>("id"),
    Field<&O::cameraid>("cameraid"),
    Field<&O::source>("source", kFieldCollected),
    Field<&O::time>("time"),
    Field<&O::endtime>("endtime"),
    Field<&O::subject>("subject"),
    Field<&O::content>("content"),
    Field<&O::owner>("owner"),
    Field<&O::ownerTime>("ownerTime"),
    Field<&O::url>("url", kFieldLast),
};
const FormSpec O::kSpec = MakeFormSpec(O::kFields, 2176, 2048, false);

using R = KGMCUOperateRecordTagResponse;
const CodecField R::kFields[] = {
    Field<&R::id>("id", kFieldRequired),
    Field<&R::operationType>("operationType", kFieldRequired),
    Field<&R::result>("result", kFieldRequired),
};
const XmlSpec R::kSpec = MakeXmlSpec(R::kFields);

int KGMCUOperateRecordTagResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUOperateRecordTagResponse", [&]() -> int {
    TiXmlDocument document;
    TiXmlElement* root = nullptr;
    const int r = XmlDecodeBody(*this, text, length, XmlComplete::Strict, &document, &root);
    if (r < 0) return r;
    const TiXmlElement* idElement = root->FirstChildElement("id");
    const TiXmlElement* typeElement = root->FirstChildElement("operationType");
    const TiXmlElement* resultElement = root->FirstChildElement("result");
    // id and result are stored as they are read; operationType only once the
    // answer is complete, and an empty one means 0.
    if (idElement == nullptr) return -1;
    if (idElement->GetText() != nullptr) StoreFieldValue(*this, kFields[0], idElement->GetText());
    if (typeElement == nullptr) return -1;
    if (resultElement == nullptr) return -1;
    if (resultElement->GetText() != nullptr) {
      StoreFieldValue(*this, kFields[2], resultElement->GetText());
    }
    const char* type = typeElement->GetText();
    StoreFieldValue(*this, kFields[1], type != nullptr ? type : "0");
    return r;
  });
}
