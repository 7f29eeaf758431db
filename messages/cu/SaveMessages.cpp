#include "messages/cu/SaveMessages.h"

#include "messaging/SharedCodecs.h"

const CodecField KGMCUSaveAreaInfoResponse::kFields[] = {
    Field<&KGMCUSaveAreaInfoResponse::id>("id", kFieldRequired),
};
const XmlSpec KGMCUSaveAreaInfoResponse::kSpec =
    MakeXmlSpec(KGMCUSaveAreaInfoResponse::kFields, XmlComplete::Strict);

const CodecField KGMCUSaveConfigRequest::kFields[] = {
    Field<&KGMCUSaveConfigRequest::id>("id"),
    Field<&KGMCUSaveConfigRequest::config>("config", kFieldLast),
};
const FormSpec KGMCUSaveConfigRequest::kSpec =
    MakeFormSpec(KGMCUSaveConfigRequest::kFields, 1152, 1152, false);

using Cruise = KGMCUSaveCruiseRequest;
const CodecField KGMCUSaveCruiseRequest::kFields[] = {
    Field<&Cruise::clientid>("clientid"),
    Field<&Cruise::channelno>("channelno"),
    Field<&Cruise::devid>("devid"),
    Field<&Cruise::xml>("xml"),
    Field<&Cruise::cameraid>("cameraid", kFieldLast),
};
const FormSpec KGMCUSaveCruiseRequest::kSpec = MakeFormSpec(Cruise::kFields, 7296, 7296, false);

using Car = KGMCUSaveCarInfoRequest;
const CodecField KGMCUSaveCarInfoRequest::kFields[] = {
    Field<&Car::doorID>("doorID"),
    Field<&Car::doorName>("doorName"),
    Field<&Car::orgCode>("orgCode"),
    Field<&Car::orgName>("orgName"),
    Field<&Car::cardID>("cardID"),
    Field<&Car::swipeName>("swipeName"),
    Field<&Car::time>("time", kFieldLow32),
    Field<&Car::username>("username"),
    Field<&Car::open>("open"),
    Field<&Car::operation_>("operation", kFieldLow32),
    Field<&Car::url>("url"),
    Field<&Car::url2>("url2"),
    Field<&Car::url3>("url3"),
    Field<&Car::url4>("url4"),
    Field<&Car::type>("type"),
    Field<&Car::itcId>("itcId"),
    Field<&Car::carNum>("carNum"),
    Field<&Car::carColor>("carColor"),
    Field<&Car::state>("state"),
    Field<&Car::remark>("remark"),
    Field<&Car::authorizerName>("authorizerName", kFieldLast),
};
const FormSpec KGMCUSaveCarInfoRequest::kSpec = MakeFormSpec(Car::kFields, 2176, 2560, false);

using VTag = KGMCUSaveVideoTagRequest;
const CodecField KGMCUSaveVideoTagRequest::kFields[] = {
    Field<&VTag::type>("type"),
    Field<&VTag::id>("id"),
    Field<&VTag::department>("department"),
    Field<&VTag::devid>("devid"),
    Field<&VTag::cameraid>("cameraid"),
    Field<&VTag::tagTypeId>("tagTypeId"),
    Field<&VTag::source>("source"),
    Field<&VTag::recordType>("recordType"),
    Field<&VTag::videoTime>("videoTime"),
    Field<&VTag::createTime>("createTime"),
    Field<&VTag::userId>("userId"),
    Field<&VTag::modifyTime>("modifyTime"),
    Field<&VTag::modifyUser>("modifyUser"),
    Field<&VTag::subject>("subject"),
    Field<&VTag::content>("content"),
    Field<&VTag::comment1>("comment1"),
    Field<&VTag::comment2>("comment2"),
    Field<&VTag::comment3>("comment3", kFieldLast),
};
const FormSpec KGMCUSaveVideoTagRequest::kSpec = MakeFormSpec(VTag::kFields, 384, 512, false);

using VTagR = KGMCUSaveVideoTagResponse;
const CodecField KGMCUSaveVideoTagResponse::kFields[] = {
    Field<&VTagR::result>("result", kFieldRequired),
    Field<&VTagR::id>("id", kFieldRequired),
    Field<&VTagR::type>("type", kFieldRequired),
};
const XmlSpec KGMCUSaveVideoTagResponse::kSpec = MakeXmlSpec(VTagR::kFields, XmlComplete::Strict);
