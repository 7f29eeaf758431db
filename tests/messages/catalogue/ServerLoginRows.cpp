// The server rows of server login and logout, as the operation descriptions give them.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerLoginRows[] = {
    {1, "loginSvr", "KGMLoginFunServerRequest", "KGMLoginFunServerResponse", 1, 1, METHOD_POST},
    {2, "logoutSvr", "KGMLogoutFunServerRequest", "KGMLogoutFunServerResponse", 2, 2, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerLoginRows);

}  // namespace
