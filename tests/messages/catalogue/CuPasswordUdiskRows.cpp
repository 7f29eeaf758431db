// Catalogue rows of the client unit's password, U-disk and file download, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuPasswordUdiskRows[] = {
    {46, "cuChangePassword", "KGMCUChangePasswordRequest", "KGMCUChangePasswordResponse", 46, 46, METHOD_POST},
    {159, "cuCheckUdisk", "KGMCUCheckUdiskIdRequest", "KGMCUCheckUdiskIdResponse", 159, 159, METHOD_POST},
    {1023, "cuDownLoadPicFile", "KGMCUDownLoadPicFileRequest", "KGMCUDownLoadPicFileResponse", 1023, 1023, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuPasswordUdiskRows);

}  // namespace
