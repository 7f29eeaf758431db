// The server rows of recording and snapshot tasks, as the operation descriptions give them.
#include "messages/catalogue/CatalogueRows.h"

namespace {

const CatalogueRow kServerRecordingRows[] = {
    {14, "startRecord", "KGMStartRecordRequest", "KGMStartRecordResponse", 14, 14, METHOD_POST},
    {17, "stopRecord", "KGMStopRecordRequest", "KGMStopRecordResponse", 17, 17, METHOD_POST},
    {103, "TaskStartSnap", "KGMStartSnapTaskRequest", "KGMStartSnapTaskResponse", 103, 103, METHOD_POST},
    {117, "recordPlanStop", "KGMStopRecordPlanRequest", "KGMStopRecordPlanResponse", 117, 117, METHOD_POST},
};
EAS_CATALOGUE_ROWS(kServerRecordingRows);

}  // namespace
