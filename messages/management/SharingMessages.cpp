#include "messages/management/SharingMessages.h"

#include "messaging/SharedCodecs.h"

using VideoShare = KGMCU_VideoShareRequest;
const CodecField KGMCU_VideoShareRequest::kFields[] = {
    Field<&VideoShare::_operateCode>("_operateCode"),
    Field<&VideoShare::_fromCameraID>("_fromCameraID"),
    Field<&VideoShare::_toCameraID>("_toCameraID"),
    Field<&VideoShare::_rtspUrl>("_rtspUrl"),
    Field<&VideoShare::_shareCameraID>("_shareCameraID"),
};
const FormSpec KGMCU_VideoShareRequest::kSpec = MakeUrlHelperFormSpec(VideoShare::kFields);

using VideoShareAnswer = KGMCU_VideoShareResponse;
const CodecField KGMCU_VideoShareResponse::kFields[] = {
    Field<&VideoShareAnswer::_fromCameraID>("_fromCameraID"),
    Field<&VideoShareAnswer::_toCameraID>("_toCameraID"),
};
const FormSpec KGMCU_VideoShareResponse::kSpec =
    MakeUrlHelperFormSpec(VideoShareAnswer::kFields);

using Rtsp = KGMShareRtspUrlRequest;
const CodecField KGMShareRtspUrlRequest::kFields[] = {
    Field<&Rtsp::_operateCode>("_operateCode"),
    Field<&Rtsp::_fromCameraID>("_fromCameraID"),
    Field<&Rtsp::_toCameraID>("_toCameraID"),
    Field<&Rtsp::_rtspUrl>("_rtspUrl"),
    Field<&Rtsp::_shareCameraID>("_shareCameraID"),
    Field<&Rtsp::_token>("_token"),
    Field<&Rtsp::_grade>("_grade"),
    Field<&Rtsp::_sessionId>("_sessionId"),
};
const FormSpec KGMShareRtspUrlRequest::kSpec = MakeUrlHelperFormSpec(Rtsp::kFields);

using RtspAnswer = KGMShareRtspUrlResponse;
const CodecField KGMShareRtspUrlResponse::kFields[] = {
    Field<&RtspAnswer::_fromCameraID>("_fromCameraID"),
    Field<&RtspAnswer::_toCameraID>("_toCameraID"),
    Field<&RtspAnswer::_sessionId>("_sessionId"),
    Field<&RtspAnswer::_operateCode>("_operateCode"),
};
const FormSpec KGMShareRtspUrlResponse::kSpec =
    MakeUrlHelperFormSpec(RtspAnswer::kFields);
