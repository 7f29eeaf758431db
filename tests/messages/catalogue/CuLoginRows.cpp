// Catalogue rows of the client unit's cuLogin and cuHeartbeat, typed by hand.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kCuLoginRows[] = {
    {41, "cuLogin", "KGMCULoginRequest", "KGMCULoginResponse", 41, 41, METHOD_POST},
    {43, "cuHeartbeat", "KGMCUHeartBeatRequest", "KGMCUHeartBeatResponse", 43, 43, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kCuLoginRows);

}  // namespace
