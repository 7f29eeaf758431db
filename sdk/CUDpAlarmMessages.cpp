#include "sdk/CUDpAlarmMessages.h"

#include <new>

#include "messaging/SharedCodecs.h"

using R = KGMCUDpAlarmRequest;

// Wire order. Received image paths keep up to their full 1023 characters.
const CodecField KGMCUDpAlarmRequest::kFields[] = {
    EAS_CU_ALARM_HEAD_FIELDS,
    Field<&R::carNumColor>("carNumColor"),
    Field<&R::carColor>("carColor"),
    Field<&R::logo>("logo"),
    Field<&R::wayNo>("wayNo"),
    Field<&R::picGroupStoreID>("picGroupStoreID"),
    Field<&R::isNeedStore>("isNeedStore"),
    Field<&R::isStored>("isStored"),
    Field<&R::img0Path>("img0Path"),
    Field<&R::img1Path>("img1Path"),
    Field<&R::img2Path>("img2Path"),
    Field<&R::img3Path>("img3Path"),
    Field<&R::img4Path>("img4Path"),
    Field<&R::img5Path>("img5Path"),
    Field<&R::picPort>("picPort"),
    Field<&R::picPorty>("picPorty"),
    Field<&R::message>("message"),
    Field<&R::_szCameraId>("_szCameraId"),
    Field<&R::_szDeviceName>("_szDeviceName"),
    Field<&R::_szDeviceChnName>("_szDeviceChnName"),
    Field<&R::_szCarNum>("_szCarNum"),
    Field<&R::_nCarType>("_nCarType"),
    Field<&R::_nCarSpeed>("_nCarSpeed"),
    Field<&R::_nCarLen>("_nCarLen"),
    Field<&R::_nCardirect>("_nCardirect"),
    Field<&R::_nMaxSpeed>("_nMaxSpeed"),
    Field<&R::_nMinSpeed>("_nMinSpeed"),
    Field<&R::_nRtPlate0>("_nRtPlate0"),
    Field<&R::_nRtPlate1>("_nRtPlate1"),
    Field<&R::_nRtPlate2>("_nRtPlate2"),
    Field<&R::_nRtPlate3>("_nRtPlate3", kFieldLast),
};
const FormSpec KGMCUDpAlarmRequest::kSpec = MakeFormSpec(R::kFields, 4224, 4224, true);

int KGMCUDpAlarmResponse::Encode() { return EncodeXmlUselessResponse(*this); }
int KGMCUDpAlarmResponse::Decode(const char* text, uint32_t length) {
  return DecodeXmlEmptyResponse(*this, text, length);
}

KGMMessage* CreateCUDpAlarmRequest() {
  auto* m = new (std::nothrow) KGMCUDpAlarmRequest;
  if (m != nullptr) {
    m->operation = kOperationCUDpAlarm;
    m->method = METHOD_POST;
  }
  return m;
}

KGMMessage* CreateCUDpAlarmResponse() {
  auto* m = new (std::nothrow) KGMCUDpAlarmResponse;
  if (m != nullptr) m->operation = kOperationCUDpAlarm;
  return m;
}
