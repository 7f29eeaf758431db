#include "messages/management/SharingMessages.h"

#include "messaging/SharedCodecs.h"

int ShareOrderRequest::Encode() { return EncodeXmlBody(*this); }
int ShareOrderRequest::Decode(const char* text, uint32_t length) {
  return DecodeCheckLength(*this, text, length);
}

int ShareOrderResponse::Encode() { return EncodeXmlUselessResponse(*this); }
int ShareOrderResponse::Decode(const char* text, uint32_t length) {
  return DecodeXmlEmptyResponse(*this, text, length);
}

using VideoShare = KGMCU_VideoShareRequest;
const CodecField KGMCU_VideoShareRequest::kFields[] = {
    Field<&VideoShare::_operateCode>("_operateCode"),
    Field<&VideoShare::_fromCameraID>("_fromCameraID"),
    Field<&VideoShare::_toCameraID>("_toCameraID"),
    Field<&VideoShare::_rtspUrl>("_rtspUrl"),
    Field<&VideoShare::_shareCameraID>("_shareCameraID"),
};
const UrlFormSpec KGMCU_VideoShareRequest::kSpec = MakeUrlFormSpec(VideoShare::kFields);

using VideoShareAnswer = KGMCU_VideoShareResponse;
const CodecField KGMCU_VideoShareResponse::kFields[] = {
    Field<&VideoShareAnswer::_fromCameraID>("_fromCameraID"),
    Field<&VideoShareAnswer::_toCameraID>("_toCameraID"),
};
const UrlFormSpec KGMCU_VideoShareResponse::kSpec =
    MakeUrlFormSpec(VideoShareAnswer::kFields, FormUrl::None);

using Rtsp = KGMShareRtspUrlRequest;
const CodecField KGMShareRtspUrlRequest::kFields[] = {
    Field<&Rtsp::_operateCode>("_operateCode"),
    Field<&Rtsp::_fromCameraID>("_fromCameraID"),
    Field<&Rtsp::_toCameraID>("_toCameraID"),
    Field<&Rtsp::_rtspUrl>("_rtspUrl"),
    Field<&Rtsp::_shareCameraID>("_shareCameraID"),
    Field<&Rtsp::_token>("_token", kFieldUnsignedPair),
    Field<&Rtsp::_grade>("_grade"),
    Field<&Rtsp::_sessionId>("_sessionId", kFieldUnsignedPair),
};
const UrlFormSpec KGMShareRtspUrlRequest::kSpec = MakeUrlFormSpec(Rtsp::kFields);

using RtspAnswer = KGMShareRtspUrlResponse;
const CodecField KGMShareRtspUrlResponse::kFields[] = {
    Field<&RtspAnswer::_fromCameraID>("_fromCameraID"),
    Field<&RtspAnswer::_toCameraID>("_toCameraID"),
    Field<&RtspAnswer::_sessionId>("_sessionId", kFieldUnsignedPair),
    Field<&RtspAnswer::_operateCode>("_operateCode"),
};
const UrlFormSpec KGMShareRtspUrlResponse::kSpec =
    MakeUrlFormSpec(RtspAnswer::kFields, FormUrl::None);
