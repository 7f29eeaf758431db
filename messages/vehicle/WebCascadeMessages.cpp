#include "messages/vehicle/WebCascadeMessages.h"

#include "messaging/SharedCodecs.h"

namespace {

constexpr const char* kFormType = "application/x-www-form-urlencoded;charset=UTF-8";

// "http://<host><path>", content type given as text; pairs appended behind
// the body's text (number pairs through a 128-byte buffer).
template <size_t N>
constexpr FormSpec WebPostSpec(const CodecField (&fields)[N], const char* path) {
  return FormSpec{fields, N, 128, 128, false, FormUrl::HostPath, path, CONTENT_TYPE_CUSTOM, kFormType};
}

}  // namespace

int KGMWebPostRequest::Decode(const char* text, uint32_t length) {
  return DecodeRequireBody(*this, text, length);
}

// The posts that send the sender's body have no pair of their own: a
// literal of no text keeps the table non-empty and writes nothing.
#define EAS_WEB_SENDER_POST(Class, path)                              \
  const CodecField Class::kFields[] = {Literal("")};                  \
  const FormSpec Class::kSpec = WebPostSpec(Class::kFields, path);    \
  int Class::Encode() { return FormEncode(*this, kSpec); }

EAS_WEB_SENDER_POST(KGMWebAddALLOrganizationRequest, "/admin/cascade_addAllOrg.action")
EAS_WEB_SENDER_POST(KGMWebAddOrganizationRequest, "/admin/cascade_addOrg.action")
EAS_WEB_SENDER_POST(KGMWebAddAllDeviceRequest, "/admin/cascade_addAllDev.action")
EAS_WEB_SENDER_POST(KGMWebAddDeviceRequest, "/admin/cascade_addDev.action")
EAS_WEB_SENDER_POST(KGMWebModifyOrganizationRequest, "/admin/cascade_modifyOrg.action")
EAS_WEB_SENDER_POST(KGMWebModifyDeviceRequest, "/admin/cascade_modifyDev.action")
EAS_WEB_SENDER_POST(KGMWebLinkedResourceRequest, "/admin/cascade_linkedResource.action")

#undef EAS_WEB_SENDER_POST

// Delete-organization writes sessionId first; the other two domainId.
const CodecField KGMWebDeleteOrganizationRequest::kFields[] = {
    Field<&KGMWebDeleteOrganizationRequest::sessionId>("sessionId"),
    Field<&KGMWebDeleteOrganizationRequest::domainId>("domainId"),
    Literal("orgCode"),
    Literal("="),
    Field<&KGMWebDeleteOrganizationRequest::orgCode>("orgCode", kFieldDirect),
};
const FormSpec KGMWebDeleteOrganizationRequest::kSpec =
    WebPostSpec(KGMWebDeleteOrganizationRequest::kFields, "/admin/cascade_deleteOrg.action");
int KGMWebDeleteOrganizationRequest::Encode() { return FormEncode(*this, kSpec); }

const CodecField KGMWebDeleteDeviceRequest::kFields[] = {
    Field<&KGMWebDeleteDeviceRequest::domainId>("domainId"),
    Field<&KGMWebDeleteDeviceRequest::sessionId>("sessionId"),
    Literal("deviceCode"),
    Literal("="),
    Field<&KGMWebDeleteDeviceRequest::deviceCode>("deviceCode", kFieldDirect),
};
const FormSpec KGMWebDeleteDeviceRequest::kSpec =
    WebPostSpec(KGMWebDeleteDeviceRequest::kFields, "/admin/cascade_deleteDev.action");
int KGMWebDeleteDeviceRequest::Encode() { return FormEncode(*this, kSpec); }

const CodecField KGMWebChangeChnOwerRequest::kFields[] = {
    Field<&KGMWebChangeChnOwerRequest::domainId>("domainId"),
    Field<&KGMWebChangeChnOwerRequest::sessionId>("sessionId"),
    Literal("channelId"),
    Literal("="),
    Field<&KGMWebChangeChnOwerRequest::channelId>("channelId", kFieldDirect),
};
const FormSpec KGMWebChangeChnOwerRequest::kSpec =
    WebPostSpec(KGMWebChangeChnOwerRequest::kFields, "/admin/cascade_changeChnOwer.action");
int KGMWebChangeChnOwerRequest::Encode() { return FormEncode(*this, kSpec); }

int KGMWebResultResponse::Encode() { return EncodeFinishOnly(*this); }
int KGMWebResultResponse::Decode(const char* text, uint32_t length) {
  return DecodeWebResult(*this, text, length, resultText);
}

int KGMWebLinkedResourceResponse::Encode() { return EncodeFinishOnly(*this); }
int KGMWebLinkedResourceResponse::Decode(const char* text, uint32_t length) {
  return DecodeRequireBody(*this, text, length);
}
