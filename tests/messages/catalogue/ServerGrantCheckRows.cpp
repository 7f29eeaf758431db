// The server operations of grant and fingerprint checks, typed from their descriptions.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerGrantCheckRows[] = {
    {175, "checkGrant", "KGMCheckGrantRequest", "KGMCheckGrantResponse", 175, 175, METHOD_POST},
    {2001, "CheckDactylogram", "KGMCheckDactylogramRequest", "KGMCheckDactylogramResponse", 2001,
     2001, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerGrantCheckRows);

}  // namespace
