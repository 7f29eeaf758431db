#include "messages/server/RegistrationMessages.h"

#include "messaging/SharedCodecs.h"

namespace {
using Cam = KGMAddCameraRequest;
using CamA = KGMAddCameraResponse;
using Cli = KGMAddClientRequest;
using CliA = KGMAddClientResponse;
using Dvr = KGMAddDvrRequest;
}  // namespace

const CodecField KGMAddCameraRequest::kFields[] = {
    Field<&Cam::cameraid>("cameraid"),
    Field<&Cam::devip>("devip"),
    Field<&Cam::devport>("devport"),
    Field<&Cam::devtype>("devtype"),
    Field<&Cam::username>("username"),
    Field<&Cam::userpsw>("userpsw"),
    Field<&Cam::streamtype>("streamtype"),
    Field<&Cam::prot>("prot"),
    Field<&Cam::keyframe>("keyframe"),
    Field<&Cam::url>("url"),
    Field<&Cam::token>("token"),
    Field<&Cam::regid>("regid"),
    Field<&Cam::multicastIp>("multicastIp"),
    Field<&Cam::multicastPort>("multicastPort", kFieldLast),
};
const FormSpec KGMAddCameraRequest::kSpec = MakeFormSpec(Cam::kFields, 2048, 2112, false);

const CodecField KGMAddCameraResponse::kFields[] = {
    Field<&CamA::url>("url"),         Field<&CamA::registerAddr>("registerAddr"),
    Field<&CamA::md5>("md5"),         Field<&CamA::cameraSessionId>("cameraSessionId"),
    Field<&CamA::useless>("useless"),
};
const CodecField KGMAddCameraResponse::kDecodeFields[] = {
    Field<&CamA::url>("url", kFieldRequired),
    Field<&CamA::cameraSessionId>("cameraSessionId", kFieldRequired),
    Field<&CamA::useless>("useless"),
    Field<&CamA::md5>("md5"),
    Field<&CamA::registerAddr>("registerAddr"),
};
const XmlSpec KGMAddCameraResponse::kSpec = MakeXmlSpec(CamA::kFields);
const XmlSpec KGMAddCameraResponse::kDecodeSpec = MakeXmlSpec(CamA::kDecodeFields);

const CodecField KGMAddClientRequest::kFields[] = {
    Field<&Cli::clientport>("clientport"),
    Field<&Cli::clienttype>("clienttype"),
    Field<&Cli::prot>("prot"),
    Field<&Cli::token>("token"),
    Field<&Cli::cameraSessionId>("cameraSessionId"),
    Field<&Cli::clientname>("clientname"),
    Field<&Cli::clientip>("clientip"),
    Field<&Cli::clientid>("clientid"),
    Field<&Cli::_trackID>("_trackID"),
    Field<&Cli::useless>("useless", kFieldLast),
};
const FormSpec KGMAddClientRequest::kSpec = MakeFormSpec(Cli::kFields, 192, 320, false);

const CodecField KGMAddClientResponse::kFields[] = {
    Field<&CliA::clientSessionId>("clientSessionId", kFieldRequired),
    Field<&CliA::token>("token"),
};
const XmlSpec KGMAddClientResponse::kSpec = MakeXmlSpec(CliA::kFields);

const CodecField KGMAddDvrRequest::kFields[] = {
    Field<&Dvr::port>("port"),
    Field<&Dvr::streamtype>("streamtype"),
    Field<&Dvr::model>("model"),
    Field<&Dvr::ip>("ip"),
    Field<&Dvr::username>("username"),
    Field<&Dvr::userpsw>("userpsw"),
    Field<&Dvr::provider>("provider"),
    Field<&Dvr::id>("id"),
    Field<&Dvr::devtype>("devtype"),
    Field<&Dvr::proxyPort>("proxyPort"),
    Field<&Dvr::regid>("regid"),
    Field<&Dvr::deviceThrid>("deviceThrid"),
    Field<&Dvr::streammode>("streammode"),
    Field<&Dvr::channelnum>("channelnum"),
    Field<&Dvr::loginType>("loginType"),
    Field<&Dvr::useless>("useless"),
    Field<&Dvr::_combineStatus>("_combineStatus", kFieldLast),
};
const FormSpec KGMAddDvrRequest::kSpec = MakeFormSpec(Dvr::kFields, 256, 256, false);

int KGMAddDvrResponse::Encode() { return EncodeXmlSessionResponse(*this, session); }
int KGMAddDvrResponse::Decode(const char* text, uint32_t length) {
  return DecodeXmlSessionResponse(*this, text, length, session);
}

int KGMDeleteDvrRequest::Encode() { return EncodeNumericIdParam(*this, id); }
int KGMDeleteDvrRequest::Decode(const char* text, uint32_t length) {
  return DecodeNumericIdParam(*this, text, length, id);
}
