#include "messages/vehicle/TVWallMessages.h"

using G = KGMCUGetTVWallConfigResponse;
const CodecField G::kFields[] = {
    Field<&G::parm1>("parm1"),
    Field<&G::strmsg1>("strmsg1", kFieldRequired),
};
const XmlSpec G::kSpec = MakeXmlSpec(G::kFields);

using L = KGMCUQueryTVWallTaskListRequest;
const CodecField L::kFields[] = {
    Field<&L::tvwallId>("tvwallId", kFieldLast),
};
const FormSpec L::kSpec = MakeFormSpec(L::kFields, 128, 128, false);

using T = TVWallTaskParamRequest;
const CodecField T::kFields[] = {
    Field<&T::taskId>("taskId"),
    Field<&T::tvwallId>("tvwallId"),
    Field<&T::deviceCode>("deviceCode"),
    Field<&T::type>("type", kFieldLast),
};
const FormSpec T::kSpec = MakeFormSpec(T::kFields, 128, 128, false);

using D = KGMCUDeleteUserfileRequest;
const CodecField D::kFields[] = {
    Field<&D::filename>("filename"),
    Field<&D::tvwallId>("tvwallId"),
    Field<&D::taskId>("taskId", kFieldLast),
};
const FormSpec D::kSpec = MakeFormSpec(D::kFields, 4224, 4224, true);

using DR = KGMCUDeleteUserfileResponse;
const CodecField DR::kFields[] = {
    Field<&DR::result>("result"),
};
const XmlSpec DR::kSpec = MakeXmlSpec(DR::kFields);

using U = KGMCUTVWallTaskUpdateRequest;
const CodecField U::kFields[] = {
    Field<&U::taskId>("taskId"),
    Field<&U::tvwallId>("tvwallId"),
    Field<&U::name>("name"),
    Field<&U::desc>("desc", kFieldLast),
};
const FormSpec U::kSpec = MakeFormSpec(U::kFields, 2112, 2048, true);
