// Catalogue rows of the client unit's domain, server-list, user-group, group and file queries, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuListQueryRows[] = {
    {44, "cuGetFile", "KGMCUGetFileRequest", "KGMCUGetFileResponse", 44, 44, METHOD_POST},
    {48, "cuGetUserGroups", "KGMCUGetUsergroupRequest", "KGMCUGetUsergroupResponse", 48, 48, METHOD_POST},
    {156, "cuGetServerList", "KGMCUGetServerListRequest", "KGMCUGetServerListResponse", 156, 156, METHOD_POST},
    {173, "cuGetGroup", "KGMCUGetGroupRequest", "KGMCUGetGroupResponse", 173, 173, METHOD_POST},
    {323, "cuGetDomainADSInfos", "KGMCUGetDomainInfoRequest", "KGMCUGetDomainInfoResponse", 323, 323, METHOD_POST},
    {324, "cuGetDomainADSAddress", "KGMCUGetDomainADSByIdRequest", "KGMCUGetDomainADSByIdResponse", 324, 324, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuListQueryRows);

}  // namespace
