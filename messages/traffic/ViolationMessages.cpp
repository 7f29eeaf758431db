#include "messages/traffic/ViolationMessages.h"

#include "messaging/SharedCodecs.h"

using TV = TrafficViolationRecord;
using W = KGMWriteTrafficViolationRequest;
using WR = KGMWriteTrafficViolationResponse;
using Q = KGMQueryTrafficViolationRequest;
using QR = KGMQueryTrafficViolationResponse;

#define EAS_W(member, key) FieldIn<&W::record, &TV::member>(key)
#define EAS_QR(member) FieldIn<&QR::record, &TV::member>(#member, kFieldRequired)

// Texts first, then the numbers; "dataType" closes the body without "&".
const CodecField W::kFields[] = {
    EAS_W(DeviceID, "id"),
    EAS_W(channelid, "channelid"),
    EAS_W(devName, "devName"),
    EAS_W(chnlname, "chnlname"),
    EAS_W(carNum, "carNum"),
    EAS_W(captureDate, "captureDate"),
    EAS_W(optNote, "optNote"),
    EAS_W(picName1, "picName1"),
    EAS_W(picName2, "picName2"),
    EAS_W(picName3, "picName3"),
    EAS_W(picName4, "picName4"),
    EAS_W(picName5, "picName5"),
    EAS_W(picName6, "picName6"),
    EAS_W(channelno, "channelno"),
    EAS_W(type, "type"),
    EAS_W(carNumType, "carNumType"),
    EAS_W(carNumColor, "carNumColor"),
    EAS_W(carColor, "carColor"),
    EAS_W(carType, "carType"),
    EAS_W(logo, "logo"),
    EAS_W(wayNo, "wayNo"),
    EAS_W(carSpeed, "carSpeed"),
    EAS_W(carLen, "carLen"),
    EAS_W(carDirect, "carDirect"),
    EAS_W(maxSpeed, "maxSpeed"),
    EAS_W(minSpeed, "minSpeed"),
    EAS_W(serianum, "serianum"),
    EAS_W(url, "url"),
    EAS_W(url2, "url2"),
    EAS_W(url3, "url3"),
    EAS_W(url4, "url4"),
    FieldIn<&W::record, &TV::dataType>("dataType", kFieldLast),
};
const FormSpec W::kSpec = MakeFormSpec(W::kFields, 640, 512, false);

const CodecField WR::kFields[] = {
    Field<&WR::id>("id", kFieldRequired),
    Field<&WR::picName1>("picName1", kFieldRequired),
    Field<&WR::picName2>("picName2", kFieldRequired),
    Field<&WR::picName3>("picName3", kFieldRequired),
    Field<&WR::picName4>("picName4", kFieldRequired),
    Field<&WR::picName5>("picName5", kFieldRequired),
    Field<&WR::picName6>("picName6", kFieldRequired),
    Field<&WR::picNum>("picNum", kFieldRequired),
};
const XmlSpec WR::kSpec = MakeXmlSpec(WR::kFields);

// "id=<id>&": the pair keeps its closing "&".
const CodecField Q::kFields[] = {
    Field<&Q::id>("id"),
};
const FormSpec Q::kSpec = MakeFormSpec(Q::kFields, 192, 128, false);

int Q::Decode(const char* text, uint32_t length) {
  return DecodeIdTextField(*this, text, length, id);
}

const CodecField QR::kFields[] = {
    Field<&QR::id>("id", kFieldRequired),
    EAS_QR(DeviceID),
    EAS_QR(channelid),
    EAS_QR(devName),
    EAS_QR(chnlname),
    EAS_QR(carNum),
    EAS_QR(captureDate),
    EAS_QR(optNote),
    EAS_QR(picName1),
    EAS_QR(picName2),
    EAS_QR(picName3),
    EAS_QR(picName4),
    EAS_QR(picName5),
    EAS_QR(picName6),
    EAS_QR(channelno),
    EAS_QR(type),
    EAS_QR(carNumType),
    EAS_QR(carNumColor),
    EAS_QR(carColor),
    EAS_QR(carType),
    EAS_QR(logo),
    EAS_QR(wayNo),
    EAS_QR(carSpeed),
    EAS_QR(carLen),
    EAS_QR(carDirect),
    EAS_QR(maxSpeed),
    EAS_QR(minSpeed),
    EAS_QR(serianum),
    EAS_QR(url),
    EAS_QR(url2),
    EAS_QR(url3),
    EAS_QR(url4),
    EAS_QR(dataType),
};
const XmlSpec QR::kSpec = MakeXmlSpec(QR::kFields);

#undef EAS_W
#undef EAS_QR
