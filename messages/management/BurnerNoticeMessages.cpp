#include "messages/management/BurnerNoticeMessages.h"

using C = KGMCUNotifyBurnerDataCheckStatusRequest;
const CodecField C::kFields[] = {
    Field<&C::deviceId>("deviceId"),
    Field<&C::status>("status"),
    Field<&C::percent>("percent"),
    Field<&C::reserved>("reserved", kFieldLast),
};
const FormSpec C::kSpec = MakeFormSpec(C::kFields, 4224, 4224, false);

using L = KGMCUDownLoadLogoPicRequest;
const CodecField L::kFields[] = {
    Field<&L::m_lastUpdateTime>("m_lastUpdateTime", kFieldLast),
};
const FormSpec L::kSpec = [] {
  FormSpec spec = MakeFormSpec(L::kFields, 128, 128, true);
  spec.url = FormUrl::OperationQuery;
  return spec;
}();

using U = KGMCUNotifyUploadFileBurnedStatusRequest;
const CodecField U::kFields[] = {
    Field<&U::id>("id"),
    Field<&U::burnerId>("burnerId"),
    Field<&U::burnerName>("burnerName"),
    Field<&U::status>("status"),
    Field<&U::totalSize>("totalSize"),
    Field<&U::sendSize>("sendSize", kFieldLast),
};
const FormSpec U::kSpec = MakeFormSpec(U::kFields, 4224, 4224, false);

using B = KGMCUSetBurnerFullConfigRequest;
const CodecField B::kFields[] = {
    Field<&B::id>("id"),
    Field<&B::burnerId>("burnerId"),
    Field<&B::isEnable>("isEnable"),
    Field<&B::lowerLimit>("lowerLimit"),
    Field<&B::reserve>("reserve", kFieldLast),
};
const FormSpec B::kSpec = MakeFormSpec(B::kFields, 4224, 4224, false);
