// Catalogue rows of the client unit's operations made of shared bodies only, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

// A constant table of twelve operations, in rising order of id, all sent by POST. In each row the
// first, fifth and sixth columns hold the same id, so cuLogout has 42 in all three places. Class
// names are plain strings, so the compiler cannot check their spelling.
const CatalogueRow kCuSharedBodyRows[] = {
    {42, "cuLogout", "KGMCULogoutRequest", "KGMCULogoutResponse", 42, 42, METHOD_POST},
    {53, "cuStopPlayBack", "KGMCUStopPlayBackRequest", "KGMCUStopPlayBackResponse", 53, 53, METHOD_POST},
    {88, "cuCancelGrant", "KGMCUCancelGrantRequest", "KGMCUCancelGrantResponse", 88, 88, METHOD_POST},
    {140, "cuQueryVideoTagType", "KGMCUQueryVideoTagTypeRequest", "KGMCUQueryVideoTagTypeResponse", 140, 140, METHOD_POST},
    {177, "allCardInfo", "KGMAllCardInfoRequest", "KGMAllCardInfoResponse", 177, 177, METHOD_POST},
    {178, "allUserExtInfo", "KGMAllUserExtInfoRequest", "KGMAllUserExtInfoResponse", 178, 178, METHOD_POST},
    {328, "cuStopQueryDiagInfo", "KGMCUStopQueryDiagnosisInfoRequest", "KGMCUStopQueryDiagnosisInfoResponse", 328, 328, METHOD_POST},
    {354, "funNotifyDevFrameType", "KGMNotifyDevFrameTypeRequest", "KGMotifyDevFrameTypeResponse", 354, 354, METHOD_POST},
    {1001, "cuSnapPicBak", "KGMCUSnapBakRequest", "KGMCUSnapBakResponse", 1001, 1001, METHOD_POST},
    {1008, "addDvrVolume", "KGMAddDvrVolumeRequest", "KGMAddDvrVolumeResponse", 1008, 1008, METHOD_POST},
    {1009, "cuDeviceStatusVolume", "KGMCUDeviceStatusVolumeRequest", "KGMCUDeviceStatusVolumeResponse", 1009, 1009, METHOD_POST},
    {2227, "cuQueryACCState", "KGMCUQueryACCStateRequest", "KGMCUQueryACCStateResponse", 2227, 2227, METHOD_POST},
};
// The array has internal linkage and cannot be named from another source file, so this line in the
// same file is what puts the rows to use.
EAS_CATALOGUE_ROWS(kCuSharedBodyRows);

}  // namespace
