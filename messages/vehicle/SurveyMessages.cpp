#include "messages/vehicle/SurveyMessages.h"

#include "messaging/SharedCodecs.h"

// One pair ending in "&".
const CodecField KGMFUNSurveyCompleteRequest::kFields[] = {
    Field<&KGMFUNSurveyCompleteRequest::surComplete>("surComplete"),
};
const FormSpec KGMFUNSurveyCompleteRequest::kSpec =
    MakeFormSpec(KGMFUNSurveyCompleteRequest::kFields, 4224, 4224, true);

template <int W, int T>
const CodecField KGMFUNSingleSurveyRequest<W, T>::kFields[32] = {
    Field<&KGMFUNSingleSurveyRequest::optSurvet>("optSurvet"),
    Field<&KGMFUNSingleSurveyRequest::surveyId>("surveyId"),
    Field<&KGMFUNSingleSurveyRequest::optOrg>("optOrg"),
    Field<&KGMFUNSingleSurveyRequest::captureOrg>("captureOrg"),
    Field<&KGMFUNSingleSurveyRequest::opteUser>("opteUser"),
    Field<&KGMFUNSingleSurveyRequest::optAlart>("optAlart"),
    Field<&KGMFUNSingleSurveyRequest::optLevel>("optLevel"),
    Field<&KGMFUNSingleSurveyRequest::optState>("optState"),
    Field<&KGMFUNSingleSurveyRequest::carType>("carType"),
    Field<&KGMFUNSingleSurveyRequest::carTypeName>("carTypeName"),
    Field<&KGMFUNSingleSurveyRequest::carNum>("carNum"),
    Field<&KGMFUNSingleSurveyRequest::carNumColor>("carNumColor"),
    Field<&KGMFUNSingleSurveyRequest::carLicenName>("carLicenName"),
    Field<&KGMFUNSingleSurveyRequest::carNumType>("carNumType"),
    Field<&KGMFUNSingleSurveyRequest::carnoTypeName>("carnoTypeName"),
    Field<&KGMFUNSingleSurveyRequest::carColor>("carColor"),
    Field<&KGMFUNSingleSurveyRequest::carPower>("carPower"),
    Field<&KGMFUNSingleSurveyRequest::carLen>("carLen"),
    Field<&KGMFUNSingleSurveyRequest::frameNo>("frameNo"),
    Field<&KGMFUNSingleSurveyRequest::bckColor>("bckColor"),
    Field<&KGMFUNSingleSurveyRequest::optType>("optType"),
    Field<&KGMFUNSingleSurveyRequest::beginDate>("beginDate"),
    Field<&KGMFUNSingleSurveyRequest::endDate>("endDate"),
    Field<&KGMFUNSingleSurveyRequest::identify>("identify"),
    Field<&KGMFUNSingleSurveyRequest::ownName>("ownName"),
    Field<&KGMFUNSingleSurveyRequest::ownAddr>("ownAddr"),
    Field<&KGMFUNSingleSurveyRequest::ownPhone>("ownPhone"),
    Field<&KGMFUNSingleSurveyRequest::optNote>("optNote"),
    Field<&KGMFUNSingleSurveyRequest::orderlyPhone>("orderlyPhone"),
    Field<&KGMFUNSingleSurveyRequest::linkMan>("linkMan"),
    Field<&KGMFUNSingleSurveyRequest::linkmanPhone>("linkmanPhone"),
    Field<&KGMFUNSingleSurveyRequest::oriUrl>("oriUrl", kFieldLast),
};
template <int W, int T>
const FormSpec KGMFUNSingleSurveyRequest<W, T>::kSpec =
    MakeFormSpec(KGMFUNSingleSurveyRequest::kFields, 4224, T, true);

template class KGMFUNSingleSurveyRequest<128, 256>;
template class KGMFUNSingleSurveyRequest<256, 5128>;
