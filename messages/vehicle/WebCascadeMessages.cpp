#include "messages/vehicle/WebCascadeMessages.h"

#include "messaging/SharedCodecs.h"

int KGMWebPostRequest::Decode(const char* text, uint32_t length) {
  return DecodeRequireBody(*this, text, length);
}

// The posts that send the sender's body: URL and content type only.
#define EAS_WEB_SENDER_POST(Class, path) \
  int Class::Encode() { return EncodeWebPost(*this, path); }

EAS_WEB_SENDER_POST(KGMWebAddALLOrganizationRequest, "/admin/cascade_addAllOrg.action")
EAS_WEB_SENDER_POST(KGMWebAddOrganizationRequest, "/admin/cascade_addOrg.action")
EAS_WEB_SENDER_POST(KGMWebAddAllDeviceRequest, "/admin/cascade_addAllDev.action")
EAS_WEB_SENDER_POST(KGMWebAddDeviceRequest, "/admin/cascade_addDev.action")
EAS_WEB_SENDER_POST(KGMWebModifyOrganizationRequest, "/admin/cascade_modifyOrg.action")
EAS_WEB_SENDER_POST(KGMWebModifyDeviceRequest, "/admin/cascade_modifyDev.action")
EAS_WEB_SENDER_POST(KGMWebLinkedResourceRequest, "/admin/cascade_linkedResource.action")

#undef EAS_WEB_SENDER_POST

// The posts that build their body append behind the sender's text
// (number pairs through a 128-byte buffer, the code text last and whole).
// Delete-organization writes sessionId first; the other two domainId.
const CodecField KGMWebDeleteOrganizationRequest::kFields[] = {
    Field<&KGMWebDeleteOrganizationRequest::sessionId>("sessionId"),
    Field<&KGMWebDeleteOrganizationRequest::domainId>("domainId"),
    Literal("orgCode"),
    Literal("="),
    Field<&KGMWebDeleteOrganizationRequest::orgCode>("orgCode", kFieldDirect),
};
const FormSpec KGMWebDeleteOrganizationRequest::kSpec =
    MakeWebPostSpec(KGMWebDeleteOrganizationRequest::kFields, 128, 128, "/admin/cascade_deleteOrg.action");
int KGMWebDeleteOrganizationRequest::Encode() { return FormEncode(*this, kSpec); }

const CodecField KGMWebDeleteDeviceRequest::kFields[] = {
    Field<&KGMWebDeleteDeviceRequest::domainId>("domainId"),
    Field<&KGMWebDeleteDeviceRequest::sessionId>("sessionId"),
    Literal("deviceCode"),
    Literal("="),
    Field<&KGMWebDeleteDeviceRequest::deviceCode>("deviceCode", kFieldDirect),
};
const FormSpec KGMWebDeleteDeviceRequest::kSpec =
    MakeWebPostSpec(KGMWebDeleteDeviceRequest::kFields, 128, 128, "/admin/cascade_deleteDev.action");
int KGMWebDeleteDeviceRequest::Encode() { return FormEncode(*this, kSpec); }

const CodecField KGMWebChangeChnOwerRequest::kFields[] = {
    Field<&KGMWebChangeChnOwerRequest::domainId>("domainId"),
    Field<&KGMWebChangeChnOwerRequest::sessionId>("sessionId"),
    Literal("channelId"),
    Literal("="),
    Field<&KGMWebChangeChnOwerRequest::channelId>("channelId", kFieldDirect),
};
const FormSpec KGMWebChangeChnOwerRequest::kSpec =
    MakeWebPostSpec(KGMWebChangeChnOwerRequest::kFields, 128, 128, "/admin/cascade_changeChnOwer.action");
int KGMWebChangeChnOwerRequest::Encode() { return FormEncode(*this, kSpec); }

int KGMWebResultResponse::Encode() { return EncodeFinishOnly(*this); }
int KGMWebResultResponse::Decode(const char* text, uint32_t length) {
  return DecodeWebResult(*this, text, length, resultText);
}
