// The server operations of record locks, typed from their descriptions.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerRecordLockRows[] = {
    {153, "LockRecord", "KGMLockRecordRequest", "KGMLockRecordResponse", 153, 153, METHOD_POST},
    {154, "UnlockRecord", "KGMUnLockRecordRequest", "KGMUnLockRecordResponse", 154, 154,
     METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerRecordLockRows);

}  // namespace
