#include "messages/traffic/SignStatusMessages.h"

// The sign and video-wall forms refuse any short body; the PE-data forms
// read a short body of 8192 bytes or more from what was kept.
using S = KGMCUSignStatusRequest;
const CodecField S::kFields[] = {
    Field<&S::userId>("userId"),         Field<&S::userName>("userName"),
    Field<&S::userJobNum>("userJobNum"), Field<&S::msgContent>("msgContent"),
    Field<&S::signStatus>("signStatus"),
};
const FormSpec S::kSpec = MakeUrlHelperFormSpec(S::kFields);

using P = KGMCUGetPeDataRequest;
const CodecField P::kFields[] = {
    Field<&P::_type>("_type"),           Field<&P::_devCode>("_devCode"),
    Field<&P::_unitSeq>("_unitSeq"),     Field<&P::_channelSeq>("_channelSeq"),
    Field<&P::_beginDate>("_beginDate"), Field<&P::_endDate>("_endDate"),
    Field<&P::_startIndex>("_startIndex"), Field<&P::_count>("_count"),
};
const FormSpec P::kSpec = KeepLargeBody(MakeUrlHelperFormSpec(P::kFields));

using PC = KGMCUGetPeDataCountRequest;
const CodecField PC::kFields[] = {
    Field<&PC::_type>("_type"),           Field<&PC::_devCode>("_devCode"),
    Field<&PC::_unitSeq>("_unitSeq"),     Field<&PC::_channelSeq>("_channelSeq"),
    Field<&PC::_beginDate>("_beginDate"), Field<&PC::_endDate>("_endDate"),
};
const FormSpec PC::kSpec = KeepLargeBody(MakeUrlHelperFormSpec(PC::kFields));

using PA = KGMCUGetPeDataCountResponse;
const CodecField PA::kFields[] = {
    Field<&PA::_count>("_count"),
};
const FormSpec PA::kSpec = KeepLargeBody(MakeUrlHelperFormSpec(PA::kFields));

using V = KGMCUVideoWallRecordRequest;
const CodecField V::kFields[] = {
    Field<&V::recordFlag>("recordFlag"), Field<&V::cameraId>("cameraId"),
    Field<&V::devId>("devId"),           Field<&V::subStream>("subStream"),
    Field<&V::duration>("duration"),     Field<&V::type>("type"),
};
const FormSpec V::kSpec = MakeUrlHelperFormSpec(V::kFields);

// Pairs through a 1088-byte scratch, tokens cut at 1023 characters.
using D = KGMCUQueryDoorInAndOutRequest;
const CodecField D::kFields[] = {
    Field<&D::szDepId>("szDepId"),
    Field<&D::timeBegin>("timeBegin", kFieldLow32),
    Field<&D::timeEnd>("timeEnd", kFieldLow32 | kFieldLast),
};
const FormSpec D::kSpec = MakeFormSpec(D::kFields, 1088, 1024, false);

using DA = KGMCUQueryDoorInAndOutResponse;
const CodecField DA::kFields[] = {
    Field<&DA::inDoorCount>("inDoorCount", kFieldRequired),
    Field<&DA::outDoorCount>("outDoorCount", kFieldRequired),
};
const XmlSpec DA::kSpec = MakeXmlSpec(DA::kFields);
