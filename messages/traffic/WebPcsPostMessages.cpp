#include "messages/traffic/WebPcsPostMessages.h"

// The code text goes behind its key as a piece of its own, without "&".
using O = KGMWebPcsDeleteOrganizationRequest;
const CodecField O::kFields[] = {
    Field<&O::sessionId>("sessionId"),
    Field<&O::domainId>("domainId"),
    Literal("orgCode"),
    Literal("="),
    Field<&O::orgCode>("orgCode", kFieldDirect),
};
const FormSpec O::kSpec = MakeWebPostSpec(O::kFields, 128, 128, "/admin/access_deleteOrg.action");

using D = KGMWebPcsDeleteDeviceRequest;
const CodecField D::kFields[] = {
    Field<&D::domainId>("domainId"),
    Field<&D::sessionId>("sessionId"),
    Literal("deviceCode"),
    Literal("="),
    Field<&D::deviceCode>("deviceCode", kFieldDirect),
};
const FormSpec D::kSpec = MakeWebPostSpec(D::kFields, 128, 128, "/admin/access_deleteDev.action");
