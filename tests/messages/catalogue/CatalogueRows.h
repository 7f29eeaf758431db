// The catalogue's rows as typed by hand from the operation descriptions,
// one table per family subject, gathered at static initialisation. The
// harness (CatalogueHarness_test.cpp) checks every registered row of the
// operation table against them and walks each class through Encode,
// ParseMessage and CreateResponse.
//
//   const CatalogueRow kLoginRows[] = {
//       {41, "cuLogin", "KGMCULoginRequest", "KGMCULoginResponse", 41, 41, METHOD_POST},
//       // answers under another operation: the harness expects 157's class back
//       {2045, "cuQueryX", nullptr, "KGMCUQueryServerResponse", 0, 157, METHOD_POST},
//       // the request's decode does not read what its encode writes
//       {2100, "cuY", "KGMCUYRequest", "KGMCUYResponse", 2100, 2100, METHOD_POST,
//        kRequestOneWay, "the body is written as a stream the decode skips"},
//   };
//   EAS_CATALOGUE_ROWS(kLoginRows);
#ifndef TESTS_MESSAGES_CATALOGUE_CATALOGUEROWS_H
#define TESTS_MESSAGES_CATALOGUE_CATALOGUEROWS_H

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "messaging/HTTPCommon.h"

// Expected differences of a row from a plain round trip. Each one set is
// asserted to occur, so a row cannot hide a fault behind it.
enum CatalogueDifference : uint32_t {
  kRowPlain = 0,
  // A second Encode of the decoded request gives another text than the
  // first: the body is one the class sends one way only.
  kRequestOneWay = 1u << 0,
  kResponseOneWay = 1u << 1,
  // The encoded text does not parse back (Encode fails on a new object,
  // or the decode refuses its own default text).
  kRequestNoRoundTrip = 1u << 2,
  kResponseNoRoundTrip = 1u << 3,
};

struct CatalogueRow {
  uint32_t id;
  const char* name;           // wire name
  const char* requestClass;   // null: the row has no request creator
  const char* responseClass;  // null: the row has no response creator
  uint32_t requestOperation;  // operation id the request creator stores
  uint32_t responseOperation; // operation id the response creator stores
  int requestMethod;          // METHOD_POST or METHOD_GET
  uint32_t differences = kRowPlain;
  const char* why = nullptr;  // required when `differences` is set
};

struct CatalogueRowSet {
  const CatalogueRow* rows;
  size_t count;
  const char* file;
};

// Adds a table to the harness's list; returns true.
bool RegisterCatalogueRows(const CatalogueRow* rows, size_t count, const char* file);
// Every table registered so far.
const CatalogueRowSet* CatalogueRowSets(size_t* count);

#define EAS_CATALOGUE_CONCAT_INNER(a, b) a##b
#define EAS_CATALOGUE_CONCAT(a, b) EAS_CATALOGUE_CONCAT_INNER(a, b)
#define EAS_CATALOGUE_ROWS(rows)                                                  \
  [[maybe_unused]] static const bool EAS_CATALOGUE_CONCAT(catalogueRows_, __LINE__) = \
      RegisterCatalogueRows((rows), std::size(rows), __FILE__)

#endif  // TESTS_MESSAGES_CATALOGUE_CATALOGUEROWS_H
