// Creators of the operation table rows, generated per class.
//
// A catalogue row names its two creators by class and by the operation id
// the new object stores (the row's own id, or another one where the
// operation answers under another name):
//
//   const OperationCreators kRows[] = {
//       EAS_OPERATION_ROW(41, KGMCULoginRequest, KGMCULoginResponse),
//       {2045, nullptr, &NewResponse<157, KGMCUQueryServerResponse>},
//   };
//   EAS_REGISTER_OPERATIONS(kRows);
//
// A request gets method code 0 (GET) when its operation is one of the GET
// operations of the table (OperationIsGetRequest), else 2 (POST); start
// values other than zero or empty are the class's member initialisers or
// constructor.
#ifndef MESSAGING_MESSAGECREATORS_H
#define MESSAGING_MESSAGECREATORS_H

#include <cstdint>
#include <new>

#include "messaging/HTTPCommon.h"
#include "messaging/KGMMessage.h"
#include "messaging/OperationTable.h"

// A new request object of class T storing operation `Op`, or null when
// memory runs out.
template <uint32_t Op, class T>
KGMMessage* NewRequest() {
  T* m = new (std::nothrow) T;
  if (m != nullptr) {
    m->operation = Op;
    m->method = OperationIsGetRequest(Op) ? METHOD_GET : METHOD_POST;
  }
  return m;
}

// A new response object of class T storing operation `Op`, or null.
template <uint32_t Op, class T>
KGMMessage* NewResponse() {
  T* m = new (std::nothrow) T;
  if (m != nullptr) m->operation = Op;
  return m;
}

// The usual row: both creators store the row's own id.
#define EAS_OPERATION_ROW(id, RequestClass, ResponseClass) \
  OperationCreators { (id), &NewRequest<(id), RequestClass>, &NewResponse<(id), ResponseClass> }

#endif  // MESSAGING_MESSAGECREATORS_H
