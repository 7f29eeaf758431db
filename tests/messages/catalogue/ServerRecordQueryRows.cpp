// The server rows of record queries and record-file notices, as the operation descriptions give them.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerRecordQueryRows[] = {
    {72, "queryRecord", "KGMQueryRecordRequest", "KGMQueryRecordResponse", 72, 72, METHOD_POST},
    {111, "funRecordFileNotify", "KGMFunRecordFileNotifyRequest", "KGMFunRecordFileNotifyResponse", 111, 111, METHOD_POST},
    {343, "queryIscsiRunningRecord", "KGMQueryIscsiRunningRecordRequest", "KGMQueryIscsiRunningRecordResponse", 343, 343, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerRecordQueryRows);

}  // namespace
