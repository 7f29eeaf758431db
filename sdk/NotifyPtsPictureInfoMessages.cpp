#include "sdk/NotifyPtsPictureInfoMessages.h"

#include <new>

#include "messaging/SharedCodecs.h"

using P = KGMNotifyPtsPictureInfoRequest;

const CodecField KGMNotifyPtsPictureInfoRequest::kFields[] = {
    Field<&P::devid>("devid"),
    Field<&P::devChnId>("devChnId"),
    Field<&P::chnId>("chnId"),
    Field<&P::devName>("devName"),
    Field<&P::devChnName>("devChnName"),
    Field<&P::carNum>("carNum"),
    Field<&P::carNumType>("carNumType"),
    Field<&P::carNumColor>("carNumColor"),
    Field<&P::carSpeed>("carSpeed"),
    Field<&P::carType>("carType"),
    Field<&P::carColor>("carColor"),
    Field<&P::carLen>("carLen"),
    Field<&P::carDirect>("carDirect"),
    Field<&P::wayId>("wayId"),
    Field<&P::captureTime>("captureTime"),
    Field<&P::picGroupStoreID>("picGroupStoreID"),
    Field<&P::isNeedStore>("isNeedStore"),
    Field<&P::isStored>("isStored"),
    Field<&P::captureOrg>("captureOrg"),
    Field<&P::optOrg>("optOrg"),
    Field<&P::opteUser>("opteUser"),
    Field<&P::optNote>("optNote"),
    Field<&P::img0Path>("img0Path"),
    Field<&P::img1Path>("img1Path"),
    Field<&P::img2Path>("img2Path"),
    Field<&P::img3Path>("img3Path"),
    Field<&P::img4Path>("img4Path"),
    Field<&P::img5Path>("img5Path"),
    Field<&P::imgPlatePath>("imgPlatePath"),
    Field<&P::carLog>("carLog"),
    Field<&P::iLeft>("iLeft"),
    Field<&P::iTop>("iTop"),
    Field<&P::iRight>("iRight"),
    Field<&P::iBottom>("iBottom", kFieldLast),
};
KGMNotifyPtsPictureInfoRequest::KGMNotifyPtsPictureInfoRequest() {
  devid[0] = '\0';
  chnId[0] = '\0';
  devName[0] = '\0';
  devChnName[0] = '\0';
  carNum[0] = '\0';
  captureOrg[0] = '\0';
  optOrg[0] = '\0';
  opteUser[0] = '\0';
  optNote[0] = '\0';
  img0Path[0] = '\0';
  img1Path[0] = '\0';
  img2Path[0] = '\0';
  img3Path[0] = '\0';
  img4Path[0] = '\0';
  img5Path[0] = '\0';
  imgPlatePath[0] = '\0';
}

const FormSpec KGMNotifyPtsPictureInfoRequest::kSpec = MakeFormSpec(P::kFields, 1152, 1024, true);

int KGMNotifyPtsPictureInfoResponse::Encode() { return EncodeXmlResultResponse(*this, result); }

int KGMNotifyPtsPictureInfoResponse::Decode(const char* text, uint32_t length) {
  return DecodeXmlResultResponse(*this, text, length, result);
}

KGMMessage* CreateNotifyPtsPictureInfoRequest() {
  auto* m = new (std::nothrow) KGMNotifyPtsPictureInfoRequest;
  if (m != nullptr) {
    m->operation = kOperationNotifyPtsPictureInfo;
    m->method = METHOD_POST;
  }
  return m;
}

KGMMessage* CreateNotifyPtsPictureInfoResponse() {
  auto* m = new (std::nothrow) KGMNotifyPtsPictureInfoResponse;
  if (m != nullptr) m->operation = kOperationNotifyPtsPictureInfo;
  return m;
}
